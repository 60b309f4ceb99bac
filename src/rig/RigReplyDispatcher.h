// The program's reply sink: every frame the rig link posts goes, on the GUI thread, to the
// parser of its rig's family; the published state lives here and the effects reach the view
// through IRigReplyTarget, in order (selection, VFO row, band, mode, the other rig, boxes).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rig/RigLink.h"
#include "rig/RigModels.h"
#include "rig/RigReplyParsers.h"

namespace qbx {

// What the parsers read of the view and the operations their effects call.
class IRigReplyTarget {
 public:
  virtual ~IRigReplyTarget() = default;
  virtual int ActiveRig() const = 0;
  virtual int CurrentBand() const = 0;
  virtual int CurrentMode() const = 0;
  virtual std::string VfoRowMode() const = 0;
  virtual bool JrcReplyWait() const = 0;
  virtual bool YaesuReadWait() const = 0;
  // Automatic selection: make the rig active and refresh the title.
  virtual void AutoSelectRig(int rig) = 0;
  virtual void RefreshRigSelectOutputs(bool winKeyer) = 0;
  virtual void QueryIcomMode(int rig) = 0;
  // A rig taken by automatic selection is asked its mode with the query of its model.
  virtual void QueryRigMode(int rig, const std::string& query) { (void)rig, (void)query; }
  virtual void UpdateVfoRow(const VfoRowUpdate& row) = 0;
  virtual void SetCurrentBand(int band) = 0;
  virtual void SetModeFromRig(int mode) = 0;
  virtual void NotifyBandModeChange(const OtherRigChange& change) = 0;
  virtual void SetTransverterOn(int rig, int on) = 0;
  virtual void UpdateSmeterPower(int value) = 0;
  virtual void UpdateSmeterLevel(int value) = 0;
  // Set the latch and start timer 19 (250 ms) / timer 40 (ms).
  virtual void StartJrcLatch() = 0;
  virtual void StartYaesuHoldOff(int ms) = 0;
  virtual void ShowRigError(const std::string& text) = 0;  // caption "Error"
};

class IniStore;

// The mode query a rig taken by automatic selection gets: "MD;" for the models
// "Kenwood(new)" and "TS-990", "MD0;" for the Yaesu ASCII family, none for the others.
std::string ModeQueryOf(const RigModel* model);

class RigReplyDispatcher : public IRigReplySink {
 public:
  RigReplyDispatcher(const RigModelTable& models, IRigReplyTarget& target);

  struct RigSetup {
    int model = 0;  // model index
    RigTransverter transverter;
    std::uint8_t icomAddress = 0;
    int com = 0;
  };
  void Configure(const RigReplySettings& settings, const RigSetup& rig1, const RigSetup& rig2);
  // The [RIGCTL], [RIG1] and [RIG2] keys the parsers use (transverters off).
  void ConfigureFrom(const IniStore& ini);

  bool OnRigFrame(int portRig, RigFamily family, int requestKind, const std::string& frame) override;

  const RigReadout& Readout() const { return readout_; }
  RigReadout& Readout() { return readout_; }
  const RigTransverter& Transverter(int rig) const { return rigs_[rig == 2 ? 1 : 0].transverter; }

 private:
  const RigModelTable& models_;
  IRigReplyTarget& target_;
  RigReplySettings settings_;
  std::array<RigSetup, 2> rigs_;
  RigReadout readout_;
};

}  // namespace qbx
