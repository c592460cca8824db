# Cross-compiles for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu, against the arm64
# libraries that dpkg installs beside the amd64 ones (multiarch: /usr/lib/aarch64-linux-gnu).
# Its long double is IEEE binary128, not the x87 format, so complex/Extended.h takes the
# software extended type.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The tests run under qemu, which finds the loader and the libraries where multiarch puts them
# (QEMU_LD_PREFIX is its -L, which cmake -P, running each test through cmake/RunToEnd.cmake,
# would take for its own option).
set(CMAKE_CROSSCOMPILING_EMULATOR env;QEMU_LD_PREFIX=/;qemu-aarch64)

# moc, rcc and uic are the build machine's own.
set(QT_HOST_PATH /usr)

# pkg-config reads only the arm64 .pc files, never the amd64 ones.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
