/*
 * Decides which multiplier windows belong to a contest and band, then has them opened in that
 * order. ContestMultiWindows only builds a plan; OpenMultiWindows carries it out through
 * IMultiWindowOpeners and passes the list file to user-test windows through the shared slots. The
 * chooser path turns a modal answer into JCC windows and goes on to open the DXCC window whatever
 * the answer was. DestroyMultiWindows is a separate step that OpenMultiWindows does not call, so a
 * full reopen must run it first.
 */
#include "scoring/windows/MultiWindowOpeners.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "app/ContestIds.h"
#include "app/OneOf.h"
#include "scoring/windows/JccWindowModel.h"
#include "scoring/windows/MultiWindowSlots.h"

namespace qbx {

namespace {

using K = MultiWindowKind;

// The list files of the user-test windows: name, the contests that open it alone, the
// contests that open CDlgDxcc after it.
struct ListFileRow {
  // A bare file name; OpenMultiWindows puts the program folder in front of it.
  const char* file;
  std::initializer_list<int> alone;
  std::initializer_list<int> withDxcc;
};

const ListFileRow kUserTestFiles[] = {
    {"ALLJA8.md", {6}, {}},
    {"ALLJA803.md", {30}, {}},
    {"ALLJA813.md", {153}, {}},
    {"ALLJA823.md", {231}, {}},
    {"osaka.md", {22}, {}},
    {"kcwa.md", {25}, {}},
    {"静岡県市町村.md", {31}, {}},
    {"chiba.md", {32, 94, 95, 109, 110}, {}},
    {"kanagawa.md", {33, 186}, {}},
    {"rac_1.md", {40}, {}},
    {"関西VHF.md", {41}, {}},
    {"都府県支庁.md", {42}, {}},
    {"spdx.md", {48}, {}},
    {"HB9.md", {49}, {210}},
    {"spain.md", {54}, {85, 92, 161, 169}},
    {"kcj.md", {57}, {}},
    {"kcj21.md", {221}, {}},
    {"JA9VU.md", {60, 173}, {}},
    {"RSGB.md", {67}, {}},
    {"OKOM.md", {71}, {166}},
    {"DUTCH.md", {81, 190}, {}},
    {"山口.md", {82, 83, 102, 103, 134, 135, 202}, {}},
    {"山梨.md", {101, 191}, {}},
    {"胆振日高.md", {105}, {}},
    {"NTT.md", {111}, {}},
    {"横浜.md", {112, 113, 203}, {}},
    {"宮崎.md", {130, 131}, {}},
    {"鹿児島.md", {140}, {}},
    {"JIDX_DX.md", {142}, {}},
    {"電通大.md", {148}, {}},
    {"hawaii.md", {188}, {}},
    {"ARRL160m.md", {213}, {}},
    {"大分.md", {218}, {}},
    {"IWATEwinter.md", {229}, {}},
    {"URCDX_RTTY.md", {236}, {}},
    {"Saitama.md", {240}, {}},
    {"BC_QSOP.md", {244}, {}},
    {"hiroshima.md", {}, {20}},
    {"kyoto.md", {}, {28, 29}},
    {"HADX.md", {}, {47, 214}},
    {"ARI.md", {}, {55}},
    {"YODX.md", {}, {56}},
    {"portugal.md", {}, {66, 144}},
    {"LZDX.md", {}, {72}},
    {"URDX.md", {}, {75, 182}},
    {"HOLYLAND.md", {}, {79}},
    {"UBA.md", {}, {80}},
    {"mexico.md", {}, {88}},
    {"VK_shire.md", {}, {118}},
    {"UNDX.md", {}, {129}},
    {"WAPC.md", {}, {155, 207, 215}},
    {"SPDX.md", {}, {156, 177}},
    {"SPDXRTTY.md", {}, {209}},
    {"PMC.md", {}, {163}},
    {"RussiaDigi.md", {}, {176, 181, 238}},
    {"EPC_UR.md", {}, {178}},
    {"UKEI.md", {}, {189}},
    {"UBAclub.md", {}, {197}},
    {"YUDX.md", {}, {208}},
    {"EUDX.md", {}, {230}},
    {"CROATIA.md", {}, {234}},
};

// The chooser of contests 2 and 64 from band 13 up, of contest 11 from band 12 up (the
// difference taken as an unsigned 16-bit number, as the captions do).
bool BandSelectsChooser(int contest, BandCode band) {
  // This split must stay equal to the one in CaptionRuleOf: the bands that get the chooser are
  // those captioned by rule A, and the bands that get the prefecture window are those captioned by
  // rule B. For base 13, band 21 gives 8 and selects the chooser, while band 12 wraps to 65535 and
  // does not.
  const int base = contest == kContest6mAndDownFieldDayOld ? 12 : 13;
  const int limit = contest == kContest6mAndDownFieldDayOld ? 9 : 8;
  const auto diff = static_cast<std::uint16_t>(band - base);
  return diff <= limit;
}

}  // namespace

ContestWindowPlan ContestMultiWindows(int contest, BandCode band) {
  ContestWindowPlan plan;
  // The plan returned here has no windows and also gives up the focus step, so opening it does
  // nothing.
  if (contest < 1 || contest >= kContestCount ||
      OneOf(contest, {kContest7MhzExpansionQsoParty, kContestNewcomerHamtteWelcome})) {
    plan.focusCallBox = false;
    return plan;
  }
  // These contests have no windows either, but focusCallBox keeps its default of true, so the Call
  // box still gets the focus.
  if (OneOf(contest, {kContestFcwaCwQsoParty, kContestStewPerry, kContestMakrothen, kContestAegeanRtty,
                   kContestArrlIntlDigital, kContestJlrsHina, kContestJlrsParty}))
    return plan;
  auto& w = plan.windows;
  // The band is looked at only for these contests, and they return before the chain below.
  if (OneOf(contest, {kContest6mAndDown, kContest6mAndDownFieldDayOld, kContestFieldDay})) {
    if (BandSelectsChooser(contest, band)) w = {K::kJccChooser};
    else w = {K::kPref};
    return plan;
  }
  // The first matching branch wins, and the order inside the braces is the order in which the
  // windows are created.
  if (OneOf(contest, {kContestAllJa, kContestXpoKinen, kContestNenmatsu, kContestQrpSprint,
                   kContestKanhamUntil2013, kContestKanham2014To2018, kContestQrp, kContestKanham}))
    w = {K::kPref};
  else if (OneOf(contest, {kContestZenshiZengun, kContestKantoUhf, kContestNiigata2400,
                        kContestGigahertz, kContestOitaUntil2010, kContestOita2011To2017,
                        kContestHabikino, kContestAllAsahikawa, kContestDentsudaiVus}))
    w = {K::kJccChooser};
  else if (contest == kContestLocal)
    w = {K::kJccChooser, K::kPref};
  else if (OneOf(contest, {kContestAllShigaOutsideOld, kContestAllShigaInsideOld,
                        kContestAllShigaInside, kContestAllShigaOutside}))
    w = {K::kJccShiga, K::kPref};
  else if (OneOf(contest, {kContestCqWwDx, kContestJapanIntlDx, kContestWwsaGacw}))
    w = {K::kDxcc, K::kZone};
  else if (contest == kContestArrlIntlDx)
    w = {K::kArrl};
  else if (OneOf(contest, {kContestCqWw160m, kContestArrlRttyRoundup}))
    w = {K::kArrl, K::kDxcc};
  else if (contest == kContestCqWwRttyDx)
    w = {K::kDxcc, K::kArrl, K::kZone};
  else if (OneOf(contest, {kContestArrl10m, kContestNaQsoParty, kContestRussianDx,
                        kContestRussianRadioRtty, kContestUkDxRtty}))
    w = {K::kDxcc, K::kArrl};
  else if (OneOf(contest, {kContestTokyoUhf, kContestTokyoCw}))
    w = {K::kTokyo};
  else if (OneOf(contest, {kContestJa0VhfUntil2005, kContestJa0Vhf2006To2012, kContestJa0Vhf2013To2019,
                        kContestJa0VhfInside, kContestJa0VhfOutside}))
    w = {K::kJa0vhf};
  else if (OneOf(contest,
              {kContestKansaiVhfOld, kContestNaraVuhf, kContestTokaiMarathon, kContestQrpQrppOld}))
    w = {K::kJa3vhf, K::kDxcc};
  else if (contest == kContestWorkedAllGermany)
    w = {K::kJa3vhf};
  else if (contest == kContestUserDefined) {
    w = {K::kUserTest};
    // Makes OpenMultiWindows take the full path from the context; listFile stays empty and is not
    // used.
    plan.userContestFile = true;
  } else if (contest == kContestUserDefinedWithPoints) {
    w = {K::kUserTestPoint};
    plan.userContestFile = true;
  } else if (contest == kContestIshikariShiribeshiOutsideOld) {
    w = {K::kUserTestPoint};
    // The file is named here because the table search below is reached only by contests that no
    // earlier branch has taken, and its rows open the window kind without points.
    plan.listFile = "石狩後志-管外(点数付).md";
  } else if (contest == kContestIshikariShiribeshiInsideOld) {
    w = {K::kUserTestPoint};
    plan.listFile = "石狩後志-管内(点数付).md";
  } else if (OneOf(contest, {kContestAiChikyuhakuOld, kContestAiChikyuhaku})) {
    w = {K::kUserTestPoint};
    plan.listFile = "愛_地球博記念_点数付.md";
  } else {
    // A search for 85 passes the rows before spain.md, finds it in that row's second list, and
    // plans the user-test window followed by the DXCC window.
    for (const ListFileRow& row : kUserTestFiles) {
      if (OneOf(contest, row.alone)) w = {K::kUserTest};
      else if (OneOf(contest, row.withDxcc)) w = {K::kUserTest, K::kDxcc};
      else continue;
      plan.listFile = row.file;
      // Returning at once keeps the default after the loop from replacing the windows just chosen.
      return plan;
    }
    // A contest named by no branch and no row gets the DXCC window alone.
    w = {K::kDxcc};
  }
  return plan;
}

bool JccChooserAreaSelector(int result, std::string& selector) {
  switch (result) {
    // An empty selector is a valid answer meaning all Japan, so callers must go by the return
    // value and not by whether the text is empty.
    case 298: selector.clear(); return true;
    case 299: selector = "1area"; return true;
    case 300: selector = "2area"; return true;
    case 302: selector = "3area"; return true;
    case 303: selector = "4area"; return true;
    case 304: selector = "5area"; return true;
    case 305: selector = "6area"; return true;
    case 306: selector = "7area"; return true;
    case 308: selector = "9area"; return true;
    case 309: selector = "0area"; return true;
    // The selector is left as it was. Answer 307 also ends here, because the caller handles it as
    // a prefecture before asking.
    default: return false;
  }
}

void OpenJccWindowsFromChooser(IMultiWindowOpeners& openers, const MultiWindowContext& context) {
  int prefecture = 0;
  const int result = openers.RunPrefectureChooser(prefecture);
  std::string selector;
  // The area button does not depend on the prefecture set by the dialog, so the number is fixed
  // here before the file and name are looked up.
  if (result == jcc_choice::kHokkaidoArea) prefecture = 1;
  // An OK with a number outside 1 to 47 opens no JCC window. It also fails the area test, since
  // kOk is not an area answer.
  if ((result == jcc_choice::kOk && prefecture >= 1 && prefecture <= 47) || result == jcc_choice::kHokkaidoArea) {
    // One contest has its own list for prefecture 44; every other combination uses the file name
    // derived from the number.
    const std::string file = context.contest == kContestOitaUntil2010 && prefecture == 44
                                 ? "oita.md"
                                 : JccFileName(prefecture);
    openers.OpenJcc(context.programFolder + file, PrefectureName(prefecture), false);
  } else if (JccChooserAreaSelector(result, selector)) {
    // An area window gets the folder without a file name, and the selector tells it which area is
    // meant.
    openers.OpenJcc(context.programFolder, selector, true);
  }
  // Reached after a cancelled chooser too. The DXCC window comes after the JCC window, and the
  // focus moves last so that it ends in the Call box and not in a new window.
  openers.Open(MultiWindowKind::kDxcc);
  openers.FocusCallBox();
}

void OpenMultiWindows(IMultiWindowOpeners& openers, MultiWindowSlots& slots, const MultiWindowContext& context) {
  const ContestWindowPlan plan = ContestMultiWindows(context.contest, context.band);
  // The plan's order is kept. A chooser entry is modal, so the windows after it wait for the
  // answer.
  for (MultiWindowKind kind : plan.windows) {
    switch (kind) {
      case K::kJccChooser: OpenJccWindowsFromChooser(openers, context); break;
      case K::kJccShiga:
        // Prefecture 23 is fixed for this kind, so no chooser runs and the window is not
        // registered as an area window.
        openers.OpenJcc(context.programFolder + JccFileName(23), PrefectureName(23), false);
        openers.FocusCallBox();
        break;
      case K::kUserTest:
      case K::kUserTestPoint:
        // The path must be set before Open, because a user-test window reads it while it is being
        // made. Set afterwards, the window would start on the path left by an earlier contest.
        slots.SetMultiListPath(plan.userContestFile ? context.userContestPath : context.programFolder + plan.listFile);
        openers.Open(kind);
        break;
      default: openers.Open(kind); break;
    }
  }
  // Runs after all windows are open, so the last one created does not keep the focus. A plan
  // without windows still reaches this step unless its flag is false.
  if (plan.focusCallBox) openers.FocusCallBox();
}

bool DestroyMultiWindows(MultiWindowSlots& slots) {
  bool destroyed = false;
  for (int i = 0; i < MultiWindowSlots::kListCapacity; ++i) {
    // A destroyed window closes the list up behind it: take the first entry until it is empty.
    while (IMultiListWindow* window = slots.ListEntry(i)) {
      window->DestroyWindow();
      // This call takes the entry out of the list. If the entry stayed, the inner loop would find
      // the same window again and never end.
      slots.OnWindowDestroyed(window);
      destroyed = true;
    }
  }
  // The area window was also a list entry and has been destroyed above, so this second pointer to
  // it must not survive.
  slots.SetJccAreaWindow(nullptr);
  for (int s = 0; s < static_cast<int>(MultiWindowSlot::kCount); ++s) {
    const auto slot = static_cast<MultiWindowSlot>(s);
    if (IMultiListWindow* window = slots.Slot(slot)) {
      window->DestroyWindow();
      // Emptying the slot keeps a later open or a second call from destroying the same window
      // again.
      slots.SetSlot(slot, nullptr);
      destroyed = true;
    }
  }
  return destroyed;
}

}  // namespace qbx
