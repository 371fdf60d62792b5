# Makes README.txt, the read-me in the Windows zip, from the user guide, so that
# what a Windows player reads and what the guide says cannot disagree:
#
#   cmake -DGUIDE=docs/user-guide.md -DOUTPUT=README.txt -DVERSION=1.0.4 -P readme_txt.cmake
#
# It takes the parts of the guide between the lines <!-- README.txt --> and
# <!-- /README.txt -->, in their order, less the stretches inside them from
# <!-- not in README.txt --> to <!-- /not in README.txt --> (detail the guide
# keeps and a five-minute read can do without; a stretch that starts at the
# end of one line and ends at the end of another leaves whole lines), and
# writes them as plain text under the title "Velmora WSC Save State Editor
# VERSION for Windows": <version> becomes VERSION, a heading is underlined
# (## with dashes, ### with tildes, each after one blank line), the
# Markdown's ** and backticks are dropped, everything else is as written.
# The file is UTF-8 with a byte order mark, by which Notepad knows it, and
# Windows' line breaks.
#
# The read-me is for Windows players alone, and short. The build stops with
# the guide's line where a part would put in it what it has no place for:
#   - what plain text cannot show whole: a link or a picture (the zip has no
#     other pages), an HTML comment, a lone * of emphasis, an escaped
#     character, a placeholder or tag other than <version>;
#   - what is not Windows': Linux and its desktops, paths and commands, Qt
#     (the Linux program's toolkit), and the project's tests;
# and it stops where the read-me would be longer than 150 lines.
cmake_minimum_required(VERSION 3.22)

foreach(name GUIDE OUTPUT VERSION)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "readme_txt.cmake needs -D${name}=...")
  endif()
endforeach()

file(READ "${GUIDE}" guide)
string(REPLACE "\r\n" "\n" guide "${guide}")
set(begin_mark "<!-- README.txt -->")
set(end_mark "<!-- /README.txt -->")
set(leave_mark "<!-- not in README.txt -->")
set(leave_end_mark "<!-- /not in README.txt -->")

# The line number of the character at offset ${offset} in the guide.
function(line_at offset result)
  string(SUBSTRING "${guide}" 0 ${offset} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks count)
  math(EXPR line "${count} + 1")
  set(${result} ${line} PARENT_SCOPE)
endfunction()

function(refuse offset why)
  line_at(${offset} line)
  message(FATAL_ERROR "${GUIDE}:${line}: ${why}")
endfunction()

# The next stretch of ${text}, which starts at the guide's offset ${at},
# between the marks ${open} and ${close}: marked_begin is the offset of
# ${open} in ${text} (-1 where there is none), marked_body that of the text
# after it, marked_end that of ${close}. A mark without its partner, or
# ${open} again before ${close}, stops the build there; ${inside} names
# what the marks enclose.
function(next_marked text at open close inside)
  string(FIND "${text}" "${open}" begin)
  string(FIND "${text}" "${close}" end)
  if(begin EQUAL -1)
    if(NOT end EQUAL -1)
      math(EXPR where "${at} + ${end}")
      refuse(${where} "${close} without ${open} before it")
    endif()
    set(marked_begin -1 PARENT_SCOPE)
    return()
  endif()
  if(end EQUAL -1)
    math(EXPR where "${at} + ${begin}")
    refuse(${where} "${open} without ${close} after it")
  elseif(end LESS begin)
    math(EXPR where "${at} + ${end}")
    refuse(${where} "${close} without ${open} before it")
  endif()
  string(LENGTH "${open}" open_length)
  math(EXPR body "${begin} + ${open_length}")
  math(EXPR body_length "${end} - ${body}")
  string(SUBSTRING "${text}" ${body} ${body_length} inner)
  string(FIND "${inner}" "${open}" nested)
  if(NOT nested EQUAL -1)
    math(EXPR where "${at} + ${body} + ${nested}")
    refuse(${where} "${open} inside ${inside}")
  endif()
  set(marked_begin ${begin} PARENT_SCOPE)
  set(marked_body ${body} PARENT_SCOPE)
  set(marked_end ${end} PARENT_SCOPE)
endfunction()

# The marked parts, each from the line after its mark to the line before its
# end, with the offset where it starts for the messages.
set(parts)
set(rest "${guide}")
set(consumed 0)
string(LENGTH "${end_mark}" end_length)
string(LENGTH "${leave_end_mark}" leave_end_length)
while(TRUE)
  next_marked("${rest}" ${consumed} "${begin_mark}" "${end_mark}" "a marked part")
  if(marked_begin EQUAL -1)
    break()
  endif()
  set(part_end ${marked_end})
  math(EXPR body_length "${part_end} - ${marked_body}")
  string(SUBSTRING "${rest}" ${marked_body} ${body_length} part)
  math(EXPR start "${consumed} + ${marked_body}")
  # The stretches left out: blanked (line breaks kept, so every offset
  # still points into the guide) for the checks, cut for the read-me.
  set(checked "${part}")
  set(kept "")
  set(left "${part}")
  set(left_at 0)
  while(TRUE)
    math(EXPR left_start "${start} + ${left_at}")
    next_marked("${left}" ${left_start} "${leave_mark}" "${leave_end_mark}" "a stretch left out")
    if(marked_begin EQUAL -1)
      break()
    endif()
    math(EXPR after "${marked_end} + ${leave_end_length}")
    math(EXPR stretch_length "${after} - ${marked_begin}")
    string(SUBSTRING "${left}" 0 ${marked_begin} before)
    string(APPEND kept "${before}")
    string(SUBSTRING "${left}" ${marked_begin} ${stretch_length} stretch)
    string(REGEX REPLACE "[^\n]" " " blank "${stretch}")
    math(EXPR blank_at "${left_at} + ${marked_begin}")
    math(EXPR blank_end "${left_at} + ${after}")
    string(SUBSTRING "${checked}" 0 ${blank_at} checked_before)
    string(SUBSTRING "${checked}" ${blank_end} -1 checked_after)
    set(checked "${checked_before}${blank}${checked_after}")
    string(SUBSTRING "${left}" ${after} -1 left)
    math(EXPR left_at "${left_at} + ${after}")
  endwhile()
  string(APPEND kept "${left}")
  list(APPEND parts "${start}")
  set(part_${start} "${kept}")
  set(checked_${start} "${checked}")
  math(EXPR next "${part_end} + ${end_length}")
  string(SUBSTRING "${rest}" ${next} -1 rest)
  math(EXPR consumed "${consumed} + ${next}")
endwhile()
if(NOT parts)
  message(FATAL_ERROR "${GUIDE}: no part is marked ${begin_mark} ... ${end_mark} for README.txt")
endif()

# What plain text cannot show, each with the reason given. (Not a list: a
# CMake list would take the brackets in the patterns for its own.)
set(refused_1 "!?\\[[^]\n]*\\]\\(")
set(reason_1 "a link or a picture, which the zip's read-me cannot follow")
set(refused_2 "<!--")
set(reason_2 "an HTML comment")
set(refused_3 "(^|[^*])\\*[A-Za-z`]")
set(reason_3 "a * of emphasis, which plain text would show as it is")
set(refused_4 "\\\\[][\\\\`*_{}()#+.!<>|-]")
set(reason_4 "an escaped character, which plain text would show with its backslash")
set(refused_5 "<[A-Za-z/!][^<>\n]*>")
set(reason_5 "a placeholder or tag other than <version>, which the read-me would show as it stands")
# What a Windows player's read-me has no place for. A word is matched whole.
set(word_start "(^|[^A-Za-z])")
set(word_end "([^A-Za-z]|$)")
set(refused_6 "${word_start}([Ll]inux|[Dd]ebian|Ubuntu|X11|Wayland|GNOME|KDE|qt6ct|Qt)${word_end}")
set(reason_6 "Linux, its desktops or the Linux program's toolkit")
set(refused_7 "(/proc|/sys|/usr/|/tmp/|/home/|${word_start}(inodes?|apt|apt-get|sudo|chmod|ulimit|dpkg)${word_end})")
set(reason_7 "Linux's own paths, files or commands")
set(refused_8 "${word_start}[Tt]ests?${word_end}")
set(reason_8 "the project's tests")

set(text)
foreach(start ${parts})
  set(part "${part_${start}}")
  # <version> is the one placeholder; blanked here, it cannot count as another.
  string(REPLACE "<version>" "         " checked "${checked_${start}}")
  foreach(n 1 2 3 4 5 6 7 8)
    string(REGEX MATCH "${refused_${n}}" found "${checked}")
    if(found)
      string(FIND "${checked}" "${found}" where)
      math(EXPR at "${start} + ${where}")
      # The word alone, without the characters around it that the pattern took.
      string(REGEX REPLACE "^[^A-Za-z0-9/<![]+|[^A-Za-z0-9>)]+$" "" found "${found}")
      refuse(${at} "the part for README.txt holds ${reason_${n}}: ${found}")
    endif()
  endforeach()
  string(REPLACE "<version>" "${VERSION}" part "${part}")

  string(REPLACE "**" "" part "${part}")
  string(REPLACE "`" "" part "${part}")
  # Headings: the title's line, then dashes (##) or tildes (###) as long as it.
  set(shown)
  while(TRUE)
    string(REGEX MATCH "(^|\n)(##+) ([^\n]*)" heading "${part}")
    if(NOT heading)
      break()
    endif()
    string(FIND "${part}" "${heading}" at)
    string(SUBSTRING "${part}" 0 ${at} before)
    string(LENGTH "${heading}" heading_length)
    math(EXPR after_at "${at} + ${heading_length}")
    string(SUBSTRING "${part}" ${after_at} -1 part)
    set(title "${CMAKE_MATCH_3}")
    string(LENGTH "${title}" title_length)
    if(CMAKE_MATCH_2 STREQUAL "##")
      set(rule_char "-")
    else()
      set(rule_char "~")
    endif()
    set(space "\n\n")
    # The text follows its underline at once (after the rule is chosen: a
    # regular expression resets CMAKE_MATCH_2).
    string(REGEX REPLACE "^\n\n" "\n" part "${part}")
    string(REPEAT "${rule_char}" ${title_length} rule)
    string(APPEND shown "${before}${space}${title}\n${rule}")
  endwhile()
  string(APPEND shown "${part}")
  string(STRIP "${shown}" shown)
  # A part after a heading of its own follows its underline at once; any
  # other part comes after one blank line.
  if(text MATCHES "\n[-~]+$")
    string(APPEND text "\n")
  elseif(text)
    string(APPEND text "\n\n")
  endif()
  string(APPEND text "${shown}")
endforeach()

set(title "Velmora WSC Save State Editor ${VERSION} for Windows")
string(LENGTH "${title}" title_length)
string(REPEAT "=" ${title_length} rule)
set(text "${title}\n${rule}\n\n${text}\n")
string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
string(REGEX MATCHALL "\n" breaks "${text}")
list(LENGTH breaks lines)
if(lines GREATER 150)
  message(FATAL_ERROR "${GUIDE}: README.txt would be ${lines} lines long; a Windows player's read-me reads in five minutes, 150 lines at most: leave detail out with ${leave_mark} ... ${leave_end_mark}")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 239 187 191 bom)
file(WRITE "${OUTPUT}" "${bom}${text}")
