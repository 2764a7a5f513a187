# Sets `variable` to the C++ sources below the current folder, less the subfolders named after it.
function(sources_here variable)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    foreach(folder IN LISTS ARGN)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(<name> [EXCEPT <subfolder>...]): a library of the sources below the current folder.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" EXCEPT)
    sources_here(sources ${layer_EXCEPT})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()
