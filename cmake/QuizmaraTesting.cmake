# How the project's tests are declared. Every test is labelled by its module and by what it
# needs beyond a build: desktop (Xvfb and openbox), wayland (Weston), windows, package, soak,
# slow. A test a machine cannot run exits with QUIZMARA_SKIP_CODE and says why.
set(QUIZMARA_SKIP_CODE 77)

# A GoogleTest suite's tests, listed by running it once: through an emulator (Wine, qemu) that can
# take longer than the 5 s CMake allows.
# Each label is set on its own: the discovered tests' PROPERTIES cannot carry a list, and a test's
# LABELS add up.
function(quizmara_gtest_suite target module)
    set(labels)
    foreach(label IN ITEMS ${module} ${ARGN})
        list(APPEND labels LABELS ${label})
    endforeach()
    gtest_discover_tests(${target} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 PROPERTIES ${labels})
endfunction()

# A Qt Test program run offscreen.
function(quizmara_offscreen_test name module)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "COMMAND;ENVIRONMENT;LABELS")
    add_test(NAME ${name} COMMAND ${arg_COMMAND})
    set_tests_properties(${name} PROPERTIES LABELS "${module};${arg_LABELS}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${arg_ENVIRONMENT}")
endfunction()

# A command on a private X display of SIZE (1280x800 by default) under openbox, as on a student's
# desktop (tools/with-x11-desktop).
function(quizmara_desktop_test name module)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "SIZE;TIMEOUT" "COMMAND;ENVIRONMENT;LABELS")
    set(size)
    if(arg_SIZE)
        set(size --size ${arg_SIZE})
    endif()
    add_test(NAME ${name}
        COMMAND ${PROJECT_SOURCE_DIR}/tools/with-x11-desktop ${size} -- ${arg_COMMAND})
    set_tests_properties(${name} PROPERTIES
        LABELS "${module};desktop;${arg_LABELS}"
        SKIP_RETURN_CODE ${QUIZMARA_SKIP_CODE}
        ENVIRONMENT
            "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/x11-desktop-leaks.supp;${arg_ENVIRONMENT}")
    if(arg_TIMEOUT)
        set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
    endif()
endfunction()

# A command on that desktop with the screen reader Orca listening (tools/with-screen-reader),
# judged by what Orca says; skipped where Orca or speech-dispatcher is missing.
function(quizmara_screen_reader_test name module)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "LANGUAGE" "COMMAND;LABELS")
    if(NOT arg_LANGUAGE)
        set(arg_LANGUAGE en)
    endif()
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tools/with-screen-reader
        --language ${arg_LANGUAGE} -- ${arg_COMMAND})
    set_tests_properties(${name} PROPERTIES
        LABELS "${module};desktop;${arg_LABELS}"
        SKIP_RETURN_CODE ${QUIZMARA_SKIP_CODE}
        TIMEOUT 300
        ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/x11-desktop-leaks.supp")
endfunction()
