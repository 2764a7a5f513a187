# What `cmake --install` lays out: the program in bin, and beside it in share/kelvane the data that
# it reads at run time, which main.cpp looks for before falling back to the source tree. The fonts
# come from the system's packages (packages.txt), as they do when playing from the source tree.
include(GNUInstallDirs)

set(KELVANE_DATA_DIR ${CMAKE_INSTALL_DATADIR}/kelvane)

install(TARGETS kelvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(data_patterns
    PATTERN "*.webp" PATTERN "*.png" PATTERN "*.jpg" PATTERN "*.ogg" PATTERN "*.ogv"
    PATTERN "*.cfg" PATTERN "*.json" PATTERN "*.glsl" PATTERN "*.prop")
foreach(folder game/audio game/config game/emitters game/images game/stages zarn/assets
               zarn/libs/kelpo)
    get_filename_component(parent ${folder} DIRECTORY)
    install(DIRECTORY ${folder} DESTINATION ${KELVANE_DATA_DIR}/${parent}
            FILES_MATCHING ${data_patterns})
endforeach()
install(FILES settings.ini kelpo.cfg fileListing.pondrelAudio DESTINATION ${KELVANE_DATA_DIR})

install(FILES tools/kelvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES game/images/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME kelvane.png)
install(FILES README.md docs/licences.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
