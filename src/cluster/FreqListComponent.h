// The frequency list as rig control and the entry view reach it: the table behind the
// VFO-row and list operations of IFreqList.
#pragma once

#include "cluster/FreqListTable.h"
#include "ports/IFreqList.h"

namespace qbx {

class FreqListComponent : public IFreqList {
 public:
  FreqListComponent(FreqListTable::Clock clock, FreqListSettings settings);

  FreqListTable& Table() { return table_; }
  const FreqListTable& Table() const { return table_; }

  VfoRow GetVfoRow() const override;
  void UpdateVfoRow(const std::string& freqText, const std::string& modeText, const std::string& option,
                    int rig) override;
  void SetVfoRowFrequency(double mhz) override;
  void SetVfoRowMode(int mode) override;
  void SetVfoRowRig(int rig) override;
  std::string GetVfoRowMode() const override;
  void AddToFreqList(const FreqListAdd& entry) override;
  void RebuildFreqList(int scroll, int sort) override;
  void PurgeEmptyFreqListEntries() override { table_.PurgeEmpty(); }
  void DeleteCqFreqEntry() override { table_.DeleteCqFreqEntry(); }
  void DeleteCqMarker(int side) override { table_.DeleteCqMarker(side); }

 private:
  FreqListTable table_;
  int vfoNumber_ = 0;
};

}  // namespace qbx
