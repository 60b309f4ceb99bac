// The SO2R console without its window: which rig transmits and the button that switches it,
// the SO2R mode 0-3 that decides what the headphones hear, the manual headphone buttons and
// the mix toggle, the sub-band dupe check of a call heard on the second radio with its
// hand-over to the entry form, the CQ-repeat count and interval the console edits, and the
// countdown to the next CQ. In SO2R mode 2 every CQ repeat moves the transmitting rig to the
// other rig (SwapTxRig). The mode lives as long as the program (0 at start); the console
// counts as open from its opening to its close. GUI thread only. Texts are CP932.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "station/StationWindows.h"

namespace qbx {

class RigSelectLines;

inline constexpr int kSo2rCallChars = 19;  // of the call box, checked and handed over
inline constexpr int kSo2rCqCountMax = 99;
inline constexpr int kSo2rIntervalMinTenths = 5;
inline constexpr int kSo2rIntervalMaxTenths = 600;

// The count box as a number: above 99 gives 99, below 2 gives 1; `rewrite` tells that the box
// must show the value again.
int So2rCqCountFromText(std::string_view text, bool& rewrite);
// The interval box (seconds) in tenths of a second, kept within 0.5-60.0 s.
int So2rCqIntervalFromText(std::string_view text, bool& rewrite);
// A spin step of the count (±1) and of the interval (±0.1 s); a delta below 1 counts up.
int So2rSpinCount(int count, int delta);
int So2rSpinIntervalTenths(int tenths, int delta);
// "%.1f" of tenths of a second.
std::string So2rIntervalText(int tenths);
// "選択TXリグ： Rig %d\r\n( %s )", with " CQ送信中" while transmitting.
std::string So2rTxRigText(int activeRig, const std::string& caption, bool transmitting);
// "  Rig %d ( %s )" for sides 0 and 1, "Rig 1+2" for side 2.
std::string So2rHeadphoneSideText(int side, const std::string& caption);
// The one warning at opening, "" when there is nothing to warn of.
std::string So2rOpeningWarning(bool headphonePort, bool autoSelect);
// The countdown box: "%0.1f 秒" of the time to the next CQ, "" when CQ repeat is not running, no
// repeat is left or the time is not positive. pauseMs: the interval plus any voice-memory time.
std::string So2rCountdownText(bool running, int repeatsLeft, std::int64_t armedAtMs, std::int64_t pauseMs,
                              std::int64_t nowMs);
// The rig voice-memory play time (tenths of a second) a repeated CQ waits for besides its
// interval: [CurrentData] CQVOICETIME in a phone mode while the active rig (1 or 2) plays its
// own voice memories ([RIGCTL] RigVoiceEnableRig1 / Rig2), else 0.
int CqRepeatVoiceTenths(bool phoneMode, int activeRig, bool rig1Voice, bool rig2Voice, int voiceTenths);

// The sub-band check the console runs (the sub-dupe window's check).
class ISo2rSubCheck {
 public:
  virtual ~ISo2rSubCheck() = default;
  // 0 when a dupe was found (result shows the earlier QSO, the call box is reset), else 1.
  virtual int CheckDupe() = 0;
  virtual void ClearResult() = 0;
  virtual void ResetCall() = 0;
  virtual void EditCall(const std::string& text) = 0;
  virtual void SetBandMode(int band, int mode) = 0;
  virtual const std::string& Call() const = 0;
  virtual const std::string& Result() const = 0;
  virtual bool ResultFlag() const = 0;
  virtual int Band() const = 0;
  virtual int Mode() const = 0;
};

// The console window as the logic drives it.
class ISo2rConsoleWindow {
 public:
  virtual ~ISo2rConsoleWindow() = default;
  // Everything shown again from the console's state.
  virtual void ShowAll() = 0;
  // The call box and result line.
  virtual void ShowCheck() = 0;
  // The count and interval boxes.
  virtual void ShowCqRepeat() = 0;
  // The run-mode colour of the call label.
  virtual void RepaintRunLabel() = 0;
  virtual void FocusCall() = 0;
};

class So2rConsole : public ISo2rConsole {
 public:
  struct Links {
    std::function<int()> activeRig;
    std::function<std::string(int rig)> rigCaption;
    std::function<void(int rig)> selectRig;   // the RIG1 / RIG2 command
    std::function<void()> cycleActiveRig;     // Ctrl+T's rig cycling
    std::function<int()> entryBand;
    std::function<int()> entryMode;
    // A rig's band and mode as NotifyBandModeChange hands them on (no frequency, no rig).
    std::function<void(int band, int mode)> notifyBandModeChange;
    std::function<bool()> runMode;
    std::function<void()> endRunMode;
    std::function<void()> rebuildTitle;
    std::function<void(const std::string& call)> setEntryCall;  // the entry form's Call box
    std::function<void()> stopCqRepeat;
    std::function<void()> focusNumberBox;
    std::function<void()> focusEntryCall;
    std::function<void()> skipNoTx;  // [RIGCTL] SkipNONTX 1 in memory
    // CQ repeat as the view holds it, and storing a new value (view and settings file).
    std::function<int()> cqCount;
    std::function<int()> cqIntervalTenths;
    std::function<void(int)> storeCqCount;
    std::function<void(int)> storeCqIntervalTenths;
    std::function<bool()> focusOnCq;  // [CurrentData] FocusSO2RCQ is 1
  };
  // The links as the program has set them.
  const Links& CurrentLinks() const { return links_; }

  So2rConsole() = default;
  void SetLinks(Links links) { links_ = std::move(links); }
  void SetLines(RigSelectLines* lines) { lines_ = lines; }
  void SetSubCheck(ISo2rSubCheck* check) { check_ = check; }
  void SetWindow(ISo2rConsoleWindow* window) { window_ = window; }

  // The console opens with the entry form's band and mode; its state starts afresh. The text
  // is the opening warning ("" none).
  std::string Open(int band, int mode, bool autoSelect);
  // The close box or the window's end: the console no longer counts as open.
  // window: the window that ends (a later console's window is left alone); null: any.
  void Close(const ISo2rConsoleWindow* window = nullptr);

  // ---- ISo2rConsole ----
  bool IsOpen() const override { return open_; }
  int So2rMode() const override { return open_ ? mode_ : -1; }
  void SetSo2rTransmitting(int on) override;
  void RefreshSo2rWindow() override;
  void ShowBandMode(int band, int mode) override;

  // ---- the console's buttons and keys ----
  void ClickMode(int mode);
  void ClickHeadphone(int choice);  // 1 rig 1, 2 rig 2, 3 stereo
  void ClickMix();
  // The TX rig button: the rig switch of Ctrl+T; run mode ends.
  void ClickTxRig();
  // Alternates the transmitting rig; the console shows the band and mode of the rig left.
  void SwapTxRig() override;
  // The call box as typed.
  void EditCall(const std::string& text);
  void SetCall(const std::string& call) override { EditCall(call); }
  void RepaintRunControl() override {
    if (open_ && window_) window_->RepaintRunLabel();
  }
  int CheckSubDupe() override;
  // The transfer button / Ctrl+Enter: the call to the main entry.
  void TransferCallToMain();
  // Alt+Enter in the console: check; a new call goes to the entry form's Call box.
  void CheckAndCopyToMain();
  // Esc / F3: result and dupe flag cleared, call box reset.
  void ClearCheck();
  // The CW and voice senders start a message: focus the call box (FocusSO2RCQ, mode 1-3).
  void NotifyMessageStarted() override;

  // CQ repeat: a typed count or interval (the box's new text, "" when it stays as typed).
  std::string ApplyCqCount(std::string_view text);
  std::string ApplyCqInterval(std::string_view text);
  void SpinCount(int delta);
  void SpinInterval(int delta);
  std::string CountText() const;
  std::string IntervalText() const;
  // The settings changed the count or the interval: the console shows them again.
  void ShowCqRepeatSettings() {
    if (window_) window_->ShowCqRepeat();
  }

  // Timer 0: the blink phase of the TX-rig button while transmitting.
  void Blink() { blink_ = !blink_; }

  // ---- shown state ----
  bool Transmitting() const { return transmitting_; }
  bool BlinkPhase() const { return blink_; }
  std::string TxRigText() const;
  // 1 or 2 (the rig's colour), 0 otherwise.
  int TxRigColour() const;
  std::string HeadphoneSideText() const;
  int HeadphoneSide() const;
  bool HeadphonePort() const;
  // The mix button: disabled with "このボタン無効" while DSR is on; highlighted while mixing.
  std::string MixButtonText() const;
  bool MixButtonEnabled() const;
  bool MixOn() const;
  int Band() const;
  int Mode() const;
  std::string Call() const;
  std::string Result() const;
  bool DupeFlag() const;

 private:
  void ShowAll();
  int ActiveRig() const { return links_.activeRig ? links_.activeRig() : 0; }
  std::string Caption(int rig) const { return links_.rigCaption ? links_.rigCaption(rig) : std::string(); }

  Links links_;
  RigSelectLines* lines_ = nullptr;
  ISo2rSubCheck* check_ = nullptr;
  ISo2rConsoleWindow* window_ = nullptr;
  bool open_ = false;
  int mode_ = 0;
  bool transmitting_ = false;
  bool blink_ = false;
};

}  // namespace qbx
