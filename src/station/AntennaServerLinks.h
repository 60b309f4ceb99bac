// The antenna-switch server links: up to ten TCP client connections, one per telnet session
// index 0-9, to an outside program that sets the control lines of its own serial port on text
// commands ("SETRTS\n" .. "CLRBREAK\n", the three-line groups, typed text). A skimmer session
// whose port choice is the network drives its scan antenna through its link.
//
// Each link sends whole commands in the order given, from a queue: a command given while an
// earlier one is still going out waits behind it, and a command of any length goes out whole.
// Whatever the server sends back is shown as plain text (a piece with nothing printable, such
// as a line end on its own, leaves the box as it is) in the entry form's right-hand status
// box; errors are shown there too ("Error:" and the socket's text, cut to 64 bytes), never in
// a message box. Nothing reconnects by itself. GUI thread only; nothing here waits.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/TcpClient.h"
#include "platform/WindowServices.h"

namespace qbx {

constexpr int kAntennaServerLinks = 10;
// An error text in the status box: "Error:" and the socket's text, at most this many bytes.
constexpr std::size_t kAntennaServerErrorBytes = 64;
// A reply as the status box shows it: at most this many bytes.
constexpr std::size_t kAntennaServerReplyBytes = 255;
// The retry of a partly taken command (the link's timer id is its index).
constexpr int kAntennaServerRetryMs = 50;

namespace antsw_cmd {
inline constexpr std::string_view kSetRts = "SETRTS\n";
inline constexpr std::string_view kClrRts = "CLRRTS\n";
inline constexpr std::string_view kSetDtr = "SETDTR\n";
inline constexpr std::string_view kClrDtr = "CLRDTR\n";
inline constexpr std::string_view kSetBreak = "SETBREAK\n";
inline constexpr std::string_view kClrBreak = "CLRBREAK\n";
inline constexpr std::string_view kSetAll = "SETRTS\nSETDTR\nSETBREAK\n";
inline constexpr std::string_view kClrAll = "CLRRTS\nCLRDTR\nCLRBREAK\n";
}  // namespace antsw_cmd

// A received reply as the status box shows it: every byte below 0x20 and 0x7F becomes a
// blank, blanks at either end go (a reply ends in its line end), and the text is cut to
// kAntennaServerReplyBytes without splitting a double-byte character.
std::string AntennaServerReplyText(std::string_view bytes);
// "Error:" and the reason, cut to kAntennaServerErrorBytes.
std::string AntennaServerErrorText(std::string_view reason);

// The skimmer's scan antenna: the first antenna pattern goes out once a link has connected.
class ISkimmerScanAntenna {
 public:
  virtual ~ISkimmerScanAntenna() = default;
  virtual void InitSkimmerScanAntenna(int session) = 0;
};

class NullSkimmerScanAntenna : public ISkimmerScanAntenna {
 public:
  void InitSkimmerScanAntenna(int) override {}
};

class AntennaServerLinks {
 public:
  struct Links {
    std::function<void(const std::string&)> showStatus;  // the entry form's notice box (CP932)
  };
  // The links as the program has set them.
  const Links& CurrentLinks() const { return links_; }
  // retryTimers: timer a retries link a's partly taken command (the handler is set here).
  AntennaServerLinks(ITcpClientFactory& sockets, ITimerService& retryTimers, ISkimmerScanAntenna& skimmer,
                     Links links);
  ~AntennaServerLinks();
  AntennaServerLinks(const AntennaServerLinks&) = delete;
  AntennaServerLinks& operator=(const AntennaServerLinks&) = delete;

  // The server of link a (from [TelnetSetting] SKimmerScanNetIP%d / SKimmerScanNetport%d).
  void SetServer(int a, std::string host, int port);

  // Closes link a if open and starts connecting it to its server; the outcome comes later.
  void ConnectAntSwSocket(int a);
  // One command text for link a; "ANT SW Server error" in the status box when it is not
  // connected (nothing is sent or kept).
  void SendAntSwCommand(int a, std::string_view text);
  // Hands link a's queued bytes to its socket, as far as it takes them.
  void ContinueAntSwSend(int a);
  // Closes link a: not connected, its queue dropped. An index outside 0-9 does nothing.
  void CloseAntSwSocket(int a);
  void CloseAll();

  bool Connected(int a) const;
  // Bytes of link a not yet taken by its socket.
  std::size_t Pending(int a) const;

 private:
  struct Link;
  class Events;
  Link* At(int a);
  const Link* At(int a) const;
  void Show(const std::string& text);
  void Fail(int a, std::string_view reason);
  void OnConnected(int a);
  void OnBytes(int a, std::string_view bytes);

  ITcpClientFactory& sockets_;
  ITimerService& timers_;
  ISkimmerScanAntenna& skimmer_;
  Links links_;
  std::array<std::unique_ptr<Link>, kAntennaServerLinks> links_table_;
};

}  // namespace qbx
