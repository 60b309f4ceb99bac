// A row of the rig model table found by its model name, for tables of cases per model.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "rig/RigModels.h"

namespace qbx::test {

// The model named `name`; a test failure (and an empty model) when the table has none.
inline const RigModel& ModelNamed(const RigModelTable& table, const std::string& name) {
  for (int i = 1; i < kRigModelTableSize; ++i) {
    const RigModel* m = table.Model(i);
    if (m != nullptr && m->name == name) return *m;
  }
  ADD_FAILURE() << "no model " << name;
  static RigModel none;
  return none;
}

}  // namespace qbx::test
