# Each folder is one target, made of all the sources in and below it.

function(drovanel_folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# drovanel_add_library(<name> [<library>...])
function(drovanel_add_library name)
    drovanel_folder_sources(sources)
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_link_libraries(${name} PUBLIC drovanel_options ${ARGN})
endfunction()

# drovanel_add_executable(<name> [<library>...])
function(drovanel_add_executable name)
    drovanel_folder_sources(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE drovanel_options ${ARGN})
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(drovanel_add_subfolders)
    file(GLOB_RECURSE folders CONFIGURE_DEPENDS CMakeLists.txt)
    list(REMOVE_ITEM folders "${CMAKE_CURRENT_LIST_FILE}")
    list(TRANSFORM folders REPLACE "/CMakeLists.txt$" "")
    foreach(folder IN LISTS folders)
        add_subdirectory("${folder}")
    endforeach()
endfunction()
