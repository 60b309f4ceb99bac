// Every frame a rig reader can hand over, through every reply parser and decoder: no crash and
// no read past the frame.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "rig/RigReplyParsers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > 1024) return 0;
  const std::uint8_t control = data[0];
  // A copy of exactly the frame's bytes, so a read past it is caught.
  const std::vector<std::uint8_t> frame(data + 1, data + size);
  const std::span<const std::uint8_t> bytes(frame);
  const std::string_view text(reinterpret_cast<const char*>(frame.data()), frame.size());
  qbx::RigReplySettings s;
  s.IcomGet = s.TentecGet = s.KenwoodGet = s.YaesuGet = control & 1;
  s.SmeterV = (control >> 1) & 1;
  qbx::RigReplyContext c;
  c.rig = 1 + ((control >> 2) & 1);
  c.activeRig = 1 + ((control >> 3) & 1);
  c.sharedIcomBus = (control & 16) != 0;
  c.icomAddress[0] = 0x94;
  c.icomAddress[1] = 0x98;
  c.icomWidth[0] = static_cast<qbx::IcomFrequencyWidth>((control >> 5) % 3);
  c.model = (control & 128) ? "TS-990" : "FT-1000MP";
  c.transverter = {1, -1, 116.0};
  qbx::RigReadout r;
  (void)qbx::ParseIcomFrame(bytes, s, c, r);
  (void)qbx::ParseTentecReply(text, s, c, r);
  (void)qbx::ParseKenwoodReply(text, s, c, r);
  c.jrcReplyWait = (control & 64) != 0;
  c.yaesuRequestKind = 1;
  (void)qbx::ParseJrcReply(text, s, c, r);
  (void)qbx::ParseYaesuAsciiReply(text, s, c, r);
  (void)qbx::ParseYaesuStatus(bytes, s, c, r);
  (void)qbx::ParseYaesuOldStatus(bytes, s, c, r);
  (void)qbx::DecodeYaesuStatus(bytes, c.model, 1, c.transverter);
  (void)qbx::DecodeYaesuStatus(bytes, "FT-817", 0, c.transverter);
  for (const char* model : {"FT-100", "FT-920", "FT-1000", "FT-900"}) {
    (void)qbx::DecodeYaesuOldStatus(bytes, model, c.transverter);
  }
  (void)qbx::DecodeAsciiFrequency(text, control % 8, qbx::kFt991Frequency, c.transverter);
  return 0;
}
