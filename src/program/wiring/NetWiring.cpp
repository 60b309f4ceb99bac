/*
 * Builds the network component and ties it to the event loop, the entry view and the two
 * sub-operator windows. The constructor is enough for a network that ticks, but the sub-operator
 * part works only after AttachView, which makes roles_ and links_. links_ stands between the
 * network and the view, and its change notices refresh whichever of the two windows exist. The
 * windows get their data and actions through link structures filled at each creation. On the way
 * down, the timer and the queued work end before the connections are closed.
 */
#include "program/wiring/NetWiring.h"

#include <QSysInfo>

#include "app/ModeCode.h"
#include "net/NetworkComponent.h"
#include "net/UdpContactOutput.h"
#include "net/SubOpRoles.h"
#include "net/ui/DlgSubOPclient.h"
#include "net/ui/DlgSubOPserver.h"
#include "platform/Cp932.h"
#include "platform/ui/ModuleNet.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/SubOpViewLinks.h"
#include "program/wiring/ProgramPlace.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/UdpWiring.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"
#include "windows/ui/CommonDialogsQt.h"

namespace qbx {

NetWiring::NetWiring(ProgramParts& p, const ProgramPlace& place, UdpWiring& udp) : p_(p) {
  p_.commands.AddAll(Commands(), "net", [this](int c) { return OnCommand(c); });
  ITcpListenerFactory& listeners = PlaceOr<ModuleTcpListenerFactory>(place.listeners, ownListeners_);
  ITcpClientFactory& clients = PlaceOr<ModuleTcpClientFactory>(place.sockets, ownClients_);
  network_ = std::make_unique<NetworkComponent>(listeners, clients, p_.clock, p_.ini);
  // The output is looked up through the reference at each contact, so the UDP wiring has to
  // outlive the network's use of this callback.
  network_->SetContactOutput([&udp](const CQsoData& qso) { udp.Output().SendContactInfo(qso); });
  // This object is the lifetime of all event-loop work here: it is the parent of the tick timer
  // and the context of the deferred batches. Destroying it ends both.
  turns_ = std::make_unique<QObject>();
  // Frames received beyond one batch wait for the next turn of the event loop, behind the
  // operator's keys.
  network_->SetLater([guard = turns_.get()](std::function<void()> next) {
    // A zero timeout runs the batch when control is back in the event loop, and Qt drops it if the
    // guard has been destroyed by then.
    QTimer::singleShot(0, guard, std::move(next));
  });
  tick_ = new QTimer(turns_.get());
  // 1000 milliseconds, so the network ticks about once a second, the first time one second after
  // the start.
  tick_->setInterval(1000);
  QObject::connect(tick_, &QTimer::timeout, turns_.get(), [this] { network_->Tick(); });
  tick_->start();
}

NetWiring::~NetWiring() {
  // This comes first so that no tick and no waiting batch can run on the network while the rest is
  // taken down.
  turns_.reset();
  // The view, the windows and their factory are gone before this.
  if (p_.view) p_.view->Links().subOpMemo = nullptr;
  if (network_) network_->CloseSubOpLinks();
}

INetwork& NetWiring::Network() { return *network_; }

CDlgSubOPserver* NetWiring::ServerWindow() const { return serverWindow_.data(); }

CDlgSubOPclient* NetWiring::ClientWindow() const { return clientWindow_.data(); }

// Call this once the view exists: links_ is built on *p_.view without a check. Until it has run,
// OnCommand returns false and the sub-operator commands are disabled.
void NetWiring::AttachView(OutsideLogChanges& changes) {
  // The switch is read once, as the view is made.
  const bool offered = ReadIntSetting(p_.ini, "CurrentData", "mqzr@pw81tx@") != 0;
  SubOpRoles::Links roleLinks;
  roleLinks.initSubOp = [this] { network_->InitSubOp(); };
  roleLinks.openWindow = [this](SubOpRole role) {
    if (p_.windows) p_.windows->Open(role == SubOpRole::kServer ? ChildWindowId::kSubOpServer : ChildWindowId::kSubOpClient);
  };
  roleLinks.focusCallBox = [this] {
    if (p_.view) p_.view->FocusCallBox();
  };
  // roles_ is made before links_ because the hooks below dereference it unchecked when they ask
  // which roles are running.
  roles_ = std::make_unique<SubOpRoles>(p_.box, offered, std::move(roleLinks));

  SubOpViewLinks::Hooks hooks;
  hooks.mainWindowOpen = [this] { return roles_->Running(SubOpRole::kServer); };
  hooks.subWindowOpen = [this] { return roles_->Running(SubOpRole::kClient); };
  hooks.computerName = [] { return QSysInfo::machineHostName().toStdString(); };
  hooks.changed = [this] { WindowsChanged(); };
  links_ = std::make_unique<SubOpViewLinks>(*p_.view, changes, std::move(hooks));
  SubOpViewLinks* links = links_.get();
  // The one links_ object serves as both of the network's first two partners. The network is given
  // it by reference and the lambda holds a raw pointer, so links_ must not be replaced while the
  // network is attached.
  network_->Attach(*links, *links, [links](SubOpEntryBox box) { return links->BoxText(box); });
  p_.view->Links().subOpMemo = [this] { CopyQsoToSubOpMemo(); };
  WireWindows();
}

// Either window may be missing, so each is tested on its own and the other is still refreshed.
void NetWiring::WindowsChanged() {
  if (serverWindow_) serverWindow_->Refresh();
  if (clientWindow_) clientWindow_->Refresh();
}

// Without a child window factory no creators are registered. The creators run later, each time a
// window is made, and dereference links_ then, so AttachView calls this after links_ is set.
void NetWiring::WireWindows() {
  if (!p_.childFactory) return;
  p_.childFactory->SetCreator(ChildWindowId::kSubOpServer, [this](const ChildWindowRequest& request) -> QWidget* {
    SubOpServerWindowLinks l;
    l.ini = &p_.ini;
    l.windows = p_.windows;
    l.roles = roles_.get();
    l.network = network_.get();
    l.fontChooser = &p_.fontChooser;
    l.chat = &links_->Chat();
    l.clearChat = [this] { links_->ClearChat(); };
    // A scale of 1.0, no scaling, stands in when there is no view.
    l.screenScaleY = [this] { return p_.view ? p_.view->Layout().DisplayScaleY() : 1.0; };
    // The call goes into the Call box and the cursor moves on to the number box, ready for the
    // next entry.
    l.takeCall = [this](const std::string& call) {
      if (!p_.view) return;
      p_.view->SetBoxText(kCtlCallBox, call);
      p_.view->FocusNumberBox();
    };
    l.focusCallBox = [this] {
      if (p_.view) p_.view->FocusCallBox();
    };
    // The bar's links are part of l, so they must be filled before l is moved into the window.
    // Those copied from l, screenScaleY and focusCallBox, have to be set in l first; a copy taken
    // earlier would be empty.
    SubOpCallBarLinks& b = l.bar;
    b.ini = &p_.ini;
    b.screenScaleX = [this] { return p_.view ? p_.view->Layout().DisplayScaleX() : 1.0; };
    b.screenScaleY = l.screenScaleY;
    b.barCall = [this] { return links_->BarCall(); };
    b.barMyRst = [this] { return links_->BarMyRst(); };
    b.setBarCall = [this](const std::string& t) { links_->SetBarCall(t); };
    b.setBarMyRst = [this](const std::string& t) { links_->SetBarMyRst(t); };
    b.phoneMode = [this] { return p_.view && IsPhoneMode(p_.view->State().mode); };
    b.setCallBox = [this](const std::string& t) {
      if (p_.view) p_.view->SetBoxText(kCtlCallBox, t);
    };
    b.setRcvdBox = [this](const std::string& t) {
      if (p_.view) p_.view->SetBoxText(kCtlNumberBox, t);
    };
    b.focusCallBox = l.focusCallBox;
    b.focusNumberBox = [this] {
      if (p_.view) p_.view->FocusNumberBox();
    };
    b.stopAllSending = [this] {
      if (p_.view) p_.view->Sending().StopAllSending();
    };
    b.refocus = [this] {
      if (p_.view) p_.view->RefocusCurrentBox();
    };
    auto* window = new CDlgSubOPserver(std::move(l), request);
    // The pointer is kept for refreshing and for ServerWindow(); this class does not delete the
    // window it hands to the factory.
    serverWindow_ = window;
    return window;
  });
  p_.childFactory->SetCreator(ChildWindowId::kSubOpClient, [this](const ChildWindowRequest& request) -> QWidget* {
    SubOpClientWindowLinks l;
    l.ini = &p_.ini;
    l.windows = p_.windows;
    l.roles = roles_.get();
    l.network = network_.get();
    l.fontChooser = &p_.fontChooser;
    l.dialogs = p_.commonDialogs;
    l.box = &p_.box;
    l.clock = &p_.clock;
    l.folder = p_.folder;
    l.receive = &links_->Receive();
    l.clearReceive = [this] { links_->ClearReceive(); };
    l.connected = [this] { return links_->ClientConnected(); };
    l.phoneMode = [this] { return p_.view && IsPhoneMode(p_.view->State().mode); };
    l.screenScaleY = [this] { return p_.view ? p_.view->Layout().DisplayScaleY() : 1.0; };
    // The colours are read from the live settings at each call, so a later change is seen without
    // making the window again. Any non-zero System value counts as on.
    l.systemColours = [this] { return p_.settings.colours.qsoWinColor.System != 0; };
    l.dialogColour = [this] { return p_.settings.colours.qsoWinColor.Dialog; };
    l.partialOpen = [this] { return p_.dupe.IsPartialWindowOpen() != 0; };
    l.fillPartial = [this](const std::string& call) { p_.dupe.FillPartialCheckList(call, 2); };
    // Only the call is passed on from the picked row; with no row selected the result is empty,
    // not an empty string.
    l.selectedPartialCall = [this]() -> std::optional<std::string> {
      if (std::optional<PartialPick> pick = p_.dupe.SelectedPartialRow()) return pick->call;
      return std::nullopt;
    };
    l.prevPartial = [this] { p_.dupe.SelectPrevPartialRow(); };
    l.nextPartial = [this] { p_.dupe.SelectNextPartialRow(); };
    auto* window = new CDlgSubOPclient(std::move(l), request);
    clientWindow_ = window;
    return window;
  });
}

void NetWiring::CopyQsoToSubOpMemo() {
  // Copying needs the view, the client role running and its window; if one is missing, the request
  // is ignored without a message.
  if (!p_.view || !roles_->Running(SubOpRole::kClient) || !clientWindow_) return;
  const std::optional<std::string> line = p_.view->List().SelectedQsoPlainLine();
  // With no QSO selected the operator is told, the memo stays unchanged and the cursor goes back
  // to the Call box.
  if (!line) {
    p_.box.Show(J("QSOデータが選択されていません"), "QUELBRIX", MB_OK | MB_ICONEXCLAMATION);
    p_.view->FocusCallBox();
    return;
  }
  clientWindow_->AppendMemo(*line);
  p_.view->FocusCallBox();
  // This has to follow the focus on the Call box, so that the cursor ends up in the memo, behind
  // the line just added.
  clientWindow_->FocusMemoEnd();
}

std::span<const int> NetWiring::Commands() { return kSubOpCommands; }

// The commands are registered in the constructor, before roles_ exists, so the null test is
// needed.
bool NetWiring::OnCommand(int command) { return roles_ && roles_->OnCommand(command); }

// An empty result means the command is not one of these two and says nothing about its state;
// false means it is one of them but disabled.
std::optional<bool> NetWiring::IsCommandEnabled(int command) const {
  if (command != kCmdSubOpServer && command != kCmdSubOpClient) return std::nullopt;
  return roles_ && roles_->CommandsEnabled();
}

}  // namespace qbx
