# `drovanel_juce`: JUCE's modules as one static library, so that they are compiled once and with one configuration.

find_package(JUCE 7.0.5 CONFIG REQUIRED)

set(juce_modules
    juce_audio_basics juce_audio_devices juce_audio_formats juce_audio_processors juce_core juce_data_structures
    juce_dsp juce_events juce_graphics juce_gui_basics juce_gui_extra)

add_library(drovanel_juce STATIC)

# A JUCE module hands its sources to every target that links it. Take them away and keep the rest.
foreach(module IN LISTS juce_modules)
    get_target_property(sources ${module} INTERFACE_SOURCES)
    get_target_property(includes ${module} INTERFACE_INCLUDE_DIRECTORIES)
    set_target_properties(${module} PROPERTIES INTERFACE_SOURCES "" INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${includes}")
    target_sources(drovanel_juce PRIVATE ${sources})
    target_link_libraries(drovanel_juce PUBLIC ${module})
endforeach()

target_compile_definitions(drovanel_juce PUBLIC
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_PLUGINHOST_VST3=1
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_WEB_BROWSER=0)

# JUCE's Windows code has to know that it is inside a plug-in: AAX hosts keep the modifier keys to themselves and
# hand them to the window through the wrapper, and screen readers announce the window by the plug-in's name.
if(WIN32)
    target_compile_definitions(drovanel_juce PRIVATE
        JUCE_MODULE_AVAILABLE_juce_audio_plugin_client=1
        JucePlugin_Name="${DROVANEL_PRODUCT}")
endif()

# Under MinGW, JUCE draws its text with GDI and says so in a #warning.
if(MINGW)
    target_compile_options(drovanel_juce PRIVATE -Wno-cpp)
endif()

# Debian's JUCE leaves out its own copies of the image libraries.
if(NOT EXISTS "${JUCE_MODULES_DIR}/juce_graphics/image_formats/pnglib")
    if(MINGW AND CMAKE_CROSSCOMPILING)
        set(image_libraries "${PROJECT_BINARY_DIR}/image-libraries")
        list(APPEND CMAKE_FIND_ROOT_PATH "${image_libraries}")
        list(APPEND CMAKE_PREFIX_PATH "${image_libraries}")

        if(NOT EXISTS "${image_libraries}")
            message(STATUS "Building libpng and libjpeg for Windows")
            execute_process(COMMAND "${PROJECT_SOURCE_DIR}/scripts/build-image-libraries" "${image_libraries}"
                            OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
        endif()
    endif()

    find_package(JPEG REQUIRED)
    find_package(PNG REQUIRED)
    target_link_libraries(drovanel_juce PRIVATE JPEG::JPEG PNG::PNG)
endif()

drovanel_optimise_under_sanitizers(drovanel_juce "juce_graphics|juce_audio_basics")
