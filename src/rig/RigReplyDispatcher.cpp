/*
 * Turns one reply frame of rig 1 or rig 2 into calls on the view. OnRigFrame gathers the view's
 * state and both rigs' setup into a context, hands the frame to the parser of its family, and
 * replays the returned effects on the target in a fixed order. The parsers share readout_, which
 * carries the published texts and last polled frequencies from frame to frame. Models, ICOM
 * addresses and ports come from Configure, directly or through ConfigureFrom, so one of them has
 * to run before frames can be matched to a rig.
 */
#include "rig/RigReplyDispatcher.h"

#include <span>

#include "platform/IniStore.h"
#include "rig/CivFrame.h"

namespace qbx {

// A null model, as for an index the table does not know, gives an empty string, and the dispatcher
// then sends no query.
std::string ModeQueryOf(const RigModel* model) {
  if (model == nullptr) return {};
  if (model->name == rig_model::kKenwoodNew || model->name == rig_model::kTs990) return "MD;";
  if (model->family == RigFamily::kYaesuAscii) return "MD0;";
  return {};
}

RigReplyDispatcher::RigReplyDispatcher(const RigModelTable& models, IRigReplyTarget& target)
    : models_(models), target_(target) {}

// Replaces the settings and both rigs but leaves readout_ alone, so the last polled frequencies
// still count after a reconfiguration.
void RigReplyDispatcher::Configure(const RigReplySettings& settings, const RigSetup& rig1,
                                   const RigSetup& rig2) {
  settings_ = settings;
  rigs_ = {rig1, rig2};
}

void RigReplyDispatcher::ConfigureFrom(const IniStore& ini) {
  RigReplySettings s;
  auto get = [&](const char* key, int def) { return ini.GetInt("RIGCTL", key, def); };
  s.AUTO = get("AUTO", 1);
  s.RIG_ERRORDISP = get("RIG_ERRORDISP", 1);
  s.IcomGet = get("IcomGet", 0);
  s.TentecGet = get("TentecGet", 0);
  s.KenwoodGet = get("KenwoodGet", 0);
  s.YaesuGet = get("YaesuGet", 0);
  s.FreqSame = get("FreqSame", 100);
  s.SmeterV = get("SmeterV", 0);
  s.SmeterA = get("SmeterA", 0);
  s.IgnoreVFOB_Kenwood = get("IgnoreVFOB_Kenwood", 0);
  s.DIGRTTY = get("DIGRTTY", 0);
  s.Freadwait = get("Freadwait", 1);
  s.FreadwaitTime = get("FreadwaitTime", 100);
  auto text = [&](const char* key, const char* def) {
    std::string t = ini.GetString("RIGCTL", key, def);
    // Longer mode texts are cut, not rejected: a text of 20 characters keeps its first 15.
    if (t.size() > 15) t.resize(15);
    return t;
  };
  const char* lsb[3] = {"KmodeLSBD1", "KmodeLSBD2", "KmodeLSBD3"};
  const char* usb[3] = {"KmodeUSBD1", "KmodeUSBD2", "KmodeUSBD3"};
  for (int i = 0; i < 3; ++i) {
    s.dataModes.kenwoodLsb[i] = text(lsb[i], "PSK");
    s.dataModes.kenwoodUsb[i] = text(usb[i], "FT8");
  }
  s.dataModes.yaesuLsb = text("YmodeLSBD1", "PSK");
  s.dataModes.yaesuUsb = text("YmodeUSBD1", "FT8");
  // The address lookup gets both models, the table and the manual settings in one input, so all of
  // it is filled before the first IcomAddressOfRig call.
  IcomAddressInput in;
  in.table = &models_;
  in.modelRig1 = ini.GetInt("RIG1", "TX", 0);
  in.modelRig2 = ini.GetInt("RIG2", "TX", 0);
  in.manual = ReadIcomAddressSettings(ini);
  // The empty braces give a default transverter, so calling this again drops a state learned from
  // an earlier XV reply.
  RigSetup rig1{in.modelRig1, {}, IcomAddressOfRig(in, 1), ini.GetInt("RIG1", "COM", 0)};
  RigSetup rig2{in.modelRig2, {}, IcomAddressOfRig(in, 2), ini.GetInt("RIG2", "COM", 0)};
  Configure(s, rig1, rig2);
}

bool RigReplyDispatcher::OnRigFrame(int portRig, RigFamily family, int requestKind,
                                    const std::string& frame) {
  // Values other than 2 count as rig 1, which keeps the index n - 1 at 0 or 1.
  const int n = portRig == 2 ? 2 : 1;
  const RigSetup& rig = rigs_[n - 1];
  RigReplyContext c;
  c.rig = n;
  // The view is read once, before any effect runs, so the parser compares the frame with the state
  // as it stood on arrival.
  c.activeRig = target_.ActiveRig();
  c.currentBand = target_.CurrentBand();
  c.currentMode = target_.CurrentMode();
  c.vfoRowMode = target_.VfoRowMode();
  c.jrcReplyWait = target_.JrcReplyWait();
  c.yaesuReadWait = target_.YaesuReadWait();
  c.yaesuRequestKind = requestKind;
  if (const RigModel* m = models_.Model(rig.model)) c.model = m->name;
  c.transverter = rig.transverter;
  // Both rigs' CI-V data are filled in whichever port delivered the frame, because on a shared bus
  // a frame read for rig 1 may belong to rig 2.
  for (int i = 0; i < 2; ++i) {
    c.icomAddress[i] = rigs_[i].icomAddress;
    c.icomTransverter[i] = rigs_[i].transverter;
    if (const RigModel* m = models_.Model(rigs_[i].model)) c.icomWidth[i] = IcomFrequencyWidthOf(*m);
  }
  // Rig 2 on rig 1's port: both ICOM rigs share one CI-V bus.
  const RigModel* m2 = models_.Model(rigs_[1].model);
  // Two ports of 0 do not count as shared: 3 and 3 with an ICOM rig 2 give true, 0 and 0 give
  // false.
  c.sharedIcomBus = rigs_[0].com != 0 && rigs_[0].com == rigs_[1].com && m2 != nullptr &&
                    m2->family == RigFamily::kIcom;

  // A view into the caller's string, valid only during this call.
  const auto bytes = std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(frame.data()), frame.size());
  RigReplyEffects e;
  bool alwaysSeen = false;
  switch (family) {
    case RigFamily::kIcom: e = ParseIcomFrame(bytes, settings_, c, readout_); break;
    case RigFamily::kJrc: e = ParseJrcReply(frame, settings_, c, readout_); break;
    case RigFamily::kTenTec: e = ParseTentecReply(frame, settings_, c, readout_); break;
    // From here down a frame counts as seen even when its parser yields no effects, such as a
    // binary block that fails to decode.
    case RigFamily::kKenwood: e = ParseKenwoodReply(frame, settings_, c, readout_); alwaysSeen = true; break;
    case RigFamily::kYaesuAscii: e = ParseYaesuAsciiReply(frame, settings_, c, readout_); alwaysSeen = true; break;
    case RigFamily::kYaesuBinary: e = ParseYaesuStatus(bytes, settings_, c, readout_); alwaysSeen = true; break;
    case RigFamily::kYaesuBinaryOld: e = ParseYaesuOldStatus(bytes, settings_, c, readout_); alwaysSeen = true; break;
    default: return true;
  }

  // Selection goes first, so that the row, band and mode calls below meet a view where the new rig
  // is already active.
  if (e.selectRig != 0) target_.AutoSelectRig(e.selectRig);
  if (e.queryModeRig == 1 || e.queryModeRig == 2) {
    const std::string query = ModeQueryOf(models_.Model(rigs_[e.queryModeRig - 1].model));
    if (!query.empty()) target_.QueryRigMode(e.queryModeRig, query);
  }
  if (e.refreshSelectOutputs || e.refreshWinKeyer) target_.RefreshRigSelectOutputs(e.refreshWinKeyer);
  if (e.queryIcomModeRig != 0) target_.QueryIcomMode(e.queryIcomModeRig);
  for (const VfoRowUpdate& row : e.vfoRows) target_.UpdateVfoRow(row);
  if (e.band) target_.SetCurrentBand(*e.band);
  if (e.mode) target_.SetModeFromRig(*e.mode);
  if (e.otherRig) target_.NotifyBandModeChange(*e.otherRig);
  if (e.transverterOn >= 0) {
    // Kept here as well as sent to the view: the next frame's context takes its transverter from
    // rigs_, so decoding follows the change. The value -1 means no XV report, while 0 and 1 are
    // both applied.
    rigs_[n - 1].transverter.on = e.transverterOn;
    target_.SetTransverterOn(n, e.transverterOn);
  }
  if (e.smeterPower) target_.UpdateSmeterPower(*e.smeterPower);
  if (e.smeterLevel) target_.UpdateSmeterLevel(*e.smeterLevel);
  if (e.startJrcLatch) target_.StartJrcLatch();
  if (e.startYaesuHoldOffMs > 0) target_.StartYaesuHoldOff(e.startYaesuHoldOffMs);
  if (!e.errorText.empty()) target_.ShowRigError(e.errorText);
  return e.frameSeen || alwaysSeen;
}

}  // namespace qbx
