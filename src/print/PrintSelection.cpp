/*
 * Copies the print-selection values into the dialog's controls and back. The offsets travel as
 * typed text and are the only values that can be refused.
 */
#include "print/PrintSelection.h"

#include <cerrno>
#include <cstdlib>

#include "platform/Cp932.h"
#include "platform/WindowServices.h"

namespace qbx {

PrSelControls ControlsOf(const PrSelValues& v) {
  PrSelControls c;
  c.utc = v.utc;
  c.header = v.header;
  c.xOffset = std::to_string(v.xOffset);
  c.yOffset = std::to_string(v.yOffset);
  c.printScale = v.printScale;
  c.paper = v.paper;
  c.scoreOnLastPage = v.scoreOnLastPage;
  c.timeRight = v.timeRight;
  c.scales = v.scales;
  return c;
}

namespace {

// An integer between -200 and 200 with optional blanks around it.
bool ParseOffset(const std::string& text, int& out) {
  const char* p = text.c_str();
  while (*p == ' ') ++p;
  if (*p == '\0') return false;
  char* end = nullptr;
  // strtol reports overflow through errno but does not clear it on success, so an older error must
  // be removed first.
  errno = 0;
  const long value = std::strtol(p, &end, 10);
  if (end == p || errno != 0) return false;
  while (*end == ' ') ++end;
  // Only blanks may follow the digits: "12 " gives 12, while "12a", "1.5" and "201" are refused.
  if (*end != '\0' || value < -200 || value > 200) return false;
  out = static_cast<int>(value);
  return true;
}

}  // namespace

bool TakePrSelControls(const PrSelControls& c, PrSelValues& v, IMessageBox& box) {
  v.utc = c.utc == 1 ? 1 : 0;
  v.header = CutCp932(c.header, 60);
  for (const auto& [text, target] : {std::pair{&c.xOffset, &v.xOffset}, std::pair{&c.yOffset, &v.yOffset}}) {
    int value = 0;
    // The UTC flag and header are already taken here, and a refused y offset leaves the new x
    // offset in place.
    if (!ParseOffset(*text, value)) {
      box.Show(J("-200 から 200 までの整数を入力してください。"), J("印刷"), MB_OK | MB_ICONEXCLAMATION);
      return false;
    }
    *target = value;
  }
  v.printScale = c.printScale;
  v.paper = c.paper;
  v.scoreOnLastPage = c.scoreOnLastPage == 1 ? 1 : 0;
  v.timeRight = c.timeRight == 1 ? 1 : 0;
  v.scales = c.scales;
  return true;
}

}  // namespace qbx
