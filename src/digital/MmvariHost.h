// The multi-mode modem's host window: the modem set up from [MMVARI] when the window opens,
// the mode buttons, filter, display kind and width, AFC and NET, the receive and transmit
// carriers, the waterfall's menu, the modem's events passed on to the entry view (received
// text, transmit state with its PTT, speed) and the one error box per opening.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ModeCode.h"
#include "digital/MmttyLink.h"
#include "digital/MmvariControls.h"
#include "digital/MmvariModes.h"

namespace qbx {

class IMessageBox;
class ITimerService;
class IniStore;

// The window's own controls that the logic addresses.
namespace mmvari_ctl {
inline constexpr int kModeButtons[kMmvariModeCount] = {1386, 1387, 1388, 1390, 1389, 1391};
inline constexpr int kBpfRadios[4] = {1398, 1401, 1402, 1403};
inline constexpr int kFft = 1399, kWaterfall = 1404, kSettings = 1396, kEngineModeBox = 1397, kSpeedBox = 1395,
                     kSnBox = 1481, kMethodBox = 1482, kRxBox = 1417, kTxBox = 1418, kRxUpDown = 1153,
                     kTxUpDown = 1154, kCorrect = 1559, kMultiChannel = 1429, kMultiMode = 1605, kTone = 925;
}  // namespace mmvari_ctl

// The modem's buttons, in order: AFC, NET and the four widths 500, 1K, 2K, 3K (1409-1414).
enum MmvariButtonIndex { kMmvariAfc = 0, kMmvariNet = 1, kMmvariWidth500 = 2 };
constexpr int kMmvariButtonCount = 6;

// The waterfall menu's commands.
namespace mmvari_menu {
inline constexpr int kRxHere = 33199, kTxHere = 33196, kNotchHere = 33194, kNotchClear = 33195, kCwAt = 33193,
                     kCwCall = 33200, kCancel = 33198;
}

// WM_MMVARI_RXCHAR's codes.
inline constexpr std::int64_t kMmvariRxText = 0x8003;
inline constexpr std::int64_t kMmvariTxState = 0x8004;

// The carriers the receive and transmit lists offer.
const std::vector<std::string>& MmvariCarrierItems();

class IMmvariHostWindow {
 public:
  virtual ~IMmvariHostWindow() = default;
  virtual void SetModeButton(int index, const std::string& caption, bool selected) = 0;
  virtual void CheckBpf(int bpf) = 0;  // 0-3: that radio only
  virtual void SetDisplayButtons(bool fftPushed, bool waterfallPushed) = 0;
  virtual void SetBoxText(int id, const std::string& text) = 0;
  virtual void EnableBox(int id, bool enabled) = 0;
  // An up-down control's position (0-4000); its buddy box is not changed.
  virtual void SetUpDown(int id, int position) = 0;
  virtual void SetToneCheck(bool checked) = 0;
  virtual void HideModem() {}
  // Brings the window to the front and runs the waterfall's menu at the cursor: the command
  // chosen, 0 for none.
  virtual int TrackWaterfallMenu() = 0;
};

// What the window reaches outside (each may be left empty).
struct MmvariHostLinks {
  std::function<void(ModeCode)> changeMode;  // the entry form's mode
  std::function<void(double)> setSpeed;      // the view's speed of the main channel
  // WM_MMVARI_RXCHAR to the view, sent: (kMmvariRxText, 0, text) or (kMmvariTxState, state, "").
  std::function<void(std::int64_t, std::int64_t, const std::string&)> sendToView;
  RttyPttPorts ptt;
  std::function<MmttyLinkSettings()> pttSettings;  // [MMVARI] PTTCW, PTTKenwood, [CW] PTTCtl
  std::function<int(int offsetHz)> qsyByOffset;    // 1 when the rig moved
  std::function<std::string()> ownCall;
  std::function<int()> toneDisplay;
  std::function<void(int)> setToneDisplay;
  std::function<int()> callDisp;  // [MMVARI] CALLDISP
  std::function<void()> applyWindowColors;
  std::function<bool()> runSettingsDialog;  // true: closed with OK
  // The multi-channel and multi-mode windows.
  std::function<void()> applyMultiFont;
  std::function<void()> restartScan;  // after the settings: the multi-channel window's scan
  std::function<void()> openMultiChannel;
  std::function<void()> openMultiMode;
  std::function<void(int channel, int hz)> extraRxCarrier;
  std::function<void(int channel, const std::string& text)> extraRxText;
  std::function<void()> mainCarrierMoved;
  std::function<void()> closed;  // the window goes: the multi windows with it
};

class MmvariHost {
 public:
  MmvariHost(IniStore& ini, IMessageBox& box, IMmvariModem& modem, IMmvariView& view, IMmvariLevel& level,
             std::array<IMmvariButton*, kMmvariButtonCount> buttons, IMmvariHostWindow& window);
  ~MmvariHost();
  MmvariHost(const MmvariHost&) = delete;
  MmvariHost& operator=(const MmvariHost&) = delete;

  void SetLinks(MmvariHostLinks links) { links_ = std::move(links); }
  const MmvariHostLinks& Links() const { return links_; }
  // The view's timer that clears the notice text.
  void SetNoticeTimer(ITimerService* timers, int id) {
    timers_ = timers;
    noticeTimer_ = id;
  }

  // ---- lifecycle ----
  void Open();
  // The window goes: the speed is 0 again, the multi windows go.
  void Close();
  bool Initialised() const { return initialised_; }
  // The modem answered with a handle: the window was set up and runs.
  bool Running() const { return running_; }

  // ---- what the view and the multi windows use ----
  IMmvariModem& Modem() { return modem_; }
  IMmvariView& View() { return view_; }
  std::uint32_t Handle() const { return handle_; }
  int ModeIndex() const { return mode_; }
  // The mode index taken, applied and stored ([MMVARI] MODE).
  void SetMode(int index);
  void ApplyMmvariMode();
  void ApplyTxPortSettings();
  void ApplySoundCards();
  void ApplyFftWidth(int index);
  int BaseCarrier() const { return baseCarrier_; }
  int FrequencyDisplay() const { return fdisp_; }
  double Speed() const { return speed_; }
  void TransmitText(const std::string& text, int stored);
  void StopTransmit();
  bool Transmitting();
  // The rig's frequency on the scale (not while the tone display is on).
  void SetRigFrequency(double mhz);
  // The notice drawn on the display: clear 1 removes it; else, with [MMVARI] CALLDISP 1, it
  // shows for 3002 ms.
  void SetNoticeText(const std::string& text, int clear);

  // ---- the controls' events ----
  void OnModemEvent(int event, const std::vector<MmvariValue>& args);
  void OnViewEvent(int event, const std::vector<MmvariValue>& args);
  void OnButton(int index);

  // ---- the window's controls ----
  void OnModeButton(int index);
  void OnBpf(int bpf);
  void OnDisplayKind(int kind);  // 0 "FFT", 1 "W.F."
  void OnToneCheck(bool checked);
  void OnRxListClosed(const std::optional<std::string>& selected);
  void OnRxTyped(const std::string& text);
  void OnTxListClosed(const std::optional<std::string>& selected);
  void OnTxTyped(const std::string& text);
  // The receive up-down's click, with the position it held before the step.
  void OnRxUpDown(int positionBefore);
  void OnCarrierCorrection(const std::string& rxBoxText);
  void OnSettings();
  void OnMultiChannel();
  void OnMultiMode();
  void OnWaterfallCommand(int command);
  int ClickedFrequency() const { return clickedHz_; }

 private:
  void ApplyBpf(int bpf);
  void ApplyFftDisplay(int kind);
  void ApplyAfc(int flag);
  void SetRxCarrier(int hz);
  void SetTxCarrier(int hz);
  void KeyPtt(int state);

  IniStore& ini_;
  IMessageBox& box_;
  IMmvariModem& modem_;
  IMmvariView& view_;
  IMmvariLevel& level_;
  std::array<IMmvariButton*, kMmvariButtonCount> buttons_;
  IMmvariHostWindow& window_;
  MmvariHostLinks links_;
  ITimerService* timers_ = nullptr;
  int noticeTimer_ = 0;

  bool initialised_ = false;
  bool running_ = false;
  bool errorShown_ = false;
  int mode_ = 0;
  int afc_ = 1;
  int net_ = 1;
  int baseCarrier_ = 2210;
  int fdisp_ = 2;
  std::uint32_t handle_ = 0;
  int clickedHz_ = 0;
  double speed_ = 0;
};

}  // namespace qbx
