/*
 * Connects the band-map state to the rest of the program. The constructor gives that state links
 * to the ini file, the message queue, the frequency list's table and the settings, registers it
 * with the rig's reply target, and then installs the window creator and the menu texts. An open
 * command goes through OnCommand to the child windows, which come back to the creator for the
 * actual window. The windows share ownership of the state and can outlive this object, so the
 * destructor takes the registrations back and empties the links.
 */
#include "view/ui/wiring/BandMapWiring.h"

#include <QMenu>

#include "cluster/BandMapWindows.h"
#include "cluster/FreqListComponent.h"
#include "cluster/ui/DlgBandMap.h"
#include "platform/ui/QtConvert.h"
#include "view/EntryView.h"
#include "view/ViewRigReplyTarget.h"
#include "view/ui/MainFrame.h"
#include "view/ui/wiring/ProgramParts.h"
#include "view/ui/wiring/RigWiring.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"

namespace qbx {

// The index in kCmdBandMapSub is one less than the band map's number, so 33175 gives 1 and 33273
// gives 15.
int BandMapOfCommand(int command) {
  if (command == kCmdBandMapMain) return 0;
  for (int n = 1; n < kBandMapCount; ++n)
    if (kCmdBandMapSub[n - 1] == command) return n;
  return -1;
}


BandMapWiring::BandMapWiring(ProgramParts& parts) : p_(parts) {
  BandMapWindowsLinks links;
  links.ini = &p_.ini;
  links.queue = &p_.queue;
  links.table = &p_.rig->List().Table();
  // Filled afresh on each call, so changed settings show at the next request. Without a view,
  // entryBand and entryMode keep the defaults of BandMapViewSettings.
  links.settings = [this] {
    BandMapViewSettings s;
    if (p_.view) {
      s.entryBand = p_.view->State().band;
      s.entryMode = p_.view->State().mode;
    }
    const ViewSettings& v = p_.settings;
    s.decimalKhz = v.station.rigctl.BandMapVFOdecimalkHz;
    s.boldCallMode = v.cluster.bandMap.BoldCallMode == 1;
    s.highlighted.assign(v.cluster.bandMap.BoldCall.begin(), v.cluster.bandMap.BoldCall.end());
    s.ownCall = v.entry.myLoc.CALL;
    s.freshnessOn = v.cluster.bandMap.Freshness == 1;
    s.listOpen = p_.windows && p_.windows->HasWindow(ChildWindowId::kFreqList);
    s.keepRemarks = v.cluster.telnetSetting.REMSET == 1 || v.cluster.telnetSetting.Reporter == 1;
    return s;
  };
  links.show18 = [this] { return p_.view && p_.view->Settings().band18MHz == 1; };
  maps_ = std::make_shared<BandMapWindows>(std::move(links));
  maps_->Attach();
  p_.rig->ReplyTarget().SetBandMaps(maps_.get());
  WireWindows();
  WireMenu();
}

BandMapWiring::~BandMapWiring() {
  p_.queue.SetHandler(kBandMapQueueWindow, nullptr);
  p_.rig->ReplyTarget().SetBandMaps(nullptr);
  // These callbacks captured this object, so they must be gone before it is.
  if (p_.view) p_.view->SetBandMap0Links({});
  if (p_.childFactory) p_.childFactory->SetCreator(ChildWindowId::kBandMap, nullptr);
  // Windows deleted later only let go of their state.
  maps_->SetLinks({});
}

void BandMapWiring::WireWindows() {
  std::shared_ptr<BandMapWindows> maps = maps_;
  p_.childFactory->SetCreator(ChildWindowId::kBandMap, [this, maps](const ChildWindowRequest& request) -> QWidget* {
    BandMapWindowLinks l;
    l.ini = &p_.ini;
    l.windows = p_.windows;
    l.screenScaleX = [this] { return p_.view ? p_.view->DisplayScaleX() : 1.0; };
    l.screenScaleY = [this] { return p_.view ? p_.view->DisplayScaleY() : 1.0; };
    l.systemColours = [this] { return p_.settings.colours.qsoWinColor.System != 0; };
    l.dialogColour = [this] { return p_.settings.colours.qsoWinColor.Dialog; };
    auto* window = new CDlgBandMap(maps, request.number, std::move(l));
    // main_ is a QPointer and turns null by itself when the window is deleted, so the links below
    // need no notice of the closing.
    if (request.number == 0) main_ = window;
    return window;
  });
  CEntryView::BandMap0Links l;
  l.exists = [this] { return !main_.isNull(); };
  l.visible = [this] { return main_ && main_->isVisible(); };
  l.focus = [this] {
    if (!main_) return;
    main_->activateWindow();
    main_->setFocus();
  };
  p_.view->SetBandMap0Links(std::move(l));
}

void BandMapWiring::WireMenu() {
  if (!p_.frame) return;
  QAction* first = p_.frame->MenuAction(kCmdBandMapSub[0]);
  // The submenu is reached as the QObject parent of its first action. If the parent is not a QMenu
  // the cast gives null, and the texts are set only once, below.
  auto* menu = first ? qobject_cast<QMenu*>(first->parent()) : nullptr;
  const auto texts = [this] {
    const bool show18 = p_.view && p_.view->Settings().band18MHz == 1;
    for (int n = 1; n < kBandMapCount; ++n) {
      if (QAction* a = p_.frame->MenuAction(kCmdBandMapSub[n - 1])) a->setText(FromCp932(BandMapMenuText(p_.ini, n, show18)));
    }
  };
  texts();
  // The texts depend on the ini file and the 18 MHz setting, so they are formed again each time
  // the menu is about to show.
  if (menu) QObject::connect(menu, &QMenu::aboutToShow, menu, texts);
}

bool BandMapWiring::OnCommand(int command) {
  if (const int n = BandMapOfCommand(command); n >= 0) {
    // The command counts as handled even when there are no child windows yet.
    if (p_.windows) p_.windows->OpenBandMapWindow(n);
    return true;
  }
  if (command == kCmdBandMapReset) {
    if (p_.windows) p_.windows->ResetPosition(command);
    return true;
  }
  return false;
}

void BandMapWiring::ReloadColours() {
  for (int n = 0; n < kBandMapCount; ++n) {
    if (BandMapWindow* w = maps_->Window(n)) {
      // LoadColors works on the whole window state, so the window text colour is saved before it
      // and put back before the refresh.
      const ColorRef text = w->colours.windowText;
      maps_->LoadColors(*w);
      w->colours.windowText = text;
      maps_->RefreshBandMaps(n);
    }
  }
}

}  // namespace qbx
