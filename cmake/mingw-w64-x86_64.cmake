# Cross-compiles for 64-bit Windows with Debian's MinGW-w64; its long double is the x87 80-bit
# format as on Linux.
set(mingw_processor x86_64)
set(mingw_triplet x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
