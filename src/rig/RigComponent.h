// Rig control as the entry view reaches it: the on-demand reads of the active (and the other)
// rig, the four pollers, the named frequency-list entries at the rig frequency, and the rig
// frequency in the Remarks box. Reads the published rig state (RigReadout), the frequency
// list's VFO row, the active rig and [RIGCTL] through the loaded settings; reaches the view's
// band, mode and Remarks box only through IRigViewHost.
//
// Everything runs on the GUI thread. A read is a chain of steps: each request continues when
// that rig's next reply is applied or the line has gone quiet, and the pauses are one-shot
// timers of the rig link, so keys, timers and posted messages are handled in between.
// ReadBusy keeps a second read out and makes the pollers skip their tick.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "rig/RigLink.h"
#include "rig/OmniRigLink.h"
#include "rig/RigctldLink.h"
#include "rig/RigModeCommands.h"
#include "rig/RigReplyParsers.h"
#include "settings/catalogue/ViewSettings.h"
#include "ports/ActiveRig.h"
#include "ports/IFreqList.h"
#include "ports/IRigControl.h"

namespace qbx {

// What rig control reads and changes of the entry view.
class IRigViewHost {
 public:
  virtual ~IRigViewHost() = default;
  virtual int CurrentBand() const = 0;
  virtual int CurrentMode() const = 0;
  virtual void SetCurrentBand(int band) = 0;
  virtual void SetModeFromRig(int mode) = 0;
  virtual bool RunMode() const = 0;
  virtual std::string RemarksText() const = 0;
  // Puts the text into the Remarks box and repaints it at once.
  virtual void SetRemarksText(const std::string& text) = 0;
  virtual void WarningBeep() = 0;
  virtual void FocusCallBox() {}
  // ---- a QSY ----
  // The mode the spot rules give for an empty comment at a frequency (MHz).
  virtual std::string SpotModeText(double mhz) const { return {}; }
  // Makes rig 1-4 the active rig.
  virtual void SelectRig(int rig) {}
  // No rig works the band and mode: keying stops, no rig is active, the title and the
  // rig-select and headphone outputs follow.
  virtual void SelectNoRig() {}
  // Makes the mode the entry form's current mode.
  virtual void ChangeMode(int mode) {}
  // Makes the band current, switching antennas, and scrolls the frequency list to the VFO row.
  virtual void ChangeBand(int band) {}
  // A QSY under way ends on this band and mode (-1: the rig's): until EndRigMove the rig's
  // reports of another band or mode are not applied; EndRigMove makes them current (only for
  // the move BeginRigMove numbered, unless a later move replaced it).
  virtual int BeginRigMove(int band, int mode) { return 0; }
  virtual void EndRigMove(int id) {}
  virtual void ShowVfoRowInFreqList() {}
  // ---- the rig's voice memories ----
  // A message key's memory ends CQ repeat (flag off, timer 5 killed, the title rebuilt).
  virtual void EndCqRepeat() {}
  // The run-mode CQ's memory: timer 36 for CQVOICETIME, the headphones to transmit, and with CQ
  // repeat on timer 5 for the repeat interval plus CQVOICETIME.
  virtual void StartRigVoiceCq() {}
  virtual void SwitchHeadphoneForTx(int on) {}
  // ---- Ctrl+T ----
  // True while the SO2R console is open in SO2R mode 2 (run mode then survives a rig change).
  virtual bool So2rMode2() const { return false; }
  // Run mode off with what Ctrl+R refreshes.
  virtual void EndRunMode() {}
  // The other windows are told the current band and mode.
  virtual void NotifyBandModeChange() {}
  virtual void RepaintBandMaps() {}
  // ---- the presets and the band-switch window ----
  // Makes rig 0-4 the active rig by plain assignment (no rig-select operation runs).
  virtual void AssignActiveRig(int rig) { SelectRig(rig); }
  // The title, the WinKeyer output, the rig-select output and the headphone lines follow the
  // active rig.
  virtual void RefreshActiveRigOutputs() {}
  // Makes the band current without the antenna selection.
  virtual void SetCurrentBandKeepAntenna(int band) { SetCurrentBand(band); }
  // Every antenna switch in use and in automatic mode selects its antenna for the band.
  virtual void SelectAntennasForBand(int band) {}
  // Stops the Yaesu poll (timer 7 and its flag); true when it was running.
  virtual bool StopYaesuPolling() { return false; }
  // Sets the flag again and restarts timer 7 at [RIGCTL] YaesuTime × 100 ms.
  virtual void RestartYaesuPolling() {}
  // ---- OmniRig ----
  // The main window's title is built anew (it shows the active rig's caption).
  virtual void UpdateMainFrameTitle() {}
  // Automatic selection took a rig: keying stops, it becomes the active rig, the title
  // follows.
  virtual void TakeReportingRig(int rig) { AssignActiveRig(rig); }
  // The other windows are told a band (0xFFFF none), a mode (0xFFFF none), a frequency (MHz,
  // -1 none) and a rig (-1 none) of a rig that is not the active one.
  virtual void NotifyOtherRigBandMode(int band, int mode, double mhz, int rig) {}
};

class RigComponent : public IRigControl, public IOmniRigEvents, public IRigctldEvents {
 public:
  // settings: the program's loaded settings ([RIGCTL], [MYLOC] CALL, [CurrentData]
  // InputDataNoBandMap), read when used.
  RigComponent(RigLink& link, const ActiveRig& activeRig, const ViewSettings& settings, IFreqList& freqList,
               IMessageBox& box);
  ~RigComponent() override;

  // The published rig state and the view; until bound the component reads nothing.
  void Bind(RigReadout* readout, IRigViewHost* host);

  // ---- IRigControl ----
  void QsyRig(const std::string& mhz, const std::string& mode, int setMode) override {
    QsyRig(mhz, mode, setMode, nullptr);
  }
  void StepRigFrequency(int direction) override;
  int QsyByOffset(std::int32_t offsetHz) override;
  // A frequency text (MHz) from a spot; a text that is no number sends nothing.
  void SetRigFrequency(const std::string& mhz) override;
  void SetCurrentBand(BandCode band) override;
  void RereadFt817Frequency() override { RereadFt817Frequency(nullptr); }
  void ReadBackRig(std::function<void()> done) override {
    ReadRigFrequency([this, done = std::move(done)] { RereadFt817Frequency(done); });
  }
  // Antenna input 1-3 of the active rig when it is a JRC radio with a port; then the Call box
  // has the focus.
  void SelectJrcAntenna(int antenna) override;
  void SetRigFrequencyText(const std::string& mhz) override;
  std::string FrequencyRemark(bool rigControlOn) override;
  void AddRigFreqToFreqList(const std::string& name, int flag, const std::string& text) override;
  // RIT clear after a logged QSO ([RIGCTL] RIG_RITclr 1); then the Call box has the focus.
  void ClearRigRit() override;
  // The active rig's voice memory of a message slot (-1 stop, 0 the run-mode CQ, 5-18 the
  // message keys) in the phone modes.
  void PlayRigVoiceMemory(int slot) override;
  void SetRigVfo(int vfo) override { SetRigVfo(vfo, nullptr); }
  void SendUserRigCommand(int n) override { SendUserRigCommand(n, nullptr); }
  void SetRigPtt(int on, unsigned parameter) override;
  void SetRigKeyerSpeed() override;
  // Ctrl+T: rig 1, rig 2, rigs 3 and 4 when switched on, then no rig (unless SkipNONTX); run
  // mode ends with [CW] RunModeOffRigChg; the rig it lands on is read and its band and mode (or
  // the virtual rig's band) become current.
  void CycleActiveRig() override { CycleActiveRig(nullptr); }
  std::string GetRigCaption(int rig) override;
  void RestartRig1Transceive() override { link_.RestartTransceive(1); }
  void RestartRig2Transceive() override { link_.RestartTransceive(2); }
  void ReadRigFrequency() override { ReadRigFrequency(nullptr); }
  void PollIcomRigs() override;
  void PollKenwoodRigs() override;
  void PollTenTecRigs() override;
  void PollYaesuRigs() override;
  double GetRigFrequencyMHz() override;
  void GoToPresetFrequency() override { GoToPresetFrequency(nullptr); }
  void AddPresetsToFreqList() override;
  // Puts the active rig into the mode that goes with a contest mode (the digital modes as the
  // operator maps them, SSB by band); then the Call box has the focus. A rig without a port
  // of its own gets nothing.
  void SetRigMode(ModeCode mode, BandCode band) override;

  // Reads the active rig into FreqText, ModeText and VfoText; `done` runs when the read has
  // ended (at once when another read is under way: nothing is sent then).
  void ReadRigFrequency(std::function<void()> done);
  // The same for the serial rig that is not active, always with requests.
  void ReadOtherRigFrequency(std::function<void()> done);
  // After a frequency or VFO change on an FT-817: 200 ms, then a read.
  void RereadFt817Frequency(std::function<void()> done);
  void ShowRigFrequency();
  // Sends a frequency (MHz) to the active rig, less its transverter offset, in its family's
  // command (a Kenwood or FT-450 is asked for its VFO first, a JRC read first); then the Call
  // box has the focus. `done` runs when the command has gone out.
  void SetRigFrequency(double mhz, std::function<void()> done = nullptr);
  // The transverter settings of rig 1 and 2 (none until set).
  void SetTransverterSource(std::function<RigTransverter(int rig)> source) { transverters_ = std::move(source); }
  // Moves the station to a frequency (MHz text) and mode (a mode name, or empty for the mode the
  // spot rules give there): the rig that works the band and mode ([RIGCTL] RIGFbbMmm, else
  // the band's RIGFbbM00, else rig 1) becomes active; with setMode 1 its mode is set first;
  // then the frequency, a pause of ReadWait, the read-back, the antenna and the VFO row.
  // Nothing with rig control off. `done` runs at the end.
  void QsyRig(const std::string& mhz, const std::string& mode, int setMode, std::function<void()> done);
  // QsyByOffset moves by a number of Hz from the VFO row's frequency; 0 (nothing sent) with
  // rig control off or a VFO row at 0. StepRigFrequency (Shift+Up 1 / Shift+Down) moves by one
  // step of the current mode's group ([RIGCTL] CW_step ..., kHz, 1 when absent).
  // [RIGCTL] keys read when used (RIGF..., ANTF..., the step keys); false when absent.
  void SetRigKeyReader(std::function<bool(const std::string& key, std::string& value)> reader) {
    rigKeys_ = std::move(reader);
  }
  // [RIGCTL] RigRTTY, RigPSK, RigDIGI and RigJT65 as they stand when a mode is set (until set:
  // RigRTTY and RigPSK of the loaded settings, RigDIGI 50, RigJT65 51).
  void SetDigitalModeSource(std::function<RigDigitalModes()> source) { digitalModes_ = std::move(source); }
  // The VFO command, then (after 200 ms) the read and the frequency list at the VFO row;
  // `done` runs after the read.
  void SetRigVfo(int vfo, std::function<void()> done);
  // A user command; an ICOM one's frames go out [RIGCTL] RigCommandICOMwait ms apart. `done`
  // runs after the last.
  void SendUserRigCommand(int n, std::function<void()> done);
  // The settings file the per-use keys are read from (the operator's command texts, their
  // switches); until set those features send nothing.
  void SetSettingsFile(const IniStore* ini) { ini_ = ini; }
  // The keyer's element length in ms now, for the radio keyer's speed.
  void SetKeyerElementSource(std::function<int()> source) { elementMs_ = std::move(source); }
  void CycleActiveRig(std::function<void()> done);
  // 設定 > リグ選択 "RIG1"-"RIG4" (rig 1-4) and "RIG無" (0): the rig is selected, its last
  // readings forgotten, and it is read back as Ctrl+T reads it (band, mode, or the virtual
  // rig's band).
  void OnRigMenu(int rig, std::function<void()> done = nullptr);
  // Ctrl+F9 with rig control on: the preset rig of the entry form's band and mode
  // ([RIGCTL] RIGFbbMmm) becomes active; a K3 gets the frequency, 700 ms, the mode and 500 ms,
  // any other rig the mode, 300 ms, the frequency, the antenna (ANTFbbMmm) and 200 ms; then the
  // rig is read back and its outputs and the title follow. Without a rig or without a
  // frequency (FREQFbbMmm) a message says so and nothing is sent; the rig assigned before the
  // frequency is found missing stays active, and the outputs follow it too. `done` runs at
  // the end.
  void GoToPresetFrequency(std::function<void()> done);
  // A band-switch button: the Yaesu poll pauses; the preset's rig becomes active, the band
  // current (antennas kept), the mode offered as the rig's; Ctrl+F9; the band's antennas; the
  // poll restarts. `done` runs at the end.
  void SelectBandButton(int mode, int band, std::function<void()> done = nullptr);
  // The rig type OmniRig reports for its rig 1 or 2 (empty while not connected).
  void SetOmniRigTypeSource(std::function<std::string(int omniRig)> source) { omniRigType_ = std::move(source); }
  // The OmniRig link (none: rigs 3 and 4 and the OmniRig models stay silent); its events
  // come here and its rig types name the captions.
  void SetOmniRig(OmniRigLink* omni);
  OmniRigLink* OmniRig() const { return omni_; }
  // Whether the program has set each source above.
  bool HasTransverterSource() const { return static_cast<bool>(transverters_); }
  bool HasRigKeyReader() const { return static_cast<bool>(rigKeys_); }
  bool HasDigitalModeSource() const { return static_cast<bool>(digitalModes_); }
  bool HasKeyerElementSource() const { return static_cast<bool>(elementMs_); }
  bool HasOmniRigTypeSource() const { return static_cast<bool>(omniRigType_); }
  bool HasSettingsFile() const { return ini_ != nullptr; }
  // The rig-control start-up: the remembered rig types are forgotten and, when a rig uses
  // OmniRig (rig 1 or 2 an OmniRig model, TX3enable or TX4enable 1), the link connects.
  void StartOmniRig();
  // True when rig 1 or 2 is an OmniRig model or rig 3 or 4 is switched on.
  bool UsesOmniRig() const;
  // The link to Hamlib's rig daemon (none: a rig of the "Hamlib (rigctld)" model stays
  // silent); its readings come here.
  void SetRigctld(RigctldLink* rigctld);
  RigctldLink* Rigctld() const { return rigctld_; }
  bool HasRigctldEndpoint() const { return static_cast<bool>(rigctldEndpoint_); }
  // The daemon's endpoint ([RIGCTL] RigctldHost, RigctldPort), read at each start.
  void SetRigctldEndpoint(std::function<std::pair<std::string, int>()> endpoint) { rigctldEndpoint_ = std::move(endpoint); }
  // The rig-control start-up and the settings applied: with rig control on and rig 1 or 2 of
  // the rigctld model the link (re)starts on the endpoint, else it stops.
  void StartRigctld();
  // Rig 1 or 2 whose model is served by the rig daemon.
  bool UsesRigctld(int rig) const;
  // ---- IRigctldEvents ----
  void OnRigctldFrequency(std::int64_t hz) override;
  void OnRigctldMode(const std::string& hamlibMode) override;
  // ---- IOmniRigEvents ----
  void OnOmniRigRigTypeChange(int omniRig) override;
  void OnOmniRigParamsChange(int omniRig, std::uint32_t params) override;
  // The mode of the OmniRig rig that serves rig 1-4, into ModeText; applied when that rig is
  // the active one.
  void ReadOmniRigMode(int rig);
  bool ReadBusy() const { return readBusy_; }
  const std::string& ManualFreqText() const { return manualFreqText_; }

  // A step of a read or a poll; it calls `next` when it is done.
  using Next = std::function<void()>;
  using Step = std::function<void(Next)>;

 private:
  // After a selection: the VFO row read anew from the active rig, then its band and mode (or
  // the virtual rig's band without a rig) become current and the band maps repaint.
  void ReadBackActiveRig(std::function<void()> done);
  // OmniRig rig 1 or 2 reported a new frequency: with [RIGCTL] AUTO 1 the rig it serves is
  // taken and its mode read; the title, WinKeyer output and lines follow in every case.
  void AutoSelectRigFromOmniRig(int omniRig);
  const StationSettings::RigCtl& Rig() const { return settings_.station.rigctl; }
  // Rig n's model when the rig is configured and has a port (its own or rig 1's), else null.
  const RigModel* OpenModel(int rig) const;
  // Rig n's model when it has a port of its own, else null.
  const RigModel* OwnPortModel(int rig) const;
  // The port a request for rig n goes out on: rig 1's for a rig 2 sharing it.
  int PortOf(int rig) const;
  bool RowFresh(int rig) const;

  void Run(std::vector<Step> steps, Next done);
  Step Send(int port, RigRequest request);
  Step Send(int port, RigBytes bytes);
  Step SendVfoFrequencyRequest(int port);
  Step Wait(int port);
  Step Pause(int ms);
  Step Do(std::function<void()> fn);
  // A step whose own steps are decided when it starts.
  Step Later(std::function<std::vector<Step>()> build);

  std::vector<Step> FrequencyPhaseOf(int rig, bool useRow, bool& sends);
  std::vector<Step> ModePhaseOf(int rig, bool useRow);
  void ReadRig(int rig, bool useRow, std::function<void()> done);
  const RigModel* PolledModel(int rig, RigFamily family) const;
  bool PollAllowed() const;
  std::vector<Step> FrequencyCommandSteps(const RigModel& model, double mhz, int port, bool own);
  Step SendFrequency(const RigModel& model, double mhz, int port, bool own);
  void AddReadRig(int attempt, const std::string& name, int flag, const std::string& text);
  void AddAfterRead(const std::string& name, int flag, const std::string& text);
  bool VirtualRig(int chk, int band);
  void WriteSmallCommand(int port, const RigModel& model, const RigBytes& bytes);
  // OmniRig rig (1 or 2) of rig 1 or 2's model when it is an OmniRig model, else 0.
  int OmniRigOfModel(int rig) const;
  // The program rig OmniRig rig n is applied to when it is the active rig (0 when it is not).
  int MatchedActiveRig(int omniRig) const;
  // The program rig that stands for OmniRig rig n among those it serves (-1 none).
  int ServedRig(int omniRig) const;
  // The OmniRig steps of a read of rig 1-4 (nothing while not connected).
  void ReadOmniRig(int rig, bool otherRig);

  RigLink& link_;
  const ActiveRig& activeRig_;
  const ViewSettings& settings_;
  IFreqList& freqList_;
  IMessageBox& box_;
  RigReadout ownReadout_;
  RigReadout* readout_ = &ownReadout_;
  IRigViewHost* host_ = nullptr;
  bool readBusy_ = false;
  std::string manualFreqText_;
  // The rig frequency before a named-entry read cleared it: the remark of a QSO logged while
  // that read is under way.
  std::string freqBeforeRead_;
  bool addReadRunning_ = false;
  std::function<RigTransverter(int)> transverters_;
  std::function<RigDigitalModes()> digitalModes_;
  std::function<bool(const std::string&, std::string&)> rigKeys_;
  const IniStore* ini_ = nullptr;
  std::function<int()> elementMs_;
  std::function<std::string(int)> omniRigType_;
  OmniRigLink* omni_ = nullptr;
  RigctldLink* rigctld_ = nullptr;
  std::function<std::pair<std::string, int>()> rigctldEndpoint_;
  // The daemon's last readings (0 / empty: none yet), applied by a read of its rig.
  std::int64_t rigctldHz_ = 0;
  std::string rigctldMode_;
  // The rig the daemon serves (rig 1 before rig 2), 0 when none.
  int RigctldRig() const;
  void ApplyRigctldFrequency();
  void ApplyRigctldMode();
  int kenwoodTurn_ = 1;
  int yaesuTurn_ = 1;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace qbx
