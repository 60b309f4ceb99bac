/*
 * Links a datagram socket to the WSJT-X input. OpenWsjtxSocket makes and binds the socket; its
 * events then come back here, where datagrams pass on unchanged and a bind or an error becomes a
 * status text.
 */
#include "net/WsjtxReceiver.h"

#include "logio/WsjtxImport.h"
#include "platform/Cp932.h"

namespace qbx {

namespace {

constexpr std::size_t kListenAddressMax = 127;
constexpr std::size_t kErrorTextMax = 64;

}  // namespace

WsjtxReceiver::WsjtxReceiver(const IniStore& ini, IUdpSocketFactory& sockets, WsjtxInput& input,
                             std::function<void(const std::string&, int)> status)
    : ini_(ini), sockets_(sockets), input_(input), status_(std::move(status)) {}

WsjtxReceiver::~WsjtxReceiver() = default;

void WsjtxReceiver::OpenWsjtxSocket() {
  // Closing first destroys the old socket before the new one is bound, which matters when both use
  // the same port.
  CloseWsjtxSocket();
  const WsjtxSettings s = WsjtxSettings::Load(ini_);
  socket_ = sockets_.CreateUdpSocket(*this);
  socket_->Bind(CutCp932(s.address, kListenAddressMax), s.port);
}

void WsjtxReceiver::CloseWsjtxSocket() { socket_.reset(); }

void WsjtxReceiver::ReportWsjtxError(const std::string& reason) {
  // The socket's text is UTF-8; the box shows CP932.
  if (status_) status_("Error:" + CutCp932(Utf8ToCp932(reason), kErrorTextMax), 1);
}

void WsjtxReceiver::OnUdpBound() {
  if (status_) status_(kWsjtxConnectedText, 0);
}

void WsjtxReceiver::OnUdpDatagram(std::string_view bytes) { input_.OnWsjtxDatagram(bytes); }

void WsjtxReceiver::OnUdpError(const std::string& reason) {
  // Reported before closing, while the socket that raised the error still exists.
  ReportWsjtxError(reason);
  CloseWsjtxSocket();
}

}  // namespace qbx
