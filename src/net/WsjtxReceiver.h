// The WSJT-X receiver: while the automatic WSJT-X input is on and set to the network, a
// datagram socket bound to [ADIFin] WSJTX_datain_ip : WSJTX_datain_port hands every datagram
// to the WSJT-X input, which logs its ADIF record like a typed QSO (through the log-change
// gate). The bind's outcome and a socket error show in the entry form's notice box; an error
// closes the socket until the input is switched on again. A datagram that is empty, too
// long or no record is dropped and the socket stays open.
//
// Threads: GUI thread only (the socket's events arrive through the event loop).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/UdpSocket.h"

namespace qbx {

class IniStore;
class WsjtxInput;

inline constexpr const char* kWsjtxConnectedText = "WSJT-X log connected";

class WsjtxReceiver : private IUdpSocketEvents {
 public:
  // status: the entry form's multiplier status box: the text (CP932), 1 = error colour.
  WsjtxReceiver(const IniStore& ini, IUdpSocketFactory& sockets, WsjtxInput& input,
                std::function<void(const std::string& text, int error)> status);
  ~WsjtxReceiver() override;
  WsjtxReceiver(const WsjtxReceiver&) = delete;
  WsjtxReceiver& operator=(const WsjtxReceiver&) = delete;

  // A new socket bound to the stored address (at most 127 bytes) and port; any earlier one
  // closed first.
  void OpenWsjtxSocket();
  void CloseWsjtxSocket();
  // "Error:" and the socket's text (UTF-8) cut to 64 bytes, in the notice box.
  void ReportWsjtxError(const std::string& reason);
  bool IsOpen() const { return socket_ != nullptr; }

 private:
  void OnUdpBound() override;
  void OnUdpDatagram(std::string_view bytes) override;
  void OnUdpError(const std::string& reason) override;

  const IniStore& ini_;
  IUdpSocketFactory& sockets_;
  WsjtxInput& input_;
  std::function<void(const std::string&, int)> status_;
  std::unique_ptr<IUdpSocket> socket_;
};

}  // namespace qbx
