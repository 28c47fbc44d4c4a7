# The layers of src/, lowest first: the one statement of their order. Each entry is
#   "LIBRARY FOLDER... [: LINKS...]"
# LIBRARY is built from the FOLDERs (under src/) and links the LINKS, each a library of an earlier
# entry (SDL stands for the SDL packages). The folders are ranked in the order they appear; folders
# joined by "|" share a rank. A file may include from a folder of its own or a lower rank whose
# library its own library reaches through its links; SDL's headers only where a library links SDL.
# tests/layers reads this list (written to the build as layers.txt) and checks every #include.
set(CORVEL_LAYERS
  "corvel_base engine/base"
  "corvel_scene engine/scene engine/input : corvel_base"
  "corvel_engine engine/platform engine/resources engine/render|engine/audio engine/ui engine/ui/kit engine/core : corvel_scene SDL"
  "corvel_framework framework : corvel_scene"
  "corvel_sound framework/sound : corvel_framework corvel_engine"
  "corvel_puzzle_rules puzzle/rules : corvel_base"
  "corvel_solver puzzle/solver : corvel_puzzle_rules"
  "corvel_puzzle puzzle/commands : corvel_puzzle_rules corvel_framework"
  "corvel_game game : corvel_puzzle corvel_solver"
  "corvel_board board : corvel_game corvel_engine"
  "corvel_services services : corvel_game corvel_engine"
  "corvel_ui ui : corvel_board corvel_services"
  "corvel_editor editor : corvel_ui corvel_sound"
  "corvel_app app : corvel_editor"
)

# The entry of a library as two lists: its folders (rank groups split) and its links.
function(corvel_layer_entry library folders_var links_var)
  foreach(entry ${CORVEL_LAYERS})
    string(REPLACE " " ";" words "${entry}")
    list(GET words 0 name)
    if(name STREQUAL library)
      list(REMOVE_AT words 0)
      set(folders "")
      set(links "")
      set(in_links OFF)
      foreach(word ${words})
        if(word STREQUAL ":")
          set(in_links ON)
        elseif(in_links)
          list(APPEND links ${word})
        else()
          string(REPLACE "|" ";" group "${word}")
          list(APPEND folders ${group})
        endif()
      endforeach()
      set(${folders_var} ${folders} PARENT_SCOPE)
      set(${links_var} ${links} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${library} is not in CORVEL_LAYERS (cmake/CorvelLayers.cmake)")
endfunction()

# The link check: every link of every entry names a library of an earlier entry, so no layer links
# one above it. Run once, when this file is included.
function(corvel_check_layer_order)
  set(seen SDL)
  foreach(entry ${CORVEL_LAYERS})
    string(REPLACE " " ";" words "${entry}")
    list(GET words 0 name)
    corvel_layer_entry(${name} folders links)
    foreach(link ${links})
      if(NOT link IN_LIST seen)
        message(FATAL_ERROR "${name} links ${link}, which is not a lower layer in CORVEL_LAYERS")
      endif()
    endforeach()
    list(APPEND seen ${name})
  endforeach()
endfunction()
corvel_check_layer_order()

# corvel_layer_sources(<library> <var>): the .cpp files of the library's folders.
function(corvel_layer_sources library var)
  corvel_layer_entry(${library} folders links)
  set(sources "")
  foreach(folder ${folders})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  set(${var} ${sources} PARENT_SCOPE)
endfunction()

# corvel_layer_library(<library> [EXCLUDE <file>...]): builds the library from its folders' sources
# (a new file lands in the library of its folder), links what the list says and exports its headers.
function(corvel_layer_library library)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  corvel_layer_sources(${library} sources)
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  add_library(${library} STATIC ${sources})
  corvel_layer_entry(${library} folders links)
  list(TRANSFORM links REPLACE "^SDL$" "PkgConfig::SDL")
  target_link_libraries(${library} PUBLIC ${links})
  corvel_export_headers(${library} ${folders})
endfunction()

# corvel_export_headers(<target> <folder>...)
# Gives a library its own include root, ${CMAKE_BINARY_DIR}/include/<target>, holding a link to each
# header of the listed src/ folders under its usual path (src/game/X.h appears as game/X.h). Only
# targets that link the library see its headers, so an include of a layer the target does not link
# fails to compile instead of building by accident. Sub-folders are not exported with their parent:
# each belongs to the library that lists it.
function(corvel_export_headers target)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  foreach(folder ${ARGN})
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header ${headers})
      get_filename_component(name ${header} NAME)
      file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
    endforeach()
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# The list for tests/layers, one entry a line.
list(JOIN CORVEL_LAYERS "\n" layer_lines)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/layers.txt CONTENT "${layer_lines}\n")

# The link check, run after every library is defined: a library links, among the layers, only what
# its entry lists, so a link added by hand beside the list cannot reach a higher layer.
function(corvel_check_layer_links)
  foreach(entry ${CORVEL_LAYERS})
    string(REPLACE " " ";" words "${entry}")
    list(GET words 0 library)
    corvel_layer_entry(${library} folders links)
    get_target_property(linked ${library} LINK_LIBRARIES)
    foreach(item ${linked})
      if(item MATCHES "^corvel_" AND NOT item IN_LIST links)
        message(FATAL_ERROR "${library} links ${item}, which its entry in CORVEL_LAYERS does not list")
      endif()
    endforeach()
  endforeach()
endfunction()
