# Small helpers shared by every folder's CMakeLists.txt.

if(ZEP52_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

function(zep52_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
    if(ZEP52_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# zep52_area_enabled(<folder> <out-var>): whether ZEP52_AREAS selects the folder.
function(zep52_area_enabled area out)
    if(ZEP52_AREAS STREQUAL "all")
        set(${out} TRUE PARENT_SCOPE)
        return()
    endif()
    list(FIND ZEP52_AREAS ${area} index)
    if(index GREATER -1)
        set(${out} TRUE PARENT_SCOPE)
    else()
        set(${out} FALSE PARENT_SCOPE)
    endif()
endfunction()

# zep52_library(SOURCES ...): adds a folder's sources to the system library.
function(zep52_library)
    cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
    target_sources(morvane PRIVATE ${ARG_SOURCES})
endfunction()

# A library whose folders are not built yet still needs one object to link.
function(zep52_ensure_sources target)
    get_target_property(sources ${target} SOURCES)
    if(NOT sources)
        file(WRITE ${CMAKE_BINARY_DIR}/${target}_empty.cpp "// no folder of this library is built yet\n")
        target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/${target}_empty.cpp)
    endif()
endfunction()

# zep52_tests(<name> SOURCES ... [LIBS ...]): one GoogleTest executable registered with CTest. Tests of
# platform/ link the platform alone, so a platform test cannot come to depend on the system.
function(zep52_tests name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set(system morvane)
    if(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${CMAKE_SOURCE_DIR}/platform(/|$)")
        set(system platform)
    else()
        target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/core/TestDataFolder.cpp)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${system} platform_testing GTest::gtest GTest::gmock GTest::gtest_main)
    zep52_warnings(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 900)
endfunction()
