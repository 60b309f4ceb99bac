// The link to fldigi, the RTTY/PSK modem program, over its XML-RPC interface (HTTP POST /RPC2
// on a TCP port): one call at a time on one connection; the received and echoed text and the
// transmit state are polled on a timer; text to send goes into fldigi's transmit buffer. When
// fldigi cannot be reached, or stalls, or goes away mid-call, the operator is told once and
// the link tries again every few seconds. Everything runs on the GUI thread.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "digital/XmlRpc.h"
#include "platform/TcpClient.h"

namespace qbx {

class IClock;
class ITimerService;

struct FldigiSettings {
  std::string host = "127.0.0.1";
  int port = 7362;
  std::string mode = "RTTY";  // fldigi's modem name (RTTY, BPSK31, BPSK63 ...); empty: leave it
  int carrier = 0;            // audio frequency in Hz; 0 leaves fldigi's
};

inline constexpr int kFldigiPollMs = 200;
inline constexpr int kFldigiCallTimeoutMs = 5000;
inline constexpr int kFldigiRetryMs = 3000;
inline constexpr int kFldigiTxSwitchMs = 2000;

struct FldigiLinkHooks {
  // Text fldigi decoded or echoed while sending, CP932.
  std::function<void(const std::string&)> receivedText;
  std::function<void(int txState)> txState;             // 1 transmitting, 0 receiving
  std::function<void(const std::string&)> showStatus;   // the RTTY window's status box
  // fldigi could not be reached or went away (once until it answers again); the reason.
  std::function<void(const std::string&)> lost;
  // The rig's frequency in Hz (0: none known): fldigi's RF frequency follows it.
  std::function<double()> rigHz;
  // fldigi's audio carrier in Hz, whenever a poll finds it moved (AFC, a click on its
  // waterfall); polled only while this is set.
  std::function<void(int hz)> carrier;
};

class FldigiLink : private ITcpClientEvents {
 public:
  // `timerId` is the id of `timers` whose ticks reach OnTimer.
  FldigiLink(ITcpClientFactory& sockets, ITimerService& timers, int timerId, const IClock& clock);
  ~FldigiLink() override;
  FldigiLink(const FldigiLink&) = delete;
  FldigiLink& operator=(const FldigiLink&) = delete;

  void SetHooks(FldigiLinkHooks hooks) { hooks_ = std::move(hooks); }
  const FldigiLinkHooks& Hooks() const { return hooks_; }
  void SetSettings(FldigiSettings settings) { settings_ = std::move(settings); }
  const FldigiSettings& Settings() const { return settings_; }

  // Connects (again) and, once fldigi answers, sets its modem and carrier and starts polling.
  void Start();
  // Drops the connection and everything waiting; fldigi itself keeps running.
  void Stop();
  bool Running() const { return started_; }
  // fldigi answered since the last start (its version is known).
  bool Ready() const { return ready_; }
  const std::string& Version() const { return version_; }
  // The operator was told fldigi cannot be reached (until it answers again or the link
  // starts anew).
  bool ToldLost() const { return toldLost_; }
  int TxState() const { return txState_; }
  // fldigi's carrier as last polled or set (0: not known yet).
  int Carrier() const { return carrier_; }
  // 1 idle: nothing of ours waits to reach fldigi and fldigi is not transmitting.
  int IsTxIdle() const;
  // Runs `idle` once the transmission has ended (on a later poll, never from within this
  // call); false when fldigi is not ready.
  bool WhenTxIdle(std::function<void()> idle);

  // Puts the text into fldigi's transmit buffer ("\" ends the transmission once what stands
  // before it was sent) and, when `startTx` and fldigi is receiving, switches it to transmit.
  // False when fldigi is not ready (the text is dropped).
  bool SendText(const std::string& cp932, bool startTx);
  void StartTx();
  // Back to receive at once; what waits in fldigi's transmit buffer is dropped.
  void StopTx();
  void SetMode(const std::string& modemName);
  void SetCarrier(int hz);
  // The engine's RF frequency (Hz), as fldigi shows and logs it.
  void SetFrequency(double hz);

  void OnTimer();

  // The status box's text now.
  std::string StatusText() const;

 private:
  enum class Purpose { kPlain, kVersion, kPoll, kTrxState, kCarrier };
  struct Call {
    std::string method;
    std::vector<XmlRpcValue> params;
    Purpose purpose = Purpose::kPlain;
  };
  void Queue(std::string method, std::vector<XmlRpcValue> params = {}, Purpose purpose = Purpose::kPlain);
  void Pump();
  void Connect();
  void Fail(const std::string& reason);
  void Answer(const XmlRpcReply& reply);
  void DropClient();
  void ShowStatus();
  void FireIdle();
  // fldigi came back to receive at an end mark (or was seen never to switch): the next part
  // of our text, if any, is sent on.
  void OnTransmissionEnded();
  bool TxRequested() const;
  // Hands UTF-8 text (end marks as "^r") to fldigi up to its first end mark; the rest is held.
  void Feed(std::string text);

  void OnTcpConnected() override;
  void OnTcpConnectFailed(TcpFailure failure, const std::string& reason) override;
  void OnTcpBytes(std::string_view bytes) override;
  void OnTcpPeerClosed() override;
  void OnTcpReadError(const std::string& reason) override;

  ITcpClientFactory& sockets_;
  ITimerService& timers_;
  int timerId_;
  const IClock& clock_;
  FldigiLinkHooks hooks_;
  FldigiSettings settings_;

  std::unique_ptr<ITcpClient> client_;
  bool connecting_ = false;
  bool connected_ = false;
  HttpResponseFramer framer_;
  std::deque<Call> calls_;
  bool inFlight_ = false;
  Call current_;
  std::int64_t deadlineMs_ = 0;

  bool started_ = false;
  bool ready_ = false;
  bool toldLost_ = false;
  bool skipBacklog_ = false;  // the first poll after connecting returns text from before
  std::int64_t retryAtMs_ = -1;
  std::int64_t lastPollMs_ = 0;
  std::string version_;
  std::string lastError_;
  std::string rxTail_;  // the start of a UTF-8 character whose rest comes with the next poll
  double toldHz_ = 0;  // the RF frequency fldigi was last given
  int txState_ = 0;
  int carrier_ = 0;
  // main.tx was answered and fldigi has not yet reported transmitting (it switches on its own
  // time): the link counts as busy for a while.
  std::int64_t txRequestedAtMs_ = -1;
  std::vector<std::function<void()>> idleWaiters_;
  // fldigi returns to receive at an end mark ("^r") and does not send what stands after it:
  // text that would follow an end mark not yet reached is held here and handed over, with a
  // new start, once fldigi has returned to receive.
  bool endPending_ = false;
  std::string held_;
};

// fldigi's modem name for a mode name of the multi-mode host ("PSK31" -> "BPSK31"); the name
// itself when it is already one of fldigi's.
std::string FldigiModemName(const std::string& mode);

}  // namespace qbx
