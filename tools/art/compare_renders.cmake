# Renders the pictures into a scratch folder and compares them byte for byte
# with a reference folder.
#
#   cmake -DRENDER=<render_art> -DSCRATCH=<dir> -DREFERENCE=<dir> -P compare_renders.cmake
#
# With REFERENCE set to a second scratch render this proves the output is
# repeatable; with REFERENCE set to resources/ it proves the committed
# pictures were regenerated after the last change to render_art.cpp.

cmake_policy(SET CMP0057 NEW)  # if(IN_LIST)

foreach(var RENDER SCRATCH REFERENCE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${RENDER}" "${SCRATCH}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "render_art failed (${rc})")
endif()

# Every picture the renderer writes, desktop icons included, and nothing
# left over in the reference from pictures it no longer writes.
file(GLOB_RECURSE fresh_names RELATIVE "${SCRATCH}" "${SCRATCH}/*")
file(GLOB_RECURSE kept_names RELATIVE "${REFERENCE}" "${REFERENCE}/*.png" "${REFERENCE}/*.bmp" "${REFERENCE}/*.svg" "${REFERENCE}/*.ico")
set(mismatches "")
foreach(name IN LISTS kept_names)
  if(NOT name IN_LIST fresh_names)
    list(APPEND mismatches "${name} (no longer drawn)")
  endif()
endforeach()
foreach(name IN LISTS fresh_names)
  if(NOT EXISTS "${REFERENCE}/${name}")
    list(APPEND mismatches "${name} (missing from ${REFERENCE})")
    continue()
  endif()
  file(SHA256 "${SCRATCH}/${name}" fresh)
  file(SHA256 "${REFERENCE}/${name}" kept)
  if(NOT fresh STREQUAL kept)
    list(APPEND mismatches "${name}")
  endif()
endforeach()

if(mismatches)
  message(FATAL_ERROR "differs from ${REFERENCE}: ${mismatches}")
endif()
