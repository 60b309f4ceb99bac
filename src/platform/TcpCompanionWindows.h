// Companion programs reached over TCP: each window a companion program would have (a class
// name and the index of the copy) is a program listening on a host and port. A text goes out
// as the window message carries it: its bytes and the terminating NUL, so NULs frame the
// stream. Nothing is read back.
//
// A window "is there" while its connection is up. The connection is started when the endpoint
// is set, and again at the next use after it failed or ended: a text given while no
// connection is up is not sent, as a text for a program that is not running is not.
// GUI thread only; nothing here waits (connecting runs in the TCP layer).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CompanionWindow.h"
#include "platform/TcpClient.h"

namespace qbx {

class TcpCompanionWindows : public ICompanionWindow {
 public:
  explicit TcpCompanionWindows(ITcpClientFactory& sockets);
  ~TcpCompanionWindows() override;
  TcpCompanionWindows(const TcpCompanionWindows&) = delete;
  TcpCompanionWindows& operator=(const TcpCompanionWindows&) = delete;

  // Where window `index` of the class listens; an empty host or a port outside 1-65535: the
  // window is never there. Connecting starts at once.
  void SetEndpoint(std::string_view className, int index, std::string host, int port);

  // True while the window's connection is up; otherwise a new connection is started (when
  // none is under way) and false is returned.
  bool Exists(std::string_view className, int index) override;
  // The text and its NUL, when the connection is up; false (nothing sent) otherwise.
  bool Send(std::string_view className, int index, const std::string& text) override;
  // Whether the window's connection is up, without starting one.
  bool Connected(std::string_view className, int index) const;

 private:
  struct Link;
  Link* Find(std::string_view className, int index) const;
  ITcpClientFactory& sockets_;
  std::vector<std::unique_ptr<Link>> links_;
};

}  // namespace qbx
