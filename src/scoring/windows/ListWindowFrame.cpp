#include "scoring/windows/ListWindowFrame.h"

#include <algorithm>

#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/ChildWindows.h"

namespace qbx {

int ListScrollState::OnVScroll(ScrollCode code, int thumb) {
  const int last = lineCount + 1 - linesPerPage;
  int s = firstLine;
  switch (code) {
    case ScrollCode::kLineUp: s = std::max(1, s - 1); break;
    case ScrollCode::kLineDown: s = std::min(s + 1, last); break;
    // A page of fewer than three lines never turns page up into a move down, nor page down
    // into a move up.
    case ScrollCode::kPageUp: s = std::max(1, std::min(s, s - linesPerPage + 3)); break;
    case ScrollCode::kPageDown: s = std::min(std::max(s, s + linesPerPage - 3), last); break;
    case ScrollCode::kThumbPosition: s = std::min(thumb, last); break;
    case ScrollCode::kThumbTrack: s = thumb; break;
    case ScrollCode::kOther: break;
  }
  firstLine = std::max(1, s);
  return firstLine;
}

int ListScrollState::OnWheel(int delta) {
  if (delta < 0) return OnVScroll(ScrollCode::kLineDown);
  if (delta > 0) return OnVScroll(ScrollCode::kLineUp);
  return firstLine;
}

ScrollBarState ListScrollState::OnResize(int content, int clientHeight, int h) {
  if (h <= 0) h = 10;
  contentHeight = content;
  lineCount = contentHeight / h + 1;
  if (contentHeight > clientHeight && firstLine == 1) {
    linesPerPage = contentHeight > 0 ? static_cast<int>(static_cast<long long>(clientHeight) * lineCount / contentHeight) : 0;
    return {1, lineCount + 1, linesPerPage + 1, 1};
  }
  lineCount = 1;
  linesPerPage = 1;
  firstLine = 1;
  return {1, 1, 1, 1};
}

WinRect ReadListWindowRect(const IniStore& ini, const ListWindowKeys& keys) {
  return ReadChildWindowRect(ini, keys.prefix, keys.defaults, true);
}

void WriteListWindowRect(IniStore& ini, const ListWindowKeys& keys, const WinRect& rect) {
  WriteChildWindowRect(ini, keys.prefix, rect, true);
}

MultiWindowLook ReadMultiWindowLook(const IniStore& ini, double screenScale) {
  MultiWindowLook look;
  look.face = ReadTextSetting(ini, "Font", "FontMulti");
  look.height = static_cast<int>(ReadIntSetting(ini, "Font", "SizeMulti") * screenScale);
  look.italic = ReadIntSetting(ini, "Font", "ItalicMulti");
  look.weight = ReadIntSetting(ini, "Font", "WeightMulti");
  look.normal = static_cast<ColorRef>(ReadIntSetting(ini, "TextColor", "MultiNor"));
  look.worked = static_cast<ColorRef>(ReadIntSetting(ini, "TextColor", "MultiQSO"));
  look.info = static_cast<ColorRef>(ReadIntSetting(ini, "TextColor", "MultiInfo"));
  return look;
}

std::string PadBytes(std::string_view text, std::size_t width) {
  std::string out(text);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

}  // namespace qbx
