/*
 * Runs the connection to the main station and translates between its frames and the view.
 * ConnectSubOpClient opens a socket, and only OnTcpConnected sets connected_, which Transmit
 * requires. Arriving bytes pass through channel_ to Execute, which acts on the view directly
 * except for QSOs, gathered in arrived_ and logged as one batch. Senders build a frame and give it
 * to Transmit; failures there and in the socket events end in CloseSubOpClient, which resets the
 * channel and informs the view.
 */
#include "net/SubOpClient.h"

#include "net/SubOpCodec.h"
#include "net/SubOpQsoRecord.h"
#include "net/SubOpServer.h"
#include "platform/Cp932.h"

namespace qbx {

SubOpClient::SubOpClient(ITcpClientFactory& sockets, ISubOpClientView& view) : sockets_(sockets), view_(view) {}

SubOpClient::~SubOpClient() {
  if (client_) client_->Close();
}

void SubOpClient::Init() {
  // A connection is not kept without its connected flag.
  if (client_) client_->Close();
  client_.reset();
  connected_ = false;
  chatHighlight_ = false;
  channel_.Reset();
  view_.ConnectedChanged(false);
}

void SubOpClient::ConnectSubOpClient(const std::string& host, int port) {
  if (client_) client_->Close();
  // Until OnTcpConnected sets it again, Transmit refuses frames, so nothing is queued for a socket
  // that is still connecting.
  connected_ = false;
  channel_.Reset();  // a new connection starts with empty buffers
  client_ = sockets_.CreateTcpClient(*this);
  client_->Connect(host, port);
}

void SubOpClient::CloseSubOpClient() {
  if (client_) client_->Close();
  client_.reset();
  connected_ = false;
  channel_.Reset();
  view_.ConnectedChanged(false);
}

void SubOpClient::OnTcpConnected() {
  connected_ = true;
  // Makes the first Tick on this link send its keep-alive at once.
  pingMs_ = -1;
  view_.AppendReceive("QUELBRIX Main OP connected");
  view_.ConnectedChanged(true);
  // What the main station logged while the link was down comes with the whole log; the
  // QSOs already here are not logged again.
  Transmit(BuildSubOpRequestAll());
}

void SubOpClient::OnTcpConnectFailed(TcpFailure, const std::string& reason) {
  ReportError(reason);
  CloseSubOpClient();
}

void SubOpClient::OnTcpBytes(std::string_view bytes) {
  arrived_.clear();
  const std::string error = channel_.Receive(bytes, [this](const SubOpFrame& f) { return Execute(f); });
  // The QSOs of whole frames before an error stay logged.
  if (!arrived_.empty()) {
    // Moved out before the view is called, so bytes that arrive during LogQsos collect in an empty
    // arrived_ and not in the batch being logged.
    std::vector<CQsoData> qsos = std::move(arrived_);
    arrived_.clear();
    view_.LogQsos(std::move(qsos));
  }
  // A view call above may already have closed the link; then the error is not shown and the close
  // is not repeated.
  if (!error.empty() && connected_) {
    view_.AppendReceive(error + "\r\n");
    CloseSubOpClient();
  }
}

void SubOpClient::OnTcpPeerClosed() {
  ReportError("The remote host closed the connection");
  CloseSubOpClient();
}

void SubOpClient::OnTcpReadError(const std::string& reason) {
  ReportError(reason);
  CloseSubOpClient();
}

bool SubOpClient::Execute(const SubOpFrame& frame) {
  if (!view_.SubWindowOpen()) return true;  // parsed and dropped
  const std::string& c = frame.command;
  if (c == "QS") {
    std::string reason;
    // A record that does not decode costs only that QSO: the reason is shown and the frames after
    // it still run.
    std::optional<CQsoData> qso = DecodeSubOpQsoRecord(frame.payload, &reason);
    if (qso) arrived_.push_back(*qso);
    else view_.AppendReceive(J("受信したQSOデータを捨てました: ") + reason + "\r\n");
  } else if (c == "TS") {
    view_.AppendReceive(frame.Text());
  } else if (c == "CA") {
    view_.SetEntryBox(SubOpEntryBox::kCall, frame.Text());
  } else if (c == "MY") {
    view_.SetEntryBox(SubOpEntryBox::kRcvd, frame.Text());
  } else if (c == "UR") {
    view_.SetEntryBox(SubOpEntryBox::kSent, frame.Text());
  }
  // A view call may lead to a send that fails and closes the link; false then stops the splitter
  // from running frames of a dead connection.
  return connected_;
}

bool SubOpClient::Transmit(const std::string& frame) {
  if (!client_ || !connected_) {
    ReportError(J("Main OPに接続されていません"));
    return false;
  }
  // Bytes the socket still holds count towards the channel's limit too; a negative count is taken
  // as 0.
  const long long below = client_->QueuedBytes();
  if (!channel_.Queue(frame, below > 0 ? static_cast<std::size_t>(below) : 0)) {
    // The frame was refused whole, so the link is closed rather than continued with a gap in the
    // stream.
    view_.AppendReceive(J("送信待ちのデータが多すぎるため接続を切りました\r\n"));
    CloseSubOpClient();
    return false;
  }
  while (!channel_.Unsent().empty()) {
    const long long n = client_->Send(channel_.Unsent());
    if (n < 0) {
      ReportError("send failed");
      CloseSubOpClient();
      return false;
    }
    // The socket takes nothing more for now. The rest stays in channel_, and the next Transmit, if
    // only Tick's keep-alive, tries it first.
    if (n == 0) break;
    channel_.MarkSent(static_cast<std::size_t>(n));
  }
  return true;
}

void SubOpClient::ReportError(const std::string& reason) { view_.AppendReceive(SubOpErrorText(reason) + "\r\n"); }

int SubOpClient::SendSubOpCallInfo(const std::string& call) {
  const int id = callCounter_;
  // Wraps so that ids stay below kSubOpIdLimit: after the limit minus 1 comes 0. The id is used up
  // even when the send fails.
  callCounter_ = (callCounter_ + 1) % kSubOpIdLimit;
  Transmit(BuildSubOpCallInfo(id, call));
  return id;
}

void SubOpClient::SendSubOpCallInfoWithId(int id, const std::string& call) {
  Transmit(BuildSubOpCallInfo(id, CutCp932(call, 19)));
}

void SubOpClient::DeleteSelectedCalls(const std::vector<int>& ids) {
  for (int id : ids) Transmit(BuildSubOpDeleteCall(id));
}

void SubOpClient::SendSubOpMyRst(const std::string& text) { Transmit(BuildSubOpText("MI", text)); }

void SubOpClient::SendSubOpChat(const std::string& text) {
  if (!connected_) {
    view_.AppendReceive(J("サーバが接続されていません") + "\r\n");
    return;
  }
  Transmit(BuildSubOpChat(chatHighlight_, text));
}

void SubOpClient::Tick(std::int64_t nowMs) {
  if (!connected_) return;
  // Measured from the last keep-alive only; other frames sent in between do not postpone the next
  // one.
  if (pingMs_ >= 0 && nowMs - pingMs_ < kSubOpPingMs) return;
  pingMs_ = nowMs;
  Transmit(BuildSubOpChat(false, ""));
}

void SubOpClient::SendSubOpRequestAll() {
  if (!connected_) {
    view_.AppendReceive(J("QUELBRIX Sub OP Serverに接続されていません") + "\r\n");
    return;
  }
  Transmit(BuildSubOpRequestAll());
}

}  // namespace qbx
