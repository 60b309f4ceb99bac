// The RTTY macro expansion over any message and any entry boxes, and the .ry reader over any
// bytes: the text handed to the engine never passes 255 bytes and the reader keeps every line
// within 127 bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "digital/RttyMacros.h"
#include "digital/RyFile.h"
#include "platform/Cp932.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  qbx::RyTexts texts;
  qbx::ParseRyFile(bytes.substr(1), texts);
  for (const std::string& t : texts)
    if (t.size() > qbx::kRyLineMax) std::abort();

  qbx::RttyMacroView v;
  v.contest = data[0];
  v.mode = data[1] % 26;
  v.rstSpacing = data[2] % 3;
  v.noReportContest = (data[2] >> 2) & 1;
  v.localHour = data[2] % 25 - 1;
  v.exchangeInvalid = [flag = (data[2] >> 3) & 1] { return flag == 1; };
  std::string fields[6];
  std::size_t field = 0;
  for (std::size_t i = 3; i < size; ++i) {
    if (data[i] == 0 && field < 5) ++field;
    else fields[field] += static_cast<char>(data[i]);
  }
  v.call = fields[1];
  v.rcvd = fields[2];
  v.sent = fields[3];
  v.workedBeforeLine = fields[4];
  v.deText = qbx::CutCp932(fields[5], 255);
  const qbx::RttyExpansion e = qbx::ExpandRttyMacros(fields[0], v, data[1] & 1, data[0]);
  if (e.text.size() > qbx::kRttyTextMax) std::abort();
  return 0;
}
