/*
 * Gives the S-meter windows one shared SmeterMeters and connects it with the settings, the window
 * factory and the rigs. The constructor passes it callbacks that read the settings when they are
 * called, then hands its address to the rig replies and the rig selection. Those hold a plain
 * pointer to it, so the destructor takes it back before the meters go.
 */
#include "program/wiring/SmeterWiring.h"

#include "rig/ui/DlgSmeterSet.h"
#include "settings/ui/WindowFonts.h"
#include "station/StationRigSelect.h"
#include "station/ui/SmeterMeters.h"
#include "view/EntryView.h"
#include "view/ViewRigReplyTarget.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/RigWiring.h"
#include "windows/ui/ChildWindowQt.h"

namespace qbx {

SmeterWiring::SmeterWiring(ProgramParts& p, RigWiring& rig) : p_(p), rig_(rig) {
  p_.events.smeterSettingsPage.Subscribe(
      [this](IRigSettingsWindows* windows, QWidget* parent) { RunSettingsDialog(windows, parent); }, this);
  SmeterLinks links;
  links.rigctl = &p_.settings.station.rigctl;
  links.activeRig = [this] { return rig_.Active().Get(); };
  links.rigControlOn = [this] { return p_.settings.station.rigctl.ONOFF == 1; };
  links.needleColour = [this] { return p_.settings.colours.mainColor.SmeterV; };
  // Without a view the scale is 1.0, so a font can still be made.
  links.font = [this] { return WindowFont(p_.ini, "SmeterA", p_.view ? p_.view->Layout().DisplayScaleY() : 1.0); };
  meters_ = std::make_unique<SmeterMeters>(p_.folder, std::move(links));
  // This creator and the next capture this, so the destructor has to replace them.
  p_.childFactory->SetCreator(ChildWindowId::kSmeterA, [this](const ChildWindowRequest& request) -> QWidget* {
    return meters_->CreateAnalog(p_.windows, request);
  });
  p_.childFactory->SetCreator(ChildWindowId::kSmeterV, [this](const ChildWindowRequest& request) -> QWidget* {
    return meters_->CreateBar(p_.windows, request);
  });
  // The rigs' S values and power, and the pictures of a newly selected rig.
  rig_.ReplyTarget().SetSmeters(meters_.get());
  rig_.Station().SetSmeterPictures(meters_.get());
}

SmeterWiring::~SmeterWiring() {
  // The destructor's body runs before meters_ is destroyed, so the meters still exist while the
  // others let go of them.
  p_.events.smeterSettingsPage.Leave(this);
  rig_.ReplyTarget().SetSmeters(nullptr);
  rig_.Station().SetSmeterPictures(nullptr);
  // A meter opened after this gets the plain window.
  if (p_.childFactory) {
    for (ChildWindowId id : {ChildWindowId::kSmeterA, ChildWindowId::kSmeterV})
      p_.childFactory->SetCreator(id, [](const ChildWindowRequest&) -> QWidget* { return nullptr; });
  }
}

bool SmeterWiring::RunSettingsDialog(IRigSettingsWindows* windows, QWidget* parent) {
  SmeterSetServices s;
  s.ini = &p_.ini;
  s.rigctl = &p_.settings.station.rigctl;
  s.windows = windows;
  s.meters = meters_.get();
  // Asked once per dialog, while the meters' own link asks again at each call.
  s.activeRig = rig_.Active().Get();
  s.folder = p_.folder;
  s.files = &p_.dialog;
  s.box = &p_.box;
  return RunSmeterSetDialog(s, parent);
}

}  // namespace qbx
