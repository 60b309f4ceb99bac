// The function-key bar: the key names F1-F12, the operator's labels of the plain and the Ctrl
// keys, and a free line, each label written to [FKEY] as it is typed. In display mode the bar
// takes no input; in edit mode the colour and font buttons and the F1 and F3 labels work too.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <functional>

#include "windows/ui/ChildWindowQt.h"

namespace qbx {

class IniStore;
class IColourChooser;

class CDlgFkey : public ReportingChildWindow {
 public:
  // fontCommand: the view's F-key font command (null: the bar runs it on its own keys with
  // the font chooser of the screen). colours: the colour chooser of the two colour buttons
  // (null: the one on screen).
  CDlgFkey(ChildWindows* windows, const ChildWindowRequest& request, IniStore& ini, double displayScale,
           std::function<void()> fontCommand = {}, IColourChooser* colours = nullptr);
  ~CDlgFkey() override;

  void ReportDestroyed() override;
  void Detach() override { windows_ = nullptr; }

  // Each key's name box and its plain and Ctrl labels (index 0-11), the other keys' box, and
  // the font and colour buttons.
  QLineEdit* KeyName(int i) const { return names_[static_cast<std::size_t>(i)]; }
  QLineEdit* PlainLabel(int i) const { return plain_[static_cast<std::size_t>(i)]; }
  QLineEdit* CtrlLabel(int i) const { return ctrl_[static_cast<std::size_t>(i)]; }
  QLineEdit* Others() const { return others_; }
  QPushButton* FontButton() const { return font_; }
  QPushButton* UpperColourButton() const { return upper_; }
  QPushButton* LowerColourButton() const { return lower_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Layout();
  void ApplyLook();
  void PickColour(const char* key);

  ChildWindows* windows_;
  IniStore& ini_;
  double scale_;
  int editMode_;
  std::function<void()> fontCommand_;
  IColourChooser* colours_;
  std::array<QLineEdit*, 12> names_{}, plain_{}, ctrl_{};
  QLineEdit* others_ = nullptr;
  QPushButton* font_ = nullptr;
  QPushButton* upper_ = nullptr;
  QPushButton* lower_ = nullptr;
  bool ready_ = false;
  bool reported_ = false;
};

}  // namespace qbx
