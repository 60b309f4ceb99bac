/*
 * Gives the form's controls their fonts, one font family at a time. A constant table ties each
 * family name to control numbers, to the smaller controls beside them and to the height of their
 * companion font; ApplyEntryFormFont finds the row by name, builds the fonts from the settings and
 * sets them on the widgets the form returns.
 */
#include "view/ui/EntryFormFonts.h"

#include <QFont>
#include <QWidget>

#include "settings/ui/WindowFonts.h"
#include "view/EntryControls.h"
#include "view/ui/EntryForm.h"

namespace qbx {
namespace {

constexpr int kButtonControls[] = {kCtlCancel, kCtlRegister, kCtlCheck, kCtlContestName, kCtlCq};
constexpr int kButtonCompanions[] = {kCtlRemarkQsl, kCtlRemarkJarl, kCtlRemarkQrp,
                                     kCtlRemarkMobile, kCtlRemarkCallQuery, kCtlRemarkMultiQuery};
constexpr int kDispControls[] = {kCtlCallBox, kCtlNumberBox, kCtlSentBox};
constexpr int kDispCompanions[] = {kCtlPartialFileBox, kCtlSmallBox487, kCtlSentNumberBox};
constexpr int kDupeControls[] = {kCtlStatus2, kCtlStatus, kCtlMultiBox, kCtlCount, kCtlRemarks};
constexpr int kDupeCompanions[] = {kCtlRemarkSetBox};
constexpr int kFreqControls[] = {kCtlBand, kCtlMode, kCtlEndTimerField};
constexpr int kListControls[] = {kCtlQsoList};

// The last number is the companion height in tenths: 7 turns a size of 20 into 14. Rows with 0
// have no companions, so no second font is built for them.
constexpr EntryFontFamily kFamilies[] = {
    {"Button", kButtonControls, kButtonCompanions, 7},
    {"Disp", kDispControls, kDispCompanions, 7},
    {"Dupe", kDupeControls, kDupeCompanions, 8},
    {"Freq", kFreqControls, {}, 0},
    {"List", kListControls, {}, 0},
};

}  // namespace

std::span<const EntryFontFamily> EntryFontFamilies() { return kFamilies; }

bool ApplyEntryFormFont(CEntryForm& form, const IniStore& ini, std::string_view family, double scaleY) {
  for (const EntryFontFamily& f : kFamilies) {
    if (family != f.family) continue;
    QFont font = WindowFont(ini, f.family, scaleY);
    // This touches only the main font; the Disp companion font is built separately below.
    if (family == "Disp") font.setFixedPitch(false);
    for (int ctl : f.controls)
      if (QWidget* w = form.Control(ctl)) w->setFont(font);
    if (f.companionTenths > 0) {
      const QFont small = WindowCompanionFont(ini, f.family, f.companionTenths, scaleY);
      for (int ctl : f.companions)
        if (QWidget* w = form.Control(ctl)) w->setFont(small);
    }
    return true;
  }
  return false;
}

}  // namespace qbx
