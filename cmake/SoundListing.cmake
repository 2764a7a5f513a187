# Writes the list of sound files from which the game names its sounds. It goes beside the other
# data, and is written again whenever a sound is added or removed.
function(write_sound_listing listing)
    file(GLOB_RECURSE paths CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
         ${PROJECT_SOURCE_DIR}/game/audio/*)
    set(records)
    foreach(path IN LISTS paths)
        if(NOT path MATCHES "^game/audio/[^/]+/([^.]*[^./])\\.")
            continue()
        endif()
        string(REPLACE "/" "-" name ${CMAKE_MATCH_1})
        cmake_path(GET path FILENAME filename)
        list(APPEND records
             "{\"path\": \"${path}\", \"filename\": \"${filename}\", \"name\": \"${name}\"}")
    endforeach()
    list(JOIN records ",\n" records)
    file(CONFIGURE OUTPUT ${listing} CONTENT "[\n@records@\n]\n" @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${listing})
endfunction()
