// The entry form's layout as the view keeps it: the size mode and client size, the layout for
// them, the size changes and "元のWindow Size"; and the view's state that colours the form.
#include <algorithm>
#include <cstdlib>

#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/EntryView.h"

namespace qbx {

namespace {
// The client size a damaged setting can ask for is kept within what a screen can show.
constexpr int kLargestClient = 16384;

int ClientExtent(int value, int design) { return value > 0 ? std::min(value, kLargestClient) : design; }
}  // namespace

void CEntryView::ReadFormSize() {
  formSize_.mode = ReadIntSetting(*s_.ini, "Settings", "wsize");
  formSize_.width = ClientExtent(ReadIntSetting(*s_.ini, "Settings", "wsizex"), kFormDesignWidth);
  formSize_.height = ClientExtent(ReadIntSetting(*s_.ini, "Settings", "wsizey"), kFormDesignHeight);
}

FormPlacement CEntryView::PlaceForm(const FormPlacement& current, int dpi, bool minimized) {
  // The font heights may be stored as negative character heights.
  FormFontSizes fonts;
  fonts.dupe = std::abs(ReadIntSetting(*s_.ini, "Font", "SizeDupe"));
  fonts.freq = std::abs(ReadIntSetting(*s_.ini, "Font", "SizeFreq"));
  fonts.button = std::abs(ReadIntSetting(*s_.ini, "Font", "SizeButton"));
  fonts.disp = std::abs(ReadIntSetting(*s_.ini, "Font", "SizeDisp"));
  const FormPlacement placed = LayoutForm(current, formSize_.mode, formSize_.width, formSize_.height, dpi, fonts);
  if (!minimized) {
    WriteIntSetting(*s_.ini, "Settings", "wsize", formSize_.mode);
    WriteIntSetting(*s_.ini, "Settings", "wsizex", formSize_.width);
    WriteIntSetting(*s_.ini, "Settings", "wsizey", formSize_.height);
  }
  return placed;
}

bool CEntryView::OnFormResized(int cx, int cy) {
  if (formSize_.layoutActive != 1 || cx <= 0 || cy <= 0) return false;
  // A size message that does not change the size the form is laid out for changes nothing.
  const bool sameSize = formSize_.mode == kFormStretchMode ? cx == formSize_.width && cy == formSize_.height
                                                           : cx == kFormDesignWidth && cy == kFormDesignHeight;
  if (sameSize) return false;
  formSize_.mode = kFormStretchMode;
  formSize_.width = std::min(cx, kLargestClient);
  formSize_.height = std::min(cy, kLargestClient);
  return true;
}

bool CEntryView::RestoreFormDesignSize() {
  if (formSize_.mode != kFormStretchMode) return false;
  formSize_.mode = kFormDesignMode;
  formSize_.width = kFormDesignWidth;
  formSize_.height = kFormDesignHeight;
  return true;
}

FormColourState CEntryView::FormColours(bool remarksFocused) const {
  FormColourState s;
  s.dupeShown = statusShowsDupe_;
  s.multiShown = lines_.MultiError();
  s.partialFound = partialFound_;
  s.enableFindPartial = settings_.enableFindPartial;
  s.sentNumberMarked = sentNumberMarked_;
  s.currentBox = state_.currentBox;
  s.runMode = state_.runMode;
  s.mode = state_.mode;
  s.remarksFocused = remarksFocused;
  return s;
}

void CEntryView::SetPartialFound(int found) {
  partialFound_ = found;
  window_->RefreshColours();
}

void CEntryView::SetSentNumberMarked(int marked) {
  sentNumberMarked_ = marked;
  window_->RefreshColours();
}

}  // namespace qbx
