# The modules that hosts load: `drovanel_VST3` and, given its SDK, `drovanel_AAX`.

set(DROVANEL_AAX_SDK_DIR "" CACHE PATH "The AAX SDK with its library built, or empty for no AAX module")

set(formats VST3)

if(DROVANEL_AAX_SDK_DIR)
    if(NOT MSVC)
        message(FATAL_ERROR "The AAX module needs MSVC and JUCE's own distribution: Debian's has AAX switched off")
    endif()

    juce_set_aax_sdk_path("${DROVANEL_AAX_SDK_DIR}")
    list(APPEND formats AAX)
endif()

juce_set_vst2_sdk_path("${CMAKE_CURRENT_LIST_DIR}/vst2")

# Hosts find the plug-in of a saved project by its name and these codes: they must never change.
juce_add_plugin(drovanel
    FORMATS ${formats}
    PRODUCT_NAME "${DROVANEL_PRODUCT}"
    COMPANY_NAME "${DROVANEL_COMPANY}"
    BUNDLE_ID com.velmoris.drovanel
    PLUGIN_MANUFACTURER_CODE Brox
    PLUGIN_CODE Brdl
    DESCRIPTION "Pitch-sequencing delay"
    VST3_CATEGORIES Fx "Pitch Shift"
    AAX_CATEGORY ePlugInCategory_PitchShift)

target_compile_definitions(drovanel PUBLIC JUCE_VST3_CAN_REPLACE_VST2=1)

# LINK_ONLY keeps our warning options away from JUCE's wrapper code.
target_link_libraries(drovanel PUBLIC drovanel_juce INTERFACE $<LINK_ONLY:drovanel_plugin>)

# Each bundle goes to a folder named after its format, at the top of the build folder.
set_target_properties(drovanel PROPERTIES LIBRARY_OUTPUT_DIRECTORY "$<1:${PROJECT_BINARY_DIR}>")

# The filter kit is part of every module. Nothing calls it, so the linker has to be told to keep it.
target_link_libraries(drovanel INTERFACE $<LINK_ONLY:$<LINK_LIBRARY:WHOLE_ARCHIVE,drovanel_filterkit>>)
target_link_options(drovanel INTERFACE $<IF:$<BOOL:${MSVC}>,LINKER:/OPT:NOREF,LINKER:--no-gc-sections>)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    target_link_options(drovanel_VST3 PRIVATE "LINKER:--version-script=${CMAKE_CURRENT_LIST_DIR}/exports.map")
    set_target_properties(drovanel_VST3 PROPERTIES LINK_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/exports.map")
endif()

# The bare DLL, beside the bundle that holds it.
if(TARGET drovanel_AAX)
    add_custom_command(TARGET drovanel_AAX POST_BUILD VERBATIM
        COMMAND "${CMAKE_COMMAND}" -E copy "$<TARGET_FILE:drovanel_AAX>"
                "${PROJECT_BINARY_DIR}/AAX/${DROVANEL_PRODUCT}.aaxdll")
endif()
