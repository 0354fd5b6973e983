# What is installed where, and the zip for Windows.
#
# On Windows the prefix stands for drive C:. Elsewhere the component `module` goes into a VST3 folder, and `presets`
# and `manual` into a data folder: scripts/install gives each its prefix.

set(product_folder "${DROVANEL_COMPANY}/${DROVANEL_PRODUCT}")

if(WIN32)
    set(vst3_destination "Program Files/Common Files/VST3")
    set(presets_destination "ProgramData/${product_folder}/Presets")
    set(manual_destination "Program Files/${product_folder}")
else()
    set(vst3_destination .)
    set(presets_destination "${product_folder}/Presets")
    set(manual_destination "${product_folder}")
endif()

install(DIRECTORY "${PROJECT_BINARY_DIR}/VST3/${DROVANEL_PRODUCT}.vst3"
        DESTINATION "${vst3_destination}" COMPONENT module)
install(DIRECTORY resources/presets/ DESTINATION "${presets_destination}" COMPONENT presets
        FILES_MATCHING PATTERN *.velmoris)
install(FILES "${PROJECT_BINARY_DIR}/${DROVANEL_PRODUCT} Manual.pdf"
        DESTINATION "${manual_destination}" COMPONENT manual)

if(TARGET drovanel_AAX)
    install(DIRECTORY "${PROJECT_BINARY_DIR}/AAX/${DROVANEL_PRODUCT}.aaxplugin"
            DESTINATION "Program Files/Common Files/Avid/Audio/Plug-Ins" COMPONENT module)
endif()

if(WIN32)
    configure_file(docs/windows-install.txt Install.txt @ONLY NEWLINE_STYLE CRLF)
    install(FILES "${PROJECT_BINARY_DIR}/Install.txt" DESTINATION . COMPONENT instructions)

    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_VENDOR "${DROVANEL_COMPANY}")
    set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-win64")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
    include(CPack)
endif()
