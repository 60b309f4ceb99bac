#include "program/wiring/MmvariDecoderWiring.h"

#include "digital/DigitalComponent.h"
#include "digital/MmvariDecoderHost.h"
#include "digital/MmvariDecoderWindows.h"
#include "digital/MmvariScan.h"
#include "digital/RttyTerminal.h"
#include "digital/MmvariHost.h"
#include "digital/MmvariModes.h"
#include "digital/ui/QtMmvariDecoderWindows.h"
#include "digital/ui/QtMmvariSettings.h"
#include "ports/ICluster.h"
#include "rig/RigComponent.h"
#include "view/EntryView.h"
#include "view/ViewMessages.h"
#include "program/wiring/DigitalWiring.h"
#include "program/wiring/MmvariWiring.h"
#include "program/wiring/ProgramParts.h"

namespace qbx {

// The modem's host window as the decoder windows use it: the host's own values while it is
// open, the stand-in's otherwise.
class MmvariHostForDecoders : public IMmvariDecoderHost {
 public:
  MmvariHostForDecoders(MmvariWiring& wiring, IniStore& ini) : wiring_(wiring), ini_(ini) {}
  bool HostOpen() const override { return wiring_.Host() != nullptr; }
  // The host is looked up on each call because the window is made anew at each opening, so a
  // stored host pointer would dangle. Ask again rather than keep the returned reference, since the
  // next opening may choose another modem.
  IMmvariModem& Modem() override {
    MmvariHost* h = wiring_.Host();
    return h ? h->Modem() : closed_.Modem();
  }
  MmvariModeEntry ModeParams(int index) override { return MmvariModeParamsOf(ini_, index); }
  int MainModeIndex() override {
    MmvariHost* h = wiring_.Host();
    return h ? h->ModeIndex() : closed_.MainModeIndex();
  }
  int FrequencyDisplay() override {
    MmvariHost* h = wiring_.Host();
    return h ? h->FrequencyDisplay() : closed_.FrequencyDisplay();
  }
  int BaseCarrier() override {
    MmvariHost* h = wiring_.Host();
    return h ? h->BaseCarrier() : closed_.BaseCarrier();
  }
  // A mode change asked for while the window is closed is dropped, not kept for the next opening.
  void SetMmvariMode(int index) override {
    if (MmvariHost* h = wiring_.Host()) h->SetMode(index);
  }

 private:
  MmvariWiring& wiring_;
  IniStore& ini_;
  NoMmvariDecoderHost closed_;
};

MmvariDecoderWiring::MmvariDecoderWiring(ProgramParts& p, MmvariWiring& mmvari, RigComponent& rig,
                                         DigitalWiring& digital)
    : p_(p),
      digital_(digital),
      noHost_(std::make_unique<NoMmvariDecoderHost>()),
      scan_(std::make_unique<MmvariScan>(p.ini, p.timers, rig)),
      factory_(std::make_unique<QtMmvariDecoderWindowFactory>(p.ini)),
      windows_(std::make_unique<MmvariDecoderWindows>(p.ini, p.box, *factory_, *scan_)) {
  p_.commands.AddAll(Commands(), "mmvari decoders", [this](int c) { return OnCommand(c); });
  host_ = noHost_.get();
  windows_->SetHost(host_);
  scan_->SetSpread([this] { windows_->SpreadMultiChannelCarriers(); });

  MmvariDecoderLinks links;
  links.rigMhz = [&p] { return p.view ? p.view->Services().cluster->GetFreqListVfoMHz() : 0.0; };
  links.addSpot = [&p](const std::string& call, const std::string& mode, double mhz) {
    if (p.view) p.view->Services().cluster->AddDecodedRttySpot(call, mode, mhz, 0);
  };
  // The call into the view's picked-call buffer, the Call box made current, and the view told.
  links.pickCall = [this, &p](const std::string& call) {
    // The posted message carries no text, so the call must be in the picked-word buffer before the
    // post. Without a view nothing is stored or sent.
    if (!p.view) return;
    digital_.Component().SetPickedWord(call);
    p.view->State().currentBox = 0;
    p.queue.Post({kEntryViewWindow, WM_RTTY_PICK_CALL, 0, 0, {}});
  };
  windows_->SetLinks(std::move(links));

  JoinHost(mmvari);

  if (p.view) p.view->Links().variScanStep = [this] { scan_->StepVariScan(); };
  digital_.Terminal().SetClosedListener([this] { windows_->CloseAll(); });
}

MmvariDecoderWiring::~MmvariDecoderWiring() { Detach(); }

void MmvariDecoderWiring::Detach() {
  if (!windows_) return;
  windows_->CloseAll();
  if (p_.view) p_.view->Links().variScanStep = nullptr;
  digital_.Terminal().SetClosedListener(nullptr);
}

// The host window's links to the decoder windows, filled at each of its openings; the host
// joins as it opens and leaves as it goes.
void MmvariDecoderWiring::JoinHost(MmvariWiring& mmvari) {
  joined_ = std::make_unique<MmvariHostForDecoders>(mmvari, p_.ini);
  factory_->SetModePicker([this](QWidget* anchor) { return RunMmvariModePicker(p_.ini, anchor); });
  // AddLinks only stores this filler, so a window already open does not get it until its next
  // opening. MmvariWiring::Start runs it once the new window exists, so HostOpen is already true
  // when SetHost passes the adapter on.
  mmvari.AddLinks([this](MmvariHostLinks& l) {
    SetHost(joined_.get());
    l.openMultiChannel = [this] { windows_->OpenMultiChannelWindow(); };
    l.openMultiMode = [this] { windows_->OpenMultiModeWindow(); };
    l.extraRxText = [this](int channel, const std::string& text) { windows_->OnChannelText(channel, text); };
    l.extraRxCarrier = [this](int channel, int hz) { windows_->ShowChannelFrequency(channel, hz); };
    l.mainCarrierMoved = [this] { windows_->FollowMainCarrier(); };
    l.applyMultiFont = [this] { windows_->ApplyMultiWindowFont(); };
    l.restartScan = [this] { windows_->RestartScanIfOn(); };
    l.closed = [this, before = l.closed] {
      if (before) before();
      SetHost(nullptr);
    };
  });
}

void MmvariDecoderWiring::SetHost(IMmvariDecoderHost* host) {
  host_ = host ? host : noHost_.get();
  windows_->SetHost(host_);
}

std::span<const int> MmvariDecoderWiring::Commands() {
  static constexpr int kCommands[] = {mmvari_cmd::kResetMultiChannelWindow, mmvari_cmd::kResetMultiModeWindow};
  return kCommands;
}

// A reset returns true even while the host is closed: the command is used up here, though no
// window moves.
bool MmvariDecoderWiring::OnCommand(int command) {
  if (command == mmvari_cmd::kResetMultiChannelWindow) {
    if (host_->HostOpen()) windows_->ResetMultiChannelWindowPosition();
    return true;
  }
  if (command == mmvari_cmd::kResetMultiModeWindow) {
    if (host_->HostOpen()) windows_->ResetMultiModeWindowPosition();
    return true;
  }
  return false;
}

}  // namespace qbx
