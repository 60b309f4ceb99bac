/*
 * Turns scroll messages and size changes into a first visible line, and supplies the small helpers
 * that build a check-list window's title, words and worked marks. OnResize must run before
 * scrolling makes sense, because OnVScroll takes its lower end from the line and page counts
 * stored there. The wheel goes through the same scroll path, so one set of limits covers both. The
 * worked tests read a missing list or flag set as nothing worked.
 */
#include "scoring/windows/ListWindowFrame.h"

#include <algorithm>

#include "contest/TextChecks.h"
#include "platform/IniStore.h"
#include "scoring/WorkedMultiFlags.h"
#include "scoring/WorkedMultiList.h"
#include "settings/catalogue/SettingsLoad.h"
#include "windows/ChildWindows.h"

namespace qbx {

int ListScrollState::OnVScroll(ScrollCode code, int thumb) {
  // The largest first line, equal to the bar's maximum - page + 1 from OnResize. With 600 pixels
  // of content, h 10 and a 300-pixel client, there are 61 lines and 30 per page, so last is 32.
  const int last = lineCount + 1 - linesPerPage;
  int s = firstLine;
  switch (code) {
    case ScrollCode::kLineUp: s = std::max(1, s - 1); break;
    case ScrollCode::kLineDown: s = std::min(s + 1, last); break;
    // A page of fewer than three lines never turns page up into a move down, nor page down
    // into a move up.
    case ScrollCode::kPageUp: s = std::max(1, std::min(s, s - (fixedPage ? fixedPage : linesPerPage - 3))); break;
    case ScrollCode::kPageDown: s = std::min(std::max(s, s + (fixedPage ? fixedPage : linesPerPage - 3)), last); break;
    case ScrollCode::kThumbPosition: s = std::min(thumb, last); break;
    case ScrollCode::kThumbTrack: s = thumb; break;
    case ScrollCode::kOther: break;
  }
  // A page longer than the list makes last zero or negative, so the lower limit is applied once
  // more here.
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
  lineCount = contentHeight / h + (countPlusOne ? 1 : 0);
  if (contentHeight > clientHeight && firstLine == 1) {
    // The product is formed in 64 bits so that it cannot overflow before the division; the
    // quotient is cut to whole lines.
    linesPerPage = contentHeight > 0 ? static_cast<int>(static_cast<long long>(clientHeight) * lineCount / contentHeight) : 0;
    return {1, lineCount + 1, linesPerPage + 1, 1};
  }
  // With one line and one page, last in OnVScroll becomes 1, so line and page steps stay at the
  // top.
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

std::vector<std::string> ListWindowWords(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && blank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !blank(text[i])) ++i;
    // Trailing blanks leave an empty run, which adds no word.
    if (i > start) {
      std::string word(text.substr(start, i - start));
      // The scan has already passed the entire word, so the part cut off is dropped and does not
      // become a word of its own.
      TruncateSjis(word, kListWindowWordMax);
      out.push_back(std::move(word));
    }
  }
  return out;
}

bool IsWorkedKey(const WorkedMultiList* worked, std::string_view key) {
  int index = 0;
  return worked != nullptr && worked->FindWorkedMulti(index, key) == -1;
}

bool IsZoneWorked(const WorkedMultiFlags* flags, int i) {
  // The range is tested before the flag is read; an index outside it counts as not worked.
  return flags != nullptr && i >= 0 && i < WorkedMultiFlags::kZoneCount && flags->zoneWorked[i] != 1;
}

std::string TitleWithBand(std::string_view titleCp932, const MultiWindowView& view) {
  return std::string(titleCp932) + BandText(view.band, view.show18);
}

int ScaledHeight(int h, float factor) { return static_cast<int>(static_cast<float>(h) * factor); }

}  // namespace qbx
