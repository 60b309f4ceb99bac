// The message macros over any message and any box contents: the text to send is never longer
// than 255 characters and ends in its one end marker.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "keying/CwMacros.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  qbx::CwMacroSettings s;
  s.zeroCode = data[0] % 5;
  s.leadingZeroCode = (data[0] >> 3) % 6;
  s.spaceAdd = data[1] & 1;
  s.spaceHalf = (data[1] >> 1) & 1;
  s.oneToA = (data[1] >> 2) & 1;
  s.nineToN = (data[1] >> 3) & 1;
  s.winKeyer = (data[1] >> 4) & 1;
  s.daNumMax = 1 + data[2] % 30;
  s.dbNumMax = 1 + (data[2] >> 5);
  qbx::CwMacroView v;
  v.contest = data[3] % 4 == 0 ? 25 : data[3] % 4 == 1 ? 162 : data[3];
  v.mode = data[3] % 6;
  v.serialMode = (data[3] >> 4) & 1;
  v.localHour = data[3] % 25 - 1;
  v.callConfirmed = (data[3] >> 5) & 1;
  v.exchangeInvalid = [flag = (data[3] >> 6) & 1] { return flag == 1; };
  // The rest: message, boxes and texts, separated by NUL bytes.
  std::string fields[9];
  std::size_t field = 0;
  for (std::size_t i = 4; i < size; ++i) {
    if (data[i] == 0 && field < 8) ++field;
    else fields[field] += static_cast<char>(data[i]);
  }
  v.call = fields[1];
  v.rcvd = fields[2];
  v.sent = fields[3];
  v.ownCall = fields[4];
  v.workedBeforeCall = fields[5];
  s.daText = fields[6];
  s.dbText = fields[7];
  s.eText = fields[8];
  qbx::CwMacroState state{data[2] % 7, data[2] % 11, data[0] & 1};
  for (int use = 0; use < 3; ++use) {
    const qbx::CwExpansion e = qbx::ExpandCwMacros(fields[0], v, s, state);
    if (e.text.size() > qbx::kMaxCwText || e.text.empty() || e.text.back() != '^') std::abort();
    if (e.text.find('^') != e.text.size() - 1) std::abort();
    if (e.callAtSend.size() > 18) std::abort();
  }
  return 0;
}
