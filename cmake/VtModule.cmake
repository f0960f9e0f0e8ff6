# One library target per layer or platform module.
#
# Each target sees only its own headers and those of the targets it links: its
# folder is exposed through a private include root under the build tree
# (<build>/include/<target>/<NAME> -> <DIR>), so `#include "NAME/..."` resolves
# only where the target is a declared dependency. A wrong include fails the build.

function(vt_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(VT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# vt_module(<target> NAME <include-name> DIR <source-dir> [DEPS <targets and libraries>...]
#           [EXCLUDE <regex>])   sources matching EXCLUDE belong to another target
function(vt_module target)
  cmake_parse_arguments(M "" "NAME;DIR;EXCLUDE" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${M_DIR}/*.cpp)
  if(M_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${M_EXCLUDE}")
  endif()
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  get_filename_component(parent ${root}/${M_NAME} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${M_NAME})
    file(CREATE_LINK ${M_DIR} ${root}/${M_NAME} SYMBOLIC)
  endif()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${M_DEPS})
    vt_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${M_DEPS})
  endif()
endfunction()

# vt_test(<target> DIR <tests-dirs>... LABEL <label> DEPS <targets>...)
# One GoogleTest program per test folder (or list of folders), each test registered with CTest.
# Files named *IntegrationTest.cpp (real files, child processes, loopback
# servers) go into a second program, <target>_integration, labelled `integration`.
function(vt_test target)
  # INTEGRATION_PROPERTIES: test properties of the integration program only
  # (say, FIXTURES_REQUIRED on what another test builds).
  cmake_parse_arguments(T "" "LABEL" "DIR;DEPS;INTEGRATION_PROPERTIES" ${ARGN})
  set(sources)
  foreach(dir ${T_DIR})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  set(integration ${sources})
  list(FILTER integration INCLUDE REGEX "IntegrationTest\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "IntegrationTest\\.cpp$")
  if(sources)
    vt_test_program(${target} ${T_LABEL} "${sources}" "${T_DEPS}")
  endif()
  if(integration)
    vt_test_program(${target}_integration integration "${integration}" "${T_DEPS}" ${T_INTEGRATION_PROPERTIES})
  endif()
endfunction()

function(vt_test_program target label sources deps)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${deps} GTest::gmock GTest::gtest_main)
  vt_warnings(${target})
  gtest_discover_tests(${target} PROPERTIES LABELS ${label} ${ARGN} DISCOVERY_TIMEOUT 60)
endfunction()

# vt_bench(<target> SOURCES <files> DEPS <targets>...)
function(vt_bench target)
  cmake_parse_arguments(B "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${B_SOURCES})
  target_link_libraries(${target} PRIVATE ${B_DEPS} benchmark::benchmark_main)
  vt_warnings(${target})
endfunction()
