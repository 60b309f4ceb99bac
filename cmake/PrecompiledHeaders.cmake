# Precompiled headers for the test programs and the window libraries, with clang only.
#
# Most of a test unit's compile time is parsing GoogleTest and, in the window tests, Qt's
# widget headers, again in every unit. Clang loads a precompiled header lazily, so one header
# per program that holds them is far cheaper than parsing them each time. (GCC loads the whole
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

function(qbx_use_pch target)  # qbx_use_pch(target [TESTS] [QT])
  if(NOT QBX_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  cmake_parse_arguments(PCH "TESTS;QT" "" "" ${ARGN})
  set(headers ${QBX_PCH_STD})
  if(PCH_TESTS)
    list(APPEND headers ${QBX_PCH_GTEST})
  endif()
  if(PCH_QT)
    list(APPEND headers ${QBX_PCH_QT})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
  # Without its time stamps the header's output is the same each build, so ccache can keep it.
  target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
endfunction()
