// The multi-mode host's modem when fldigi is the engine: the host's dispatch ids carried over
// the fldigi link. The modem's handle is non-zero while the link runs and fldigi has not been
// found missing; the engine mode and speed of the main channel become one of fldigi's modems
// (a mode fldigi lacks is reported and not sent); the receive and transmit carriers are
// fldigi's one carrier; texts go into fldigi's transmit buffer and "\" ends a transmission as
// it does for the RTTY engine. fldigi's received and echoed text, its transmit state and its
// carrier come back as the modem's events. What fldigi has no counterpart for (the extra
// channels 1-24, the CW identification, filters, AFC and NET, sound cards, ports, clocks,
// notches) is kept as set and read back, and does nothing.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "digital/FldigiLink.h"
#include "digital/MmvariControls.h"

namespace qbx {

// fldigi's modem for an engine mode text and speed of the host.
struct FldigiModeChoice {
  std::string modem;  // fldigi's modem name; empty: fldigi has none for it (nothing is sent)
  double speed = 0;   // the speed that modem runs at (0: fldigi's own setting decides)
  std::string note;   // what the operator is told (empty: nothing to tell)
};
FldigiModeChoice FldigiModeOfMmvari(std::string_view engineMode, double baud);

// The engine modes the host's settings offer with fldigi behind it.
const std::vector<std::string>& FldigiMmvariEngineModes();

struct FldigiMmvariLinks {
  std::function<void(const std::string&)> showStatus;  // the link's state, for a status box
  // fldigi could not be reached or went away (once until it answers again); the reason.
  std::function<void(const std::string&)> lost;
  std::function<void(const std::string&)> report;  // a mode fldigi has no counterpart for
  std::function<double()> rigHz;                   // the rig's frequency in Hz (0: none known)
};

class FldigiMmvariModem : public IMmvariModem {
 public:
  // Takes over the link's hooks.
  explicit FldigiMmvariModem(FldigiLink& link);
  ~FldigiMmvariModem() override;
  FldigiMmvariModem(const FldigiMmvariModem&) = delete;
  FldigiMmvariModem& operator=(const FldigiMmvariModem&) = delete;

  void SetLinks(FldigiMmvariLinks links) { links_ = std::move(links); }
  const FldigiMmvariLinks& Links() const { return links_; }
  FldigiLink& Link() { return link_; }

  // The link to fldigi at host:port started anew; fldigi's modem and carrier are left as they
  // are until the host sets them.
  void Start(const std::string& host, int port);
  // The link ends (fldigi keeps running); what was set is forgotten.
  void Stop();

  MmvariValue Get(int dispid, int channel = kMmvariNotIndexed) override;
  void Set(int dispid, const MmvariValue& value, int channel = kMmvariNotIndexed) override;
  MmvariValue Call(int dispid, const std::vector<MmvariValue>& args) override;
  void SetEventHandler(MmvariEventHandler handler) override { handler_ = std::move(handler); }

 private:
  void Fire(int event, const std::vector<MmvariValue>& args);
  void ApplyMode();
  void SetCarrier(int hz);
  void StopTx();
  void OnReceived(const std::string& cp932);

  FldigiLink& link_;
  FldigiMmvariLinks links_;
  MmvariEventHandler handler_;
  // What the host set, by dispatch id and channel, read back as it was set.
  std::map<std::pair<int, int>, MmvariValue> props_;
  std::string engineMode_;
  double baud_ = 0;
  bool stopSent_ = false;  // a stop went to fldigi and nothing was sent since
};

}  // namespace qbx
