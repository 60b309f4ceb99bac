// The band picker CFreqDlg ("Frequency Select") and the mode picker CModeDlg ("MODE"): a grid
// of the offered buttons laid out by view/PickerLayout, the current one in the selected-button
// colour with the focus, and Cancel in the cell after the last. Buttons carry the object names
// "ctl<id>". Keyboard as in any dialog: Tab through the buttons, Enter or Space presses the
// focused one, Esc cancels.
#pragma once

#include <cstdint>
#include <map>

#include <QDialog>

#include "view/PickerLayout.h"

class QPushButton;

namespace qbx {

class IniStore;

class PickerDialog : public QDialog {
  Q_OBJECT
 public:
  QPushButton* Button(int control) const;
  const PickerLayout& Layout() const { return layout_; }

 protected:
  // selectedColour: [MainColor] BtnSel (0x00BBGGRR).
  PickerDialog(PickerLayout layout, int cancelControl, std::uint32_t selectedColour, QWidget* parent);
  virtual void OnPicked(const PickerButton& button) = 0;
  virtual void OnCancelButton() = 0;
  // Esc and the close box: the framework's cancel result.
  void reject() override { done(2); }

 private:
  PickerLayout layout_;
  std::map<int, QPushButton*> buttons_;
};

class CFreqDlg : public PickerDialog {
  Q_OBJECT
 public:
  // The band picker on ini's [FreqModeSet]; in.band is the current band (0-22) or -1.
  CFreqDlg(IniStore& ini, const FreqPickerInput& in, std::uint32_t selectedColour, QWidget* parent = nullptr);
  // The band of the button pressed; as it came in after Cancel, Esc or the close box.
  int Band() const { return band_; }

 private:
  void OnPicked(const PickerButton& button) override;
  void OnCancelButton() override { done(2); }
  int band_;
};

class CModeDlg : public PickerDialog {
  Q_OBJECT
 public:
  // The mode picker, centred on the mouse pointer; mode is the current mode (0-25) or -1.
  CModeDlg(IniStore& ini, int mode, double scale, std::uint32_t selectedColour, QWidget* parent = nullptr);
  // The mode of the button pressed or picked by its character; as it came in otherwise.
  int Mode() const { return mode_; }

 protected:
  // Typed characters pick a mode (read again at each character); every one is taken here.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnPicked(const PickerButton& button) override;
  void OnCancelButton() override { done(kModePickerCancel); }
  // True when the key press was a character (taken, whether or not it picked a mode).
  bool TakeCharacter(QKeyEvent* event);
  IniStore& ini_;
  int mode_;
};

}  // namespace qbx
