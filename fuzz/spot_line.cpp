// A DX-cluster line as a node sends it: the spot parse, the mode decision and the speed parse
// never read or write past the line, and their outputs keep their byte limits.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cluster/SpotLine.h"
#include "settings/catalogue/SettingsLoad.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;
  static const qbx::ClusterSettings settings = [] {
    qbx::ClusterSettings c = qbx::DefaultViewSettings().cluster;
    c.telnetSetting.FLIST = 1;
    return c;
  }();
  std::string line(reinterpret_cast<const char*>(data), size);
  const std::string original = line;
  qbx::SpotParse out;
  const int result = qbx::ParseSpotLine(line, settings, static_cast<int>(size % 10), nullptr, out);
  if (line.size() != original.size()) std::abort();
  if (out.call.size() > 19 || out.comment.size() > 49 || out.spotter.size() > 31) std::abort();
  if (result == 1 && (out.call.empty() || out.mhz.empty())) std::abort();
  if (qbx::SpotModeFromComment(settings, original, out.mhz).empty()) std::abort();
  const int wpm = qbx::WpmFromSpotComment(out.comment);
  if (wpm < -1 || wpm > 99) std::abort();
  return 0;
}
