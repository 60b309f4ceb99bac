// "Bandmap 周波数表示範囲設定": every band's range values in one grid of edit boxes,
// read from and written to band-plan files, stored on "終了". Either button closes it and the
// band maps reload their ranges (the model does both).
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "cluster/BandPlanDialogModel.h"

class QLineEdit;
class QPushButton;

namespace qbx {

class IFileDialog;

class CDlgBandmapFSetAll : public QDialog {
 public:
  // Loads the model's boxes from the settings; folder: where the file dialogs start.
  CDlgBandmapFSetAll(BandPlanDialogModel& model, IFileDialog& files, std::string folder, QWidget* parent = nullptr);

  // The box of a plan line (136 kHz first) and column; null where the band has none.
  QLineEdit* Box(int line, int column) const;
  // The file box: the plan file last opened or saved here.
  QLineEdit* PathBox() const { return path_; }
  QPushButton* OpenButton() const { return open_; }
  QPushButton* OverwriteButton() const { return overwrite_; }
  QPushButton* SaveAsButton() const { return saveAs_; }
  QPushButton* FinishButton() const { return finish_; }
  QPushButton* CancelButton() const { return cancel_; }

  // "終了" stores the grid; any other close (the button, Esc, the frame) stores nothing.
  void done(int result) override;

 private:
  void OnOpen();
  void OnSaveAs();
  void ShowModel();

  BandPlanDialogModel& model_;
  IFileDialog& files_;
  std::string folder_;
  std::array<std::array<QLineEdit*, kBandMapColumnCount>, kBandPlanLineCount> boxes_{};
  QLineEdit* path_ = nullptr;
  QPushButton* open_ = nullptr;
  QPushButton* overwrite_ = nullptr;
  QPushButton* saveAs_ = nullptr;
  QPushButton* finish_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool closed_ = false;
};

}  // namespace qbx
