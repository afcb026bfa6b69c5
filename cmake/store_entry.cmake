# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The menu entry and the AppStream description are written in English; their texts are
# translated with the rest of the game's, in translations/kestrelvaine_<language>.ts, and the
# build writes each translation into the files it installs (kestrelvaine-store-entry).

# The desktop file's keys and the AppStream elements a player reads, each on a line of its own.
set(KV_STORE_ENTRY_DESKTOP_KEYS "Name|GenericName|Comment|Keywords")
set(KV_STORE_ENTRY_XML_TAGS "summary|p|li|caption|keyword")

# The lines of `file`, with each ";" (a CMake list's separator) spelt as "<semicolon>".
function(kv_read_lines file out)
  file(READ ${file} content)
  string(REPLACE ";" "<semicolon>" content "${content}")
  string(REPLACE "\n" ";" content "${content}")
  set(${out} "${content}" PARENT_SCOPE)
endfunction()

# Writes `out`, a C++ file that lists every such text for lupdate (context "StoreEntry").
function(kv_store_entry_texts desktop metainfo out)
  set(texts)
  kv_read_lines(${desktop} lines)
  foreach(line IN LISTS lines)
    if(line MATCHES "^(${KV_STORE_ENTRY_DESKTOP_KEYS})=(.+)$")
      list(APPEND texts "${CMAKE_MATCH_2}")
    endif()
  endforeach()
  kv_read_lines(${metainfo} lines)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*<(${KV_STORE_ENTRY_XML_TAGS})>(.+)</(${KV_STORE_ENTRY_XML_TAGS})>[ \t]*$")
      set(text "${CMAKE_MATCH_2}")
      string(REPLACE "&lt;" "<" text "${text}")
      string(REPLACE "&gt;" ">" text "${text}")
      string(REPLACE "&quot;" "\"" text "${text}")
      string(REPLACE "&apos;" "'" text "${text}")
      string(REPLACE "&amp;" "&" text "${text}")
      list(APPEND texts "${text}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES texts)
  set(body "// Made by the build from the menu entry and the AppStream description, for lupdate.\n")
  string(APPEND body "static const char* const store_entry_texts[] = {\n")
  foreach(text IN LISTS texts)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "<semicolon>" ";" text "${text}")
    string(APPEND body "    QT_TRANSLATE_NOOP(\"StoreEntry\", \"${text}\"),\n")
  endforeach()
  string(APPEND body "};\n")
  file(CONFIGURE OUTPUT ${out} CONTENT "${body}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${desktop} ${metainfo})
endfunction()
