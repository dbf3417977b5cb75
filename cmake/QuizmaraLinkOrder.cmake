# quizmara_search_qt_first(target): names Qt's libraries to the linker before any other shared
# library, so that they come first in the program's list of needed libraries. The dynamic linker
# looks every symbol of every loaded library up in that order, and nearly all are Qt's: each
# library named before them (libxcb and libfontconfig, which CMake places right after the static
# library that needs them) is a miss for each of tens of thousands of lookups at every start.
function(quizmara_search_qt_first target)
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        # Needed whatever the toolchain's --as-needed says: no object read before them yet uses
        # them, and every program that calls this does.
        target_link_options(${target} PRIVATE "LINKER:--push-state,--no-as-needed"
            $<TARGET_LINKER_FILE:Qt6::Widgets> $<TARGET_LINKER_FILE:Qt6::Gui>
            $<TARGET_LINKER_FILE:Qt6::Core> "LINKER:--pop-state")
    endif()
endfunction()
