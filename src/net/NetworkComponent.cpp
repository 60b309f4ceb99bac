/*
 * Owns the sub-operator server and client and passes the program's calls on to them. Attach
 * creates both; before it, the calls that need them do nothing or return false or 0. InitSubOp
 * loads ports and addresses into members that listening and connecting use later, so it has to
 * come before those two. The server's access rules are rebuilt from the kept texts whenever one of
 * them changes.
 */
#include "net/NetworkComponent.h"

#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

NetworkComponent::NetworkComponent(ITcpListenerFactory& listeners, ITcpClientFactory& clients, const IClock& clock,
                                   const IniStore& ini)
    : listeners_(listeners), clients_(clients), clock_(clock), ini_(ini) {}

NetworkComponent::~NetworkComponent() = default;

// Takes over a scheduler and access texts set earlier, so those setters may be called before or
// after it. The client view is kept as a plain pointer and must outlive its use here.
void NetworkComponent::Attach(ISubOpServerView& server, ISubOpClientView& client,
                              std::function<std::string(SubOpEntryBox)> boxText) {
  server_ = std::make_unique<SubOpServer>(listeners_, server, clock_);
  if (later_) server_->SetLater(later_);
  ApplyAccess();
  client_ = std::make_unique<SubOpClient>(clients_, client);
  clientView_ = &client;
  boxText_ = std::move(boxText);
}

// The entry box is read at the moment of sending, so the server gets its current text.
void NetworkComponent::SendSubOpCall() {
  if (server_ && boxText_) server_->SendSubOpCall(boxText_(SubOpEntryBox::kCall));
}

void NetworkComponent::SendSubOpMy() {
  if (server_ && boxText_) server_->SendSubOpMy(boxText_(SubOpEntryBox::kRcvd));
}

void NetworkComponent::SendSubOpUr() {
  if (server_ && boxText_) server_->SendSubOpUr(boxText_(SubOpEntryBox::kSent));
}

void NetworkComponent::SendSubOpQso(const CQsoData& qso) {
  if (server_) server_->SendSubOpQso(qso);
}

// Depends on contactOutput_ alone and so works without Attach.
void NetworkComponent::SendContactInfo(const CQsoData& qso) {
  if (contactOutput_) contactOutput_(qso);
}

int NetworkComponent::IsSubOpClientOpen() { return clientView_ != nullptr && clientView_->SubWindowOpen() ? 1 : 0; }

// Settings are read before either side's Init, and the new access rules reach the server first.
void NetworkComponent::InitSubOp() {
  clientPort_ = ReadIntSetting(ini_, "SubOP", "ClientPort");
  SetClientAddress(ReadTextSetting(ini_, "SubOP", "ClientIP"));
  serverPort_ = ReadIntSetting(ini_, "SubOP", "ServerPort");
  serverAddress_ = ReadTextSetting(ini_, "SubOP", "ServerAddress");
  serverAllow_ = ReadTextSetting(ini_, "SubOP", "ServerAllow");
  ApplyAccess();
  if (server_) server_->Init();
  if (client_) client_->Init();
}

void NetworkComponent::CloseSubOpLinks() {
  if (server_) server_->CloseAll();
  if (client_) client_->CloseSubOpClient();
}

bool NetworkComponent::ListenSubOpServer() { return server_ && server_->ListenSubOpServer(serverPort_); }

void NetworkComponent::ConnectSubOpClient() {
  if (client_) client_->ConnectSubOpClient(clientAddress_, clientPort_);
}

void NetworkComponent::Tick() {
  if (server_) server_->Tick();
  if (client_) client_->Tick(clock_.NowMs());
}

void NetworkComponent::SetLater(std::function<void(std::function<void()>)> later) {
  later_ = std::move(later);
  if (server_) server_->SetLater(later_);
}

void NetworkComponent::SetServerAddress(const std::string& address) {
  serverAddress_ = address;
  ApplyAccess();
}

void NetworkComponent::SetServerAllow(const std::string& allow) {
  serverAllow_ = allow;
  ApplyAccess();
}

// Without a server the texts simply stay stored until Attach calls this again. Spaces and tabs are
// dropped anywhere in the listen address, not just at its ends.
void NetworkComponent::ApplyAccess() {
  if (!server_) return;
  SubOpServerAccess access;
  for (char c : serverAddress_)
    if (c != ' ' && c != '\t') access.listenAddress += c;
  access.allowed = ParseSubOpAllowList(serverAllow_);
  server_->SetAccess(std::move(access));
}

// InitSubOp also comes through here, so the limit of 35 holds for loaded and entered addresses
// alike.
void NetworkComponent::SetClientAddress(const std::string& address) { clientAddress_ = CutCp932(address, 35); }

}  // namespace qbx
