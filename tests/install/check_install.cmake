# Installs the built game into PREFIX and checks that it stands alone: every data file of the
# folders that the game reads is there, no source code is, the desktop entry and its icon are in
# place, and the installed program runs, from another folder, as far as its menu.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DPREFIX=... -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(data ${PREFIX}/share/kelvane)
set(missing "")
foreach(folder game/audio game/config game/emitters game/images game/stages zarn/assets
               zarn/libs/kelpo)
    file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*)
    foreach(file IN LISTS files)
        if(NOT file MATCHES "\\.(cpp|h)$|CMakeLists\\.txt$" AND NOT EXISTS ${data}/${file})
            list(APPEND missing ${file})
        endif()
    endforeach()
endforeach()
foreach(file settings.ini kelpo.cfg fileListing.pondrelAudio)
    if(NOT EXISTS ${data}/${file})
        list(APPEND missing ${file})
    endif()
endforeach()
if(missing)
    list(JOIN missing "\n  " listed)
    message(FATAL_ERROR "Not installed:\n  ${listed}")
endif()

file(GLOB_RECURSE code ${data}/*.cpp ${data}/*.h)
if(code)
    message(FATAL_ERROR "Source code was installed: ${code}")
endif()
foreach(file share/applications/kelvane.desktop share/icons/hicolor/256x256/apps/kelvane.png)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "Not installed: ${file}")
    endif()
endforeach()

execute_process(COMMAND ${PREFIX}/bin/kelvane --version OUTPUT_VARIABLE version
                RESULT_VARIABLE failed)
if(failed OR NOT version MATCHES "[0-9]+\\.[0-9]+")
    message(FATAL_ERROR "The installed program does not run: ${version}")
endif()

set(elsewhere ${PREFIX}/elsewhere)
file(MAKE_DIRECTORY ${elsewhere})
execute_process(COMMAND /bin/sh ${SOURCE_DIR}/tests/install/reach_menu.sh ${PREFIX}/bin/kelvane
                WORKING_DIRECTORY ${elsewhere} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "The installed game does not reach its menu from another folder")
endif()
