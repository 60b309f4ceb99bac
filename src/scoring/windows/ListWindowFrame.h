// What every multiplier check-list window has in common, without Qt: the paint model a window
// draws (cells of CP932 text at pixel positions with a colour role, and the caption), the
// vertical scroll state with its scroll and resize rules, the position keys of a window
// prefix, and the look (font and colours) read from the settings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "settings/catalogue/ColorRef.h"
#include "windows/WindowPlacement.h"

namespace qbx {

class IniStore;
class WorkedMultiList;
struct WorkedMultiFlags;

// What a list window is painted for: the view's contest, band and mode, the band's worked
// state, the window's list path (UTF-8) and the own station's continent.
struct MultiWindowView {
  int contest = 0;
  BandCode band = 0;
  ModeCode mode = 0;
  bool show18 = false;
  const WorkedMultiList* worked = nullptr;  // nullptr: nothing worked
  const WorkedMultiFlags* flags = nullptr;  // nullptr: nothing worked
  std::string listPath;
  std::string ownContinent;
};

// The window's geometry: font height h, client size, first visible line, the pitch of the
// user-defined lists and the offset of the others.
struct ListGeometry {
  int h = 10;
  int clientWidth = 0;
  int clientHeight = 0;
  int firstLine = 1;
  int pitch = 0;
  int pitchOffset = 0;
};

enum class CellColour { kNormal, kWorked, kInfo };

struct PaintCell {
  std::string text;  // CP932
  int x = 0;
  int y = 0;
  CellColour colour = CellColour::kNormal;
  bool operator==(const PaintCell&) const = default;
};

struct PaintModel {
  std::vector<PaintCell> cells;
  std::string caption;  // CP932
};

// The grid the list windows fill: column c of row r is drawn at x = margin + c × W, y = r × h.
// A cell step moves to the next column and wraps the row after the last one.
class CellGrid {
 public:
  CellGrid(int columns, int columnWidth, int lineHeight, int firstRow, int margin = 5)
      : cols_(columns < 1 ? 1 : columns), w_(columnWidth), h_(lineHeight), r_(firstRow), margin_(margin) {}
  int Column() const { return c_; }
  int Row() const { return r_; }
  int Columns() const { return cols_; }
  void SetColumn(int c) { c_ = c; }
  void NewRow() { ++r_; }
  int X() const { return margin_ + c_ * w_; }
  int Y() const { return r_ * h_; }
  // Next column; at the last column back to 0 on the next row. True when the row wrapped.
  bool Step() {
    if (++c_ >= cols_) {
      c_ = 0;
      ++r_;
      return true;
    }
    return false;
  }

 private:
  int cols_, w_, h_;
  int r_;
  int c_ = 0;
  int margin_;
};

// The scroll bar as the window sets it (minimum, maximum, page, position, Win32 style: the
// position runs from minimum to maximum - page + 1).
struct ScrollBarState {
  int min = 1, max = 1, page = 1, pos = 1;
  bool operator==(const ScrollBarState&) const = default;
};

enum class ScrollCode { kLineUp, kLineDown, kPageUp, kPageDown, kThumbPosition, kThumbTrack, kOther };

// The first visible line s (1-based), the line count L, the content height and the lines per
// page P. The first size notice comes before the window knows its font: h then counts as 10.
struct ListScrollState {
  int firstLine = 1;
  int lineCount = 50;
  int contentHeight = 300;
  int linesPerPage = 0;
  // Page up and down move P - 3 lines; a window with a fixed page step moves that many.
  int fixedPage = 0;
  // The line count of a resize is content / h + 1; some windows leave out the + 1.
  bool countPlusOne = true;

  // A scroll bar message; gives the new first line (also stored).
  int OnVScroll(ScrollCode code, int thumb = 0);
  // A wheel message: one line down for a negative delta, one up for a positive one, nothing
  // for 0.
  int OnWheel(int delta);
  // The resize rule: content height (300 when the list could not be read) and the client
  // height give the line count, the page and the scroll bar. A list taller than the client
  // gets a range while the window is at its top; otherwise (or when scrolled) the window
  // returns to the top without a range.
  ScrollBarState OnResize(int content, int clientHeight, int h);
};

// The window's place: <prefix>left/top/right/bottom in [Settings].
struct ListWindowKeys {
  const char* prefix;
  WinRect defaults;
};
WinRect ReadListWindowRect(const IniStore& ini, const ListWindowKeys& keys);
void WriteListWindowRect(IniStore& ini, const ListWindowKeys& keys, const WinRect& rect);

// Font and colours of the multiplier windows.
struct MultiWindowLook {
  std::string face;  // CP932
  int height = 13;   // pixels: [Font] SizeMulti × the screen scale, truncated
  int italic = 0;
  int weight = 400;
  ColorRef normal = 0, worked = 0, info = 0;
};
MultiWindowLook ReadMultiWindowLook(const IniStore& ini, double screenScale);

// The colour of a role.
inline ColorRef ColourOf(const MultiWindowLook& look, CellColour role) {
  switch (role) {
    case CellColour::kWorked: return look.worked;
    case CellColour::kInfo: return look.info;
    case CellColour::kNormal: break;
  }
  return look.normal;
}

// Left-aligned in at least width bytes, as printf's "%-Ns" pads.
std::string PadBytes(std::string_view text, std::size_t width);

// Longest word, name and cell the list windows handle (a longer one is cut, never inside a
// double-byte character).
inline constexpr std::size_t kListWindowWordMax = 255;
// The words of a list as "%s" reads them (blank, tab and line ends separate them).
std::vector<std::string> ListWindowWords(std::string_view text);
// FindWorkedMulti's answer -1 for the key.
bool IsWorkedKey(const WorkedMultiList* worked, std::string_view key);
// A zone flag (element i of zoneWorked) that is not 1: worked.
bool IsZoneWorked(const WorkedMultiFlags* flags, int i);
// The band text that ends a window title.
std::string TitleWithBand(std::string_view titleCp932, const MultiWindowView& view);
// Single-precision multiple of h, truncated to whole pixels.
int ScaledHeight(int h, float factor);

}  // namespace qbx
