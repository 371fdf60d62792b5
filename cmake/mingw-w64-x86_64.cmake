# Cross-building the core for 64-bit Windows with Debian's MinGW-w64
# (g++-mingw-w64-x86-64-posix), and running what it builds under Wine.
# Used by the "windows" preset (CMakePresets.json).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(vlm_mingw x86_64-w64-mingw32)
# The -posix compilers: their C++ library has std::thread and the rest of
# the threading support, on winpthread.
set(CMAKE_C_COMPILER ${vlm_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${vlm_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${vlm_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${vlm_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libstdc++, libgcc and winpthread linked in, so a program needs nothing but
# Windows' own DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# ctest and gtest_discover_tests run the test programs under Wine.
find_program(VLM_WINE wine)
if(VLM_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VLM_WINE})
endif()
