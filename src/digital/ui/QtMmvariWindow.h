// The multi-mode modem's host window on Qt: mode buttons, filter radios, display buttons, the
// receive and transmit carrier boxes with their up-down controls, the tone check, and
// placeholders where the modem's spectrum view, level meter and buttons draw. The logic is
// MmvariHost's; this window only shows and reports.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "digital/MmvariHost.h"

namespace qbx {

class IMessageBox;
class IniStore;

// A stand-in for one of the modem's drawing controls: it keeps what it is given and reports
// clicks as its events.
template <class Interface>
class QtMmvariStandIn : public Interface {
 public:
  MmvariValue Get(int dispid, int channel) override {
    auto it = props_.find({dispid, channel});
    return it == props_.end() ? MmvariValue{} : it->second;
  }
  void Set(int dispid, const MmvariValue& value, int channel) override {
    props_[{dispid, channel}] = value;
    if (onSet) onSet(dispid, value);
  }
  MmvariValue Call(int, const std::vector<MmvariValue>&) override { return {}; }
  void SetEventHandler(MmvariEventHandler handler) override { handler_ = std::move(handler); }
  void Fire(int event, const std::vector<MmvariValue>& args) {
    if (handler_) handler_(event, args);
  }
  std::function<void(int, const MmvariValue&)> onSet;

 private:
  std::map<std::pair<int, int>, MmvariValue> props_;
  MmvariEventHandler handler_;
};

class QtMmvariWindow : public QDialog, public IMmvariHostWindow {
 public:
  // The modem is the outside engine (or the stand-in for a missing one).
  QtMmvariWindow(IniStore& ini, IMessageBox& box, IMmvariModem& modem, QWidget* parent = nullptr);
  ~QtMmvariWindow() override;

  MmvariHost& Host() { return *host_; }
  // The face colour of the selected mode button ([MainColor] BtnSel).
  void SetSelectedColour(std::uint32_t colorRef) { selectedColour_ = colorRef; }
  // Placed from [Settings] mmvari* and shown; then the host's opening.
  void OpenWindow(bool autoFit);

  // IMmvariHostWindow
  void SetModeButton(int index, const std::string& caption, bool selected) override;
  void CheckBpf(int bpf) override;
  void SetDisplayButtons(bool fftPushed, bool waterfallPushed) override;
  void SetBoxText(int id, const std::string& text) override;
  void EnableBox(int id, bool enabled) override;
  void SetUpDown(int id, int position) override;
  void SetToneCheck(bool checked) override;
  int TrackWaterfallMenu() override;

  // For tests: the controls.
  QPushButton* ModeButton(int index) { return modeButtons_[index]; }
  QPushButton* ModemButton(int index) { return modemButtons_[index]; }
  QComboBox* RxBox() { return rxBox_; }
  QComboBox* TxBox() { return txBox_; }
  QSpinBox* RxUpDown() { return rxUpDown_; }
  QLineEdit* Box(int id);
  QRadioButton* BpfRadio(int bpf) { return bpf_[bpf]; }
  QCheckBox* ToneCheck() { return tone_; }
  QtMmvariStandIn<IMmvariView>& ViewControl() { return view_; }
  // The waterfall menu's answer in tests (0: the real menu runs).
  std::function<int()> menuChooser;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void SavePlace();

  IniStore& ini_;
  QtMmvariStandIn<IMmvariView> view_;
  QtMmvariStandIn<IMmvariLevel> level_;
  std::array<QtMmvariStandIn<IMmvariButton>, kMmvariButtonCount> buttonControls_;
  std::array<QPushButton*, kMmvariModeCount> modeButtons_{};
  std::array<QPushButton*, kMmvariButtonCount> modemButtons_{};
  std::array<QRadioButton*, 4> bpf_{};
  QPushButton* fft_ = nullptr;
  QPushButton* waterfall_ = nullptr;
  std::map<int, QLineEdit*> boxes_;
  QComboBox* rxBox_ = nullptr;
  QComboBox* txBox_ = nullptr;
  QSpinBox* rxUpDown_ = nullptr;
  QSpinBox* txUpDown_ = nullptr;
  QCheckBox* tone_ = nullptr;
  QFrame* viewArea_ = nullptr;
  std::uint32_t selectedColour_ = 0x0096FF96;
  int rxBefore_ = 0;
  bool placed_ = false;
  bool updating_ = false;
  std::unique_ptr<MmvariHost> host_;
};

}  // namespace qbx
