# Reads the program's translations (translations/velmora_<language>.ts, Qt's
# XML as lupdate writes it) into a C++ source that the Windows program
# compiles in: for each language, every finished (context, source) ->
# translation. The Windows program has no Qt to read .qm files with, and the
# build needs nothing but CMake to make this.
#
#   cmake -DOUTPUT=catalogue_data.cpp -DNAME=kShippedCatalogue
#         "-DTS_FILES=a.ts;b.ts" -P ts_catalogue.cmake
#
# A language is named by its file: velmora_de.ts is "de", velmora_pt_BR.ts
# "pt_BR". A message is taken when it is finished: its translation has no
# type (not unfinished, vanished or obsolete) and is not empty. Messages with
# plural forms or a disambiguating comment are left out: the program asks for
# neither, and Qt would not give them for a plain (context, source) either.
# Texts keep every character as written, line breaks and spaces included;
# XML's entities are read, and a line break written as CR LF (a file edited on
# Windows) is one line break, as any XML reader takes it. Markup the reader
# does not know inside a text stops the build instead of losing the text.
cmake_minimum_required(VERSION 3.22)

foreach(required OUTPUT NAME)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "ts_catalogue.cmake: -D${required}=... is missing")
  endif()
endforeach()

# `text` (the raw content of an element, entities and all) as the inside of
# a C++ string literal, UTF-8.
function(vlm_ts_literal text file out)
  string(FIND "${text}" "<" markup)
  if(NOT markup EQUAL -1)
    message(FATAL_ERROR "${file}: a text holds markup the catalogue cannot read: ${text}")
  endif()
  set(literal "")
  while(NOT "${text}" STREQUAL "")
    string(FIND "${text}" "&" amp)
    if(amp EQUAL -1)
      set(plain "${text}")
      set(text "")
    else()
      string(SUBSTRING "${text}" 0 ${amp} plain)
      string(SUBSTRING "${text}" ${amp} -1 text)
    endif()
    string(REPLACE "\\" "\\\\" plain "${plain}")
    string(REPLACE "\"" "\\\"" plain "${plain}")
    string(REPLACE "\n" "\\n" plain "${plain}")
    string(REPLACE "\t" "\\t" plain "${plain}")
    string(REPLACE "\r" "\\r" plain "${plain}")
    # No "??" that an older compiler would read as a trigraph.
    string(REPLACE "?" "\\?" plain "${plain}")
    string(APPEND literal "${plain}")
    if("${text}" STREQUAL "")
      break()
    endif()
    # An entity: from the "&" to its ";".
    string(FIND "${text}" ";" semicolon)
    if(semicolon EQUAL -1)
      message(FATAL_ERROR "${file}: an \"&\" that starts no entity in: ${text}")
    endif()
    math(EXPR name_length "${semicolon} - 1")
    string(SUBSTRING "${text}" 1 ${name_length} entity)
    math(EXPR rest "${semicolon} + 1")
    string(SUBSTRING "${text}" ${rest} -1 text)
    if(entity STREQUAL "amp")
      string(APPEND literal "&")
    elseif(entity STREQUAL "lt")
      string(APPEND literal "<")
    elseif(entity STREQUAL "gt")
      string(APPEND literal ">")
    elseif(entity STREQUAL "quot")
      string(APPEND literal "\\\"")
    elseif(entity STREQUAL "apos")
      string(APPEND literal "'")
    elseif(entity MATCHES "^#(x[0-9A-Fa-f]+|[0-9]+)$")
      # math() reads "0x…" as hexadecimal.
      math(EXPR code "0${CMAKE_MATCH_1}")
      if(code LESS 1 OR code GREATER 1114111 OR (code GREATER_EQUAL 55296 AND code LESS_EQUAL 57343))
        message(FATAL_ERROR "${file}: &${entity}; names no character")
      endif()
      if(code LESS 128)
        # Three octal digits, always, so a digit after it cannot join it.
        math(EXPR d1 "${code} / 64")
        math(EXPR d2 "(${code} / 8) % 8")
        math(EXPR d3 "${code} % 8")
        string(APPEND literal "\\${d1}${d2}${d3}")
      else()
        math(EXPR hex "${code}" OUTPUT_FORMAT HEXADECIMAL)
        string(SUBSTRING "${hex}" 2 -1 hex)
        string(LENGTH "${hex}" digits)
        while(digits LESS 8)
          string(PREPEND hex "0")
          math(EXPR digits "${digits} + 1")
        endwhile()
        string(APPEND literal "\\U${hex}")
      endif()
    else()
      message(FATAL_ERROR "${file}: unknown entity &${entity};")
    endif()
  endwhile()
  set(${out} "${literal}" PARENT_SCOPE)
endfunction()

# The content of the first <tag>…</tag> in `block`, and whether there is one.
function(vlm_ts_element block tag out found)
  string(FIND "${block}" "<${tag}>" start)
  if(start EQUAL -1)
    set(${found} FALSE PARENT_SCOPE)
    return()
  endif()
  string(LENGTH "<${tag}>" open_length)
  math(EXPR start "${start} + ${open_length}")
  string(SUBSTRING "${block}" ${start} -1 rest)
  string(FIND "${rest}" "</${tag}>" end)
  if(end EQUAL -1)
    message(FATAL_ERROR "<${tag}> without </${tag}>")
  endif()
  string(SUBSTRING "${rest}" 0 ${end} content)
  set(${out} "${content}" PARENT_SCOPE)
  set(${found} TRUE PARENT_SCOPE)
endfunction()

set(languages "")
set(tables "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(base "${ts}" NAME_WE)
  if(NOT base MATCHES "^velmora_([A-Za-z]+(_[A-Za-z0-9]+)*)$")
    message(FATAL_ERROR "${ts}: a translation's name is velmora_<language>.ts")
  endif()
  set(language "${CMAKE_MATCH_1}")
  string(MAKE_C_IDENTIFIER "kEntries_${language}" table)
  file(READ "${ts}" xml)
  string(REPLACE "\r\n" "\n" xml "${xml}")

  set(rows "")
  set(count 0)
  while(TRUE)
    string(FIND "${xml}" "<context>" context_start)
    if(context_start EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${xml}" ${context_start} -1 xml)
    string(FIND "${xml}" "</context>" context_end)
    if(context_end EQUAL -1)
      message(FATAL_ERROR "${ts}: <context> without </context>")
    endif()
    string(SUBSTRING "${xml}" 0 ${context_end} context)
    string(SUBSTRING "${xml}" ${context_end} -1 xml)

    vlm_ts_element("${context}" name context_name has_name)
    if(NOT has_name)
      message(FATAL_ERROR "${ts}: a <context> without its <name>")
    endif()
    vlm_ts_literal("${context_name}" "${ts}" context_literal)

    # Each <message> or <message attributes…>, up to its </message>.
    while(TRUE)
      string(REGEX MATCH "<message[ >]" opening "${context}")
      if(opening STREQUAL "")
        break()
      endif()
      string(FIND "${context}" "${opening}" message_start)
      string(SUBSTRING "${context}" ${message_start} -1 context)
      string(FIND "${context}" "</message>" message_end)
      if(message_end EQUAL -1)
        message(FATAL_ERROR "${ts}: <message> without </message>")
      endif()
      string(SUBSTRING "${context}" 0 ${message_end} entry)
      string(SUBSTRING "${context}" ${message_end} -1 context)

      string(FIND "${entry}" ">" head_end)
      string(SUBSTRING "${entry}" 0 ${head_end} head)
      if(head MATCHES "numerus=\"yes\"")
        continue()
      endif()
      vlm_ts_element("${entry}" comment comment has_comment)
      if(has_comment AND NOT comment STREQUAL "")
        continue()
      endif()
      vlm_ts_element("${entry}" source source has_source)
      if(NOT has_source)
        message(FATAL_ERROR "${ts}: a <message> without its <source> in context ${context_name}")
      endif()
      # <translation>, <translation type="…"> or an empty <translation/>.
      string(REGEX MATCH "<translation( [^>]*)?>" translation_open "${entry}")
      if(translation_open STREQUAL "" OR translation_open MATCHES "/>$" OR translation_open MATCHES " type=")
        continue()
      endif()
      string(FIND "${entry}" "${translation_open}" translation_start)
      string(LENGTH "${translation_open}" open_length)
      math(EXPR translation_start "${translation_start} + ${open_length}")
      string(SUBSTRING "${entry}" ${translation_start} -1 translation)
      string(FIND "${translation}" "</translation>" translation_end)
      if(translation_end EQUAL -1)
        message(FATAL_ERROR "${ts}: <translation> without </translation> in context ${context_name}")
      endif()
      string(SUBSTRING "${translation}" 0 ${translation_end} translation)
      if(translation STREQUAL "")
        continue()
      endif()

      vlm_ts_literal("${source}" "${ts}" source_literal)
      vlm_ts_literal("${translation}" "${ts}" translation_literal)
      string(APPEND rows "    {\"${context_literal}\",\n     \"${source_literal}\",\n     \"${translation_literal}\"},\n")
      math(EXPR count "${count} + 1")
    endwhile()
  endwhile()

  if(count EQUAL 0)
    string(APPEND tables "const CatalogueEntry *const ${table} = nullptr;\n\n")
  else()
    string(APPEND tables "const CatalogueEntry ${table}[] = {\n${rows}};\n\n")
  endif()
  string(APPEND languages "    {\"${language}\", ${table}, ${count}},\n")
  list(APPEND languages_seen "${language}")
endforeach()

list(LENGTH languages_seen language_count)
if(language_count EQUAL 0)
  set(language_table "const CatalogueLanguage *const kLanguages = nullptr;\n")
else()
  set(language_table "const CatalogueLanguage kLanguages[] = {\n${languages}};\n")
endif()

set(source "// Made by cmake/ts_catalogue.cmake from the translations; edit those instead.

// Project
#include \"win32/translation.h\"

namespace win32 {
namespace {

${tables}${language_table}
} // namespace

extern const Catalogue ${NAME};
const Catalogue ${NAME}{kLanguages, ${language_count}};

} // namespace win32
")
file(WRITE "${OUTPUT}" "${source}")
