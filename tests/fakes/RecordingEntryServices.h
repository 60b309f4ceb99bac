// Recording fakes of the entry view's components: each call the view makes is noted as
// "Name(args)" in one shared list, in order; answers can be set by the test.
#pragma once

#include <string>
#include <vector>

#include "contest/ContestCatalogue.h"
#include "ports/EntryServices.h"

namespace qbx {

using CallLog = std::vector<std::string>;

// Compares the whole note, arguments included: "SetCwSpeed(28)" matches only a call made with 28.
inline bool Called(const CallLog& log, const std::string& call) {
  for (const auto& c : log)
    if (c == call) return true;
  return false;
}
// Matches on the name alone, whatever the arguments. The search is anchored at position 0, and the
// added parenthesis keeps "SetRigFrequency" from matching a note such as
// "SetRigFrequencyText(7.010)".
inline bool CalledName(const CallLog& log, const std::string& name) {
  for (const auto& c : log)
    if (c.rfind(name + "(", 0) == 0) return true;
  return false;
}

// Answers the two contest questions with the program's own rules for the number in contest, so the
// view under test sees real report behaviour while the sent-exchange calls are only noted.
class RecordingContestService : public NullContestService {
 public:
  explicit RecordingContestService(CallLog& log) : log_(log) {}
  // The qbx:: prefix picks the free function; without it the name would find this member, which
  // takes no argument.
  int IsNoReportContest() override { return qbx::IsNoReportContest(contest); }
  int IsDxContest() override { return qbx::IsDxContest(contest); }
  void SaveSentExchangeForBand(BandCode band) override { log_.push_back("SaveSentExchangeForBand(" + std::to_string(band) + ")"); }
  void SetSentExchange(int flag) override { log_.push_back("SetSentExchange(" + std::to_string(flag) + ")"); }
  void StepSentNumber(int up) override { log_.push_back("StepSentNumber(" + std::to_string(up) + ")"); }
  int contest = 0;  // the contest the report rules follow

 private:
  // A reference to the list shared by the fakes, which keeps calls to different components in one
  // order. The list must outlive this object.
  CallLog& log_;
};

// Notes the scoring calls and returns canned results. The notes carry just the callsign or the
// band, so a test can't tell from them which mode, time or exchange was passed.
class RecordingScoring : public NullScoring {
 public:
  explicit RecordingScoring(CallLog& log) : log_(log) {}
  // Returns check as the test last set it, whatever the arguments; a default-constructed
  // ExchangeCheck if it was never set.
  ExchangeCheck CheckExchangeDispatch(BandCode, ModeCode, const std::string& call, const std::string&,
                                      const std::string&, std::int64_t) override {
    log_.push_back("CheckExchangeDispatch(" + call + ")");
    return check;
  }
  // Returns the same score for each QSO until the test changes it, so duplicates and multipliers
  // are not worked out here.
  ScoreResult ScoreLoggedQso(ModeCode, BandCode, const std::string&, const std::string& call,
                             const std::string&) override {
    log_.push_back("ScoreLoggedQso(" + call + ")");
    return score;
  }
  void RegisterQsoMulti(ModeCode, BandCode, const std::string&, const std::string& call, const std::string&,
                        std::int64_t) override { log_.push_back("RegisterQsoMulti(" + call + ")"); }
  void RecalcBandPoints(BandCode band) override { log_.push_back("RecalcBandPoints(" + std::to_string(band) + ")"); }
  void ClearBandScores() override { log_.push_back("ClearBandScores()"); }
  void RebuildMultiplierLists() override { log_.push_back("RebuildMultiplierLists()"); }
  ExchangeCheck check;
  ScoreResult score;

 private:
  CallLog& log_;
};

class RecordingMultiWindows : public NullMultiWindows {
 public:
  explicit RecordingMultiWindows(CallLog& log) : log_(log) {}
  void MultiCaptionDispatch(BandCode band) override { log_.push_back("MultiCaptionDispatch(" + std::to_string(band) + ")"); }
  void RefreshAllWindows() override { log_.push_back("RefreshAllWindows()"); }
  // The std::string around the first literal is needed, as two plain C strings can't be joined
  // with +. The flag is noted as 1 or 0.
  void OnViewPoints(bool onlyIfOpen) override { log_.push_back(std::string("OnViewPoints(") + (onlyIfOpen ? "1" : "0") + ")"); }

 private:
  CallLog& log_;
};

// Notes rig commands without any rig state behind them, apart from the frequency text in manual.
// Queries and commands not overridden here fall through to NullRigControl and leave no note.
class RecordingRigControl : public NullRigControl {
 public:
  explicit RecordingRigControl(CallLog& log) : log_(log) {}
  void QsyRig(const std::string& mhz, const std::string& mode, int setMode) override {
    log_.push_back("QsyRig(" + mhz + "," + mode + "," + std::to_string(setMode) + ")");
  }
  void StepRigFrequency(int direction) override { log_.push_back("StepRigFrequency(" + std::to_string(direction) + ")"); }
  // The offset is noted in Hz with its sign, so a step down by 100 reads "QsyByOffset(-100)". The
  // result is always 0.
  int QsyByOffset(std::int32_t offsetHz) override {
    log_.push_back("QsyByOffset(" + std::to_string(offsetHz) + ")");
    return 0;
  }
  // Also keeps the text, because FrequencyRemark builds its answer from it. SetRigFrequency below
  // leaves manual alone, so only this call changes the remark.
  void SetRigFrequencyText(const std::string& mhz) override {
    log_.push_back("SetRigFrequencyText(" + mhz + ")");
    manual = mhz;
  }
  // Formats the frequency kept by SetRigFrequencyText: "14.025" gives "14.025MHz " with a trailing
  // space, and an empty text gives an empty remark. It leaves no note, so a test that compares the
  // whole list need not count these queries.
  std::string FrequencyRemark(bool) override { return manual.empty() ? "" : manual + "MHz "; }
  void ClearRigRit() override { log_.push_back("ClearRigRit()"); }
  void SetRigVfo(int vfo) override { log_.push_back("SetRigVfo(" + std::to_string(vfo) + ")"); }
  void SendUserRigCommand(int n) override { log_.push_back("SendUserRigCommand(" + std::to_string(n) + ")"); }
  void SetRigPtt(int on, unsigned parameter) override {
    log_.push_back("SetRigPtt(" + std::to_string(on) + "," + std::to_string(parameter) + ")");
  }
  void SetRigKeyerSpeed() override { log_.push_back("SetRigKeyerSpeed()"); }
  void CycleActiveRig() override { log_.push_back("CycleActiveRig()"); }
  void GoToPresetFrequency() override { log_.push_back("GoToPresetFrequency()"); }
  void AddPresetsToFreqList() override { log_.push_back("AddPresetsToFreqList()"); }
  void SetRigMode(ModeCode mode, BandCode band) override {
    log_.push_back("SetRigMode(" + std::to_string(mode) + "," + std::to_string(band) + ")");
  }
  void SetRigFrequency(const std::string& mhz) override { log_.push_back("SetRigFrequency(" + mhz + ")"); }
  void SetCurrentBand(BandCode band) override { log_.push_back("SetCurrentBand(" + std::to_string(band) + ")"); }
  void ReadRigFrequency() override { log_.push_back("ReadRigFrequency()"); }
  void RereadFt817Frequency() override { log_.push_back("RereadFt817Frequency()"); }
  void SelectJrcAntenna(int antenna) override { log_.push_back("SelectJrcAntenna(" + std::to_string(antenna) + ")"); }
  void PlayRigVoiceMemory(int slot) override { log_.push_back("PlayRigVoiceMemory(" + std::to_string(slot) + ")"); }
  void AddRigFreqToFreqList(const std::string& call, int flag, const std::string& rcvd) override {
    log_.push_back("AddRigFreqToFreqList(" + call + "," + std::to_string(flag) + "," + rcvd + ")");
  }
  std::string manual;

 private:
  CallLog& log_;
};

// Notes each keyer command at once and sends nothing, so no time passes and IsSending stays 0. The
// PTT state is the one thing that commands change here; a test can set it and the dot length
// directly.
class RecordingKeyer : public NullKeyer {
 public:
  explicit RecordingKeyer(CallLog& log) : log_(log) {}
  void SendMessageSlot(int slot) override { log_.push_back("SendMessageSlot(" + std::to_string(slot) + ")"); }
  void OnSendNr() override { log_.push_back("OnSendNr()"); }
  void SetRunSequenceCall(const std::string& call) override { log_.push_back("SetRunSequenceCall(" + call + ")"); }
  void StartCwSend(const std::string& text, int flag) override {
    log_.push_back("StartCwSend(" + text + "," + std::to_string(flag) + ")");
  }
  void OnSendCq() override { log_.push_back("OnSendCq()"); }
  void SendCwWithCutZeros(const std::string& text) override { log_.push_back("SendCwWithCutZeros(" + text + ")"); }
  void OnAbortSending() override { log_.push_back("OnAbortSending()"); }
  void SetCwSpeed(int wpm) override { log_.push_back("SetCwSpeed(" + std::to_string(wpm) + ")"); }
  void OnCwFaster() override { log_.push_back("OnCwFaster()"); }
  void OnCwSlower() override { log_.push_back("OnCwSlower()"); }
  void OnCwSpeedToggle() override { log_.push_back("OnCwSpeedToggle()"); }
  // Sets the state that PttActive reports, so code that asks after keying sees it on until
  // StartPttTail.
  void KeyerPttOn() override {
    log_.push_back("KeyerPttOn()");
    pttActive = 1;
  }
  // Switches the state off immediately: there is no tail time to wait for in a test.
  void StartPttTail() override {
    log_.push_back("StartPttTail()");
    pttActive = 0;
  }
  void StartTune(int seconds) override { log_.push_back("StartTune(" + std::to_string(seconds) + ")"); }
  // This and BaseDotMs return the same field, so the current and the base speed never differ.
  // SetCwSpeed and the faster and slower commands are noted but don't change it; a test that needs
  // another speed sets dotMs. The default of 50 ms is 24 words a minute by the usual 1200 / ms
  // rule.
  int DotMs() const override { return dotMs; }
  int BaseDotMs() const override { return dotMs; }
  int SpeedToggleState() const override { return 1; }
  int PttActive() const override { return pttActive; }
  int IsSending() const override { return 0; }
  int dotMs = 50;
  int pttActive = 0;

 private:
  CallLog& log_;
};

// Notes cluster and band map calls, and answers spot parsing from fields the test fills in
// beforehand. The whole conversion from text to spot is thus under the test's control.
class RecordingCluster : public NullCluster {
 public:
  explicit RecordingCluster(CallLog& log) : log_(log) {}
  void ReloadBandMaps() override { log_.push_back("ReloadBandMaps()"); }
  void SendTelnetBandChangeCommand(BandCode band) override {
    log_.push_back("SendTelnetBandChangeCommand(" + std::to_string(band) + ")");
  }
  void UpdateSpotWorkedStatus() override { log_.push_back("UpdateSpotWorkedStatus()"); }
  void RebuildFreqList() override { log_.push_back("RebuildFreqList()"); }
  // The line is noted but not parsed; the answer is spot, whatever the text says. A test sets spot
  // before it hands the view a line.
  SpotLine ParseSpotLine(const std::string& line, int connection) override {
    log_.push_back("ParseSpotLine(" + line + "," + std::to_string(connection) + ")");
    return spot;
  }
  // This and WpmFromSpotComment ignore the comment they get and leave no note, so tests see their
  // effect only through what the view does with the answer.
  std::string SpotModeFromComment(const std::string&, const std::string&) override { return spotMode; }
  int WpmFromSpotComment(const std::string&) override { return spotWpm; }
  void UpdateVfoRow(const std::string& mhz, const std::string& mode, const std::string& antenna, int rig) override {
    log_.push_back("UpdateVfoRow(" + mhz + "," + mode + "," + antenna + "," + std::to_string(rig) + ")");
  }
  void ShowVfoRowInFreqList() override { log_.push_back("ShowVfoRowInFreqList()"); }
  int IsFreqListOpen() override { return freqListOpen; }
  void TakeFreqListSelection() override { log_.push_back("TakeFreqListSelection()"); }
  void TakeFreqListRowCall(int row) override { log_.push_back("TakeFreqListRowCall(" + std::to_string(row) + ")"); }
  // The state is kept so that RigOnCqFrequency gives back what the view last set. The frequency is
  // left out of the note, which avoids comparing floating-point text.
  void SetRigOnCqFrequency(int on, double) override {
    log_.push_back("SetRigOnCqFrequency(" + std::to_string(on) + ")");
    rigOnCq = on;
  }
  int RigOnCqFrequency() const override { return rigOnCq; }
  void OnSpotSelectedQso() override { log_.push_back("OnSpotSelectedQso()"); }
  SpotLine spot;          // what ParseSpotLine answers
  std::string spotMode;   // what SpotModeFromComment answers
  int spotWpm = -1;       // what WpmFromSpotComment answers
  int freqListOpen = 0;
  int rigOnCq = 0;

 private:
  CallLog& log_;
};

// Notes only the callsign of a QSO that would go out to the network; the other fields must be
// checked elsewhere, for example in the log.
class RecordingNetwork : public NullNetwork {
 public:
  explicit RecordingNetwork(CallLog& log) : log_(log) {}
  void SendContactInfo(const CQsoData& q) override { log_.push_back(std::string("SendContactInfo(") + q.GetCall() + ")"); }
  void SendSubOpQso(const CQsoData& q) override { log_.push_back(std::string("SendSubOpQso(") + q.GetCall() + ")"); }

 private:
  CallLog& log_;
};

// The station's rig selection in the shared list (opt-in: tests that want it set the view's
// station to it).
class RecordingStationCalls : public NullStation {
 public:
  // Each selection has a note of its own, with no rig number as argument, so tests look for
  // "SelectRig2()" and not for a parameter. No selection is remembered.
  explicit RecordingStationCalls(CallLog& log) : log_(log) {}
  void SelectRig1() override { log_.push_back("SelectRig1()"); }
  void SelectRig2() override { log_.push_back("SelectRig2()"); }
  void SelectRig3() override { log_.push_back("SelectRig3()"); }
  void SelectRig4() override { log_.push_back("SelectRig4()"); }
  void SelectNoRig() override { log_.push_back("SelectNoRig()"); }

 private:
  CallLog& log_;
};

// Notes the digital-mode calls and reports success for sending and macro expansion. The picked
// line is a plain stored value that can be set by the view or by the test.
class RecordingDigital : public NullDigital {
 public:
  explicit RecordingDigital(CallLog& log) : log_(log) {}
  void OnRttyPickCall() override { log_.push_back("OnRttyPickCall()"); }
  void OnCloseRttyWindows() override { log_.push_back("OnCloseRttyWindows()"); }
  void OnRttyPaneMessage(unsigned message) override { log_.push_back("OnRttyPaneMessage(" + std::to_string(message) + ")"); }
  void OnMmvariMessage(std::int64_t wParam, std::int64_t lParam, const std::string&) override {
    log_.push_back("OnMmvariMessage(" + std::to_string(wParam) + "," + std::to_string(lParam) + ")");
  }
  // Always reports success, so the view's path for a failed send is not reached with this fake.
  bool SendRttyText(const std::string& text) override {
    log_.push_back("SendRttyText(" + text + ")");
    return true;
  }
  // Hands no expanded text back: the macro text is noted as given, and the result only says that
  // it worked.
  bool ExpandRttyMacros(const std::string& text, int withNumber, int number) override {
    log_.push_back("ExpandRttyMacros(" + text + "," + std::to_string(withNumber) + "," + std::to_string(number) + ")");
    return true;
  }
  // Stores the line for PickedLine without a note, so setting it doesn't disturb a comparison of
  // the call list.
  void SetPickedLine(const std::string& line) override { pickedLine = line; }
  std::string PickedLine() const override { return pickedLine; }
  // The answer comes from qtcCapturing, 0 unless the test sets it; the call itself doesn't start a
  // capture or change the field.
  int PostQtcCapture() override {
    log_.push_back("PostQtcCapture()");
    return qtcCapturing;
  }

  std::string pickedLine;
  int qtcCapturing = 0;  // what PostQtcCapture answers

 private:
  CallLog& log_;
};

class RecordingAppearance : public NullAppearance {
 public:
  explicit RecordingAppearance(CallLog& log) : log_(log) {}
  void OnRemarkButtonSettings() override { log_.push_back("OnRemarkButtonSettings()"); }
  void OnClubOperatorNames() override { log_.push_back("OnClubOperatorNames()"); }

 private:
  CallLog& log_;
};

// One recording fake per component that records, sharing one call list.
struct RecordingEntryServices {
  // Declared before the fakes because members are built in order and destroyed in reverse, so the
  // list exists for as long as they refer to it. A copy of this struct would have fakes that still
  // write to the original's list, so pass it by reference.
  CallLog calls;
  RecordingContestService contest{calls};
  RecordingScoring scoring{calls};
  RecordingMultiWindows multi{calls};
  RecordingRigControl rig{calls};
  RecordingKeyer keyer{calls};
  RecordingCluster cluster{calls};
  RecordingNetwork network{calls};
  RecordingDigital digital{calls};
  RecordingAppearance appearance{calls};
  RecordingStationCalls station{calls};  // not filled in: see its comment

  // Points the services at the fakes in this object, which keeps ownership: it must stay alive and
  // in place while the services are used. The station is left as it was, and so are other members
  // of the services not named here. A test that wants rig selections in the list sets the station
  // itself.
  void Fill(EntryServices& s) {
    s.contest = &contest;
    s.scoring = &scoring;
    s.multi = &multi;
    s.rig = &rig;
    s.keyer = &keyer;
    s.cluster = &cluster;
    s.network = &network;
    s.digital = &digital;
    s.appearance = &appearance;
  }
};

}  // namespace qbx
