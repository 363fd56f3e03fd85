# Language, warnings and linker settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 32)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    # Records are filled with designated initializers that leave the other fields at their defaults.
    add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
endif()

if(BUILD_SHARED_LIBS AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # A call into a library that is not linked, that is against the layering, must fail the build.
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--no-undefined")
    # A QML module registers itself on load, so nothing may seem to need it.
    add_link_options(LINKER:--no-as-needed)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
