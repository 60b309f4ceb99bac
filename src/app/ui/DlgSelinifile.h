// The settings-file choice at start-up: the standard file and the four newest other settings
// files of the program folder, each on its own button with its time as tooltip; a right click
// on one of the four offers to delete it.
#pragma once

#include <array>

#include <QDialog>

#include "app/IniChoice.h"

class QPushButton;
class QMenu;

namespace qbx {

class CDlgSelinifile : public QDialog {
  Q_OBJECT
 public:
  CDlgSelinifile(IniChoiceDialogModel& model, IMessageBox& box, QWidget* parent = nullptr);

  // Button 0 (standard file) to 4.
  QPushButton* ChoiceButton(int index) const { return buttons_[index]; }
  QPushButton* CancelButton() const { return cancel_; }
  // The context menu's delete for file 1-4 (what a right click and "削除" do).
  void DeleteFromMenu(int file);
  // The menu shown by the last right click (null when none was offered).
  QMenu* LastMenu() const { return lastMenu_; }

  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  IniChoiceDialogModel& model_;
  IMessageBox& box_;
  std::array<QPushButton*, 5> buttons_{};
  QPushButton* cancel_ = nullptr;
  QMenu* lastMenu_ = nullptr;
};

// Runs the dialog modally for ChooseIniFile.
IniChoiceDialogRunner QtIniChoiceDialogRunner(IMessageBox& box);

}  // namespace qbx
