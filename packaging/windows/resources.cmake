# Each program's Windows resources (program.rc.in): its icon, made here from the sizes rendered from
# its SVG, its application manifest (program.manifest.in) and its version block, with the name
# and description in Portuguese that its desktop entry gives. Needs QUIZMARA_COPYRIGHT and
# CPACK_PACKAGE_VENDOR.
find_program(ICOTOOL icotool REQUIRED)

# The desktop entry's value of a key, as the launcher on Linux shows it.
function(quizmara_desktop_entry_value entry key out)
    file(STRINGS ${entry} lines REGEX "^${key}=" ENCODING UTF-8)
    if(NOT lines)
        message(FATAL_ERROR "${entry} has no ${key}")
    endif()
    string(REGEX REPLACE "^${key}=" "" value "${lines}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

function(quizmara_windows_resources target icon app_id)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/windows/${target})
    set(pngs)
    foreach(size IN ITEMS 16 24 32 48)
        list(APPEND pngs ${PROJECT_SOURCE_DIR}/icons/${size}/${icon}.png)
    endforeach()
    # The largest as PNG, as Windows keeps it since Vista; the smaller as bitmaps.
    set(large ${PROJECT_SOURCE_DIR}/icons/256/${icon}.png)
    set(QUIZMARA_ICON ${folder}/${icon}.ico)
    file(MAKE_DIRECTORY ${folder})
    execute_process(COMMAND ${ICOTOOL} --create --output=${QUIZMARA_ICON} ${pngs} --raw=${large}
                    COMMAND_ERROR_IS_FATAL ANY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pngs} ${large})

    set(entry ${PROJECT_SOURCE_DIR}/packaging/${app_id}.desktop)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${entry})
    quizmara_desktop_entry_value(${entry} Name QUIZMARA_NAME)
    quizmara_desktop_entry_value(${entry} GenericName generic_name)
    quizmara_desktop_entry_value(${entry} Comment QUIZMARA_COMMENT)
    # "Bivalo – sistemas de duas equações": Task Manager and Explorer show it as the program.
    string(SUBSTRING "${generic_name}" 0 1 first)
    string(SUBSTRING "${generic_name}" 1 -1 rest)
    string(TOLOWER "${first}" first)
    set(QUIZMARA_DESCRIPTION "${QUIZMARA_NAME} – ${first}${rest}")
    set(QUIZMARA_APP_ID ${app_id})
    set(QUIZMARA_VENDOR ${CPACK_PACKAGE_VENDOR})
    set(QUIZMARA_FILE_NAME ${target}.exe)

    set(QUIZMARA_MANIFEST ${folder}/${target}.manifest)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/program.manifest.in ${QUIZMARA_MANIFEST} @ONLY)
    set(rc ${folder}/${target}.rc)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/program.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
    # windres reads the icon and the manifest without telling the build.
    set_source_files_properties(${rc} TARGET_DIRECTORY ${target}
                                PROPERTIES OBJECT_DEPENDS "${QUIZMARA_ICON};${QUIZMARA_MANIFEST}")
endfunction()

quizmara_windows_resources(Quizmara quizmara org.quizmara.Quizmara)
quizmara_windows_resources(bivalo bivalo org.quizmara.Bivalo)
quizmara_windows_resources(trivalo trivalo org.quizmara.Trivalo)
