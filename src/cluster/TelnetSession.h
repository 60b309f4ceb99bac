// One telnet cluster session (0 "Main", 1-9 "Sub1".."Sub9"): its connection, its output text
// and the hand-over of whole received lines to spot intake. Everything here runs on the GUI
// thread; the connection is asynchronous, so a node that does not answer never holds it up.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "cluster/TelnetText.h"
#include "platform/TcpClient.h"

namespace qbx {

inline constexpr int kTelnetSessionCount = 10;

// Whole received lines (33-255 bytes) go here, once each, in order.
class ITelnetLineSink {
 public:
  virtual ~ITelnetLineSink() = default;
  virtual void TakeTelnetLine(std::string_view line, int session) = 0;
};

// What a session asks of the program around it. The defaults do nothing.
class ITelnetSessionHooks {
 public:
  virtual ~ITelnetSessionHooks() = default;
  // A modal box with an OK button (CP932 text).
  virtual void ShowTelnetMessage(const std::string& text) { (void)text; }
  // The warning sound for a BEL from the node (when the view's beep mode allows it).
  virtual void TelnetBeep() {}
  // The session's antenna-switch server link and skimmer antenna port, closed with it.
  virtual void CloseAntennaLink(int session) { (void)session; }
  virtual void CloseSkimmerPort(int session) { (void)session; }
};

// The session's window: its caption and the view of the session's output text.
class ITelnetWindowPart {
 public:
  virtual ~ITelnetWindowPart() = default;
  virtual void SetTelnetCaption(const std::string& caption) = 0;
  // The output text changed: text was appended (trimmed characters gone from the top), or the
  // whole text was replaced (appended empty, trimmed npos).
  virtual void TelnetOutputChanged(std::string_view appended, std::size_t trimmed) = 0;
};

class TelnetSession : private ITcpClientEvents {
 public:
  TelnetSession(int index, ITcpClientFactory& sockets, ITelnetLineSink& lines, ITelnetSessionHooks& hooks);
  ~TelnetSession() override;
  TelnetSession(const TelnetSession&) = delete;
  TelnetSession& operator=(const TelnetSession&) = delete;

  int index() const { return index_; }
  // "Main " / "Sub<n> ".
  std::string CaptionPrefix() const;
  // "Telnet main" / "Telnet Sub<n>".
  std::string DisconnectedText() const;

  // Starts connecting to host and port (a connected session is closed first). A host that
  // starts with a digit must be a dotted address, else "invalid host ip given" and nothing
  // starts. The outcome follows when it arrives.
  void ConnectTelnet(const std::string& host, const std::string& portText, const std::string& nodeName);
  // Sends the text as given (the caller adds "\r\n"); the count taken or -1. "QUIT\r\n" and
  // "BYE\r\n" log off: the connected flag clears, the connection stays.
  long long SendTelnetText(std::string_view text);
  // Closes the connection at once: what has arrived and not been taken is dropped (drain), the
  // antenna link and the skimmer port close, the connected flag clears.
  void CloseTelnetSession(bool drain);

  bool connected() const { return connected_; }
  bool connecting() const { return connecting_; }
  bool hasConnection() const { return client_ != nullptr; }
  const TelnetOutput& output() const { return output_; }
  void ClearOutput();

  // The window: attached while it exists. The window-open flag follows the operator's intent
  // and decides the window's reopening; received text is dropped while it is clear.
  void AttachWindow(ITelnetWindowPart* window);
  void DetachWindow(ITelnetWindowPart* window);
  bool windowOpen() const { return windowOpen_; }
  void SetWindowOpen(bool open);
  // The view's beep mode: 0 keeps BEL silent.
  void SetBeepMode(int mode) { beepMode_ = mode; }
  // Shows the caption of the current state ("Main " alone for a fresh window).
  void SetCaption(const std::string& caption);
  const std::string& caption() const { return caption_; }

 private:
  void OnTcpConnected() override;
  void OnTcpConnectFailed(TcpFailure failure, const std::string& reason) override;
  void OnTcpBytes(std::string_view bytes) override;
  void OnTcpPeerClosed() override;
  void OnTcpReadError(const std::string& reason) override;

  void Append(std::string_view text);
  void FailConnect();
  void DropClient();

  int index_;
  ITcpClientFactory& sockets_;
  ITelnetLineSink& lines_;
  ITelnetSessionHooks& hooks_;
  ITelnetWindowPart* window_ = nullptr;
  std::unique_ptr<ITcpClient> client_;
  std::unique_ptr<ITcpClient> retired_;  // closed inside its own event; freed on the next call
  TelnetOutput output_;
  TelnetLineAssembler assembler_;
  TelnetTextFilter filter_;
  TelnetLineBreaker breaker_;  // the shown text's lines; the assembler sees them unbroken
  std::string caption_;
  std::string host_;
  int port_ = 0;
  std::string nodeName_;
  bool connected_ = false;
  bool connecting_ = false;
  bool windowOpen_ = false;
  int beepMode_ = 1;
};

}  // namespace qbx
