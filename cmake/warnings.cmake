# The warning sets, shared by the main build and the fuzzing build.
#
# The program's code gets every warning below; tests index tables with plain
# ints all the time, so sign warnings there are noise.
option(VLM_WERROR "Treat compiler warnings as errors" OFF)

set(vlm_common_warnings
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion
  -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual)
if(VLM_WERROR)
  list(APPEND vlm_common_warnings -Werror)
endif()
add_library(vlm_warnings INTERFACE)
target_compile_options(vlm_warnings INTERFACE ${vlm_common_warnings} -Wsign-conversion)
add_library(vlm_test_warnings INTERFACE)
target_compile_options(vlm_test_warnings INTERFACE ${vlm_common_warnings})
