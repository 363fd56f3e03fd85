# The kinds of target in this project.

set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# The library of the current folder. Its headers are included as "<name>/header.h".
#
#   labrevo_library(<name> SOURCES ... [PUBLIC libraries...] [PRIVATE libraries...]
#                   [URI Labrevo.Module QML files...])
function(labrevo_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "SOURCES;QML;PUBLIC;PRIVATE")
    add_library(${name} ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES OUTPUT_NAME labrevo_${name} AUTOMOC ON)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH layer)
    target_include_directories(${name} PUBLIC ${layer})
    target_link_libraries(${name} PUBLIC Qt6::Core ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    if(arg_URI)
        _labrevo_qml_module(${name} ${arg_URI} ${arg_QML})
    endif()
endfunction()

function(_labrevo_qml_module name uri)
    foreach(file IN LISTS ARGN)
        cmake_path(GET file FILENAME alias)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()
    # Only the release is worth the build time of compiling its QML ahead.
    if(BUILD_SHARED_LIBS)
        set(cache NO_CACHEGEN)
    endif()
    if(NOT name STREQUAL "ui")
        set(kit Labrevo.Ui)
    endif()
    set_target_properties(${name} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    # The generated type registration includes the headers by their bare names.
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    qt_add_qml_module(${name} URI ${uri} VERSION 1.0 NO_PLUGIN NO_LINT ${cache}
        RESOURCE_PREFIX /qt/qml DEPENDENCIES QtQuick ${kit} QML_FILES ${ARGN})
    set_property(GLOBAL APPEND PROPERTY LABREVO_QML_LIBRARIES ${name})
endfunction()

# An executable that may show QML: a static QML library is linked whole, or its types would be dropped.
function(labrevo_executable name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    if(NOT BUILD_SHARED_LIBS)
        get_property(modules GLOBAL PROPERTY LABREVO_QML_LIBRARIES)
        foreach(module IN LISTS modules)
            set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE_${module} WHOLE_ARCHIVE)
        endforeach()
    endif()
endfunction()

# A GoogleTest program, `<name>_test`; CTest runs each of its cases in a process of its own.
function(labrevo_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    labrevo_executable(${name}_test SOURCES ${arg_SOURCES} LIBRARIES test_main ${arg_LIBRARIES})
    gtest_discover_tests(${name}_test TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES)
endfunction()
