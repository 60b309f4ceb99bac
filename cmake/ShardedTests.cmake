# Runs a GoogleTest program as a few CTest entries, each one shard of its test cases
# (GTEST_SHARD_INDEX / GTEST_TOTAL_SHARDS), instead of one process per test case: a process
# start costs more than most test cases under the sanitizers, and more still for a Qt window
# test. The shard count follows the number of TEST lines in the program's sources, so a large
# program still spreads over every core. Each shard prints only what failed (the failing test
# case by name) and writes its GoogleTest report to <build>/test-results/ for the time report.
set(QBX_TESTS_PER_SHARD 30 CACHE STRING "Test cases per CTest entry of a GoogleTest program")

function(qbx_add_test_shards target environment)
  get_target_property(sources ${target} SOURCES)
  set(count 0)
  foreach(source ${sources})
    if(source MATCHES "\\.cpp$")
      if(NOT IS_ABSOLUTE "${source}")
        get_target_property(dir ${target} SOURCE_DIR)
        set(source "${dir}/${source}")
      endif()
      file(STRINGS "${source}" lines REGEX "^ *(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P) *\\(")
      list(LENGTH lines n)
      math(EXPR count "${count} + ${n}")
    endif()
  endforeach()
  math(EXPR shards "(${count} + ${QBX_TESTS_PER_SHARD} - 1) / ${QBX_TESTS_PER_SHARD}")
  if(shards LESS 1)
    set(shards 1)
  endif()
  set(results "${CMAKE_BINARY_DIR}/test-results")
  math(EXPR last "${shards} - 1")
  foreach(i RANGE ${last})
    set(name "${target}:${i}")
    if(shards EQUAL 1)
      set(name "${target}")
    endif()
    add_test(NAME ${name} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "${environment};GTEST_SHARD_INDEX=${i};GTEST_TOTAL_SHARDS=${shards};GTEST_OUTPUT=xml:${results}/${target}-${i}.xml"
      # A shard runs a few dozen test cases: more than one case's time is its bound.
      TIMEOUT 1200)
  endforeach()
endfunction()
