# Writes the module definition of a delay-import library: every function that
# MinGW-w64's import library IMPORT names, under the DLL name it gives. Run by
# win32/CMakeLists.txt as
#   cmake -DNM=... -DDLLTOOL=... -DIMPORT=libX.a -DDEF=X.def -P delay_import.cmake
execute_process(COMMAND ${DLLTOOL} --identify ${IMPORT} OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${NM} ${IMPORT} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL " I __imp_[^\r\n]+" imports "${symbols}")
list(TRANSFORM imports REPLACE "^ I __imp_" "")
list(REMOVE_DUPLICATES imports)
list(SORT imports)
if(NOT imports)
  message(FATAL_ERROR "${IMPORT} names no function")
endif()
list(JOIN imports "\n" exports)
file(WRITE ${DEF} "LIBRARY ${dll}\nEXPORTS\n${exports}\n")
