# Installs the build into a fresh prefix and runs the installed game from there, away from the
# source tree: every resource must come from PREFIX/share/corvel.
#   cmake -DBUILD=<build folder> -DPREFIX=<scratch prefix> -P InstallTest.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(file games/corvel bin/corvel bin/corvel-levels bin/corvel-content bin/corvel-palette bin/corvel-sounds
    share/corvel/Data/GameData.xml share/corvel/Data/Levels/tutorial/1.json share/corvel/Sounds/Sfx/line_placed.wav
    share/corvel/Textures/color_palette_2.png share/corvel/Icons/corvel.png
    share/applications/games.corvel.Corvel.desktop share/metainfo/games.corvel.Corvel.metainfo.xml
    share/icons/hicolor/256x256/apps/games.corvel.Corvel.png share/icons/hicolor/scalable/apps/games.corvel.Corvel.svg)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
if(NOT IS_SYMLINK ${PREFIX}/bin/corvel)
  message(FATAL_ERROR "bin/corvel should point at games/corvel")
endif()
# A moved prefix still works: the game looks beside its own bin folder. (Under the sanitizers the
# game's fontconfig cache, kept for the whole process by design, is no leak to report here.)
file(RENAME ${PREFIX} ${PREFIX}-moved)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=CORVEL_RESOURCES SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
    ASAN_OPTIONS=detect_leaks=0
    ${PREFIX}-moved/bin/corvel --headless --level Data/Levels/tutorial/1 --frames 3 --data-dir ${PREFIX}-moved/user
  WORKING_DIRECTORY /
  RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ ${PREFIX}-moved/user/corvel.log log)
file(REMOVE_RECURSE ${PREFIX}-moved)
if(failed OR err MATCHES "\\[error\\]")
  message(FATAL_ERROR "the installed game failed (${failed}):\n${err}")
endif()
# The run's log file tells where the resources came from: the prefix only, never the source tree.
string(FIND "${log}" "[info] Resources from ${PREFIX}-moved/share/corvel\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed game did not take its resources from its prefix:\n${log}")
endif()
