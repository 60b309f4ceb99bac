/*
 * Works out the colours of one form box from a snapshot of the view's state and the colour
 * settings. Two passes over the control id fill the result, display colours first and then
 * edit-box backgrounds, and two later checks may replace the background. Nothing is kept between
 * calls, and a colour no rule sets stays empty.
 */
#include "view/EntryFormColours.h"

#include "view/EntryControls.h"

namespace qbx {

namespace {
constexpr int kColoured[] = {kCtlStatus, kCtlStatus2,  kCtlBand,    kCtlMode,     kCtlEndTimerField, kCtlSentBox,
                             kCtlCallBox, kCtlNumberBox, kCtlRemarks, kCtlOperator, kCtlPartialFileBox};
}  // namespace

std::span<const int> ColouredFormBoxes() { return kColoured; }

BoxColours EntryFormBoxColours(int ctl, const FormColourState& s, const ColourSettings& c) {
  BoxColours out;
  // The display boxes.
  switch (ctl) {
    case kCtlStatus: out.background = s.dupeShown == 1 ? c.mainColor.Dupe : c.SystemButtonFace; break;
    case kCtlStatus2: out.background = s.multiShown == 1 ? c.mainColor.Dupe : c.SystemButtonFace; break;
    case kCtlBand:
    case kCtlMode: out.text = c.mainColor.Freq; break;
    case kCtlEndTimerField: out.text = c.mainColor.Clock; break;
    case kCtlSentBox: out.text = s.sentNumberMarked != 0 ? c.mainColor.Clock : c.SystemWindowText; break;
    default: break;
  }
  // The edit boxes' background, with the focus colour on the box that has the cursor.
  const ColorRef plain = c.qsoWinColor.System == 1 ? c.SystemWindow : c.qsoWinColor.Dialog;
  // EntryBox has no value for the remarks box, so its focus arrives separately and takes the
  // highlight away from the other three boxes.
  const bool f = s.remarksFocused;
  const auto focused = [&](bool on) { return c.mainColor.FocusColorON == 1 && on ? c.mainColor.FocusEditBox : plain; };
  switch (ctl) {
    case kCtlCallBox: out.background = focused(s.currentBox == kBoxCall && !f); break;
    case kCtlNumberBox: out.background = focused(s.currentBox == kBoxNumber && !f); break;
    case kCtlSentBox: out.background = focused(s.currentBox == kBoxSent && !f); break;
    case kCtlRemarks: out.background = focused(f); break;
    case kCtlOperator: out.background = plain; break;
    default: break;
  }
  // Must follow the switch above: a partial match replaces the Call box's background even while
  // that box shows the focus colour.
  if (ctl == kCtlCallBox && s.enableFindPartial == 1 && s.partialFound == 1) out.background = c.mainColor.FindPartial;
  // The run box is green in run mode in CW and the phone modes.
  if (ctl == kCtlPartialFileBox && s.runMode == 1 && (s.mode == kModeCW || IsPhoneMode(s.mode)))
    out.background = kRunBoxGreen;
  return out;
}

}  // namespace qbx
