# A program's icon, rendered from icons/<program>.svg, in the sizes its window and the desktop
# ask for; larger ones would cost start-up time, as Qt decodes every one.
set(QUIZMARA_ICON_SIZES 16 24 32 48)

# Adds to `target` the resource `name` holding the icon of `program` as
# :/icons/<size>/<program>.png, or, with ALIASED, as :/icons/<size>.png.
function(quizmara_add_icon_resource target name program)
    cmake_parse_arguments(PARSE_ARGV 3 arg "ALIASED" "" "")
    set(files)
    foreach(size IN LISTS QUIZMARA_ICON_SIZES)
        set(icon ${PROJECT_SOURCE_DIR}/icons/${size}/${program}.png)
        if(arg_ALIASED)
            set_source_files_properties(${icon} TARGET_DIRECTORY ${target}
                PROPERTIES QT_RESOURCE_ALIAS ${size}.png)
        endif()
        list(APPEND files ${icon})
    endforeach()
    if(arg_ALIASED)
        qt_add_resources(${target} ${name} PREFIX /icons FILES ${files})
    else()
        qt_add_resources(${target} ${name}
            PREFIX /icons BASE ${PROJECT_SOURCE_DIR}/icons FILES ${files})
    endif()
endfunction()
