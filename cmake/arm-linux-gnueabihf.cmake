# Cross-compiles for 32-bit ARM Linux (armhf) with Debian's g++-arm-linux-gnueabihf, against the
# armhf libraries that dpkg installs beside the amd64 ones. Its long double is a double, so
# complex/Extended.h takes the software extended type, here on a 32-bit processor.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)

set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)

# The tests run under qemu, which finds the loader and the libraries where multiarch puts them
# (QEMU_LD_PREFIX is its -L, which cmake -P, running each test through cmake/RunToEnd.cmake,
# would take for its own option).
set(CMAKE_CROSSCOMPILING_EMULATOR env;QEMU_LD_PREFIX=/;qemu-arm)

set(QT_HOST_PATH /usr)

# pkg-config reads only the armhf .pc files, never the amd64 ones.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/arm-linux-gnueabihf/pkgconfig:/usr/share/pkgconfig)
