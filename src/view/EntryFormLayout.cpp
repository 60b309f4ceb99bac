/*
 * Keeps the form's size mode and client size, and hands the box colouring its inputs. ReadFormSize
 * loads the size, OnFormResized or RestoreFormDesignSize changes it and reports whether a new
 * layout is due, and PlaceForm then computes the rectangles and stores the size. The resize and
 * restore steps only record values, so the caller must act on a true result.
 */
#include "view/EntryFormLayout.h"

#include <algorithm>
#include <cstdlib>

#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/EntryState.h"
#include "view/EntryViewSettings.h"
#include "view/IEntryForm.h"
#include "view/IEntryWindow.h"

namespace qbx {

namespace {
// The client size a damaged setting can ask for is kept within what a screen can show.
constexpr int kLargestClient = 16384;

// Zero and negative values fall back to the design extent; larger ones are capped, so 20000
// becomes 16384.
int ClientExtent(int value, int design) { return value > 0 ? std::min(value, kLargestClient) : design; }
}  // namespace

void EntryFormLayout::ReadFormSize() {
  size_.mode = ReadIntSetting(*s_.ini, "Settings", "wsize");
  size_.width = ClientExtent(ReadIntSetting(*s_.ini, "Settings", "wsizex"), kFormDesignWidth);
  size_.height = ClientExtent(ReadIntSetting(*s_.ini, "Settings", "wsizey"), kFormDesignHeight);
}

FormPlacement EntryFormLayout::PlaceForm(const FormPlacement& current, int dpi, bool minimized) {
  // The font heights may be stored as negative character heights.
  FormFontSizes fonts;
  fonts.dupe = std::abs(ReadIntSetting(*s_.ini, "Font", "SizeDupe"));
  fonts.freq = std::abs(ReadIntSetting(*s_.ini, "Font", "SizeFreq"));
  fonts.button = std::abs(ReadIntSetting(*s_.ini, "Font", "SizeButton"));
  fonts.disp = std::abs(ReadIntSetting(*s_.ini, "Font", "SizeDisp"));
  const FormPlacement placed = LayoutForm(current, size_.mode, size_.width, size_.height, dpi, fonts);
  // A minimised window still gets its placement, but the stored size settings stay as they were.
  if (!minimized) {
    WriteIntSetting(*s_.ini, "Settings", "wsize", size_.mode);
    WriteIntSetting(*s_.ini, "Settings", "wsizex", size_.width);
    WriteIntSetting(*s_.ini, "Settings", "wsizey", size_.height);
  }
  return placed;
}

bool EntryFormLayout::OnFormResized(int cx, int cy) {
  // Until the view switches the layout on, size messages must not overwrite the size read from the
  // settings.
  if (size_.layoutActive != 1 || cx <= 0 || cy <= 0) return false;
  // A size message that does not change the size the form is laid out for changes nothing.
  const bool sameSize = size_.mode == kFormStretchMode ? cx == size_.width && cy == size_.height
                                                       : cx == kFormDesignWidth && cy == kFormDesignHeight;
  if (sameSize) return false;
  size_.mode = kFormStretchMode;
  size_.width = std::min(cx, kLargestClient);
  size_.height = std::min(cy, kLargestClient);
  return true;
}

// Answers false without touching anything unless the form is in stretch mode, so the caller can
// skip a needless layout.
bool EntryFormLayout::RestoreFormDesignSize() {
  if (size_.mode != kFormStretchMode) return false;
  size_.mode = kFormDesignMode;
  size_.width = kFormDesignWidth;
  size_.height = kFormDesignHeight;
  return true;
}

FormColourState EntryFormLayout::FormColours(bool remarksFocused) const {
  FormColourState s;
  s.dupeShown = form_.StatusShowsDupe() ? 1 : 0;
  s.multiShown = form_.MultiError();
  s.partialFound = partialFound_;
  s.enableFindPartial = settings_.enableFindPartial;
  s.sentNumberMarked = sentNumberMarked_;
  s.currentBox = state_.currentBox;
  s.runMode = state_.runMode;
  s.mode = state_.mode;
  s.remarksFocused = remarksFocused;
  return s;
}

// The flag is stored before the repaint is asked for, so that colours taken through FormColours
// during it already show the new match.
void EntryFormLayout::SetPartialFound(int found) {
  partialFound_ = found;
  form_.Window().RefreshColours();
}

void EntryFormLayout::SetSentNumberMarked(int marked) {
  sentNumberMarked_ = marked;
  form_.Window().RefreshColours();
}

}  // namespace qbx
