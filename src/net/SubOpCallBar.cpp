/*
 * Works out the call bar's geometry, opacity and click results without touching a window. The
 * click functions only return a BarClick for the caller to apply, and the opacity functions share
 * one INI key and one range.
 */
#include "net/SubOpCallBar.h"

#include <algorithm>

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

CallBarLayout LayOutCallBar(int width, int height) {
  const double x = static_cast<double>(width) / kCallBarDesignWidth;
  const double y = static_cast<double>(height) / kCallBarDesignHeight;
  // Each edge is scaled on its own and truncated: at half the design width the call button runs
  // from 1 to 95.
  const auto rect = [&](int l, int t, int r, int b) {
    return BarRect{static_cast<int>(l * x), static_cast<int>(t * y), static_cast<int>(r * x), static_cast<int>(b * y)};
  };
  CallBarLayout l;
  l.call = rect(2, 2, 190, 40);
  l.opacity = rect(211, 5, 230, 35);
  l.myRst = rect(250, 2, 470, 40);
  // Integer arithmetic, so a height of 38 gives 36; the floor of 1 keeps a collapsed bar from
  // asking for height 0.
  l.fontHeight = std::max(1, l.call.Height() * 19 / 20);
  return l;
}

bool IsCallBarDragPoint(int x, int y, int width) {
  const int left = std::max(2, LayOutCallBar(width, kCallBarDesignHeight).call.left);
  return y < 10 || x < left + 10;
}

int ReadCallBarOpacity(const IniStore& ini) {
  const int v = ini.GetInt("SubOP", "CallRSTBtTransp", kCallBarOpacityDefault);
  // Out of range means the default, not the nearest bound: 119 reads as 200, not 120.
  return v < kCallBarOpacityMin || v > kCallBarOpacityMax ? kCallBarOpacityDefault : v;
}

int StepCallBarOpacity(IniStore& ini, int opacity, bool up) {
  // The last step may be shorter than 5: 253 stepped up gives 255.
  const int v = std::clamp(opacity + (up ? 5 : -5), kCallBarOpacityMin, kCallBarOpacityMax);
  WriteIntSetting(ini, "SubOP", "CallRSTBtTransp", v);
  return v;
}

std::string DefaultMyRst(bool phoneMode) { return phoneMode ? "59" : "599"; }

BarClick ClickBarCall(const std::string& caption) {
  BarClick c;
  const std::string call = CutCp932(caption, 18);
  if (call.empty()) {
    c.focusCallBox = true;
    return c;
  }
  c.setBox = true;
  c.text = call;
  return c;
}

BarClick ClickBarMyRst(const std::string& caption, bool phoneMode) {
  BarClick c;
  const std::string text = CutCp932(caption, 19);
  // Set before the early return, so a caption that is not taken stays on the button.
  c.newCaption = caption;
  if (text.empty() || text == "59" || text == "599") return c;
  c.setBox = true;
  c.text = text;
  c.newCaption = DefaultMyRst(phoneMode);
  return c;
}

}  // namespace qbx
