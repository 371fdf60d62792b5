# The catalogue: every translations/velmora_<language>.ts read at build time
# into a table the program compiles in (cmake/ts_catalogue.cmake, run by CMake
# itself, so the build needs no tool beyond it), made again whenever a .ts file
# changes; a new .ts file is found at the next configure, which the build
# runs by itself. The program and the tests link it, with the choice of its
# language (translation.cpp), as vlm_win32_catalogue.

# vlm_ts_catalogue(OUTPUT NAME TS_FILE...): OUTPUT, a C++ source defining
# the win32::Catalogue NAME from the .ts files.
function(vlm_ts_catalogue output name)
  string(REPLACE ";" "$<SEMICOLON>" ts_argument "${ARGN}")
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DNAME=${name} "-DTS_FILES=${ts_argument}"
            -P ${PROJECT_SOURCE_DIR}/cmake/ts_catalogue.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/ts_catalogue.cmake ${ARGN}
    COMMENT "Reading the translations into ${name}"
    VERBATIM)
endfunction()

file(GLOB VLM_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/velmora_*.ts)
set(VLM_TS_FILES ${VLM_TS_FILES} PARENT_SCOPE)
vlm_ts_catalogue(${CMAKE_CURRENT_BINARY_DIR}/catalogue_data.cpp kShippedCatalogue ${VLM_TS_FILES})
add_library(vlm_win32_catalogue STATIC
  ${CMAKE_CURRENT_LIST_DIR}/translation.cpp ${CMAKE_CURRENT_BINARY_DIR}/catalogue_data.cpp)
target_link_libraries(vlm_win32_catalogue PUBLIC session PRIVATE vlm_warnings vlm_windows_api)
