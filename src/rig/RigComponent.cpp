/*
 * Runs the rig link's requests as chains of steps and turns the frequency read from the active rig
 * into remarks and frequency-list entries. A chain advances when a step calls its continuation, so
 * control returns to the message loop during waits and pauses. The published readout is the shared
 * state: a named-entry read clears it, the read fills it, and an empty frequency afterwards means
 * failure. The entry is added only from that read's completion, or at once from the rig daemon's
 * last values.
 */
#include "rig/RigComponent.h"

#include <cstdlib>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "platform/Cp932.h"
#include "rig/RigFrequencyText.h"

namespace qbx {
namespace {

constexpr const char* kCaption = "Quelbrix";
// Counted in bytes of CP932 text, so a double-byte character uses two.
constexpr std::size_t kRemarksBytes = 49;
constexpr int kReadTries = 3;

// Each continuation holds the shared step list, which keeps it alive between timers and replies.
// Steps capture the component's raw pointer, so the alive check must come before a step is called;
// once the component is gone, the chain ends without calling done.
void RunFrom(const std::shared_ptr<std::vector<RigComponent::Step>>& steps, std::size_t i,
             const RigComponent::Next& done, const std::weak_ptr<int>& alive) {
  if (alive.expired()) return;
  if (i >= steps->size()) {
    if (done) done();
    return;
  }
  (*steps)[i]([steps, i, done, alive] { RunFrom(steps, i + 1, done, alive); });
}

// Exact, case-sensitive names that AddAfterRead still lists in run mode.
bool IsMarkerName(const std::string& name) {
  return name == "My Freq" || name == "CQ Freq" || name == "CQ1 Freq" || name == "CQ2 Freq";
}

}  // namespace

RigComponent::RigComponent(RigLink& link, const ActiveRig& activeRig, const ViewSettings& settings,
                           IFreqList& freqList, IMessageBox& box)
    : link_(link), activeRig_(activeRig), settings_(settings), freqList_(freqList), box_(box) {}

// Destroying alive_ expires the weak pointers held by pending chains, which stops their remaining
// steps.
RigComponent::~RigComponent() = default;

// A null readout falls back to the component's own, so readout_ can be used without a check; host_
// may be null and has to be tested.
void RigComponent::Bind(RigReadout* readout, IRigViewHost* host) {
  readout_ = readout ? readout : &ownReadout_;
  host_ = host;
}

// ---- steps ----

void RigComponent::Run(std::vector<Step> steps, Next done) {
  RunFrom(std::make_shared<std::vector<Step>>(std::move(steps)), 0, done, alive_);
}

// Continues straight after the write; a chain that needs the reply must add a Wait step.
RigComponent::Step RigComponent::Send(int port, RigRequest request) {
  return [this, port, request = std::move(request)](Next next) {
    link_.Write(port, request);
    next();
  };
}

RigComponent::Step RigComponent::Send(int port, RigBytes bytes) {
  RigRequest r;
  r.bytes = std::move(bytes);
  return Send(port, std::move(r));
}

// "FA;", or "FB;" when the rig's VFO text is "1" by the time the step runs.
RigComponent::Step RigComponent::SendVfoFrequencyRequest(int port) {
  return [this, port](Next next) {
    RigRequest r;
    r.bytes = VfoFrequencyRequest(readout_->VfoText);
    link_.Write(port, r);
    next();
  };
}

// The reason the wait ended is dropped, so a reply and a quiet line continue alike. Later steps
// must look at the readout to tell them apart.
RigComponent::Step RigComponent::Wait(int port) {
  return [this, port](Next next) { link_.WaitForRig(port, [next](RigWaitEnd) { next(); }); };
}

RigComponent::Step RigComponent::Pause(int ms) {
  return [this, ms](Next next) { link_.After(ms, next); };
}

RigComponent::Step RigComponent::Do(std::function<void()> fn) {
  return [fn = std::move(fn)](Next next) {
    fn();
    next();
  };
}

// The inner chain gets the outer continuation as its done, so the outer chain resumes only after
// the last built step.
RigComponent::Step RigComponent::Later(std::function<std::vector<Step>()> build) {
  return [this, build = std::move(build)](Next next) { Run(build(), next); };
}

const RigModel* RigComponent::OpenModel(int rig) const {
  if ((rig != 1 && rig != 2) || !link_.IsOpen(rig)) return nullptr;
  return link_.Model(rig);
}

int RigComponent::PortOf(int rig) const { return rig == 2 && !link_.HasOwnPort(2) ? 1 : rig; }

bool RigComponent::RowFresh(int rig) const {
  // A frequency of 0 marks the row as unfilled; SetRigVfo writes it to force a new reading.
  const VfoRow row = freqList_.GetVfoRow();
  return row.rig == rig && row.mhz != 0;
}

// ---- the Remarks box ----

void RigComponent::ShowRigFrequency() {
  if (!host_ || readout_->FreqText.empty()) return;
  // A FreqDigit outside 0-5 gives no number: the remarks are left as they are rather than
  // given a bare "MHz ".
  const std::string number = RigFrequencyNumber(readout_->FreqText, Rig().FreqDigit, Rig().FREQROUND);
  if (number.empty()) return;
  // The old trailing frequency comes off first, so repeated calls replace it instead of piling up.
  // The second cut is needed because the appended number can exceed the limit.
  const std::string remarks = StripTrailingFrequency(CutCp932(host_->RemarksText(), kRemarksBytes));
  host_->SetRemarksText(CutCp932(remarks + number + "MHz ", kRemarksBytes));
}

void RigComponent::SetRigFrequencyText(const std::string& mhz) {
  // Any frequency above 0 counts, the 136 kHz and 472 kHz bands included.
  if (!mhz.empty() && std::atof(mhz.c_str()) > 0) {
    // FreqText must be set before ShowRigFrequency, which reads it. The manual copy is separate
    // because a named-entry read clears FreqText.
    readout_->FreqText = mhz;
    ShowRigFrequency();
    manualFreqText_ = mhz;
    return;
  }
  readout_->FreqText.clear();
  manualFreqText_.clear();
  if (host_) host_->SetRemarksText(StripTrailingFrequency(CutCp932(host_->RemarksText(), kRemarksBytes)));
}

std::string RigComponent::FrequencyRemark(bool rigControlOn) {
  std::string freq = rigControlOn ? readout_->FreqText : manualFreqText_;
  // A QSO logged while its named-entry read is still under way keeps the frequency known
  // before that read.
  if (rigControlOn && freq.empty() && addReadRunning_) freq = freqBeforeRead_;
  const std::string number = RigFrequencyNumber(freq, Rig().FreqDigit, Rig().FREQROUND);
  return number.empty() ? std::string() : number + "MHz ";
}

// Returns -1 when rig control is off or no frequency is known.
double RigComponent::GetRigFrequencyMHz() {
  if (Rig().ONOFF != 1 || readout_->FreqText.empty()) return -1;
  return std::atof(readout_->FreqText.c_str());
}

// ---- named entries at the rig frequency ----

bool RigComponent::VirtualRig(int chk, int band) {
  if (chk == 1 && band >= 0 && band < kBandCount && band != host_->CurrentBand()) host_->SetCurrentBand(band);
  return true;
}

void RigComponent::AddRigFreqToFreqList(const std::string& name, int flag, const std::string& text) {
  if (!host_) return;
  RigReadout& r = *readout_;
  // Saved only when no read is running: an overlapping call would find FreqText already cleared
  // and overwrite the good value.
  if (!addReadRunning_) freqBeforeRead_ = r.FreqText;
  r.FreqText.clear();
  r.ModeText.clear();
  r.VfoText.clear();
  r.VfoText2.clear();

  const StationSettings::RigCtl& s = Rig();
  const int active = activeRig_.Get();
  if (active == 0) {
    VirtualRig(s.ChkVirRigNo, s.FreqVirRigNo);
    return;
  }
  // A rig number without a model can only switch the band; no list entry is made.
  if (active == 1 && link_.Model(1) == nullptr) {
    VirtualRig(s.ChkVirRig1, s.FreqVirRig1);
    return;
  }
  if (active == 2 && link_.Model(2) == nullptr) {
    VirtualRig(s.ChkVirRig2, s.FreqVirRig2);
    return;
  }
  // The rig daemon's rig is read from its last polled readings, at once; before the daemon
  // has answered there is nothing to read.
  if (rigctld_ != nullptr && active == RigctldRig()) {
    if (rigctldHz_ <= 0) return;
    ApplyRigctldFrequency();
    ApplyRigctldMode();
    AddAfterRead(name, flag, text);
    return;
  }
  // Rigs reached through OmniRig (family 8, rigs 3 and 4) have no link to read yet.
  const RigModel* model = OpenModel(active);
  if (model == nullptr || model->family == RigFamily::kOmniRig) return;
  // Set before the read starts because its completion may run at once; AddReadRig resets it on
  // success and after the last failure.
  addReadRunning_ = true;
  AddReadRig(1, name, flag, text);
}

// Attempts count from 1, so a silent rig gets three reads and three retry messages, then the beep
// and the final message. The strings are captured by value because the read outlives this call.
void RigComponent::AddReadRig(int attempt, const std::string& name, int flag, const std::string& text) {
  ReadRigFrequency([this, attempt, name, flag, text] {
    if (readout_->FreqText.empty()) {
      box_.Show(J("ERROR! 周波数読取 失敗 retry中"), kCaption, MB_OK);
    }
    // Tested again after the message, so a frequency that came in meanwhile is used without
    // another read.
    if (!readout_->FreqText.empty()) {
      addReadRunning_ = false;
      AddAfterRead(name, flag, text);
      return;
    }
    if (attempt < kReadTries) {
      AddReadRig(attempt + 1, name, flag, text);
      return;
    }
    addReadRunning_ = false;
    host_->WarningBeep();
    box_.Show(J("ERROR! 周波数読取ができません(retry 3回)"), kCaption, MB_OK);
  });
}

void RigComponent::AddAfterRead(const std::string& name, int flag, const std::string& text) {
  RigReadout& r = *readout_;
  const StationSettings::RigCtl& s = Rig();
  if (!r.FreqText.empty()) {
    const double mhz = std::atof(r.FreqText.c_str());
    const int band = FrequencyToBand(mhz);
    // A band outside the table leaves the form's band alone, but the VFO row still takes the
    // frequency.
    if (band < kBandCount && band != host_->CurrentBand()) host_->SetCurrentBand(band);
    freqList_.SetVfoRowFrequency(mhz);
  }
  if (!r.ModeText.empty()) {
    const ModeCode code = ModeNameToCode(r.ModeText);
    host_->SetModeFromRig(code);
    freqList_.SetVfoRowMode(code == kModeUnknown ? -1 : code);
  } else {
    // Without a mode from the rig, the form's current mode fills both the row and the entry.
    freqList_.SetVfoRowMode(host_->CurrentMode());
    r.ModeText = ModeCodeToName(static_cast<ModeCode>(host_->CurrentMode()));
  }
  const int mode = host_->CurrentMode();
  // For these digital modes the entry takes the form's mode name over the rig's text. With
  // kModeRTTY, RigRTTY 1 keeps the rig's text and any other value replaces it.
  if ((mode == kModeRTTY && s.RigRTTY != 1) || (mode == kModePSK && s.RigPSK != 7) || mode == kModeGMSK ||
      mode == kModeMFSK || mode == kModeQPSK || mode == kModeFSK) {
    r.ModeText = ModeCodeToName(static_cast<ModeCode>(mode));
  }
  // Band, mode and VFO row are already updated here; run mode and the setting below hold back only
  // the list entry.
  if (host_->RunMode() && !IsMarkerName(name)) return;
  if (settings_.entry.currentData.InputDataNoBandMap != 0) return;
  FreqListAdd e;
  e.call = name;
  e.freqText = r.FreqText;
  e.modeText = r.ModeText;
  e.dupeFlag = flag;
  e.option = r.VfoText2;
  e.report = text;
  e.rig = activeRig_.Get();
  e.telnet = -1;
  e.extra = settings_.entry.myLoc.CALL;
  freqList_.AddToFreqList(e);
  freqList_.RebuildFreqList(0, 0);
}

}  // namespace qbx
