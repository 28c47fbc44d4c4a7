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
