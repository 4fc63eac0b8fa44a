# Build conventions shared by every folder: warnings, sanitizers, tests, fuzz targets, benchmarks.

function(fundara_setup_sanitizers)
    if(FUNDARA_SANITIZE)
        set(flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
        add_compile_options(${flags} -O1 -g)
        add_link_options(${flags})
        # Fuzz targets learn from the coverage of the libraries they call, so all code carries it.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
            add_compile_options(-fsanitize=fuzzer-no-link)
        endif()
    endif()
endfunction()

# Warnings are errors on our own code; third-party headers come in as system headers.
# GCC 12's -Wrestrict misfires inside std::string at -O3 (GCC bug 105329), and its
# -Wmissing-field-initializers flags designated initializers that leave members to their
# defaults, so both stay off there; clang keeps checking the latter.
function(fundara_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wno-sign-conversion -Werror
                                             $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
                                             $<$<CXX_COMPILER_ID:GNU>:-Wno-missing-field-initializers>)
endfunction()

function(fundara_library target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    fundara_warnings(${target})
endfunction()

function(fundara_executable target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LINKS})
    fundara_warnings(${target})
endfunction()

# One GoogleTest program per test folder entry; ctest runs it as one test.
find_package(GTest REQUIRED)
function(fundara_add_test name)
    cmake_parse_arguments(ARG "" "WORKING_DIRECTORY" "SOURCES;LINKS;ENVIRONMENT" ${ARGN})
    add_executable(test-${name} ${ARG_SOURCES})
    target_link_libraries(test-${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(test-${name} PRIVATE
        FUNDARA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        FUNDARA_BINARY_DIR="${CMAKE_BINARY_DIR}")
    fundara_warnings(test-${name})
    add_test(NAME ${name} COMMAND test-${name})
    if(ARG_ENVIRONMENT)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
    endif()
endfunction()

# A fuzz target is one source defining LLVMFuzzerTestOneInput. It always builds as a replay
# program that ctest runs over its saved inputs in fuzz/corpus/NAME; with clang and the
# sanitizers on it also builds as a libFuzzer program that ctest runs for a short fixed time.
function(fundara_add_fuzzer name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    set(corpus ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
    add_executable(fuzz-${name}-replay ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/ReplayMain.cpp)
    target_link_libraries(fuzz-${name}-replay PRIVATE ${ARG_LINKS})
    fundara_warnings(fuzz-${name}-replay)
    add_test(NAME fuzz-${name}-replay COMMAND fuzz-${name}-replay ${corpus})

    if(FUNDARA_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_executable(fuzz-${name} ${ARG_SOURCES})
        target_link_libraries(fuzz-${name} PRIVATE ${ARG_LINKS})
        target_compile_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
        target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
        fundara_warnings(fuzz-${name})
        set(work ${CMAKE_BINARY_DIR}/fuzz-work/${name})
        add_test(NAME fuzz-${name}-run
                 COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
                         $<TARGET_FILE:fuzz-${name}> -max_total_time=${FUNDARA_FUZZ_SECONDS}
                         -rss_limit_mb=2048 -timeout=10 -print_final_stats=0 -artifact_prefix=${work}/
                         ${work} ${corpus})
        set_tests_properties(fuzz-${name}-run PROPERTIES FIXTURES_REQUIRED fuzz-${name}-work)
        add_test(NAME fuzz-${name}-work COMMAND ${CMAKE_COMMAND} -E make_directory ${work})
        set_tests_properties(fuzz-${name}-work PROPERTIES FIXTURES_SETUP fuzz-${name}-work)
    endif()
endfunction()

# Benchmarks are Google Benchmark programs named bench-NAME, run by `make bench`.
find_package(benchmark QUIET)
function(fundara_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    if(NOT benchmark_FOUND)
        message(STATUS "Google Benchmark not found: bench-${name} is not built")
        return()
    endif()
    add_executable(bench-${name} ${ARG_SOURCES})
    target_link_libraries(bench-${name} PRIVATE ${ARG_LINKS} benchmark::benchmark)
    fundara_warnings(bench-${name})
endfunction()
