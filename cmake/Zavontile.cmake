# Helpers shared by every folder: one library per source folder, one test executable per test folder.

set(ZAVONTILE_WARNINGS -Wall -Wextra -Wpedantic)
# GCC 12 at -O2/-O3 reports a false overlap in std::string concatenation (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    list(APPEND ZAVONTILE_WARNINGS -Wno-restrict)
endif()
# CI builds with this on, so that a warning in the project's own code fails the build. Third-party
# headers come in through imported targets as system headers and never trip it.
option(ZAVONTILE_WERROR "Treat a warning in the project's own code as an error" OFF)
if(ZAVONTILE_WERROR)
    list(APPEND ZAVONTILE_WARNINGS -Werror)
endif()

# zavontile_library(<name> [SUBDIRS <folders...>] [DEPS <targets...>])
# Builds every .cpp of the calling folder (main.cpp excluded) into one static library. SUBDIRS adds
# the sources of subfolders that belong to the same library (folders whose code calls each other).
function(zavontile_library name)
    cmake_parse_arguments(ARG "" "" "DEPS;SUBDIRS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    foreach(subdir IN LISTS ARG_SUBDIRS)
        file(GLOB subdir_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${subdir}/*.cpp)
        list(APPEND sources ${subdir_sources})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        # A folder with headers only so far still makes a library others can link.
        set(placeholder ${CMAKE_CURRENT_BINARY_DIR}/${name}_placeholder.cpp)
        file(WRITE ${placeholder} "// ${name} has no sources yet.\n")
        set(sources ${placeholder})
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(${name} PRIVATE ${ZAVONTILE_WARNINGS})
    if(ARG_DEPS)
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    endif()
endfunction()

# zavontile_tests(<name> [DEPS <targets...>] [SHARDS <n>] [SWEEPS <files...>] [SUPPORT <files...>])
# Builds every .cpp of the calling test folder into one GoogleTest executable registered with CTest as
# <n> shards (default 2, GoogleTest's own sharding): a sanitized process costs a few tenths of a second
# to start, so each shard runs its share of the tests in one process. A failure still names its test
# in the log (--output-on-failure), and a shard runs alone with ctest -R '<name>/shard-<i>$'.
#
# SWEEPS names the folder's sweep sources (with the folder's support sources they need): they build
# into <name>_sweeps instead, which runs every input of every sweep in the optimised build
# (-DZAVONTILE_SWEEPS=ON, where nothing else of the tests is built) and a fixed share of them in the
# sanitized build, so that every assertion meets every input and the sanitizers still watch a share.
# The folder's *Support.cpp sources, and those SUPPORT names, are compiled into both executables.
function(zavontile_tests name)
    cmake_parse_arguments(ARG "" "SHARDS" "DEPS;SWEEPS;SUPPORT" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return() # a test folder with no tests yet
    endif()
    if(NOT ARG_SHARDS)
        set(ARG_SHARDS 2)
    endif()
    set(sweep_sources)
    foreach(sweep IN LISTS ARG_SWEEPS)
        list(APPEND sweep_sources ${CMAKE_CURRENT_SOURCE_DIR}/${sweep})
    endforeach()
    if(sweep_sources)
        list(REMOVE_ITEM sources ${sweep_sources})
    endif()

    # In a sweeps-only build the folder's other tests are still declared (their folder's CMakeLists
    # may name them) but neither built nor run.
    set(main_options)
    if(NOT ZAVONTILE_TESTS)
        set(main_options EXCLUDE_FROM_ALL)
    endif()
    _zavontile_test_executable(${name} "${main_options}" ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    if(ZAVONTILE_SANITIZE)
        target_compile_options(${name} PRIVATE -O0)
    endif()
    if(ZAVONTILE_TESTS)
        _zavontile_register_shards(${name} ${ARG_SHARDS})
    endif()

    if(sweep_sources)
        # The support sources the sweeps share with the folder's other tests.
        set(support_sources ${sources})
        list(FILTER support_sources INCLUDE REGEX "Support\\.cpp$")
        foreach(support IN LISTS ARG_SUPPORT)
            list(APPEND support_sources ${CMAKE_CURRENT_SOURCE_DIR}/${support})
        endforeach()
        _zavontile_test_executable(${name}_sweeps "" ${sweep_sources} ${support_sources})
        target_link_libraries(${name}_sweeps PRIVATE ${ARG_DEPS})
        if(ZAVONTILE_SANITIZE)
            target_compile_definitions(${name}_sweeps PRIVATE ZAVONTILE_SWEEP_STRIDE=${ZAVONTILE_SANITIZED_SWEEP_STRIDE})
        else()
            target_compile_definitions(${name}_sweeps PRIVATE ZAVONTILE_SWEEP_STRIDE=1)
        endif()
        _zavontile_register_shards(${name}_sweeps ${ZAVONTILE_SWEEP_SHARDS})
    endif()
endfunction()

# One test executable of the given sources, linked with GoogleTest, with the folders' paths defined.
function(_zavontile_test_executable name options)
    add_executable(${name} ${options} ${ARGN})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    target_compile_options(${name} PRIVATE ${ZAVONTILE_WARNINGS})
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
        ZAVONTILE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        ZAVONTILE_BINARY_DIR="${PROJECT_BINARY_DIR}")
endfunction()

function(_zavontile_register_shards name shards)
    math(EXPR last "${shards} - 1")
    foreach(index RANGE ${last})
        add_test(NAME ${name}/shard-${index} COMMAND ${name} --gtest_brief=1
            WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
        set_tests_properties(${name}/shard-${index} PROPERTIES
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
    endforeach()
endfunction()

# zavontile_benchmark(<name> <source> [DEPS <targets...>])
function(zavontile_benchmark name source)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    add_executable(${name} ${source})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    target_compile_options(${name} PRIVATE ${ZAVONTILE_WARNINGS})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
