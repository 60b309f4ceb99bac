// The UDP contact output: while [UDPout] Enable is 1, every QSO the operator logs goes out as
// one contact-info datagram to [UDPout] Adr : Port (fire and forget: nothing is received,
// acknowledged or retried). The settings command ("UDP出力設定") switches it and sets
// the destination. QSOs from WSJT-X and the Sub OP link are never sent on.
//
// The destination is a dotted IPv4 address; a host name or a port outside 1-65535 gives no
// destination, and nothing is sent (the settings dialog refuses such a port).
//
// Threads: GUI thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/MenuCommandIds.h"
#include "app/QsoData.h"
#include "net/ContactInfoDatagram.h"
#include "platform/UdpSocket.h"

namespace qbx {

class IniStore;
class IMessageBox;

// The commands UdpContactOutput::OnCommand carries out.
inline constexpr int kUdpOutputCommands[] = {kCmdUdpOutputSettings};

// [UDPout]
struct UdpOutputSettings {
  int enable = 0;                      // Enable: 1 = one datagram per logged QSO
  int port = 12060;                    // Port
  std::string address = "127.0.0.1";  // Adr, at most 64 characters

  static UdpOutputSettings Load(const IniStore& ini);
  void Save(IniStore& ini) const;
};

// What the settings dialog shows and gives back.
struct UdpOutputDialogValues {
  bool enabled = false;   // 925
  std::string address;    // 2035, at most 64 characters
  std::string port;       // 1901, digits
  std::string ownCall;    // 2036, shown only
};

class IUdpOutputDialog {
 public:
  virtual ~IUdpOutputDialog() = default;
  // True on OK, with the values edited in place.
  virtual bool Run(UdpOutputDialogValues& values) = 0;
};

// The port typed in the dialog: a number 1-65535 of digits only, else nullopt.
std::optional<int> ParseUdpPort(const std::string& text);

class UdpContactOutput : private IUdpSocketEvents {
 public:
  // context: the own call, the rig and the contest as the program holds them when sending.
  UdpContactOutput(IniStore& ini, IMessageBox& box, IUdpSocketFactory& sockets,
                   std::function<ContactInfoContext()> context);
  ~UdpContactOutput() override;
  UdpContactOutput(const UdpContactOutput&) = delete;
  UdpContactOutput& operator=(const UdpContactOutput&) = delete;

  void SetDialog(IUdpOutputDialog* dialog) { dialog_ = dialog; }

  // Reads [UDPout] Enable; when it is 1, a new socket and the destination from Port and Adr
  // (an earlier socket closed first). Nothing else is touched when it is not 1.
  void InitUdpOutput();
  // The socket closed (shut-down, or the output switched off).
  void CloseUdpOutput();
  // One datagram for a QSO just logged while the output is on. A send that fails is not
  // retried; a socket that fails with a reason (the network module refused, say) says it once,
  // in a message box.
  void SendContactInfo(const CQsoData& qso);
  // "UDP出力設定": the dialog, then on OK the settings written and applied; a port outside
  // 1-65535 is refused with a message and the old settings kept.
  void OnUdpOutputSettings();
  // Handles the UDP output settings command; false for any other.
  bool OnCommand(int command);

  bool Enabled() const { return enabled_ == 1; }
  bool HasSocket() const { return socket_ != nullptr; }

 private:
  void OnUdpBound() override {}
  void OnUdpDatagram(std::string_view) override {}
  void OnUdpError(const std::string& reason) override;

  IniStore& ini_;
  IMessageBox& box_;
  IUdpSocketFactory& sockets_;
  std::function<ContactInfoContext()> context_;
  IUdpOutputDialog* dialog_ = nullptr;
  int enabled_ = 0;
  std::unique_ptr<IUdpSocket> socket_;
  std::optional<unsigned> address_;
  int port_ = 0;
  bool failureSaid_ = false;  // for this socket
};

}  // namespace qbx
