// MMVARI controls that record every property write and method call ("p20:=1", "m62(TEST)"),
// keep the written properties (25 channels where indexed), answer reads from them and fire
// scripted events.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "digital/MmvariControls.h"

namespace qbx {

// Turns modem traffic into short strings that a test can compare. Set and Call each append one
// entry to ops, with values rendered by MmvariText, while Get leaves no entry. Set also stores the
// value under its dispid and channel, where a later Get finds it. Fire runs the handler last
// passed to SetEventHandler.
inline std::string MmvariText(const MmvariValue& v) {
  struct Show {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(std::int32_t i) const { return std::to_string(i); }
    // std::to_string gives six decimals, so 45.45 is logged as "45.450000".
    std::string operator()(double d) const { return std::to_string(d); }
    std::string operator()(const std::string& s) const { return s; }
  };
  return std::visit(Show{}, v);
}

template <class Interface>
class RecordingMmvariControl : public Interface {
 public:
  MmvariValue Get(int dispid, int channel) override {
    auto it = props.find({dispid, channel});
    // Looking up with find keeps a read from adding an entry to props; a property not yet written
    // reads as a default-constructed value.
    return it == props.end() ? MmvariValue{} : it->second;
  }
  void Set(int dispid, const MmvariValue& value, int channel) override {
    props[{dispid, channel}] = value;
    std::string op = "p" + std::to_string(dispid);
    // The channel shows only for indexed writes: dispid 20, channel 3, value 1 gives "p20[3]:=1".
    if (channel != kMmvariNotIndexed) op += "[" + std::to_string(channel) + "]";
    ops.push_back(op + ":=" + MmvariText(value));
  }
  MmvariValue Call(int dispid, const std::vector<MmvariValue>& args) override {
    std::string op = "m" + std::to_string(dispid) + "(";
    for (std::size_t i = 0; i < args.size(); ++i) op += (i ? "," : "") + MmvariText(args[i]);
    ops.push_back(op + ")");
    return {};
  }
  void SetEventHandler(MmvariEventHandler handler) override { handler_ = std::move(handler); }
  void Fire(int event, const std::vector<MmvariValue>& args) {
    // Without a handler the event is dropped.
    if (handler_) handler_(event, args);
  }

  std::map<std::pair<int, int>, MmvariValue> props;
  std::vector<std::string> ops;
  // The engine modes the modem offers.
  std::vector<std::string> engineModes{"rtty-L", "rtty-U", "bpsk", "qpsk-L", "qpsk-U", "gmsk", "mfsk-L"};

 private:
  MmvariEventHandler handler_;
};

using RecordingMmvariModem = RecordingMmvariControl<IMmvariModem>;
using RecordingMmvariView = RecordingMmvariControl<IMmvariView>;
using RecordingMmvariLevel = RecordingMmvariControl<IMmvariLevel>;
using RecordingMmvariButton = RecordingMmvariControl<IMmvariButton>;

}  // namespace qbx
