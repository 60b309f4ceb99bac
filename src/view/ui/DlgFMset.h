// The band and mode filter dialog (CDlgFMset): 26 mode boxes and 23 band boxes, ticked by the
// caller before it runs and read back after OK. The purpose gives the caption; two switches
// enable the save box with its red note and the mode boxes. For the output limit the bands and
// modes of the log are marked blue.
#pragma once

#include <QDialog>
#include <array>

class QCheckBox;

namespace qbx {

class CDlgFMset : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kModeCount = 26;
  static constexpr int kBandCount = 23;
  // purpose 0-3 (the caption; any other: none); saveSwitch and modeSwitch enable the save box
  // and the mode boxes.
  CDlgFMset(int purpose, bool saveSwitch, bool modeSwitch, QWidget* parent = nullptr);

  // Modes in the dialog's order (CW, SSB, FM, AM, RTTY, PSK, ...), bands by band code.
  std::array<int, kModeCount> modeFlags{};
  std::array<int, kBandCount> bandFlags{};
  int saveFlag = 0;

  // The bands (by band code) and modes (dialog order) that occur in the log: their labels are
  // drawn blue for the output limit (purpose 1) only. Call before exec.
  void MarkInLog(const std::array<int, kBandCount>& bands, const std::array<int, kModeCount>& modes);

  static const char* CaptionOf(int purpose);
  QCheckBox* ModeBox(int i) const { return modes_[i]; }
  QCheckBox* BandBox(int band) const { return bands_[band]; }

  int exec() override;
  void accept() override;

 private:
  std::array<QCheckBox*, kModeCount> modes_{};
  std::array<QCheckBox*, kBandCount> bands_{};
  QCheckBox* save_ = nullptr;
  int purpose_ = 0;
};

}  // namespace qbx
