# Writes a C++ header that holds each input file as a string_view constant, so
# that a page's script and style are kept as files of their own and still end
# up inside the program. Called at build time:
#   cmake -DAUSGABE=out.h -DEINGABEN="name1=file1;name2=file2" -P einbetten.cmake
set(kopf "#pragma once\n// Generated from the files under src/export/web/; edit those.\n#include <string_view>\n\n")
foreach(paar ${EINGABEN})
  string(FIND "${paar}" "=" gleich)
  string(SUBSTRING "${paar}" 0 ${gleich} name)
  math(EXPR rest "${gleich} + 1")
  string(SUBSTRING "${paar}" ${rest} -1 datei)
  file(READ "${datei}" inhalt)
  string(FIND "${inhalt}" ")einbettung\"" verboten)
  if(NOT verboten EQUAL -1)
    message(FATAL_ERROR "${datei} holds the raw-string delimiter )einbettung\"")
  endif()
  string(APPEND kopf "inline constexpr std::string_view ${name} = R\"einbettung(${inhalt})einbettung\";\n")
endforeach()
# Only a changed header is written, so that unchanged sources are not rebuilt.
if(EXISTS "${AUSGABE}")
  file(READ "${AUSGABE}" alt)
  if(alt STREQUAL kopf)
    return()
  endif()
endif()
file(WRITE "${AUSGABE}" "${kopf}")
