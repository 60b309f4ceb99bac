// The JCC/JCG window (CDlgJcc) without Qt: the cities, counties and wards of one prefecture
// (one list file), of a call area or of all Japan (the per-prefecture files "NNjccg.md" in
// order, the grid running on from one file to the next), the window text of the call-area and
// all-Japan windows, the search that scrolls such a window to a received number, and the
// exchange of a contest-4 QSO turned into that search.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scoring/windows/ListWindowFrame.h"

namespace qbx {

class MultiWindowSlots;

inline constexpr ListWindowKeys kJccWindowKeys{"jcc", WinRect{0, 0, 216, 288}};

// The prefectures of a call-area selector ("1area" .. "0area"; empty: all Japan, 1-47), in
// reading order; an empty list for any other selector (a prefecture window).
std::vector<int> JccAreaPrefectures(const std::string& selector);
bool IsJccAreaSelector(const std::string& selector);
// "05jccg.md".
std::string JccFileName(int prefecture);

struct JccPaint {
  PaintModel model;
  std::string windowText;  // CP932; one blank for a prefecture window
};
// files: the lists of the window in reading order (nullopt: missing, no cells).
JccPaint PaintJccWindow(const MultiWindowView& view, const ListGeometry& geo, const std::string& selectorCp932,
                        const std::vector<std::optional<std::string>>& files);
// (1 - s + completely filled rows + 1) × h, or 300 when the last file is missing.
int JccContentHeight(const ListGeometry& geo, const std::vector<std::optional<std::string>>& files);
// The first visible line that shows the text (a blank and the number; a blank is added): the
// line holding it, or the last complete line when no complete line holds it (at least 1).
int FindMultiLineInJccText(const std::string& windowText, std::string text);
// The search text of a received exchange: a blank and its number (the leading digits less the
// report of the mode).
std::string JccSearchText(const std::string& rcvd, ModeCode mode);
// ShowExchangeInJccWindow: the window last opened for a call area scrolls to the exchange's
// number; nothing without one.
void ShowExchangeInJccWindow(MultiWindowSlots& slots, const std::string& rcvd, ModeCode mode);

}  // namespace qbx
