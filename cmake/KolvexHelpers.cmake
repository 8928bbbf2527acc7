# Build helpers shared by every folder.
#
#   kolvex_add_library(<name> DIR <dir> [EXCLUDE <subdir>...] [PUBLIC <targets>...] [PRIVATE <targets>...])
#       One static library kolvex_<name> (alias Kolvex::<name>) from every source below <dir>,
#       except the listed sub-folders (which hold libraries of their own).
#   kolvex_add_test(<name> DIR <dir> [WIDGETS] [MAIN <library>] [LINK <targets>...] [EXCLUDE <subdir>...])
#       One GoogleTest executable test_<name> from every *_test.cpp below <dir>, registered with CTest.
#       MAIN names the library with the test main (default: the plain or the widgets main).
#   kolvex_add_benchmark(<name> SOURCES <files>... LINK <targets>...)
#       One Google Benchmark executable bench_<name>, with a CTest smoke run bench_<name> (label bench).
#   kolvex_add_fuzzer(<name> SOURCES <files>... LINK <targets>... CORPUS <dir> [SHARE <n>])
#   kolvex_add_fuzz_tests()   after the last fuzz target

# ccache, shared by every clone of the sources: paths below the source root are hashed
# relative to it and the build folder is not hashed, so a clone in another folder reuses what
# an earlier build compiled.
if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(KOLVEX_CCACHE ccache)
  if(KOLVEX_CCACHE)
    set(_kolvex_launcher env
      "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1
      "CCACHE_SLOPPINESS=include_file_mtime,include_file_ctime"
      "${KOLVEX_CCACHE}")
    set(CMAKE_C_COMPILER_LAUNCHER ${_kolvex_launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${_kolvex_launcher})
  endif()
endif()

set(KOLVEX_WARNINGS -Wall -Wextra -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  list(APPEND KOLVEX_WARNINGS -Wno-unused-private-field)
endif()

set(KOLVEX_SANITIZER_FLAGS "")
if(KOLVEX_SANITIZE)
  set(KOLVEX_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  if(KOLVEX_FUZZ)
    list(APPEND KOLVEX_SANITIZER_FLAGS -fsanitize=fuzzer-no-link)
  endif()
  add_compile_options(${KOLVEX_SANITIZER_FLAGS})
  add_link_options(-fsanitize=address,undefined)
endif()

# The sanitizer build compiles the tests' own code without optimisation: sanitized at -O1 the
# test sources take three times as long to compile and were half of the build. The code under
# test keeps the build type's level. The benchmarks too: that build only runs them once as a smoke
# test, their figures come from a Release build.
set(KOLVEX_TEST_COMPILE_OPTIONS "")
if(KOLVEX_SANITIZE)
  set(KOLVEX_TEST_COMPILE_OPTIONS -O0)
endif()

# lld links the large test programs several times faster than the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" KOLVEX_HAS_LLD)
if(KOLVEX_HAS_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Headers every target precompiles. Precompiled headers name their build folder, which would
# keep ccache from serving a clone in another folder: with ccache they are off by default.
if(KOLVEX_CCACHE)
  option(KOLVEX_PCH "Precompiled headers" OFF)
else()
  option(KOLVEX_PCH "Precompiled headers" ON)
endif()
set(KOLVEX_PCH_HEADERS
  <QtCore/QString> <QtCore/QStringList> <QtCore/QByteArray> <QtCore/QVariant>
  <QtCore/QList> <QtCore/QHash> <QtCore/QMap> <QtCore/QObject> <QtCore/QDateTime>
  <vector> <memory> <functional> <algorithm> <cstdint>)

# Unity builds of our own: batches of 12 sources, each batch one generated file that includes
# its sources by their path below the source root (found through the include path). CMake's own
# unity files include absolute paths, which would make every clone's compiles differ for ccache.
# The batched sources leave the target's source list and their headers join it, so that AUTOMOC
# still sees the headers of sources a suite adds from other folders; a source that includes its
# own moc file stays there, and so do sources generated in the build folder. The
# batches are made at the end of the configure run, so that sources a suite adds with
# target_sources() (fixtures of other folders) are batched too.
set(KOLVEX_UNITY_BATCH 24)
function(_kolvex_unity target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(target_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(kept "")
  set(batch "")
  set(count 0)
  set(units "")
  set(batched_sources "")
  set(listed "")
  foreach(source IN LISTS sources)
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${target_dir}")
    list(APPEND listed "${path}")
  endforeach()
  foreach(source IN LISTS sources)
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${target_dir}")
    get_filename_component(ext "${path}" LAST_EXT)
    file(RELATIVE_PATH relative "${CMAKE_SOURCE_DIR}" "${path}")
    set(batched OFF)
    file(RELATIVE_PATH generated "${CMAKE_BINARY_DIR}" "${path}")
    if(ext STREQUAL ".cpp" AND NOT relative MATCHES "^\\.\\./" AND generated MATCHES "^\\.\\./")
      file(STRINGS "${path}" own_moc REGEX "^#include \"[^\"]*\\.moc\"" LIMIT_COUNT 1)
      if(NOT own_moc)
        set(batched ON)
      endif()
    endif()
    if(NOT batched)
      list(APPEND kept "${source}")
      continue()
    endif()
    list(APPEND batched_sources "${path}")
    string(REGEX REPLACE "\\.[^.]*$" "" stem "${path}")
    foreach(header_ext .h .hpp)
      if(EXISTS "${stem}${header_ext}" AND NOT "${stem}${header_ext}" IN_LIST listed)
        list(APPEND kept "${stem}${header_ext}")
        list(APPEND listed "${stem}${header_ext}")
      endif()
    endforeach()
    string(APPEND batch "#include \"${relative}\"\n")
    math(EXPR count "${count} + 1")
    if(count EQUAL KOLVEX_UNITY_BATCH)
      list(APPEND units "${batch}")
      set(batch "")
      set(count 0)
    endif()
  endforeach()
  if(count GREATER 0)
    list(APPEND units "${batch}")
  endif()
  set(index 0)
  foreach(content IN LISTS units)
    set(file "${binary_dir}/kolvex_unity/${target}_${index}.cpp")
    file(CONFIGURE OUTPUT "${file}" CONTENT "// Generated unity source of ${target}.\n${content}" @ONLY)
    list(APPEND kept "${file}")
    math(EXPR index "${index} + 1")
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${kept})
  set_property(TARGET ${target} PROPERTY KOLVEX_UNITY_SOURCES ${batched_sources})
endfunction()

# AUTOMOC only on targets with a source that declares a Qt meta-object (Q_OBJECT, Q_GADGET,
# Q_NAMESPACE): the moc step of a target runs the compiler once for its predefined macros,
# scans every source and compiles one more object, and it waits for the libraries the target
# links. The sources are read at the end of the configure run, once every target_sources() call
# is in: the listed sources, the headers AUTOMOC pairs with them and the sources of the unity
# batches. A target whose first Q_OBJECT comes with an edit, not with a new file, needs a new
# configure run (the test command always configures). Sources that do not exist yet count as
# declaring one.
function(_kolvex_automoc target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(batched ${target} KOLVEX_UNITY_SOURCES)
  get_target_property(target_dir ${target} SOURCE_DIR)
  if(NOT batched)
    set(batched "")
  endif()
  set(files "")
  foreach(source IN LISTS sources batched)
    if(source MATCHES "^\\$<")
      continue()
    endif()
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${target_dir}")
    list(APPEND files "${path}")
    if(path MATCHES "\\.(cpp|cc|cxx)$")
      string(REGEX REPLACE "\\.[^.]*$" "" stem "${path}")
      foreach(ext .h .hpp .hh)
        if(EXISTS "${stem}${ext}")
          list(APPEND files "${stem}${ext}")
        endif()
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES files)
  foreach(path IN LISTS files)
    if(NOT EXISTS "${path}")
      set_property(TARGET ${target} PROPERTY AUTOMOC ON)
      return()
    endif()
    file(STRINGS "${path}" declares REGEX "Q_(OBJECT|GADGET|NAMESPACE)" LIMIT_COUNT 1)
    if(declares)
      set_property(TARGET ${target} PROPERTY AUTOMOC ON)
      return()
    endif()
  endforeach()
endfunction()

# The end of the configure run for a target of _kolvex_common: its unity batches, then AUTOMOC.
function(_kolvex_finish target unity)
  if(unity)
    _kolvex_unity(${target})
  endif()
  _kolvex_automoc(${target})
endfunction()

function(_kolvex_common target)
  cmake_parse_arguments(C "NO_UNITY" "" "" ${ARGN})
  target_compile_options(${target} PRIVATE ${KOLVEX_WARNINGS})
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/generated")
  target_compile_definitions(${target} PUBLIC QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)
  # No header is generated at build time, so moc need not wait for the linked targets.
  set_target_properties(${target} PROPERTIES AUTORCC ON AUTOGEN_ORIGIN_DEPENDS OFF)
  # Resources without time stamps: a fresh checkout gives the same rcc output, so ccache hits.
  set_target_properties(${target} PROPERTIES AUTORCC_OPTIONS "--format-version;1")
  set(unity OFF)
  if(KOLVEX_UNITY AND NOT C_NO_UNITY)
    set(unity ON)
  endif()
  # A deferred call expands its arguments when it runs: they go in as they stand.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL _kolvex_finish [[${target}]] ${unity})")
  if(KOLVEX_PCH)
    target_precompile_headers(${target} PRIVATE ${KOLVEX_PCH_HEADERS})
  endif()
endfunction()

function(_kolvex_collect out dir)
  cmake_parse_arguments(C "" "" "EXCLUDE;PATTERNS" ${ARGN})
  set(files "")
  foreach(p IN LISTS C_PATTERNS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/${p}")
    list(APPEND files ${found})
  endforeach()
  foreach(ex IN LISTS C_EXCLUDE)
    list(FILTER files EXCLUDE REGEX "^${dir}/${ex}/")
  endforeach()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(kolvex_add_library name)
  cmake_parse_arguments(L "" "DIR" "EXCLUDE;PUBLIC;PRIVATE" ${ARGN})
  get_filename_component(dir "${L_DIR}" ABSOLUTE BASE_DIR "${CMAKE_SOURCE_DIR}")
  _kolvex_collect(sources "${dir}" PATTERNS *.cpp *.h *.qrc EXCLUDE ${L_EXCLUDE})
  add_library(kolvex_${name} STATIC ${sources})
  add_library(Kolvex::${name} ALIAS kolvex_${name})
  _kolvex_common(kolvex_${name})
  target_link_libraries(kolvex_${name} PUBLIC ${L_PUBLIC} PRIVATE ${L_PRIVATE})
endfunction()

function(kolvex_add_test name)
  cmake_parse_arguments(T "WIDGETS" "DIR;MAIN" "LINK;EXCLUDE" ${ARGN})
  get_filename_component(dir "${T_DIR}" ABSOLUTE BASE_DIR "${CMAKE_SOURCE_DIR}")
  _kolvex_collect(sources "${dir}" PATTERNS *_test.cpp *_fixture.cpp *_fixture.h EXCLUDE ${T_EXCLUDE})
  add_executable(test_${name} ${sources})
  _kolvex_common(test_${name})
  target_compile_options(test_${name} PRIVATE ${KOLVEX_TEST_COMPILE_OPTIONS})
  if(T_MAIN)
    target_link_libraries(test_${name} PRIVATE ${T_MAIN})
  elseif(T_WIDGETS)
    target_link_libraries(test_${name} PRIVATE kolvex_testmain_widgets)
  else()
    target_link_libraries(test_${name} PRIVATE kolvex_testmain)
  endif()
  target_link_libraries(test_${name} PRIVATE ${T_LINK})
  add_test(NAME ${name} COMMAND test_${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/lsan.supp;UBSAN_OPTIONS=print_stacktrace=1;KOLVEX_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data"
    LABELS unit)
endfunction()

function(kolvex_add_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LINK" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(bench_${name} ${B_SOURCES})
  _kolvex_common(bench_${name})
  target_compile_options(bench_${name} PRIVATE ${KOLVEX_TEST_COMPILE_OPTIONS})
  target_link_libraries(bench_${name} PRIVATE ${B_LINK} benchmark::benchmark benchmark::benchmark_main)
  # The smoke run: every benchmark once, one iteration of each case where it sets no count of its
  # own, under the build's sanitizers. KOLVEX_BENCH_SMOKE asks the benchmarks for their smaller
  # set-ups (bench/support/BenchSmoke.h). Ratios are printed, not judged: a case that stopped
  # with SkipWithError, a sanitizer report or a crash fails the test.
  add_test(NAME bench_${name} COMMAND bench_${name} --benchmark_min_time=0.000001 --benchmark_repetitions=1)
  set_tests_properties(bench_${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KOLVEX_BENCH_SMOKE=1;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/lsan.supp;UBSAN_OPTIONS=print_stacktrace=1;KOLVEX_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data"
    FAIL_REGULAR_EXPRESSION "ERROR OCCURRED;runtime error:;Sanitizer"
    LABELS bench)
endfunction()

# A fuzz target defines LLVMFuzzerTestOneInput. Built with libFuzzer when KOLVEX_FUZZ is on
# (clang), it runs from a copy of its corpus for its share of one time budget for all targets,
# KOLVEX_FUZZ_BUDGET_SECONDS: SHARE is the target's weight (its seconds at the default budget),
# so a new target shortens the others instead of lengthening the run. Otherwise it replays its
# corpus. kolvex_add_fuzz_tests() registers the timed runs once every target is declared.
set(KOLVEX_FUZZ_DEFAULT_SHARE 5)
function(kolvex_add_fuzzer name)
  cmake_parse_arguments(F "" "CORPUS;SHARE" "SOURCES;LINK" ${ARGN})
  if(NOT F_SHARE)
    set(F_SHARE ${KOLVEX_FUZZ_DEFAULT_SHARE})
  endif()
  get_filename_component(corpus "${F_CORPUS}" ABSOLUTE BASE_DIR "${CMAKE_SOURCE_DIR}")
  add_executable(fuzz_${name} ${F_SOURCES})
  _kolvex_common(fuzz_${name} NO_UNITY)
  target_link_libraries(fuzz_${name} PRIVATE ${F_LINK})
  if(KOLVEX_FUZZ)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    set_property(GLOBAL APPEND PROPERTY KOLVEX_FUZZ_TARGETS "${name}")
    set_property(GLOBAL PROPERTY KOLVEX_FUZZ_SHARE_${name} "${F_SHARE}")
    set_property(GLOBAL PROPERTY KOLVEX_FUZZ_CORPUS_${name} "${corpus}")
  else()
    target_link_libraries(fuzz_${name} PRIVATE kolvex_fuzz_replay)
    add_test(NAME fuzz_${name} COMMAND fuzz_${name} "${corpus}")
    set_tests_properties(fuzz_${name} PROPERTIES LABELS fuzz
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/lsan.supp")
  endif()
endfunction()

function(kolvex_add_fuzz_tests)
  get_property(targets GLOBAL PROPERTY KOLVEX_FUZZ_TARGETS)
  set(total 0)
  foreach(name IN LISTS targets)
    get_property(share GLOBAL PROPERTY KOLVEX_FUZZ_SHARE_${name})
    math(EXPR total "${total} + ${share}")
  endforeach()
  if(total EQUAL 0)
    return()
  endif()
  set(budget ${KOLVEX_FUZZ_BUDGET_SECONDS})
  set(env "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/lsan.supp")
  foreach(name IN LISTS targets)
    get_property(share GLOBAL PROPERTY KOLVEX_FUZZ_SHARE_${name})
    get_property(corpus GLOBAL PROPERTY KOLVEX_FUZZ_CORPUS_${name})
    math(EXPR seconds "(${budget} * ${share} + ${total} / 2) / ${total}")
    if(seconds LESS 1)
      set(seconds 1)
    endif()
    set(work "${CMAKE_BINARY_DIR}/fuzz-work/${name}")
    add_test(NAME fuzz_${name}
      COMMAND ${CMAKE_COMMAND} -E env ${env}
              sh -c "rm -rf '${work}' && mkdir -p '${work}' && cp -r '${corpus}/.' '${work}/' && exec '$<TARGET_FILE:fuzz_${name}>' -max_total_time=${seconds} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 '${work}'")
    set_tests_properties(fuzz_${name} PROPERTIES LABELS fuzz)
  endforeach()
endfunction()
