# The warning sets, shared by the main build and the fuzzing build.
#
# The program's code gets every warning below; tests index tables with plain
# ints all the time, so sign warnings there are noise.
option(VLM_WERROR "Treat compiler warnings as errors" OFF)

if(MSVC)
  # Visual C++ on Windows: its highest level short of every note, and the
  # standard's rules instead of its own leniencies. The C library's plain
  # functions (strerror) are no fault here: the program reads and writes on
  # one thread.
  set(vlm_common_warnings /W4 /permissive- /D_CRT_SECURE_NO_WARNINGS)
  set(vlm_sign_warnings)
  if(VLM_WERROR)
    list(APPEND vlm_common_warnings /WX)
  endif()
else()
  set(vlm_common_warnings
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual)
  set(vlm_sign_warnings -Wsign-conversion)
  if(VLM_WERROR)
    list(APPEND vlm_common_warnings -Werror)
  endif()
endif()
add_library(vlm_warnings INTERFACE)
target_compile_options(vlm_warnings INTERFACE ${vlm_common_warnings} ${vlm_sign_warnings})
add_library(vlm_test_warnings INTERFACE)
target_compile_options(vlm_test_warnings INTERFACE ${vlm_common_warnings})
