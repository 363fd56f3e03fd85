# What the program takes from installed packages; packages.txt names them.

find_package(Qt6 6.4 REQUIRED COMPONENTS Concurrent Core Gui Network Qml Quick QuickControls2)
find_package(Qt6Keychain REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(CURL REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc)
find_package(PkgConfig REQUIRED)
pkg_check_modules(libzip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(libsodium REQUIRED IMPORTED_TARGET libsodium)

# Puts installed font files into the resource folder of a target.
function(labrevo_bundle_fonts target)
    foreach(name IN LISTS ARGN)
        find_file(FONT_${name} ${name} REQUIRED
            PATHS /usr/share/fonts/truetype PATH_SUFFIXES dejavu material-design-icons-iconfont)
        set_source_files_properties(${FONT_${name}} PROPERTIES QT_RESOURCE_ALIAS ${name})
        list(APPEND files ${FONT_${name}})
    endforeach()
    # Uncompressed, a font is used straight from the executable instead of being unpacked at every start.
    qt_add_resources(${target} ${target}_fonts PREFIX /labrevo FILES ${files} OPTIONS --no-compress)
endfunction()
