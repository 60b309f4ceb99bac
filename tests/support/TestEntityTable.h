// The entity table of the test data (tests/data/entity), as the program loads it.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "dupe/DxccMdFile.h"

namespace qbx::test {

// A test failure (and nullptr) when the table can't be loaded.
inline std::shared_ptr<const DxccMdTable> TestEntityTable() {
  std::string message;
  auto table = LoadDxccMd(QBX_TEST_DATA_DIR "/entity", message);
  EXPECT_NE(table, nullptr) << message;
  return table;
}

}  // namespace qbx::test
