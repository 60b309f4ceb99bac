/*
 * Builds the network component first and joins it to the entry view later, in AttachView, which
 * dereferences the view and so needs it to exist. The listener and client factories come from the
 * given place or, where that has none, from Qt factories owned here.
 */
#include "view/ui/wiring/NetWiring.h"

#include <QHostInfo>

#include "net/NetworkComponent.h"
#include "platform/ui/QtTcpClient.h"
#include "platform/ui/QtTcpListener.h"
#include "view/SubOpViewLinks.h"
#include "view/ui/ProgramWiring.h"
#include "view/ui/wiring/ProgramParts.h"
#include "windows/ChildWindows.h"

namespace qbx {

NetWiring::NetWiring(ProgramParts& p, const ProgramPlace& place) : p_(p) {
  ITcpListenerFactory* listeners = place.listeners;
  if (!listeners) {
    ownListeners_ = std::make_unique<QtTcpListenerFactory>();
    listeners = ownListeners_.get();
  }
  ITcpClientFactory* clients = place.sockets;
  if (!clients) {
    ownClients_ = std::make_unique<QtTcpClientFactory>();
    clients = ownClients_.get();
  }
  network_ = std::make_unique<NetworkComponent>(*listeners, *clients, p_.clock, p_.ini);
}

NetWiring::~NetWiring() {
  // Members are destroyed in reverse order, links_ before network_. Closing the links here happens
  // while the view's side, which the component was attached to, still exists.
  if (network_) network_->CloseSubOpLinks();
}

INetwork& NetWiring::Network() { return *network_; }

void NetWiring::AttachView(OutsideLogChanges& changes) {
  SubOpViewLinks::Hooks hooks;
  hooks.mainWindowOpen = [this] { return p_.windows != nullptr && p_.windows->HasWindow(ChildWindowId::kSubOpServer); };
  hooks.subWindowOpen = [this] { return p_.windows != nullptr && p_.windows->HasWindow(ChildWindowId::kSubOpClient); };
  hooks.computerName = [] { return QHostInfo::localHostName().toStdString(); };
  links_ = std::make_unique<SubOpViewLinks>(*p_.view, changes, std::move(hooks));
  // The same object serves as both of the first two arguments and answers the box-text callback;
  // links_ keeps the ownership.
  SubOpViewLinks* links = links_.get();
  network_->Attach(*links, *links, [links](SubOpEntryBox box) { return links->BoxText(box); });
}

}  // namespace qbx
