# Renders the pictures into a scratch folder and compares them byte for byte
# with a reference folder.
#
#   cmake -DRENDER=<render_art> -DSCRATCH=<dir> -DREFERENCE=<dir> -P compare_renders.cmake
#
# With REFERENCE set to a second scratch render this proves the output is
# repeatable; with REFERENCE set to resources/ it proves the committed
# pictures were regenerated after the last change to render_art.cpp.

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

set(mismatches "")
foreach(name icon.png about.png info.png splash.bmp)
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
