/*
 * Translates the host's property sets, calls and events into operations of FldigiLink and back.
 * Set stores each value in props_ and, for the main channel, acts on mode, speed, carrier and
 * transmit; Get prefers the link's live state and falls back to the stored value. The constructor
 * hooks the link, so text, transmit state and carrier changes reach the host through Fire. The
 * host has to set the engine mode before the speed, because the speed is what triggers the choice
 * of modem.
 */
#include "digital/FldigiMmvariModem.h"

#include <cmath>
#include <cstdio>

#include "platform/Cp932.h"

namespace qbx {

namespace {

bool Main(int channel) { return channel == 0 || channel == kMmvariNotIndexed; }

// %g drops trailing zeros: 45.45 stays "45.45" and 125.0 becomes "125".
std::string Baud(double baud) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", baud);
  return buf;
}

}  // namespace

// "bpsk" at 62.5 gives modem "BPSK63" and speed 62.5. The -L and -U texts of a family lead to the
// same modem, so that difference is not passed on.
FldigiModeChoice FldigiModeOfMmvari(std::string_view engineMode, double baud) {
  struct Family {
    std::string_view texts[3];
    const char* prefix;  // fldigi's modem name before the speed's number
    struct Speed {
      double baud;
      const char* suffix;
    } speeds[4];
  };
  static constexpr Family kFamilies[] = {
      {{"bpsk", "BPSK", "PSK"}, "BPSK", {{31.25, "31"}, {62.5, "63"}, {125, "125"}, {250, "250"}}},
      {{"qpsk-L", "qpsk-U", "QPSK"}, "QPSK", {{31.25, "31"}, {62.5, "63"}, {125, "125"}, {250, "250"}}},
      {{"mfsk-L", "mfsk-U", "MFSK"}, "MFSK", {{15.625, "16"}, {31.25, "32"}, {62.5, "64"}, {125, "128"}}},
  };
  FldigiModeChoice c;
  const std::string shown = std::string(engineMode) + " " + Baud(baud) + " baud";
  if (engineMode == "rtty-L" || engineMode == "rtty-U" || engineMode == "RTTY") {
    // fldigi's RTTY speed is its own setting: no call sets it.
    c.modem = "RTTY";
    // At 50 baud both fields are filled: the RTTY modem is still chosen and the operator is told
    // to set the speed.
    if (std::fabs(baud - 45.45) > 0.01) c.note = "fldigi: set RTTY to " + Baud(baud) + " baud in fldigi itself";
    return c;
  }
  for (const Family& f : kFamilies) {
    if (engineMode != f.texts[0] && engineMode != f.texts[1] && engineMode != f.texts[2]) continue;
    for (const auto& s : f.speeds)
      if (std::fabs(baud - s.baud) < 0.01) {
        // The suffix is part of a name and need not equal the speed: "mfsk-L" at 15.625 baud
        // becomes "MFSK16".
        c.modem = std::string(f.prefix) + s.suffix;
        c.speed = s.baud;
        return c;
      }
    // The family is known but not at this speed, as with bpsk at 100 baud: modem stays empty and
    // the note below is given.
    break;
  }
  c.note = "fldigi has no modem for " + shown + ": its modem stays";
  return c;
}

// The position in this list is the index kEngineModeName is read with, and each text must be one
// FldigiModeOfMmvari recognizes.
const std::vector<std::string>& FldigiMmvariEngineModes() {
  static const std::vector<std::string> modes{"rtty-L", "rtty-U", "bpsk", "qpsk-L", "qpsk-U", "mfsk-L", "mfsk-U"};
  return modes;
}

FldigiMmvariModem::FldigiMmvariModem(FldigiLink& link) : link_(link) {
  FldigiLinkHooks h;
  h.receivedText = [this](const std::string& text) { OnReceived(text); };
  h.txState = [this](int state) {
    // Seen transmitting, even if started in fldigi itself: the host's next stop has to go out
    // again.
    if (state == 1) stopSent_ = false;
    Fire(mmvari::kEventTxState, {std::int32_t{state}});
  };
  // Having this hook set is also what makes the link poll the carrier. One value serves as both
  // the receive and the transmit carrier.
  h.carrier = [this](int hz) {
    Fire(mmvari::kEventRxCarrier, {std::int32_t{0}, std::int32_t{hz}});
    Fire(mmvari::kEventTxCarrier, {std::int32_t{hz}});
  };
  h.showStatus = [this](const std::string& text) {
    if (links_.showStatus) links_.showStatus(text);
  };
  h.lost = [this](const std::string& why) {
    if (links_.lost) links_.lost(why);
  };
  h.rigHz = [this] { return links_.rigHz ? links_.rigHz() : 0.0; };
  link_.SetHooks(std::move(h));
}

// The hooks capture this object and the link lives on, so they are removed here.
FldigiMmvariModem::~FldigiMmvariModem() { link_.SetHooks({}); }

void FldigiMmvariModem::Start(const std::string& host, int port) {
  props_.clear();
  engineMode_.clear();
  baud_ = 0;
  stopSent_ = false;
  FldigiSettings s;
  s.host = host;
  s.port = port;
  s.mode.clear();  // the host sets it
  s.carrier = 0;
  // Settings go in before Start, which connects with them at once.
  link_.SetSettings(s);
  link_.Start();
}

void FldigiMmvariModem::Stop() {
  link_.Stop();
  props_.clear();
}

void FldigiMmvariModem::Fire(int event, const std::vector<MmvariValue>& args) {
  if (handler_) handler_(event, args);
}

MmvariValue FldigiMmvariModem::Get(int dispid, int channel) {
  switch (dispid) {
    // Stays 1 while the first connection is being tried and turns 0 when the loss is reported.
    case mmvari::kHandle: return std::int32_t{link_.Running() && !link_.ToldLost() ? 1 : 0};
    case mmvari::kVersionText: return link_.Ready() ? "fldigi " + link_.Version() : std::string("fldigi");
    case mmvari::kTransmitting: return link_.IsTxIdle() == 0;
    case mmvari::kEngineModeCount: return static_cast<std::int32_t>(FldigiMmvariEngineModes().size());
    case mmvari::kEngineModeName: {
      const auto& modes = FldigiMmvariEngineModes();
      return channel >= 0 && channel < static_cast<int>(modes.size()) ? modes[static_cast<std::size_t>(channel)]
                                                                       : std::string();
    }
    case mmvari::kRxCarrier:
    case mmvari::kTxCarrier:
      // Until a carrier is known, the value the host last set is returned, or an empty value if
      // there is none.
      if (Main(channel) && link_.Carrier() > 0) return std::int32_t{link_.Carrier()};
      break;
    default: break;
  }
  const auto it = props_.find({dispid, channel});
  return it == props_.end() ? MmvariValue{} : it->second;
}

void FldigiMmvariModem::Set(int dispid, const MmvariValue& value, int channel) {
  // Stored before the channel check, so values for the other channels can be read back too.
  props_[{dispid, channel}] = value;
  if (!Main(channel)) return;  // fldigi has the main channel only
  switch (dispid) {
    // Remembered only; a mode change reaches fldigi with the next kBaud.
    case mmvari::kEngineMode: engineMode_ = MmvariValueText(value); break;
    // The host sets the speed after the mode text: the pair names fldigi's modem.
    case mmvari::kBaud:
      baud_ = MmvariValueNumber(value);
      ApplyMode();
      break;
    case mmvari::kRxCarrier:
    case mmvari::kTxCarrier: SetCarrier(MmvariValueInt(value)); break;
    case mmvari::kTransmitting:
      if (MmvariValueNumber(value) != 0) {
        stopSent_ = false;
        link_.StartTx();
      } else {
        StopTx();
      }
      break;
    case mmvari::kTxStop: StopTx(); break;
    default: break;
  }
}

MmvariValue FldigiMmvariModem::Call(int dispid, const std::vector<MmvariValue>& args) {
  if (dispid == mmvari::kSendText && !args.empty()) {
    // fldigi is switched to transmit with the text (kTxControl's start has nothing to send).
    const bool taken = link_.SendText(MmvariValueText(args[0]), true);
    // False, with the text dropped, while the link is not ready; the stop mark then stays as it
    // was.
    if (taken) stopSent_ = false;
    return taken;
  }
  return {};
}

void FldigiMmvariModem::ApplyMode() {
  const FldigiModeChoice c = FldigiModeOfMmvari(engineMode_, baud_);
  if (!c.note.empty() && links_.report) links_.report(c.note);
  if (c.modem.empty()) return;
  link_.SetMode(c.modem);
  // The host is told the speed of the chosen modem; RTTY has speed 0 here and gives no event.
  if (c.speed > 0) Fire(mmvari::kEventSpeed, {std::int32_t{0}, c.speed});
}

void FldigiMmvariModem::SetCarrier(int hz) {
  // Setting both carriers to 1500 sends one call: the link stores 1500 at the first, so the second
  // finds it equal.
  if (hz > 0 && hz != link_.Carrier()) link_.SetCarrier(hz);
}

void FldigiMmvariModem::StopTx() {
  // The host's stop sets two properties: one stop reaches fldigi.
  if (stopSent_) return;
  // Cleared again by a transmit start, accepted text, a transmission seen by polling, or Start.
  stopSent_ = true;
  link_.StopTx();
}

void FldigiMmvariModem::OnReceived(const std::string& cp932) {
  // The host takes one character per event.
  for (std::size_t at = 0; at < cp932.size();) {
    // A CP932 character is one or two bytes; cutting between them would hand the host half a
    // character.
    const std::size_t n = Cp932CharLength(cp932, at);
    Fire(mmvari::kEventRxText, {std::int32_t{0}, cp932.substr(at, n)});
    at += n;
  }
}

}  // namespace qbx
