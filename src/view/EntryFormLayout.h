// The entry form's layout as the view keeps it: the size mode and client size ([Settings] wsize,
// wsizex, wsizey), the controls' rectangles for them, the size changes and "元のWindow Size"; the
// screen's scale the form and the child windows size their fonts by; and what colours the
// form's boxes (a partial-check match, the marked sent number, with the view's status lines).
#pragma once

#include "ports/EntryServices.h"
#include "settings/appearance/FormLayout.h"
#include "view/EntryFormColours.h"
#include "view/EntryFormSize.h"

namespace qbx {

class IEntryForm;
struct EntryState;
struct EntryViewSettings;

class EntryFormLayout {
 public:
  // Everything referred to outlives the layout.
  EntryFormLayout(EntryServices& s, const EntryViewSettings& settings, const EntryState& state, IEntryForm& form)
      : s_(s), settings_(settings), state_(state), form_(form) {}
  EntryFormLayout(const EntryFormLayout&) = delete;
  EntryFormLayout& operator=(const EntryFormLayout&) = delete;

  // ---- the size and the layout ----
  // [Settings] wsize, wsizex, wsizey read at the initial update.
  void ReadFormSize();
  const EntryFormSize& FormSize() const { return size_; }
  // Size changes lay the form out from now on (1), or no longer (0).
  void SetFormLayoutActive(int active) { size_.layoutActive = active; }
  // The controls' rectangles for the size mode at the form's vertical dots per inch, the
  // size settings written unless the window is minimised.
  FormPlacement PlaceForm(const FormPlacement& current, int dpi, bool minimized);
  // A new client size: true when the form is to be laid out for it.
  bool OnFormResized(int cx, int cy);
  // "元のWindow Size": back to the design rectangles; false when they are already in use.
  bool RestoreFormDesignSize();

  // ---- the screen's scale ----
  // The screen's logical dots per inch over 96, vertical and horizontal, measured at start-up.
  double DisplayScaleY() const { return scaleY_; }
  void SetDisplayScaleY(double scale) { scaleY_ = scale > 0 ? scale : 1.0; }
  double DisplayScaleX() const { return scaleX_; }
  void SetDisplayScaleX(double scale) { scaleX_ = scale > 0 ? scale : 1.0; }

  // ---- the colours ----
  // What the colouring of the form's boxes reads.
  FormColourState FormColours(bool remarksFocused) const;
  // The partial check has (1) or lacks (0) the Call box's call; the form repaints its colours.
  void SetPartialFound(int found);
  int PartialFound() const { return partialFound_; }
  // The sent exchange holds a marked serial number (1) or not (0); the form repaints.
  void SetSentNumberMarked(int marked);
  int SentNumberMarked() const { return sentNumberMarked_; }
  // The mark forgotten without a repaint (the sent number changes next).
  void ClearSentNumberMark() { sentNumberMarked_ = 0; }

 private:
  EntryServices& s_;
  const EntryViewSettings& settings_;
  const EntryState& state_;
  IEntryForm& form_;
  EntryFormSize size_;
  double scaleY_ = 1.0;
  double scaleX_ = 1.0;
  int partialFound_ = 0;
  int sentNumberMarked_ = 0;
};

}  // namespace qbx
