// The partial-check list window: notes whether it was made, the rows set and the row selected.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "dupe/PartialCheck.h"

namespace qbx {

class RecordingPartialWindow : public IPartialWindow {
 public:
  void Recreate(const std::string&) override { exists = true; }
  bool Exists() const override { return exists; }
  void SetRows(std::vector<PartialRow> r) override {
    rows = std::move(r);
    selected = -1;
  }
  const std::vector<PartialRow>& Rows() const override { return rows; }
  int SelectedRow() const override { return selected; }
  void SelectRow(int row) override { selected = row; }
  void SetFileName(const std::string&) override {}
  void AppendRow(PartialRow row) override { rows.push_back(std::move(row)); }
  void FitColumnWidths() override { ++fits; }

  bool exists = false;
  std::vector<PartialRow> rows;
  int selected = -1;
  int fits = 0;
};

}  // namespace qbx
