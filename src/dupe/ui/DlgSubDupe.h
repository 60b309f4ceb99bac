// The sub-band dupe window (CDlgSubDupe, "Sub Dupe Check"): its own Call box checked on its own
// band and mode, the result line on the dupe colour, the band and mode boxes opening the entry
// form's pickers, the RTS box of the rig-select output, keys of its own, controls scaled with
// the client size. It opens without taking the focus from the entry form; Alt+Enter hands a
// new call to the entry form, Tab and Space go back there.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "dupe/SubDupeWindowModel.h"
#include "windows/ui/ChildWindowQt.h"

class QLineEdit;

namespace qbx {

class ChildWindows;
class IniStore;
class SubDupeWindowRef;

struct SubDupeWindowLinks {
  IniStore* ini = nullptr;
  SubDupeWindowRef* ref = nullptr;  // the view's reference, held while the window lives
  ChildWindows* windows = nullptr;  // told of the close and the destruction
  SubDupeLinks check;
  std::function<void()> focusEntryCall;                     // the entry form's Call box
  std::function<void(const std::string&)> copyToEntryCall;  // into the entry form's Call box
  std::function<std::optional<int>(int)> pickBand, pickMode;  // the entry form's pickers
  std::function<std::string(BandCode)> bandText;            // CP932
  std::function<void()> toggleRts;                          // the rig-select output's RTS line
  std::function<void()> cycleRig;                           // Ctrl+T with rig control on
  std::function<bool()> rigOn;
  std::function<ColorRef()> dupeColour, bandModeColour;
  std::function<double()> screenScale;
};

class CDlgSubDupe : public ReportingChildWindow {
 public:
  CDlgSubDupe(SubDupeWindowLinks links, BandCode band, ModeCode mode);
  // The links the program handed the window.
  const SubDupeWindowLinks& Links() const { return links_; }
  ~CDlgSubDupe() override;

  void ReportDestroyed() override;
  void Detach() override { links_.windows = nullptr; }

  SubDupeCheck& Check() { return check_; }
  int CheckDupe();
  void SetCall(const std::string& call);
  void ShowBandMode();
  void NotifyBandModeChange(int band, int mode);
  // The key line of the rig-select output changed: the RTS box redraws.
  void RefreshRts();

  QLineEdit* CallBox() const { return call_; }
  QLineEdit* BandBox() const { return band_; }
  QLineEdit* ModeBox() const { return mode_; }
  QLineEdit* ResultBox() const { return result_; }
  QLineEdit* RtsBox() const { return rts_; }
  // The result box's background now (the dupe colour or the button face).
  ColorRef ResultBackground() const;
  ColorRef RtsBackground() const;
  const SubDupeRts& Rts() const { return rtsState_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool OnKey(QKeyEvent* key);
  void Show();
  void LayOut();
  void SaveRect();
  void PickBand();
  void PickMode();

  SubDupeWindowLinks links_;
  SubDupeCheck check_;
  SubDupeRts rtsState_;
  QLineEdit* call_ = nullptr;
  QLineEdit* band_ = nullptr;
  QLineEdit* mode_ = nullptr;
  QLineEdit* result_ = nullptr;
  QLineEdit* rts_ = nullptr;
  bool created_ = false;
  bool reported_ = false;
  bool picking_ = false;
};

// The view's reference to the one sub-dupe window.
class SubDupeWindowRef : public ISubDupeWindow {
 public:
  void Attach(CDlgSubDupe* window) { window_ = window; }
  void Detach(CDlgSubDupe* window) {
    if (window_ == window) window_ = nullptr;
  }
  CDlgSubDupe* Window() const { return window_; }

  bool Exists() const override { return window_ != nullptr; }
  void SetCall(const std::string& call) override {
    if (window_) window_->SetCall(call);
  }
  int CheckDupe() override { return window_ ? window_->CheckDupe() : 1; }
  void NotifyBandModeChange(int band, int mode) override {
    if (window_) window_->NotifyBandModeChange(band, mode);
  }

 private:
  CDlgSubDupe* window_ = nullptr;
};

}  // namespace qbx
