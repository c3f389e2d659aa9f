# Native build: behaviour tests against the fake platform, benchmarks and
# fuzz targets.
enable_testing()
find_package(GTest REQUIRED)

if(TOVREK_SANITIZE)
  set(TOVREK_SAN_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_compile_options(tovrek_logic PUBLIC ${TOVREK_SAN_FLAGS})
  target_link_options(tovrek_logic PUBLIC ${TOVREK_SAN_FLAGS})
endif()

file(GLOB TOVREK_FAKE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fake/*.cpp)
add_library(tovrek_fake STATIC ${TOVREK_FAKE_SOURCES})
target_include_directories(tovrek_fake PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(tovrek_fake PUBLIC tovrek_logic)
target_compile_options(tovrek_fake PRIVATE ${TOVREK_WARNINGS})

file(GLOB TOVREK_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*_test.cpp)
list(APPEND TOVREK_TEST_SOURCES ${CMAKE_SOURCE_DIR}/tests/fixture.cpp)
add_executable(tovrek_tests ${TOVREK_TEST_SOURCES})
target_link_libraries(tovrek_tests PRIVATE tovrek_fake GTest::gtest GTest::gtest_main)
target_compile_options(tovrek_tests PRIVATE ${TOVREK_WARNINGS})
target_compile_definitions(tovrek_tests PRIVATE TOVREK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
include(GoogleTest)
# Each test runs in well under two seconds (sanitizers on); one that takes 30
# has hung, and fails the run instead of holding it.
gtest_discover_tests(tovrek_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 30)

find_package(benchmark QUIET)
if(benchmark_FOUND)
  file(GLOB TOVREK_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*_bench.cpp)
  if(TOVREK_BENCH_SOURCES)
    add_executable(tovrek_bench ${TOVREK_BENCH_SOURCES})
    target_sources(tovrek_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/fixture.cpp)
    target_link_libraries(tovrek_bench PRIVATE tovrek_fake benchmark::benchmark benchmark::benchmark_main)
    target_compile_options(tovrek_bench PRIVATE ${TOVREK_WARNINGS})
    target_compile_definitions(tovrek_bench PRIVATE TOVREK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    target_include_directories(tovrek_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  endif()
endif()

if(TOVREK_FUZZ)
  # The logic and the fake are instrumented too, so the fuzzer sees coverage
  # of the code it drives, not only of the target's own lines.
  target_compile_options(tovrek_logic PUBLIC -fsanitize=fuzzer-no-link)
  target_compile_options(tovrek_fake PUBLIC -fsanitize=fuzzer-no-link)
  file(GLOB TOVREK_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*_fuzz.cpp)
  foreach(src ${TOVREK_FUZZ_SOURCES})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE tovrek_fake)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer ${TOVREK_WARNINGS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()
