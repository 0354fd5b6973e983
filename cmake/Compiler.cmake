# Language level, warnings and sanitizers.

option(DROVANEL_WARNINGS_AS_ERRORS "Fail the build on a warning in our own code" OFF)
set(DROVANEL_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty for none")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Everything ends up in a module that shares its process with other plug-ins and their own copies of JUCE.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# A user's machine may lack Microsoft's runtime libraries.
set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")

add_library(drovanel_options INTERFACE)
target_include_directories(drovanel_options INTERFACE "${PROJECT_SOURCE_DIR}")

if(MSVC)
    # C4324 reports the padding that an alignas asks for.
    target_compile_options(drovanel_options INTERFACE /W4 /wd4324 /utf-8 $<$<BOOL:${DROVANEL_WARNINGS_AS_ERRORS}>:/WX>)
else()
    target_compile_options(drovanel_options INTERFACE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Woverloaded-virtual -Wnon-virtual-dtor
        $<$<BOOL:${DROVANEL_WARNINGS_AS_ERRORS}>:-Werror>)
endif()

# GCC's optimiser takes every call through a juce::ListenerList for a dangling pointer.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(drovanel_options INTERFACE $<$<NOT:$<CONFIG:Debug>>:-Wno-dangling-pointer>)
endif()

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # One build of JUCE serves the module and the tools; each keeps only what it uses.
    add_compile_options(-ffunction-sections -fdata-sections)
    add_link_options(LINKER:--gc-sections LINKER:--as-needed)
endif()

if(DROVANEL_SANITIZERS)
    add_compile_options(-fsanitize=${DROVANEL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${DROVANEL_SANITIZERS})
endif()

# Unoptimised and instrumented, a loop over samples or pixels is too slow to test against.
function(drovanel_optimise_under_sanitizers target pattern)
    if(DROVANEL_SANITIZERS)
        get_target_property(sources ${target} SOURCES)
        list(FILTER sources INCLUDE REGEX "${pattern}")
        set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS -O1)
    endif()
endfunction()
