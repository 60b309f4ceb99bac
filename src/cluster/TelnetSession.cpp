/*
 * Runs one cluster connection from connect to close. ConnectTelnet creates the client, whose
 * events then drive the rest: received bytes pass through the filter in chunks to Append, which
 * updates the shown text and gives completed lines to the sink. The sink may call back into the
 * session, so a closed client is parked in retired_ instead of being destroyed at once. Caption,
 * flags and output are kept here, so the session goes on without a window object attached.
 */
#include "cluster/TelnetSession.h"

#include <vector>

namespace qbx {
namespace {

// The decimal value of the leading digits (after blanks), as the port field is read.
int PortOf(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  int port = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    port = port * 10 + (text[pos] - '0');
    // Tested after each digit, so a long run of digits cannot overflow the int.
    if (port > 65535) return 0;  // no such port: the connect fails
  }
  return port;
}

}  // namespace

TelnetSession::TelnetSession(int index, ITcpClientFactory& sockets, ITelnetLineSink& lines,
                             ITelnetSessionHooks& hooks)
    : index_(index), sockets_(sockets), lines_(lines), hooks_(hooks) {}

TelnetSession::~TelnetSession() {
  if (client_) client_->Close();
}

std::string TelnetSession::CaptionPrefix() const {
  return index_ == 0 ? std::string("Main ") : "Sub" + std::to_string(index_) + " ";
}

std::string TelnetSession::DisconnectedText() const {
  return index_ == 0 ? std::string("Telnet main") : "Telnet Sub" + std::to_string(index_);
}

void TelnetSession::SetCaption(const std::string& caption) {
  caption_ = caption;
  // The caption is stored even without a window, and caption() returns it later.
  if (window_ != nullptr) window_->SetTelnetCaption(caption_);
}

void TelnetSession::AttachWindow(ITelnetWindowPart* window) {
  window_ = window;
  // The empty text with npos makes a new window reload the whole output; the caption is not sent
  // here.
  if (window_ != nullptr) window_->TelnetOutputChanged({}, std::string::npos);
}

void TelnetSession::DetachWindow(ITelnetWindowPart* window) {
  // Compared first, so that an old window detaching late does not cut off its successor.
  if (window_ == window) window_ = nullptr;
}

void TelnetSession::SetWindowOpen(bool open) { windowOpen_ = open; }

void TelnetSession::ClearOutput() {
  output_.Clear();
  breaker_.Reset();
  if (window_ != nullptr) window_->TelnetOutputChanged({}, std::string::npos);
}

void TelnetSession::ConnectTelnet(const std::string& host, const std::string& portText,
                                  const std::string& nodeName) {
  retired_.reset();
  // Happens before the host check, so an invalid host also ends the existing connection.
  if (client_) CloseTelnetSession(true);
  const int port = PortOf(portText);
  if (!host.empty() && host[0] >= '0' && host[0] <= '9' && !ParseDottedIpv4(host)) {
    Append("invalid host ip given");
    FailConnect();
    return;
  }
  host_ = host;
  port_ = port;
  nodeName_ = nodeName;
  // Flags, names and client_ are set around here, before Connect, because OnTcpConnected builds
  // its text and caption from them.
  connecting_ = true;
  client_ = sockets_.CreateTcpClient(*this);
  client_->Connect(host, port);
}

void TelnetSession::OnTcpConnected() {
  connecting_ = false;
  connected_ = true;
  // Leftovers of an earlier stream must not join the first bytes of this one.
  assembler_.Reset();
  filter_.Reset();
  breaker_.Reset();
  // Written directly, not through Append, so it is stored even while the window-open flag is clear
  // and never reaches the line sink.
  output_.Replace("Connecting to " + host_ + ":" + std::to_string(port_) + "\r\n");
  if (window_ != nullptr) window_->TelnetOutputChanged({}, std::string::npos);
  SetCaption(CaptionPrefix() + nodeName_);
}

void TelnetSession::OnTcpConnectFailed(TcpFailure failure, const std::string& reason) {
  // Dropped before the message, so the session holds no client while the box is up.
  DropClient();
  if (failure == TcpFailure::kHostNotFound) {
    Append("\nError\n");
  } else if (failure == TcpFailure::kModuleRefused) {
    hooks_.ShowTelnetMessage("Unable To Connect\n" + reason);
  } else {
    hooks_.ShowTelnetMessage("Unable To Connect");
  }
  FailConnect();
}

void TelnetSession::FailConnect() {
  connecting_ = false;
  connected_ = false;
  SetCaption(CaptionPrefix() + DisconnectedText());
}

void TelnetSession::DropClient() {
  if (!client_) return;
  client_->Close();
  // Moved, not destroyed, because this can run inside one of the client's own events. The next
  // ConnectTelnet or SendTelnetText frees it.
  retired_ = std::move(client_);
}

void TelnetSession::OnTcpBytes(std::string_view bytes) {
  const ITcpClient* from = client_.get();
  for (std::size_t at = 0; at < bytes.size(); at += kTelnetChunkBytes) {
    int bells = 0;
    const std::string text = filter_.Filter(bytes.substr(at, kTelnetChunkBytes), bells);
    // One beep per chunk, however many bells it held.
    if (bells > 0 && beepMode_ != 0 && windowOpen_) hooks_.TelnetBeep();
    Append(text);
    // Intake may close or reconnect this session; then the rest of these bytes is dropped.
    if (client_.get() != from) return;
  }
}

// A node that ends the stream leaves the session as it is (connected, caption unchanged)
// until the operator closes it or connects again.
void TelnetSession::OnTcpPeerClosed() {}

void TelnetSession::OnTcpReadError(const std::string& reason) {
  (void)reason;
  Append("\r\nRead Fail.........!\r\n");
}

void TelnetSession::Append(std::string_view text) {
  // While the flag is clear nothing reaches the line sink either, so received lines yield no
  // spots.
  if (!windowOpen_) return;
  const std::string shown = breaker_.Break(text);
  const std::size_t trimmed = output_.Append(shown);
  if (window_ != nullptr) window_->TelnetOutputChanged(shown, trimmed);
  std::vector<std::string> whole;
  // Gets the text as received, not the broken version, so display line breaks cannot split a spot.
  assembler_.Feed(text, whole);
  for (const std::string& line : whole) lines_.TakeTelnetLine(line, index_);
}

long long TelnetSession::SendTelnetText(std::string_view text) {
  retired_.reset();
  if (!client_) return -1;
  const long long sent = client_->Send(text);
  // The match is exact: "quit\r\n" goes out as ordinary text. With the window flag clear, the
  // logoff is sent but caption and connected flag stay.
  if ((text == "QUIT\r\n" || text == "BYE\r\n") && windowOpen_) {
    SetCaption(CaptionPrefix() + DisconnectedText());
    connected_ = false;
  }
  return sent;
}

void TelnetSession::CloseTelnetSession(bool drain) {
  (void)drain;  // what has arrived and not been delivered is dropped by the close itself
  DropClient();  // also safe from inside one of the client's own events
  // Both hooks run even when there was no client. The output text and the caption are left as they
  // were.
  hooks_.CloseAntennaLink(index_);
  connecting_ = false;
  connected_ = false;
  assembler_.Reset();
  filter_.Reset();
  hooks_.CloseSkimmerPort(index_);
}

}  // namespace qbx
