/*
 * Runs a queue of XML-RPC calls against fldigi and turns the answers into hook calls. Public
 * methods and OnTimer add to calls_; Pump moves the front call to current_ and sends it; the
 * framed reply reaches Answer, which acts by the call's purpose, after which Pump sends the next.
 * Start opens the connection and the fldigi.version answer sets ready_, without which text, mode
 * and carrier changes are not sent. A failure goes through Fail, which empties the queue and sets
 * the time at which OnTimer connects again.
 */
#include "digital/FldigiLink.h"

#include <cctype>

#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"

namespace qbx {

namespace {

// The length of the end of `s` that is the start of a UTF-8 sequence still missing bytes.
std::size_t IncompleteUtf8Tail(std::string_view s) {
  const std::size_t n = s.size();
  for (std::size_t back = 1; back <= 3 && back <= n; ++back) {
    const auto c = static_cast<unsigned char>(s[n - back]);
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    std::size_t need = 1;
    if ((c & 0xE0) == 0xC0) need = 2;
    else if ((c & 0xF0) == 0xE0) need = 3;
    else if ((c & 0xF8) == 0xF0) need = 4;
    // Text ending in E3 81 gives back 2 and need 3, so 2 bytes are held over; with 82 added, back
    // reaches 3, nothing is missing and the result is 0.
    return need > back ? back : 0;
  }
  return 0;
}

}  // namespace

// The comparison ignores case, so "psk63" gives "BPSK63" and "bpsk" gives "BPSK31"; a name not
// listed here is returned with its case unchanged.
std::string FldigiModemName(const std::string& mode) {
  std::string upper;
  for (const char c : mode) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper == "PSK31" || upper == "PSK63" || upper == "PSK125" || upper == "PSK250") return "B" + upper;
  if (upper == "BPSK") return "BPSK31";
  if (upper == "QPSK") return "QPSK31";
  return mode;
}

FldigiLink::FldigiLink(ITcpClientFactory& sockets, ITimerService& timers, int timerId, const IClock& clock)
    : sockets_(sockets), timers_(timers), timerId_(timerId), clock_(clock) {}

FldigiLink::~FldigiLink() {
  // The client reports to this object, so it goes before the members its events would touch.
  client_.reset();
  if (timers_.IsRunning(timerId_)) timers_.KillTimer(timerId_);
}

void FldigiLink::Start() {
  // Stop clears ready_, which makes the Connect below ask for the version and so set mode and
  // carrier again.
  Stop();
  started_ = true;
  carrier_ = settings_.carrier;
  toldLost_ = false;
  timers_.SetTimer(timerId_, kFldigiPollMs);
  Connect();
  ShowStatus();
}

void FldigiLink::Stop() {
  DropClient();
  calls_.clear();
  started_ = false;
  ready_ = false;
  retryAtMs_ = -1;
  txState_ = 0;
  rxTail_.clear();
  // Waiters are dropped without being run.
  idleWaiters_.clear();
  txRequestedAtMs_ = -1;
  endPending_ = false;
  held_.clear();
  if (timers_.IsRunning(timerId_)) timers_.KillTimer(timerId_);
}

void FldigiLink::Connect() {
  DropClient();
  retryAtMs_ = -1;
  client_ = sockets_.CreateTcpClient(*this);
  connecting_ = true;
  client_->Connect(settings_.host, settings_.port);
  // While ready_ holds, a reconnect merely replaces a connection that ended in order, so the
  // waiting calls go out without a new version exchange.
  if (!ready_) {
    // A fresh start: who answers, then fldigi's modem as the settings want it.
    calls_.push_front({"fldigi.version", {}, Purpose::kVersion});
  }
}

// Leaves calls_ alone, so queued calls survive a change of connection. The framer is reset because
// half a reply from the old stream must not be joined to bytes of the new one.
void FldigiLink::DropClient() {
  client_.reset();
  connecting_ = false;
  connected_ = false;
  inFlight_ = false;
  framer_.Reset();
}

void FldigiLink::Queue(std::string method, std::vector<XmlRpcValue> params, Purpose purpose) {
  calls_.push_back({std::move(method), std::move(params), purpose});
  Pump();
}

void FldigiLink::Pump() {
  // A pending retry time also blocks sending, so a call queued after a failure cannot open a
  // connection ahead of the retry.
  if (!started_ || inFlight_ || calls_.empty() || retryAtMs_ >= 0) return;
  if (!client_) {
    // The previous connection ended in order after a reply: a new one for the next call.
    Connect();
    return;
  }
  // Still connecting: OnTcpConnected pumps again.
  if (!connected_) return;
  // current_ keeps the call after it is sent, because Answer and the error texts need its method
  // and purpose.
  current_ = std::move(calls_.front());
  calls_.pop_front();
  const std::string request = XmlRpcHttpRequest(settings_.host, settings_.port, current_.method, current_.params);
  if (client_->Send(request) < 0) {
    Fail("send failed");
    return;
  }
  inFlight_ = true;
  deadlineMs_ = clock_.NowMs() + kFldigiCallTimeoutMs;
}

void FldigiLink::Fail(const std::string& reason) {
  DropClient();
  // What waits to be sent is dropped: text sent seconds later would surprise the operator.
  calls_.clear();
  idleWaiters_.clear();
  txRequestedAtMs_ = -1;
  endPending_ = false;
  held_.clear();
  // Taken before ready_ is cleared: it decides between "went away" and "not reachable" in the
  // message below.
  const bool wasReady = ready_;
  ready_ = false;
  lastError_ = reason;
  // Listeners that were told of a transmission get its end here, since no poll will report it.
  if (txState_ != 0) {
    txState_ = 0;
    if (hooks_.txState) hooks_.txState(0);
  }
  // A failure at 20000 ms connects again on the first tick at or after 23000. Each failed attempt
  // sets the time anew, while toldLost_ keeps the later ones silent.
  retryAtMs_ = clock_.NowMs() + kFldigiRetryMs;
  if (!toldLost_) {
    toldLost_ = true;
    ShowStatus();
    if (hooks_.lost)
      hooks_.lost((wasReady ? "fldigi went away: " : "fldigi not reachable at " + settings_.host + ":" +
                                                        std::to_string(settings_.port) + ": ") +
                  reason);
  }
}

void FldigiLink::OnTimer() {
  if (!started_) return;
  const std::int64_t now = clock_.NowMs();
  if (retryAtMs_ >= 0) {
    if (now >= retryAtMs_) Connect();
    return;
  }
  if (inFlight_ && now >= deadlineMs_) {
    Fail("no answer to " + current_.method);
    return;
  }
  // A new round of polls waits until the previous calls are answered, so slow replies do not make
  // the queue grow.
  if (ready_ && !inFlight_ && calls_.empty() && now - lastPollMs_ >= kFldigiPollMs) {
    lastPollMs_ = now;
    // The state first: the text that follows goes to the pane of the state it was sent in.
    calls_.push_back({"main.get_trx_state", {}, Purpose::kTrxState});
    calls_.push_back({"rxtx.get_data", {}, Purpose::kPoll});
    if (hooks_.carrier) calls_.push_back({"modem.get_carrier", {}, Purpose::kCarrier});
    const double hz = hooks_.rigHz ? hooks_.rigHz() : 0;
    // The frequency is sent when it changes; the version answer sets toldHz_ back to 0, so a
    // fldigi that comes back is told again.
    if (hz > 0 && hz != toldHz_) {
      toldHz_ = hz;
      calls_.push_back({"main.set_frequency", {XmlRpcValue::Double(hz)}, Purpose::kPlain});
    }
    Pump();
  }
}

void FldigiLink::OnTcpConnected() {
  connecting_ = false;
  connected_ = true;
  Pump();
}

void FldigiLink::OnTcpConnectFailed(TcpFailure, const std::string& reason) {
  Fail(reason.empty() ? "connection refused" : reason);
}

void FldigiLink::OnTcpBytes(std::string_view bytes) {
  framer_.Add(bytes);
  // One chunk may hold part of a reply or more than one, so the framer is read until it needs more
  // bytes.
  for (;;) {
    HttpResponse response;
    const auto state = framer_.Next(response);
    if (state == HttpResponseFramer::State::kNeedMore) return;
    if (state == HttpResponseFramer::State::kBroken) {
      Fail("garbage reply (" + framer_.Error() + ")");
      return;
    }
    if (!inFlight_) {
      Fail("reply without a call");
      return;
    }
    // Cleared before Answer, since calls queued from there or from a hook go through Pump, which
    // sends nothing while a call is in flight.
    inFlight_ = false;
    if (response.status != 200) {
      Fail("HTTP status " + std::to_string(response.status) + " to " + current_.method);
      return;
    }
    const XmlRpcReply reply = DecodeXmlRpcResponse(response.body);
    if (reply.outcome == XmlRpcReply::Outcome::kMalformed) {
      Fail("garbage reply to " + current_.method + " (" + reply.faultText + ")");
      return;
    }
    // Dropping comes before Answer, because a call queued there may already open the next
    // connection, which a later drop would destroy.
    if (response.closes) {
      // The server ends this connection: the next call opens a new one.
      DropClient();
    }
    Answer(reply);
    Pump();
  }
}

void FldigiLink::Answer(const XmlRpcReply& reply) {
  switch (current_.purpose) {
    case Purpose::kVersion:
      if (!reply.ok()) {
        Fail("fldigi.version: " + reply.faultText);
        return;
      }
      version_ = reply.value.text;
      ready_ = true;
      toldHz_ = 0;
      toldLost_ = false;
      lastError_.clear();
      skipBacklog_ = true;
      // The modem name goes in front, so it is sent before the carrier. Neither needs Queue, as
      // both callers of Answer pump right after it.
      if (!settings_.mode.empty())
        calls_.push_front({"modem.set_by_name", {XmlRpcValue::String(FldigiModemName(settings_.mode))}, Purpose::kPlain});
      if (settings_.carrier > 0)
        calls_.push_back({"modem.set_carrier", {XmlRpcValue::Int(settings_.carrier)}, Purpose::kPlain});
      ShowStatus();
      return;
    case Purpose::kPoll: {
      if (!reply.ok() || reply.value.kind != XmlRpcValue::Kind::kBase64) return;
      // A faulted reply or one of another type has returned above and leaves the flag set for the
      // next poll.
      if (skipBacklog_) {
        skipBacklog_ = false;
        return;
      }
      std::string text = rxTail_ + reply.value.text;
      // A character split between polls is rejoined: E3 81 is kept in rxTail_, and the next poll's
      // 82 completes it before the conversion to CP932.
      const std::size_t tail = IncompleteUtf8Tail(text);
      rxTail_ = text.substr(text.size() - tail);
      text.resize(text.size() - tail);
      if (!text.empty() && hooks_.receivedText) hooks_.receivedText(Utf8ToCp932(text));
      return;
    }
    case Purpose::kTrxState: {
      if (!reply.ok()) return;
      const int state = reply.value.text == "TX" || reply.value.text == "TUNE" ? 1 : 0;
      bool ended = false;
      if (state == 1) {
        txRequestedAtMs_ = -1;
      } else if (txRequestedAtMs_ >= 0 && clock_.NowMs() - txRequestedAtMs_ >= kFldigiTxSwitchMs) {
        // Never seen transmitting: a short text went out between two polls.
        txRequestedAtMs_ = -1;
        ended = true;
      }
      if (state != txState_) {
        ended = ended || state == 0;
        txState_ = state;
        if (hooks_.txState) hooks_.txState(state);
      }
      // Must precede FireIdle: held text queued here makes IsTxIdle return 0, so waiters stay
      // until the last part has gone out.
      if (ended) OnTransmissionEnded();
      FireIdle();
      return;
    }
    case Purpose::kCarrier: {
      if (!reply.ok() || reply.value.kind != XmlRpcValue::Kind::kInt) return;
      const int hz = static_cast<int>(reply.value.integer);
      // A carrier of ours still on its way: this answer is older than it.
      for (const Call& c : calls_)
        if (c.method == "modem.set_carrier") return;
      // SetCarrier has already stored a value of ours in carrier_, so it does not come back
      // through the hook as a change.
      if (hz == carrier_) return;
      carrier_ = hz;
      if (hooks_.carrier) hooks_.carrier(hz);
      return;
    }
    case Purpose::kPlain:
      // Timed from the answer, not the sending, so a slow reply does not shorten the time fldigi
      // has to switch.
      if (current_.method == "main.tx" && reply.ok()) txRequestedAtMs_ = clock_.NowMs();
      // A fault of a setting call (an unknown modem name ...) is shown; the link goes on.
      if (reply.outcome == XmlRpcReply::Outcome::kFault && hooks_.showStatus)
        hooks_.showStatus("fldigi: " + reply.faultText);
      return;
  }
}

void FldigiLink::OnTcpPeerClosed() {
  HttpResponse response;
  if (inFlight_) {
    // A reply without a stated length is complete only when the server closes, so the close may be
    // the end of a good answer.
    if (framer_.Finish(response) == HttpResponseFramer::State::kResponse) {
      // A reply that ran to the end of the stream.
      std::string body = response.body;
      DropClient();
      const XmlRpcReply reply = DecodeXmlRpcResponse(body);
      if (response.status != 200 || reply.outcome == XmlRpcReply::Outcome::kMalformed) {
        Fail("garbage reply to " + current_.method);
        return;
      }
      Answer(reply);
      Pump();
      return;
    }
    Fail("connection closed during " + current_.method);
    return;
  }
  // An idle keep-alive connection ended: the next call connects again.
  DropClient();
  Pump();
}

// Unlike an orderly close, a read error counts as a loss even when no call is in flight.
void FldigiLink::OnTcpReadError(const std::string& reason) { Fail(reason.empty() ? "connection broken" : reason); }

// Follows text along its whole way: held, queued, in flight, start answered but not yet seen,
// transmitting. A link that is not ready counts as idle.
int FldigiLink::IsTxIdle() const {
  if (!ready_) return 1;
  if (txState_ == 1 || txRequestedAtMs_ >= 0) return 0;
  if (!held_.empty()) return 0;
  for (const Call& c : calls_)
    if (c.method == "text.add_tx" || c.method == "main.tx") return 0;
  if (inFlight_ && (current_.method == "text.add_tx" || current_.method == "main.tx")) return 0;
  return 1;
}

bool FldigiLink::SendText(const std::string& cp932, bool startTx) {
  if (!ready_) return false;
  // Read before Feed, which may set endPending_ for this very text and would then suppress its own
  // start.
  const bool busy = txState_ == 1 || TxRequested() || endPending_;
  const std::string text = Cp932ToUtf8(cp932);
  // "\\" ends the transmission once what stands before it was sent: fldigi's "^r".
  std::string out;
  // The scan runs on UTF-8, where the byte 5C is always a backslash; in CP932 it can also be the
  // second byte of a character.
  for (const char c : text) {
    if (c == '\\') out += "^r";
    else out += c;
  }
  Feed(std::move(out));
  // While fldigi transmits, the text is only added.
  if (startTx && !busy) StartTx();
  return true;
}

// "AB^rCD" queues "AB^r" and holds "CD". Text arriving before that end is reached is appended to
// held_, which keeps the order of sending.
void FldigiLink::Feed(std::string text) {
  if (endPending_) {
    held_ += text;
    return;
  }
  const auto end = text.find("^r");
  if (end == std::string::npos) {
    if (!text.empty()) Queue("text.add_tx", {XmlRpcValue::String(text)});
    return;
  }
  Queue("text.add_tx", {XmlRpcValue::String(text.substr(0, end + 2))});
  endPending_ = true;
  held_ += text.substr(end + 2);
}

bool FldigiLink::TxRequested() const {
  if (txRequestedAtMs_ >= 0) return true;
  if (inFlight_ && current_.method == "main.tx") return true;
  for (const Call& c : calls_)
    if (c.method == "main.tx") return true;
  return false;
}

void FldigiLink::OnTransmissionEnded() {
  endPending_ = false;
  if (held_.empty()) return;
  std::string next = std::move(held_);
  held_.clear();
  // Feed may meet another end mark: "B^rC" sends "B^r" and holds "C" for the following round.
  Feed(std::move(next));
  Queue("main.tx");
}

void FldigiLink::StartTx() {
  if (ready_) Queue("main.tx");
}

// Setting calls stay queued, and idle waiters are kept: they run after a later state poll that
// finds the link idle.
void FldigiLink::StopTx() {
  if (!ready_) return;
  // Text of ours still waiting is dropped with fldigi's.
  std::erase_if(calls_, [](const Call& c) { return c.method == "text.add_tx" || c.method == "main.tx"; });
  txRequestedAtMs_ = -1;
  endPending_ = false;
  held_.clear();
  Queue("main.abort");
  Queue("text.clear_tx");
}

void FldigiLink::SetMode(const std::string& modemName) {
  // Stored even when not ready, so the next version answer applies it, also after a lost
  // connection.
  settings_.mode = modemName;
  if (ready_ && !modemName.empty()) Queue("modem.set_by_name", {XmlRpcValue::String(FldigiModemName(modemName))});
}

void FldigiLink::SetCarrier(int hz) {
  settings_.carrier = hz;
  if (hz > 0) carrier_ = hz;
  if (ready_ && hz > 0) Queue("modem.set_carrier", {XmlRpcValue::Int(hz)});
}

void FldigiLink::SetFrequency(double hz) {
  if (ready_ && hz > 0) Queue("main.set_frequency", {XmlRpcValue::Double(hz)});
}

// True means accepted, not that `idle` will run: Stop and Fail discard waiters.
bool FldigiLink::WhenTxIdle(std::function<void()> idle) {
  if (!ready_) return false;
  idleWaiters_.push_back(std::move(idle));
  return true;
}

void FldigiLink::FireIdle() {
  if (idleWaiters_.empty() || IsTxIdle() != 1) return;
  // Moved out first, because a waiter may call WhenTxIdle or Stop and change the vector during the
  // loop.
  auto waiters = std::move(idleWaiters_);
  idleWaiters_.clear();
  for (auto& w : waiters) w();
}

std::string FldigiLink::StatusText() const {
  if (!started_) return "Disconnected";
  if (ready_) return "Ready fldigi " + version_;
  if (!lastError_.empty()) return "Disconnected (" + lastError_ + ")";
  return "Invoking fldigi";
}

void FldigiLink::ShowStatus() {
  if (hooks_.showStatus) hooks_.showStatus(StatusText());
}

}  // namespace qbx
