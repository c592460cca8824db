# Cross-compiles for 32-bit Windows with Debian's MinGW-w64. Its long double is the x87 80-bit
# format; the doubles go through SSE2 so that only the extended arithmetic uses the x87
# (complex/Extended.h refuses it otherwise).
set(mingw_processor i686)
set(mingw_triplet i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
