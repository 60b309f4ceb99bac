// Components that do nothing: the entry view runs on these for every subsystem that is not
// wired (yet). Each answers as "nothing open, nothing found, nothing to add".
#pragma once

#include "ports/IAppearance.h"
#include "ports/ICluster.h"
#include "ports/IContestService.h"
#include "ports/IContestTools.h"
#include "ports/IDigital.h"
#include "ports/IDupeCheck.h"
#include "ports/IKeyer.h"
#include "ports/ILogIO.h"
#include "ports/IMultiWindows.h"
#include "ports/INetwork.h"
#include "ports/IPrinting.h"
#include "ports/IRigControl.h"
#include "ports/IScoring.h"
#include "ports/IStation.h"

namespace qbx {

// Gives the entry view an object to call for each subsystem that is absent, so it needs no test
// for a missing one. The classes override their interfaces' methods with empty bodies or fixed
// answers and declare no data, so calls may come in any order and leave no trace. Where an
// interface already gives a method a body, as IRigControl, IScoring and IStation often do, the
// class leaves it alone and that default answers. A pure virtual method added to an interface
// needs an override here too, or the class becomes abstract and can no longer be created.
class NullContestService : public IContestService {
 public:
  int IsNoReportContest() override { return 0; }
  int IsDxContest() override { return 0; }
  int IsJaClubOrSpecialCall(const std::string&) override { return 0; }
  void SaveSentExchangeForBand(BandCode) override {}
  void SetSentExchange(int) override {}
  void StepSentNumber(int) override {}
  void StepReceivedNumber(int) override {}
  void ReloadSentExchange() override {}
  int FillExchangeFromPreviousQso(const std::string&) override { return 0; }
  int AutoFillExchangeFromPck(const std::string&) override { return 0; }
  int AutoFillCqZone(const std::string&) override { return 0; }
  int AutoFillRussianOblast(const std::string&) override { return 0; }
  int AutoFillUkrainianOblast(const std::string&) override { return 0; }
  int AutoFillZone(const std::string&) override { return 0; }
  int AutoFillEuDxRegion(const std::string&) override { return 0; }
  // The second string is passed by non-const reference and stays untouched, so the caller goes on
  // with the text it handed in.
  void NormalizeReceivedExchange(const std::string&, std::string&, bool) override {}
};

class NullDupeCheck : public IDupeCheck {
 public:
  // An empty optional, not some special position, says that no QSO matched, so the result must be
  // tested before it is used as a position.
  std::optional<QsoPos> FindQso(const DupeLookup&) override { return std::nullopt; }
  std::string FormatWorkedBefore(QsoPos) override { return {}; }
  void ClearLastFound() override {}
  void OnQsoAppended(QsoPos) override {}
  void OnTakeBack(QsoPos) override {}
  void OnLogEdited() override {}
  int IsPartialWindowOpen() override { return 0; }
  std::optional<PartialPick> SelectedPartialRow() override { return std::nullopt; }
  void StartPartialSearch(const std::string&) override {}
  void ClearPartialHighlight() override {}
  void FillPartialListByExchange(const std::string&) override {}
  int LoadKcjConvTable() override { return 0; }
  // The last string is not written, not even cleared: after the 0 it still holds what the caller
  // had in it.
  int PredictExchangeFromEntity(const std::string&, const std::string&, std::string&) override { return 0; }
  int NormalizeExchange(const std::string&, BandCode, const std::string&, std::string&) override { return 0; }
};

// Every exchange valid and already worked; no points, no multipliers.
class NullScoring : public IScoring {
 public:
  // The braces take the defaults of ExchangeCheck: result 1 (worked), fixedStation 0 and
  // clubStation 0. Changing the default of result in IScoring.h therefore changes this answer as
  // well.
  ExchangeCheck CheckExchangeDispatch(BandCode, ModeCode, const std::string&, const std::string&,
                                      const std::string&, std::int64_t) override { return {}; }
  // Empty text and entityFlag 0, the same answer the interface describes for a QSO excluded by the
  // output limit.
  ScoreResult ScoreLoggedQso(ModeCode, BandCode, const std::string&, const std::string&,
                             const std::string&) override { return {}; }
  std::string ScoreQsoByContinent(const std::string&, BandCode) override { return {}; }
  void RegisterQsoMulti(ModeCode, BandCode, const std::string&, const std::string&, const std::string&,
                        std::int64_t) override {}
  // The inherited RecalcBandPointsFor and RecalcEveryBand both end here. RecalcEveryBand still
  // calls beforeBand and afterBand for each band, so captions written there appear although
  // nothing is counted.
  void RecalcBandPoints(BandCode) override {}
  void MarkBandsWorkedForExchange(const std::string&, ModeCode) override {}
  void RegisterNewMultipliers() override {}
  int CheckMultiAustralianShires(ModeCode, const std::string&, BandCode) override { return 0; }
  void ClearBandScores() override {}
  void SetPointValues(const PointTables&, int) override {}
};

// IMultiWindows gives none of its methods a default body, so each has to be overridden here even
// though there is no window to repaint.
class NullMultiWindows : public IMultiWindows {
 public:
  void MultiCaptionDispatch(BandCode) override {}
  void RefreshAllWindows() override {}
  void OnViewPoints(bool) override {}
  int IsOtherBandWindowOpen() override { return 0; }
  void ShowExchangeInJccWindow(const std::string&) override {}
};

// Only the methods without a default body are overridden. The inherited ones answer for a missing
// rig: QsyByOffset 0, GetRigCaption empty, GetRigFrequencyMHz -1. ReadBackRig still runs its done
// callback, at once, so a step that waits for the read-back is not lost.
class NullRigControl : public IRigControl {
 public:
  void QsyRig(const std::string&, const std::string&, int) override {}
  void SetRigFrequencyText(const std::string&) override {}
  // Empty is the interface's answer for no known frequency, even after SetRigFrequencyText, which
  // keeps nothing here.
  std::string FrequencyRemark(bool) override { return {}; }
  void AddRigFreqToFreqList(const std::string&, int, const std::string&) override {}
  void ClearRigRit() override {}
  void PlayRigVoiceMemory(int) override {}
};

// Sending ends before it begins: IsSending and PttActive are 0 even straight after StartCwSend or
// KeyerPttOn, so code that waits for either to drop goes on immediately.
class NullKeyer : public IKeyer {
 public:
  // The int reference is left unwritten; with the 0 returned, its value means nothing new to the
  // caller.
  int FindCwAbbreviation(const std::string&, int&) override { return 0; }
  void SendCwAbbreviation(int) override {}
  void SendMessageSlot(int) override {}
  void OnSendNr() override {}
  void PlayVoiceMessage(int) override {}
  int CheckRecordingFolder() override { return 0; }
  int RecordingOn() override { return 0; }
  void SaveQsoRecording(const std::string&, std::int64_t) override {}
  void SetRunSequenceCall(const std::string&) override {}
  void OnEntryCancelled() override {}
  void ClearWorkedBeforeSent() override {}
  void StartCwSend(const std::string&, int) override {}
  void OnSendCq() override {}
  void SendCwWithCutZeros(const std::string&) override {}
  void OnAbortSending() override {}
  void SetCwSpeed(int) override {}
  void OnCwFaster() override {}
  void OnCwSlower() override {}
  void OnCwSpeedToggle() override {}
  void KeyerPttOn() override {}
  void StartPttTail() override {}
  void StartTune(int) override {}
  // Zero, as no speed is ever stored: SetCwSpeed does not change it. A delay worked out as a
  // multiple of it is 0, and it must not be used as a divisor.
  int DotMs() const override { return 0; }
  int BaseDotMs() const override { return 0; }
  int SpeedToggleState() const override { return 1; }
  int PttActive() const override { return 0; }
  int IsSending() const override { return 0; }
};

class NullLogIO : public ILogIO {
 public:
  // The remark is not searched, so the answer is 0 even for a text that does hold "[QTC_only".
  int IsQtcOnlyRemark(const std::string&) override { return 0; }
};

// IPrinting has only a virtual destructor, so an empty body is enough to make a class that can be
// created.
class NullPrinting : public IPrinting {};

// HasFreqListSelection and TakeFreqListSelection belong together: with 0 from the first, a caller
// that asks before taking finds nothing to take.
class NullCluster : public ICluster {
 public:
  int HasFreqListSelection() override { return 0; }
  void TakeFreqListSelection() override {}
  void TakeCopiedBandmapCall(int) override {}
  void ClearCopyBar() override {}
  void UpdateSpotWorkedStatus() override {}
  void RebuildFreqList() override {}
  void ReloadBandMaps() override {}
  void UpdateSkimmerSameBandLine(int) override {}
  void SkipSkimmerScanOnMyBand() override {}
  void SendTelnetBandChangeCommand(BandCode) override {}
};

class NullDigital : public IDigital {
 public:
  void SyncRttyCallBox() override {}
  void SyncRttyRcvdBox() override {}
  void SyncRttySentBox() override {}
  void ClearRttyCallBoxes() override {}
  std::string RttySpeedRemark() override { return {}; }
  int RttyWindowInUse() override { return 0; }
  void SetSequenceState(int) override {}
};

// The inherited defaults complete the picture of no accessories: ShownBearing and So2rMode give
// -1, and GridBearingDistance returns false without writing bearing or distance. SelectRig1 to
// SelectRig4 remember no choice.
class NullStation : public IStation {
 public:
  std::string AntennaRemark(int) override { return {}; }
  void SelectAntennasForBand(BandCode) override {}
  void ShowEntityInfo() override {}
  void ResetShownEntity() override {}
  void SelectRig1() override {}
  void SelectRig2() override {}
  void SelectRig3() override {}
  void SelectRig4() override {}
  void SelectNoRig() override {}
};

class NullNetwork : public INetwork {
 public:
  void SendSubOpCall() override {}
  void SendSubOpMy() override {}
  void SendSubOpUr() override {}
  void SendSubOpQso(const CQsoData&) override {}
  void SendContactInfo(const CQsoData&) override {}
  int IsSubOpClientOpen() override { return 0; }
};

class NullContestTools : public IContestTools {
 public:
  std::string QtcAvailabilityText() override { return {}; }
  std::int64_t CountQtcs() override { return 0; }
  std::int64_t CountReceivedQtcLines() override { return 0; }
};

class NullAppearance : public IAppearance {
 public:
  void OnRemarkButtonSettings() override {}
};

}  // namespace qbx
