# Sourced by the sanitizer and monkey stages: the one build tree, build-asan, of the whole
# project with AddressSanitizer and UndefinedBehaviorSanitizer (no recovery).
# configure_sanitizer_tree: configures it.
configure_sanitizer_tree() {
  # float-cast-overflow is not part of GCC's "undefined" group, and x87-to-integer casts are
  # exactly where the digit generation and the root could go wrong.
  local flags="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all"
  flags+=" -fno-omit-frame-pointer"
  # GCC 12 gives false maybe-uninitialized reports on ASan-instrumented libstdc++ <regex> code.
  flags+=" -Wno-maybe-uninitialized"
  mkdir -p build-asan
  # -O1 and line tables only: a third of the compile time of -O2 -g, and a report still names
  # every frame's function, file and line.
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DCOMPLEXCALC_WERROR=ON \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DCOMPLEXCALC_BENCH=OFF
}
