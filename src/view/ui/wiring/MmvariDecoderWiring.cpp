/*
 * Joins the MMVARI decoder windows to the rig frequency, the spot list, the entry view and the
 * RTTY terminal. A placeholder host stands behind the windows until SetHost supplies another, so
 * host_ is not null once construction is done. The view's scan step drives the scan, whose spread
 * callback leads back to the windows, and the closing of the terminal closes them. Detach removes
 * the callbacks left in the view and the terminal.
 */
#include "view/ui/wiring/MmvariDecoderWiring.h"

#include "digital/DigitalComponent.h"
#include "digital/MmvariDecoderHost.h"
#include "digital/MmvariDecoderWindows.h"
#include "digital/MmvariScan.h"
#include "digital/RttyTerminal.h"
#include "digital/ui/QtMmvariDecoderWindows.h"
#include "ports/ICluster.h"
#include "rig/RigComponent.h"
#include "view/EntryView.h"
#include "view/ViewMessages.h"
#include "view/ui/wiring/DigitalWiring.h"
#include "view/ui/wiring/ProgramParts.h"
#include "view/ui/wiring/RigWiring.h"

namespace qbx {

// The rig part must exist already, since the initialiser list dereferences it; the view and the
// digital part are tested before use.
MmvariDecoderWiring::MmvariDecoderWiring(ProgramParts& p)
    : p_(p),
      noHost_(std::make_unique<NoMmvariDecoderHost>()),
      scan_(std::make_unique<MmvariScan>(p.ini, p.timers, p.rig->ViewRig())),
      factory_(std::make_unique<QtMmvariDecoderWindowFactory>(p.ini)),
      windows_(std::make_unique<MmvariDecoderWindows>(p.ini, p.box, *factory_, *scan_)) {
  host_ = noHost_.get();
  windows_->SetHost(host_);
  scan_->SetSpread([this] { windows_->SpreadMultiChannelCarriers(); });

  MmvariDecoderLinks links;
  links.rigMhz = [&p] { return p.view ? p.view->Cluster().GetFreqListVfoMHz() : 0.0; };
  links.addSpot = [&p](const std::string& call, const std::string& mode, double mhz) {
    if (p.view) p.view->Cluster().AddDecodedRttySpot(call, mode, mhz, 0);
  };
  // The call into the view's picked-call buffer, the Call box made current, and the view told.
  links.pickCall = [&p](const std::string& call) {
    if (!p.view || !p.digital) return;
    p.digital->Component().SetPickedWord(call);
    p.view->State().currentBox = 0;
    // Posted last, so the picked word and the current box are already set when the view handles
    // the message.
    p.queue.Post({kEntryViewWindow, WM_RTTY_PICK_CALL, 0, 0, {}});
  };
  windows_->SetLinks(std::move(links));

  if (p.view) p.view->SetVariScanStep([this] { scan_->StepVariScan(); });
  if (p.digital) p.digital->Terminal().SetClosedListener([this] { windows_->CloseAll(); });
}

MmvariDecoderWiring::~MmvariDecoderWiring() { Detach(); }

// The destructor calls this too, so after an explicit call it runs a second time.
void MmvariDecoderWiring::Detach() {
  if (!windows_) return;
  windows_->CloseAll();
  if (p_.view) p_.view->SetVariScanStep(nullptr);
  if (p_.digital) p_.digital->Terminal().SetClosedListener(nullptr);
}

void MmvariDecoderWiring::SetHost(IMmvariDecoderHost* host) {
  // Null brings the placeholder back, which lets OnCommand call host_ without a test.
  host_ = host ? host : noHost_.get();
  windows_->SetHost(host_);
}

bool MmvariDecoderWiring::OnCommand(int command) {
  if (command == mmvari_cmd::kResetMultiChannelWindow) {
    // With the host closed nothing is reset, but the command still counts as handled.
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
