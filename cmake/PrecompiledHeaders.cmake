# Precompiled headers for the test programs and the window libraries, with clang only.
#
# Most of a test unit's compile time is parsing GoogleTest and, in the window tests, Qt's
# widget headers, again in every unit. Clang loads a precompiled header lazily, so a header
# that holds them is far cheaper than parsing them each time. (GCC loads the whole
# precompiled header in every unit: measured slower there, so GCC builds parse as before.)
#
# The headers are only ever added, never relied on: every source still includes what it uses,
# so a build without them (GCC, or QBX_PCH=OFF) compiles the same code.
option(QBX_PCH "Precompiled headers for test programs and window libraries (clang)" ON)

set(QBX_PCH_STD
  <algorithm> <array> <chrono> <cstdint> <cstring> <filesystem> <fstream> <functional> <map>
  <memory> <optional> <set> <sstream> <string> <string_view> <unordered_map> <utility> <vector>)
set(QBX_PCH_GTEST <gtest/gtest.h> <gmock/gmock.h>)
set(QBX_PCH_QT <QtWidgets/QtWidgets>)

# One header per kind of target, built once and shared (REUSE_FROM) by every target of that
# kind: the window libraries, the other libraries, the test programs and the window test
# programs. A target that shares a header waits for its donor, so each donor is a library (or,
# for the test programs, a program) of one empty unit that builds the header and nothing else. (A header per target cost about 14 s
# of compiler time per test program, each parsing the same GoogleTest and Qt headers.)
function(qbx_use_pch target)  # qbx_use_pch(target [TESTS] [QT])
  if(NOT QBX_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  cmake_parse_arguments(PCH "TESTS;QT" "" "" ${ARGN})
  set(donor qbx_pch)
  set(headers ${QBX_PCH_STD})
  set(libraries)
  if(PCH_TESTS)
    string(APPEND donor _tests)
    list(APPEND headers ${QBX_PCH_GTEST})
    list(APPEND libraries GTest::gtest GTest::gmock)
  endif()
  if(PCH_QT)
    string(APPEND donor _qt)
    list(APPEND headers ${QBX_PCH_QT})
    list(APPEND libraries Qt6::Widgets)
  endif()
  if(NOT TARGET ${donor})
    # Of the kind of the targets that share it, so that it is compiled as they are: a static
    # library for the libraries (whatever is added to those, the start-up order probe's
    # instrumentation, is added to it too), a program for the test programs (position-
    # independent code is -fPIE there and -fPIC in a library, and clang refuses a header built
    # the other way).
    if(PCH_TESTS)
      set(unit "${PROJECT_BINARY_DIR}/qbx_pch_donor_program.cpp")
      set(text "// The program the test programs' shared precompiled headers are built with.\nint main() { return 0; }\n")
    else()
      set(unit "${PROJECT_BINARY_DIR}/qbx_pch_donor.cpp")
      set(text "// The unit the shared precompiled headers are built with.\n")
    endif()
    if(NOT EXISTS "${unit}")
      file(WRITE "${unit}" "${text}")
    endif()
    if(PCH_TESTS)
      add_executable(${donor} "${unit}")
    else()
      add_library(${donor} STATIC "${unit}")
    endif()
    target_link_libraries(${donor} PRIVATE ${libraries})
    target_precompile_headers(${donor} PRIVATE ${headers})
    # Without its time stamps the header's output is the same each build, so ccache can keep it.
    target_compile_options(${donor} PRIVATE -Xclang -fno-pch-timestamp)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${donor})
  target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
endfunction()
