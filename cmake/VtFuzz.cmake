# Fuzz targets: one entry function per parser of outside input, run two ways.
#
#   vt_fuzz(<name> SOURCES <files>... DEPS <targets>... [CORPUS <dir>])
#
# The sources define the libFuzzer entry
#   extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
# which feeds the bytes to the parser and returns 0. A crash, a sanitizer report,
# an escaping exception or a failed `fuzz::Check` (fuzz/support) is a finding.
# CORPUS is the folder of seed inputs, one file each (default: `corpus` beside the
# calling CMakeLists.txt).
#
# Every build makes `fuzz_<name>_replay`, a GoogleTest program that feeds each file
# of the corpus to the entry once, registered with CTest as `FuzzReplay.<name>`
# (label `unit`), so an input that once failed stays fixed in the normal, the
# sanitizer and the clang build alike. The fuzz preset (VT_FUZZ) also makes
# `fuzz_<name>`, the libFuzzer program, in <build>/fuzzers: `scripts/fuzz <name>`
# runs it. fuzz/README.md says how to add a target.

set(VT_FUZZ_REPLAY_SOURCE ${CMAKE_CURRENT_LIST_DIR}/../fuzz/replay/CorpusReplay.cpp)

function(vt_fuzz name)
  cmake_parse_arguments(F "" "CORPUS" "SOURCES;DEPS" ${ARGN})
  if(NOT F_CORPUS)
    set(F_CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
  endif()
  list(TRANSFORM F_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")

  # The entry is compiled once and linked into both programs.
  add_library(fuzz_${name}_entry OBJECT ${F_SOURCES})
  target_link_libraries(fuzz_${name}_entry PUBLIC ${F_DEPS} vt_fuzz_support)
  vt_warnings(fuzz_${name}_entry)

  add_executable(fuzz_${name}_replay ${VT_FUZZ_REPLAY_SOURCE})
  target_link_libraries(fuzz_${name}_replay PRIVATE fuzz_${name}_entry GTest::gtest_main)
  target_compile_definitions(fuzz_${name}_replay PRIVATE
    VT_FUZZ_NAME="${name}" VT_FUZZ_CORPUS="${F_CORPUS}")
  vt_warnings(fuzz_${name}_replay)
  add_test(NAME FuzzReplay.${name} COMMAND fuzz_${name}_replay)
  set_tests_properties(FuzzReplay.${name} PROPERTIES LABELS unit)

  if(VT_FUZZ)
    # Programs in <build>/fuzzers, each with a note of where its corpus lives.
    add_executable(fuzz_${name})
    target_link_libraries(fuzz_${name} PRIVATE fuzz_${name}_entry)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(fuzz_${name} PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
    file(WRITE ${CMAKE_BINARY_DIR}/fuzzers/${name}.corpus "${F_CORPUS}\n")
  endif()
endfunction()
