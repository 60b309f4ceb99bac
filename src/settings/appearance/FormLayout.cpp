/*
 * Computes the rectangles of the entry form's controls, either straight from a design table or
 * fitted to the window size and fonts. Fitting works from the bottom edge upwards: each row's top
 * fixes the bottom of the row above, so the steps of LayoutForm must keep their order, and the QSO
 * list takes the rest. Horizontal edges are scaled design edges, while row heights come from the
 * fonts.
 */
#include "settings/appearance/FormLayout.h"

#include <algorithm>

namespace qbx {
namespace {

constexpr int kDefaultDpi = 96;
constexpr int kPointsPerInch = 72;
// The operator combo's design height in points.
constexpr int kOperatorDesignPoints = 26;
// The gap between rows.
constexpr int kRowGap = 3;

// Control ids of the form.
enum : int {
  kQsoList = 495, kDupeButton = 102, kLogButton = 101, kCancelButton = 134, kCqButton = 347, kPoints = 300,
  kClock = 316, kCall = 104, kRcvd = 108, kSent = 110, kRunBox = 486, kRcvdMark = 487, kSentMark = 488,
  kContest = 556, kBand = 105, kMode = 106, kMultipliers = 299, kOperator = 683, kRemarksMark = 489,
  kRemarks = 832, kQsl = 834, kJarl = 777, kQrp = 778, kPortable = 779, kCallQuery = 780, kMultiQuery = 782,
  kStatus = 109, kDirection = 1678, kStatus2 = 298,
};

// The order is top, left, right, bottom, as in FormRect, and not the usual left, top, right,
// bottom.
constexpr FormControlPlace Row(int id, int top, int left, int right, int bottom) {
  return FormControlPlace{id, FormRect{top, left, right, bottom}};
}

constexpr FormPlacement kDesign = {{
    Row(kQsoList, 0, 1, 537, 140),        Row(kDupeButton, 144, 4, 114, 171),
    Row(kLogButton, 144, 118, 228, 171),  Row(kCancelButton, 144, 232, 330, 171),
    Row(kCqButton, 144, 505, 537, 171),   Row(kPoints, 149, 336, 415, 176),
    Row(kClock, 148, 417, 504, 176),      Row(kCall, 176, 36, 156, 203),
    Row(kRcvd, 176, 220, 360, 203),       Row(kSent, 176, 420, 537, 203),
    Row(kRunBox, 180, 4, 34, 205),        Row(kRcvdMark, 180, 162, 214, 205),
    Row(kSentMark, 180, 366, 414, 205),   Row(kContest, 207, 156, 405, 233),
    Row(kBand, 211, 1, 95, 236),          Row(kMode, 211, 96, 155, 236),
    Row(kMultipliers, 211, 407, 464, 236), Row(kOperator, 210, 465, 537, 236),
    Row(kRemarksMark, 239, 1, 34, 266),   Row(kRemarks, 239, 36, 332, 266),
    Row(kQsl, 241, 335, 367, 264),        Row(kJarl, 241, 369, 401, 264),
    Row(kQrp, 241, 403, 435, 264),        Row(kPortable, 241, 437, 469, 264),
    Row(kCallQuery, 241, 471, 503, 264),  Row(kMultiQuery, 241, 505, 537, 264),
    Row(kStatus, 269, 1, 316, 296),       Row(kDirection, 269, 317, 346, 296),
    Row(kStatus2, 269, 347, 537, 296),
}};

class Layout {
 public:
  // hM_ is set through Px, which reads dpi_, so dpi_ and m_ must stay declared before hM_.
  Layout(int width, int dpi, const FormFontSizes& fonts)
      : x_(static_cast<float>(width) / static_cast<float>(kFormDesignWidth)),
        dpi_(dpi > 0 ? dpi : kDefaultDpi),
        m_(std::max({fonts.dupe, fonts.freq, fonts.button})),
        hM_(Px(m_)) {}

  // Multiplies before dividing to lose less in integer arithmetic: 20 points at 96 dpi are 1920 /
  // 72 = 26 pixels.
  int Px(int points) const { return points * dpi_ / kPointsPerInch; }
  int HighestFont() const { return m_; }
  int Dpi() const { return dpi_; }
  // The top of a box of font size s centred in a row of the highest font starting at t.
  int Centre(int s, int t) const { return m_ > 0 ? t + ((m_ - s) * hM_ / m_) / 2 : t; }
  // Edges are scaled one by one, not widths, so rounding does not add up along a row.
  int Scaled(int edge) const { return static_cast<int>(static_cast<float>(edge) * x_); }

  // Scales the design edges and sets the row.
  void Place(FormControlPlace& c, int top, int bottom) const {
    // Starts from the design edges, not from c's present ones, so placing a control twice does not
    // scale it twice.
    const FormRect& design = kDesign[FormControlIndex(c.id)].rect;
    c.rect = FormRect{top, Scaled(design.left), Scaled(design.right), bottom};
  }

 private:
  float x_;
  int dpi_;
  int m_;
  int hM_;
};

}  // namespace

const FormPlacement& FormDesignLayout() { return kDesign; }

std::size_t FormControlIndex(int id) {
  for (std::size_t i = 0; i < kDesign.size(); ++i)
    if (kDesign[i].id == id) return i;
  return kFormControlCount;
}

FormPlacement LayoutForm(const FormPlacement& current, int mode, int width, int height, int dpi,
                         const FormFontSizes& fonts) {
  if (mode == kFormDesignMode) return kDesign;
  // Any other mode keeps the placement as it is.
  if (mode != kFormStretchMode) return current;

  const Layout l(width, dpi, fonts);
  const int hD = l.Px(fonts.dupe);
  const int hM = l.Px(l.HighestFont());
  const int hP = l.Px(fonts.disp);
  FormPlacement out = kDesign;
  auto at = [&out](int id) -> FormControlPlace& { return out[FormControlIndex(id)]; };

  // Status row.
  const int y1 = height - 1;
  // With height 300 and hD 26, this row runs from 273 to 299 and the remarks row starts at 273 - 3
  // - 26 = 244.
  const int yA = y1 - hD;
  l.Place(at(kStatus), yA, y1);
  FormControlPlace& arrow = at(kDirection);
  l.Place(arrow, yA, y1);
  // Makes the arrow picture square, as wide as the row is high; the second status field then
  // starts one pixel after it.
  arrow.rect.right = arrow.rect.left + (y1 - yA);
  l.Place(at(kStatus2), yA, y1);
  at(kStatus2).rect.left = arrow.rect.right + 1;

  // Remarks row.
  const int yB = yA - kRowGap - hD;
  l.Place(at(kRemarks), yB, yA - kRowGap);
  // These buttons stay two pixels inside the row at top and bottom.
  for (int id : {kQsl, kJarl, kQrp, kPortable, kCallQuery, kMultiQuery}) l.Place(at(id), yB + 2, yA - 5);
  // Lowers the mark by about a third of the row: with hD 34 it starts at yB - 2 + 23 / 2 = yB + 9.
  l.Place(at(kRemarksMark), yB - 2 + (7 * (yA - kRowGap - yB) / 10) / 2, yA - kRowGap);

  // Contest row.
  const int yC = yB - kRowGap - hM;
  const int contestBottom = yB - kRowGap;
  l.Place(at(kContest), yC, contestBottom);
  l.Place(at(kBand), l.Centre(fonts.freq, yC), contestBottom);
  l.Place(at(kMode), l.Centre(fonts.freq, yC), contestBottom);
  l.Place(at(kMultipliers), l.Centre(fonts.dupe, yC), contestBottom);
  // Centre takes points, so the 26 is multiplied by 72 / dpi first, giving 19 at 96 dpi.
  l.Place(at(kOperator), l.Centre(kOperatorDesignPoints * kPointsPerInch / l.Dpi(), yC), contestBottom);

  // Entry row.
  const int yE = yC - kRowGap;
  const int yF = yE - hP;
  for (int id : {kCall, kRcvd, kSent}) l.Place(at(id), yF, yE);
  const int markTop = yF + (3 * hP / 10) / 2;
  // The box ends a quarter of the row height above the row's bottom: 10 pixels when hP is 40.
  l.Place(at(kRunBox), markTop, yE - 5 * hP / 20);
  l.Place(at(kRcvdMark), markTop, yE);
  l.Place(at(kSentMark), markTop, yE);

  // Button row.
  const int yG = yF - kRowGap;
  const int yH = yG - hM;
  for (int id : {kDupeButton, kLogButton, kCancelButton, kCqButton}) l.Place(at(id), yH, yG);
  l.Place(at(kPoints), l.Centre(fonts.dupe, yH), yG);
  l.Place(at(kClock), l.Centre(fonts.freq, yH), yG);

  // The QSO list takes what is left.
  l.Place(at(kQsoList), kDesign[FormControlIndex(kQsoList)].rect.top, yH - kRowGap);
  return out;
}

}  // namespace qbx
