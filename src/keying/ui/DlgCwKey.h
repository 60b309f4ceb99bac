// The keyboard CW window: what is typed into its text box is sent in CW, each character as it
// is typed or a whole line on Enter (check box "Enter keyで送信"). Esc and "送信中止" stop the
// sending, Ctrl+D toggles the speed, Ctrl+K goes back to the entry form.
#pragma once

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

#include "keying/KeyboardCwInput.h"
#include "windows/ui/ChildWindowQt.h"

namespace qbx {

class IniStore;

struct CwKeyWindowServices {
  CwKeyer* keyer = nullptr;
  IniStore* ini = nullptr;
  // Ctrl+K: back to the entry form's current box; Ctrl+T: the next rig (rig control on).
  std::function<void()> backToForm;
  std::function<void()> cycleRig;
  // The speed toggle changed the speed shown in the tool bar.
  std::function<void()> repaintToolBar;
  double scaleX = 1.0, scaleY = 1.0;
};

class CDlgCwKey : public ReportingChildWindow {
 public:
  CDlgCwKey(ChildWindows* windows, const ChildWindowRequest& request, const CwKeyWindowServices& services);
  ~CDlgCwKey() override;

  void ReportDestroyed() override;
  void Detach() override { windows_ = nullptr; }
  // Focus to the text box, the caret at the end.
  void FocusText();

  QPlainTextEdit* TextBox() const { return text_; }
  QCheckBox* EnterCheck() const { return enter_; }
  QPushButton* StopButton() const { return stop_; }
  const KeyboardCwInput& Input() const { return input_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  ChildWindows* windows_;
  CwKeyWindowServices s_;
  KeyboardCwInput input_;
  QPlainTextEdit* text_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* stop_ = nullptr;
  QCheckBox* enter_ = nullptr;
  bool reported_ = false;
};

}  // namespace qbx
