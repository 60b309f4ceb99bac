// The digital-mode side of the entry view: the RTTY messages through the macro language to
// the engine, the scan of the received text (colours, candidate call, Now-Call list, dupes),
// the word picked in the receive pane into the entry form, the small tools of the RTTY window
// (cutting characters, the speed note) and the Now-Call list.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "digital/NowCallList.h"
#include "digital/RttyEngine.h"
#include "digital/RttyPickRules.h"
#include "digital/RttyWordScan.h"
#include "ports/IDigital.h"

namespace qbx {

class CQsoData;
class IClock;
class IniStore;

// The receive pane's picked line is kept up to this many bytes.
inline constexpr std::size_t kRttyPickedLineMax = 511;

// The entry boxes the component reads and writes.
enum class DigitalBox { kCall, kRcvd, kSent, kRemarks };

// The settings the component reads when it acts ([RTTY], [CW] GM/GA/GE, [CurrentData]).
struct DigitalSettings {
  int rstSpacing = 0;  // RST_spc
  int autoDupe = 1, autoColor = 1, autoUline = 1;
  int remBps = 1;
  int callListOn = 0;
  int qsoWindowMulFlag = 0;
  int cqIfNoCall = 0;
  int jMode = 0;
  int gm = 0, ga = 12, ge = 18;
};

// What the component reads and tells outside; every member may be left empty.
struct DigitalLinks {
  std::function<std::string(DigitalBox)> boxText;
  std::function<void(DigitalBox, const std::string&)> setBoxText;
  std::function<int()> currentBox;  // 0 Call, 1 received exchange, 2 sent exchange
  std::function<ModeCode()> mode;
  std::function<BandCode()> band;
  std::function<int()> contest;
  std::function<bool()> noReportContest;
  std::function<std::string()> ownCall;
  // The last dupe check: its worked-before line, the QSO it found and that QSO's time copy.
  std::function<std::string()> workedBeforeLine;
  std::function<const CQsoData*()> lastDupeQso;
  std::function<std::int64_t()> lastDupeTime;
  std::function<std::string()> lastLogCall;
  // $e: the contest's exchange check of the boxes finds them invalid.
  std::function<bool()> exchangeInvalid;
  // $u or $m in a time-exchange contest: the sent box keeps what was sent (the clock step
  // leaves it alone).
  std::function<void()> freezeSentExchange;
  // The entry was cancelled: the clock step writes the sent time again.
  std::function<void()> thawSentExchange;
  // A call was picked into the Call box: the entry form's dupe check and lookups.
  std::function<void()> callPicked;
  // The scan's questions (see RttyScanLookups) and the dupe found for a received word.
  std::function<bool(const std::string&)> isCallInLog;
  std::function<bool(const std::string&)> inPartialList;
  std::function<int(const std::string&)> freqListCallStatus;
  std::function<std::optional<std::string>(const std::string&)> findDupe;
  std::function<void(const std::string&)> showWorkedBefore;  // AutoDupe: status line and beep
  // The one-key sequence takes a call of the Now-Call list.
  std::function<void(const std::string&)> takeSequenceCall;
  // The settings as they stand now (read at every step); unset: those of SetSettings.
  std::function<DigitalSettings()> settings;
  // A word the scan finished (its colours go into the receive pane) and the candidate call
  // shown in the RTTY window's status box.
  std::function<void(const RttyScannedWord&)> wordScanned;
  std::function<void(const std::string&)> candidateChanged;
};

// The RTTY windows' answers to the view's calls (each may be left empty).
struct DigitalWindowHooks {
  std::function<void(int box)> syncBox;  // 0 Call, 1 received exchange, 2 sent exchange
  std::function<void()> clearCallBoxes;
  std::function<void()> closeWindows;
  std::function<void(unsigned)> paneMessage;
  std::function<void(std::int64_t, std::int64_t, const std::string&)> mmvariMessage;
  std::function<void()> updateCqButton;
  std::function<void()> qsoSequence;
  std::function<void()> takeCandidate;
  std::function<bool()> transferRun;
  std::function<bool(std::function<void()>)> whenTxIdle;
  std::function<int()> txIdle;
  std::function<bool()> mmvariInUse;
  std::function<void(const std::string&, int)> mmvariNotice;  // the notice text, clear flag
  std::function<void(int)> setSequenceState;  // the one-key sequence takes the state
};


class DigitalComponent : public IDigital {
 public:
  DigitalComponent(IniStore& ini, const IClock& clock);

  void SetLinks(DigitalLinks links) { links_ = std::move(links); }
  void SetWindowHooks(DigitalWindowHooks hooks) { hooks_ = std::move(hooks); }
  const DigitalLinks& Links() const { return links_; }
  const DigitalWindowHooks& WindowHooks() const { return hooks_; }
  void SetSettings(const DigitalSettings& settings) { settings_ = settings; }
  // The settings now: the link's, else those set.
  const DigitalSettings& Settings();
  // The engine in use (null: none).
  void SetEngine(IRttyEngine* engine) { engine_ = engine ? engine : &noEngine_; }
  // The RTTY window is open and in use (until the windows come, the program's start-up and
  // tests set it).
  void SetWindowInUse(bool inUse) { windowInUse_ = inUse; }
  // The Now-Call list window exists.
  void SetCallListShown(bool shown) { callListShown_ = shown; }

  // ---- messages ----
  // Expands a message and hands it to the engine; the engine's answer.
  bool ExpandRttyMacros(const std::string& text, int qtcMode, int qtcNumber) override;
  bool ExpandRttyMacros(const std::string& text) { return ExpandRttyMacros(text, 0, 0); }
  // A raw text to the engine; the engine's answer.
  bool SendRttyText(const std::string& text) override { return engine_->SendRttyText(text); }
  bool SendRttyMessageText(int message);  // RttyMessage
  bool SentExchangeMark() const { return sentExchangeMark_; }
  void ClearSentExchangeMark() { sentExchangeMark_ = false; }

  // ---- received text ----
  // Received characters: each word is scanned when AutoDupe or AutoColor is on. The formats
  // of the last scanned word are kept for the pane.
  void ScanReceived(std::string_view text);
  const std::optional<RttyScannedWord>& LastScanned() const { return lastScanned_; }
  const std::string& Candidate() const { return candidate_; }
  void SetCallCandidate(std::string_view word);
  // The word being collected is dropped (the windows open).
  void ResetScan() { collector_.Clear(); }
  NowCallList& CallList() { return callList_; }
  // A left click on a place of the Now-Call list.
  void OnCallListClick(int place);
  // The word picked in the receive pane (before OnRttyPickCall).
  void SetPickedWord(std::string word) { picked_ = std::move(word); }
  // The picked line (kept up to kRttyPickedLineMax bytes) and the QTC receive window's taker of
  // it: true when the window took the line.
  void SetPickedLine(const std::string& line) override;
  std::string PickedLine() const override { return pickedLine_; }
  void SetQtcCapture(std::function<bool()> capture) { qtcCapture_ = std::move(capture); }
  bool HasQtcCapture() const { return static_cast<bool>(qtcCapture_); }
  int PostQtcCapture() override { return qtcCapture_ && qtcCapture_() ? 1 : 0; }
  // Algorithm of the RTTY window's Cut and restore buttons.
  void CutCallChar(bool front);
  void RestoreCallChar(bool front);
  void CutRcvdChar(bool front);
  void RestoreRcvdChar(bool front);

  // ---- IDigital ----
  void SyncRttyCallBox() override { Hook(hooks_.syncBox, 0); }
  void SyncRttyRcvdBox() override { Hook(hooks_.syncBox, 1); }
  void SyncRttySentBox() override { Hook(hooks_.syncBox, 2); }
  void ClearRttyCallBoxes() override;
  std::string RttySpeedRemark() override;
  std::string RemarksWithRttySpeed(const std::string& remarks) override;
  int RttyWindowInUse() override { return windowInUse_ ? 1 : 0; }
  void SetSequenceState(int state) override {
    sequenceState_ = state;
    Hook(hooks_.setSequenceState, state);
  }
  int SequenceState() const { return sequenceState_; }
  void OnRttyPickCall() override;
  void SendRttyMessage(int sender) override;
  void MarkRttyCallListCall(const std::string& call) override;
  void StopRttyTx() override;
  bool MmvariInUse() const override { return hooks_.mmvariInUse && hooks_.mmvariInUse(); }
  void SetMmvariNoticeText(const std::string& text, int clear) override { Hook(hooks_.mmvariNotice, text, clear); }
  void OnCloseRttyWindows() override { Hook(hooks_.closeWindows); }
  void OnRttyPaneMessage(unsigned message) override { Hook(hooks_.paneMessage, message); }
  void OnMmvariMessage(std::int64_t wParam, std::int64_t lParam, const std::string& text) override {
    Hook(hooks_.mmvariMessage, wParam, lParam, text);
  }
  void UpdateRttyCqButton() override { Hook(hooks_.updateCqButton); }
  bool RttyTransferRun() const override { return hooks_.transferRun && hooks_.transferRun(); }
  void RttyQsoSequence() override { Hook(hooks_.qsoSequence); }
  void TakeRttyCallCandidate() override { Hook(hooks_.takeCandidate); }
  bool WhenRttyTxIdle(std::function<void()> idle) override {
    return hooks_.whenTxIdle && hooks_.whenTxIdle(std::move(idle));
  }
  // 1 when nothing is being sent (also without an engine), 0 while the engine is busy.
  int IsRttyTxIdle() const { return hooks_.txIdle ? hooks_.txIdle() : 1; }

 private:
  template <typename F, typename... A>
  static void Hook(const F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
  }
  std::string Box(DigitalBox box) const;
  void SetBox(DigitalBox box, const std::string& text);

  IniStore& ini_;
  const IClock& clock_;
  DigitalLinks links_;
  DigitalWindowHooks hooks_;
  DigitalSettings settings_;
  NoRttyEngine noEngine_;
  IRttyEngine* engine_ = &noEngine_;
  bool windowInUse_ = false;
  bool callListShown_ = false;
  bool sentExchangeMark_ = false;
  int sequenceState_ = 0;
  int callCheckFlag_ = 1;
  RttyWordCollector collector_;
  std::optional<RttyScannedWord> lastScanned_;
  std::string candidate_;
  std::string picked_;
  std::string pickedLine_;
  std::function<bool()> qtcCapture_;
  NowCallList callList_;
  CutCharacters callCut_;
  CutCharacters rcvdCut_;
};

}  // namespace qbx
