// Recording fakes of the entry view's components: each call the view makes is noted as
// "Name(args)" in one shared list, in order; answers can be set by the test.
#pragma once

#include <string>
#include <vector>

#include "contest/ContestCatalogue.h"
#include "view/services/EntryServices.h"

namespace qbx {

using CallLog = std::vector<std::string>;

inline bool Called(const CallLog& log, const std::string& call) {
  for (const auto& c : log)
    if (c == call) return true;
  return false;
}
inline bool CalledName(const CallLog& log, const std::string& name) {
  for (const auto& c : log)
    if (c.rfind(name + "(", 0) == 0) return true;
  return false;
}

class RecordingContestService : public NullContestService {
 public:
  explicit RecordingContestService(CallLog& log) : log_(log) {}
  int IsNoReportContest() override { return qbx::IsNoReportContest(contest); }
  int IsDxContest() override { return qbx::IsDxContest(contest); }
  void SaveSentExchangeForBand(BandCode band) override { log_.push_back("SaveSentExchangeForBand(" + std::to_string(band) + ")"); }
  void SetSentExchange(int flag) override { log_.push_back("SetSentExchange(" + std::to_string(flag) + ")"); }
  void StepSentNumber(int up) override { log_.push_back("StepSentNumber(" + std::to_string(up) + ")"); }
  int contest = 0;  // the contest the report rules follow

 private:
  CallLog& log_;
};

class RecordingScoring : public NullScoring {
 public:
  explicit RecordingScoring(CallLog& log) : log_(log) {}
  ExchangeCheck CheckExchangeDispatch(BandCode, ModeCode, const std::string& call, const std::string&,
                                      const std::string&, std::int64_t) override {
    log_.push_back("CheckExchangeDispatch(" + call + ")");
    return check;
  }
  ScoreResult ScoreLoggedQso(ModeCode, BandCode, const std::string&, const std::string& call,
                             const std::string&) override {
    log_.push_back("ScoreLoggedQso(" + call + ")");
    return score;
  }
  void RegisterQsoMulti(ModeCode, BandCode, const std::string&, const std::string& call, const std::string&,
                        std::int64_t) override { log_.push_back("RegisterQsoMulti(" + call + ")"); }
  void RecalcBandPoints(BandCode band) override { log_.push_back("RecalcBandPoints(" + std::to_string(band) + ")"); }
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
  void OnViewPoints(bool onlyIfOpen) override { log_.push_back(std::string("OnViewPoints(") + (onlyIfOpen ? "1" : "0") + ")"); }

 private:
  CallLog& log_;
};

class RecordingRigControl : public NullRigControl {
 public:
  explicit RecordingRigControl(CallLog& log) : log_(log) {}
  void QsyRig(const std::string& mhz, const std::string& mode) override { log_.push_back("QsyRig(" + mhz + "," + mode + ")"); }
  void SetRigFrequencyText(const std::string& mhz) override {
    log_.push_back("SetRigFrequencyText(" + mhz + ")");
    manual = mhz;
  }
  std::string FrequencyRemark(bool) override { return manual.empty() ? "" : manual + "MHz "; }
  void ClearRigRit() override { log_.push_back("ClearRigRit()"); }
  std::string manual;

 private:
  CallLog& log_;
};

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
  void OnAbortSending() override { log_.push_back("OnAbortSending()"); }
  void SetCwSpeed(int wpm) override { log_.push_back("SetCwSpeed(" + std::to_string(wpm) + ")"); }
  void OnCwFaster() override { log_.push_back("OnCwFaster()"); }
  void OnCwSlower() override { log_.push_back("OnCwSlower()"); }
  void OnCwSpeedToggle() override { log_.push_back("OnCwSpeedToggle()"); }
  void KeyerPttOn() override {
    log_.push_back("KeyerPttOn()");
    pttActive = 1;
  }
  void StartPttTail() override {
    log_.push_back("StartPttTail()");
    pttActive = 0;
  }
  void StartTune(int seconds) override { log_.push_back("StartTune(" + std::to_string(seconds) + ")"); }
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

class RecordingCluster : public NullCluster {
 public:
  explicit RecordingCluster(CallLog& log) : log_(log) {}
  void ReloadBandMaps() override { log_.push_back("ReloadBandMaps()"); }
  void SendTelnetBandChangeCommand(BandCode band) override {
    log_.push_back("SendTelnetBandChangeCommand(" + std::to_string(band) + ")");
  }

 private:
  CallLog& log_;
};

class RecordingNetwork : public NullNetwork {
 public:
  explicit RecordingNetwork(CallLog& log) : log_(log) {}
  void SendContactInfo(const CQsoData& q) override { log_.push_back(std::string("SendContactInfo(") + q.GetCall() + ")"); }
  void SendSubOpQso(const CQsoData& q) override { log_.push_back(std::string("SendSubOpQso(") + q.GetCall() + ")"); }

 private:
  CallLog& log_;
};

// One recording fake per component that records, sharing one call list.
struct RecordingEntryServices {
  CallLog calls;
  RecordingContestService contest{calls};
  RecordingScoring scoring{calls};
  RecordingMultiWindows multi{calls};
  RecordingRigControl rig{calls};
  RecordingKeyer keyer{calls};
  RecordingCluster cluster{calls};
  RecordingNetwork network{calls};

  void Fill(EntryServices& s) {
    s.contest = &contest;
    s.scoring = &scoring;
    s.multi = &multi;
    s.rig = &rig;
    s.keyer = &keyer;
    s.cluster = &cluster;
    s.network = &network;
  }
};

}  // namespace qbx
