include_guard(GLOBAL)

# The one way to add a suite: a GoogleTest program of SOURCES linked with LIBS, its cases
# discovered and labelled "unit" (`ctest -L unit` is the fast loop) or, with GUI, "gui" and run on
# Qt's offscreen platform (or the PLATFORM given). CORE gives a unit suite Qt's event loop
# without a window. The suites declare no Qt classes or forms of their own, so moc and uic stay
# off.
function(jorvalen_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "GUI;CORE" "PLATFORM" "SOURCES;LIBS")
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    if(ARG_GUI)
        if(NOT ARG_PLATFORM)
            set(ARG_PLATFORM offscreen)
        endif()
        target_link_libraries(${name} PRIVATE jorvalen_gui_test_main)
        gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${ARG_PLATFORM}" LABELS gui)
    else()
        if(ARG_CORE)
            target_link_libraries(${name} PRIVATE jorvalen_core_test_main)
        endif()
        gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit)
    endif()
endfunction()

