#!/usr/bin/env bash
# Cross-compiles the core, the platform layer, the form and their tests for arm64 and armhf
# Linux (cmake/aarch64-linux-gnu.cmake, cmake/arm-linux-gnueabihf.cmake, against Debian's
# libraries of each beside the amd64 ones), where Extended.h takes the software extended type,
# on a 32-bit processor too; runs the test programs of the core (its MPFR references included),
# the platform layer and the form under qemu-aarch64 and qemu-arm; and beside them the result
# dump, which is compared with the x86-64 program's line by line: every real-number text, every
# arctangent and logarithm of the core and every result line, with its bits, must be the same
# on every processor.
# On fewer than four cores, where the stages run one after the other, the stage would take the
# test command past its half hour: there it runs only with COMPLEXCALC_ARM=1, and then for
# armhf too only with COMPLEXCALC_ARMHF=1.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/lib/packages.sh
source tools/lib/trees.sh
source tools/lib/stage-report.sh
source tools/lib/result-dumps.sh
if [ "${COMPLEXCALC_ARM:-}" != 1 ] && [ "$(nproc)" -lt 4 ]; then
  echo "$stage_name: SKIPPED on $(nproc) cores (COMPLEXCALC_ARM=1 runs it): nothing was checked"
  exit 77
fi
ensure_architecture arm64
ensure_architecture armhf
ensure_packages cmake make g++ pkg-config libgtest-dev libmpfr-dev qemu-user \
  g++-aarch64-linux-gnu libgtest-dev:arm64 libgmock-dev:arm64 libmpfr-dev:arm64 \
  g++-arm-linux-gnueabihf libgtest-dev:armhf libgmock-dev:armhf libmpfr-dev:armhf

# Debian's name of each processor, its toolchain file and its emulator; on two cores armhf only
# with COMPLEXCALC_ARMHF=1, and the stage's line says it was left out.
processors=(arm64)
armhf=${COMPLEXCALC_ARMHF:-$([ "$(nproc)" -gt 2 ] && echo 1 || echo 0)}
[ "$armhf" = 1 ] && processors+=(armhf)
declare -A toolchain=([arm64]=aarch64-linux-gnu [armhf]=arm-linux-gnueabihf)
declare -A emulator=([arm64]=qemu-aarch64 [armhf]=qemu-arm)
programs=(complex/complex_tests complex/complex_reference_tests platform/platform_tests
  form/form_tests)
# The two walks over many sample doubles would almost double the time under qemu; the dump's
# texts, the same bits as those of x86-64, where both walks run, stand for them here.
left_out=--gtest_filter=-FloatToStrReference.AgreesDigitForDigitOverManyDoubles:FloatToStrProperties.OverManyDoubles

for arch in "${processors[@]}"; do
  out=build-$arch
  mkdir -p "$out"
  # Line tables are all a failure's trace needs, at a fraction of the compile time of full
  # debugging information.
  quietly "$out/configure.log" cmake -S . -B "$out" \
    -DCMAKE_TOOLCHAIN_FILE="cmake/${toolchain[$arch]}.cmake" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCOMPLEXCALC_WINDOW=OFF \
    -DCOMPLEXCALC_BENCH=OFF -DCOMPLEXCALC_WERROR=ON
  quietly "$out/build.log" cmake --build "$out" -j"$(build_jobs)" \
    --target "${programs[@]##*/}" results_dump
done
# The x86-64 dump comes from build/, which the stages that start the program share.
quietly build-arm64/native-build.log bash tools/setup.sh results_dump

# Each test program runs whole, all of them side by side: a qemu process for each of the
# several hundred tests, as CTest starts them (ctest --test-dir build-arm64), takes four times
# as long.
declare -A pid
for arch in "${processors[@]}"; do
  QEMU_LD_PREFIX=/ "${emulator[$arch]}" "build-$arch/tests/differential/results_dump" \
    >"build-$arch/dump-$arch.txt" &
  pid[$arch/dump]=$!
  for program in "${programs[@]}"; do
    QEMU_LD_PREFIX=/ "${emulator[$arch]}" "build-$arch/tests/$program" "$left_out" \
      >"build-$arch/${program#*/}.log" 2>&1 &
    pid[$arch/$program]=$!
  done
done
build/tests/differential/results_dump >build-arm64/dump-x86-64.txt ||
  fail "the x86-64 result dump failed"

status=0
summary=()
for arch in "${processors[@]}"; do
  count=0
  for program in "${programs[@]}"; do
    log=build-$arch/${program#*/}.log
    if ! wait "${pid[$arch/$program]}"; then
      # The output of each failed test, then the summary.
      awk '/^\[ RUN/ { block = "" } { block = block $0 "\n" }
        /^\[  FAILED  \].*\(/ { printf "%s", block } /^\[  FAILED  \] [0-9]+ test/ { tail = 1 }
        tail' "$log" | tail -n 100
      echo "${program#*/} failed under ${emulator[$arch]}; the whole output is in $log" >&2
      status=1
      continue
    fi
    # GoogleTest prints the line only after its last test: a program that ends early has none.
    passes=$(grep -Po '^\[  PASSED  \] \K[0-9]+' "$log" || true)
    if [ -z "$passes" ] || [ "$passes" -eq 0 ]; then
      echo "${program#*/} ran no test to its end under ${emulator[$arch]}; see $log" >&2
      status=1
      continue
    fi
    count=$((count + passes))
  done
  if ! wait "${pid[$arch/dump]}"; then
    echo "the result dump failed under ${emulator[$arch]}" >&2
    status=1
  elif ! compare_dumps build-arm64/dump-x86-64.txt x86-64 "build-$arch/dump-$arch.txt" \
      "$arch"; then
    status=1
  fi
  summary+=("$count tests on $arch")
done
[ "$status" -eq 0 ] || fail "a test program or a result dump failed or differed (above)"
[ "$armhf" = 1 ] || summary+=("armhf left out on $(nproc) cores: COMPLEXCALC_ARMHF=1 adds it")
passed "core, reference, platform and form tests pass under qemu" \
  "($(IFS=,; sed 's/,/, /g' <<<"${summary[*]}")); $dump_texts texts, $dump_maths arctangent and" \
  "logarithm lines and $dump_results results on each processor the same as on x86-64"
