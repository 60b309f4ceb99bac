// The preset dialog ("Ctrl+F9の周波数設定"): a working copy of every band/mode preset, listed
// one row per preset; a click edits a row, three buttons give a range of bands a rig, one adds
// a preset, two save and open a .cf9 file. OK stores the copy in the settings file and the
// view's rig and antenna tables; Esc discards it.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "rig/BandModePresets.h"

class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace qbx {

class IFileDialog;
class IMessageBox;

struct PresetDialogServices {
  IniStore* ini = nullptr;
  StationSettings::RigCtl* tables = nullptr;  // the view's PresetRigTable and PresetAntennaTable
  IFileDialog* files = nullptr;
  IMessageBox* box = nullptr;
  std::function<void()> beep;
  bool show18 = false;  // band 0 reads 1.8MHz
};

class CDlgFset : public QDialog {
  Q_OBJECT
 public:
  explicit CDlgFset(const PresetDialogServices& services, QWidget* parent = nullptr);

  // The row's edit; its dialog is made by this hook (tests answer it; null runs the real one).
  // It returns true when the preset was changed.
  using EditHook = std::function<bool(BandModePreset& preset)>;
  void SetEditHook(EditHook hook) { editHook_ = std::move(hook); }
  using AddHook = std::function<bool(int& band, int& mode, BandModePreset& preset)>;
  void SetAddHook(AddHook hook) { addHook_ = std::move(hook); }

  const PresetCells& Cells() const { return cells_; }
  QTreeWidget* List() const { return list_; }
  QPushButton* Button(int id) const;
  QRadioButton* RigChoice(int rig) const { return rigs_[static_cast<std::size_t>(rig)]; }
  // Edits the preset of a list row (as a click on it does).
  void EditRow(int row);

  void FillPresetList();
  void AssignRig(int firstBand, int lastBand);
  void OnAddBandMode();
  void accept() override;

 private:
  PresetDialogServices s_;
  PresetCells cells_{};
  QTreeWidget* list_ = nullptr;
  std::array<QRadioButton*, 5> rigs_{};
  EditHook editHook_;
  AddHook addHook_;
};

// Runs the dialog modally; true when it ended with OK.
bool RunPresetDialog(const PresetDialogServices& services, QWidget* parent);

}  // namespace qbx
