/*
 * Carries out colour and font changes while the program runs. A request comes from the command
 * table, a common event or a window's pop-up and ends in OnColorSettings or OnFontCommand, which
 * run a dialog and then bring the screen in line. The entry form takes fonts and colours in place,
 * whereas child windows such as the band maps are opened again to be made with the new font. Steps
 * that need a view, form, frame or child window are skipped while it is absent.
 */
#include "program/wiring/AppearanceWiring.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "app/MenuCommandIds.h"
#include "dupe/PartialCheck.h"
#include "dupe/PartialCheckList.h"
#include "platform/Cp932.h"
#include "settings/appearance/ColourKeys.h"
#include "settings/appearance/FontFamilies.h"
#include "settings/ui/DlgColorSet.h"
#include "view/EntryView.h"
#include "view/PartialCheckView.h"
#include "view/ui/EntryForm.h"
#include "view/ui/EntryFormFonts.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramMultiWindows.h"
#include "program/ProgramScoreWindows.h"
#include "program/wiring/DupeWiring.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/ScoringWiring.h"
#include "windows/ChildWindows.h"

namespace qbx {
namespace {

// Shares the branch of kCmdFontList in OnFontCommand; the view's qsoListFont link sends it.
constexpr int kCmdFontListPopup = 32883;

// The commands of this file: the colour dialog and the font commands of the windows the
// program has.
constexpr int kFontCommands[] = {kCmdFontMulti,  kCmdFontList,     kCmdFontListPopup, kCmdFontDisp,
                                 kCmdFontDupe,   kCmdFontFreq,     kCmdFontPart,      kCmdFontButton,
                                 kCmdFontCwButton, kCmdFontFkey,   kCmdFontCwMonitor, kCmdFontBandMapMain,
                                 kCmdFontBandMapSub, kCmdFontQsoWindow, kCmdFontAntennaSwitch};

}  // namespace

// The constructor subscribed with this object as the key, so Leave(this) finds those entries.
// Without it the events would go on calling lambdas that hold a dangling pointer.
AppearanceWiring::~AppearanceWiring() {
  p_.events.fontCommand.Leave(this);
  p_.events.colourSettings.Leave(this);
  p_.events.entryFonts.Leave(this);
}

AppearanceWiring::AppearanceWiring(ProgramParts& parts, ScoringWiring& scoring, DupeWiring& dupeCheck)
    : p_(parts), scoring_(scoring), dupeCheck_(dupeCheck) {
  p_.commands.AddAll(Commands(), "appearance", [this](int c) { return OnCommand(c); });
  p_.events.fontCommand.Subscribe([this](int command) { OnFontCommand(command); }, this);
  p_.events.colourSettings.Subscribe([this] { OnColorSettings(); }, this);
  p_.events.entryFonts.Subscribe([this] { ApplyEntryFonts(); }, this);
  // The multiplier, score, graph and other-band windows' pop-ups.
  // Run once the pop-up has returned: the font command re-creates the window it came from.
  const auto later = [this](std::function<void()> f) {
    // A zero timer fires on a later pass of the event loop. Both lambdas hold their own copy of f,
    // so it outlives the constructor, and the frame is the timer's context: if the frame is
    // destroyed first, f is not run.
    return [this, f] { QTimer::singleShot(0, p_.FrameWidget(), f); };
  };
  const auto fontMulti = later([this] { OnFontCommand(kCmdFontMulti); });
  const auto colours = later([this] { OnColorSettings(); });
  scoring_.MultiWindows().PopupAppearance().Set(fontMulti, colours);
  scoring_.ScoreWindows().PopupAppearance().Set(fontMulti, colours);
  // Called directly, unlike the pop-ups above, since this command sets the font on the existing
  // form and makes no window anew.
  if (p_.view) p_.view->Links().qsoListFont = [this] { OnFontCommand(kCmdFontListPopup); };
}

std::span<const int> AppearanceWiring::Commands() {
  static const std::vector<int> kCommands = [] {
    std::vector<int> ids{kCmdColorSettings, kCmdRestoreWindowSize};
    ids.insert(ids.end(), std::begin(kFontCommands), std::end(kFontCommands));
    return ids;
  }();
  return kCommands;
}

bool AppearanceWiring::OnCommand(int command) {
  if (command == kCmdColorSettings) {
    OnColorSettings();
    return true;
  }
  if (command == kCmdRestoreWindowSize) {
    OnRestoreWindowSize();
    return true;
  }
  for (int c : kFontCommands) {
    if (c == command) {
      OnFontCommand(command);
      return true;
    }
  }
  return false;
}

void AppearanceWiring::OnRestoreWindowSize() {
  if (!p_.form || !p_.form->RestoreWindowSize() || !p_.frame) return;
  // The frame grows or shrinks by what the form's client differs from its design size.
  QWidget* frame = p_.frame;
  // The frame is resized, not the form, because the form takes its size from the frame. If the
  // form is 40 wider and 10 lower in height than its design size, the frame becomes 40 narrower
  // and 10 taller.
  frame->resize(frame->size() + QSize(kFormDesignWidth, kFormDesignHeight) - p_.form->size());
}

void AppearanceWiring::ApplyFormColours() {
  if (!p_.form) return;
  const ColourSettings& c = p_.settings.colours;
  p_.form->SetColourSettings(c);
  p_.form->SetQsoListBackground(c.QsoListBackground());
  p_.form->SetArrowColours(c.textColor.DIRECTION, c.textColor.DIRECTIONRight);
}

// Needs the view as well as the form, because the font is scaled by the view's vertical display
// scale. After the Freq family the mode text is shown again.
void AppearanceWiring::ApplyEntryFont(std::string_view family) {
  if (!p_.form || !p_.view) return;
  ApplyEntryFormFont(*p_.form, p_.ini, family, p_.view->Layout().DisplayScaleY());
  if (family == "Freq") p_.view->ShowModeText();
}

// The layout comes last and once, when every family's font is set, instead of after each family.
void AppearanceWiring::ApplyEntryFonts() {
  for (const EntryFontFamily& f : EntryFontFamilies()) ApplyEntryFont(f.family);
  ApplyFormColours();
  if (p_.form) p_.form->LayoutForm();
}

void AppearanceWiring::RefillPartialWindow() {
  if (!p_.view) return;
  PartialCheck& partial = dupeCheck_.Partial();
  // A flag other than 1 ends here, so a colour or font change does not bring up a closed window.
  // An open one is made again for the present text of the Call box, cut to kPartialCallMax.
  if (partial.WindowOpenFlag() != 1) return;
  partial.RecreateWindow(CutCp932(p_.view->BoxText(kCtlCallBox), kPartialCallMax));
}

void AppearanceWiring::OnColorSettings() {
  // A false answer leaves the running colours and the windows as they are.
  if (!RunColorSettings(p_.ini, p_.colourChooser, p_.FrameWidget(), colourRun_)) return;
  // The running copies: the program's settings and the view's own.
  ReloadViewColours(p_.ini, p_.settings);
  if (p_.view) {
    // The view keeps these two colours in settings of its own; without the copy it would go on
    // using the old ones.
    p_.view->Settings().freqColour = p_.settings.colours.mainColor.Freq;
    p_.view->Settings().wpmColour = p_.settings.colours.mainColor.WPM;
  }
  // Sent after the reload, so a subscriber that reads the program's settings finds the new
  // colours.
  p_.events.bandMapColoursChanged();
  // The refresh, in the view's order: the multiplier and score windows, the partial-check
  // window refilled, the form's boxes and list, then every other open window repainted.
  if (p_.view) p_.view->RefreshAllWindows();
  scoring_.ScoreWindows().RefreshWindows();
  RefillPartialWindow();
  ApplyFormColours();
  if (p_.view) p_.view->ShowModeText();
  // update() only schedules a repaint. Hidden windows are passed over, as they are painted when
  // they are next shown.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) w->update();
}

// A command without a font family returns before any dialog. The dialog's answer matters only to
// the QSO window and CW button commands; the other branches refresh their windows after Cancel
// too.
void AppearanceWiring::OnFontCommand(int command) {
  const FontFamilyRow* row = FontFamilyOfCommand(command);
  if (!row) return;
  const bool ok = RunFontCommand(p_.ini, p_.fontChooser, *row);
  ChildWindows* windows = p_.windows;
  switch (command) {
    case kCmdFontButton:
    case kCmdFontDisp:
    case kCmdFontDupe:
    case kCmdFontFreq:
      ApplyEntryFont(row->family);
      // These fonts are followed by a new layout of the form; the list font below is applied
      // without one.
      if (p_.form) p_.form->LayoutForm();
      // The sub-band dupe window takes the Disp and Dupe fonts when it is made.
      if ((command == kCmdFontDisp || command == kCmdFontDupe) && windows && windows->HasWindow(ChildWindowId::kSubDupe))
        windows->Open(ChildWindowId::kSubDupe);
      break;
    case kCmdFontList:
    case kCmdFontListPopup:
      ApplyEntryFont(row->family);
      break;
    case kCmdFontMulti: scoring_.MultiWindows().ReopenMultiWindows(); break;
    case kCmdFontPart:
      RefillPartialWindow();
      break;
    case kCmdFontFkey:
      // The window comes back in the mode it was in: edit mode 1 reopens the editor, any other
      // value the display.
      if (windows && windows->HasWindow(ChildWindowId::kFkey)) {
        if (windows->FkeyEditMode() == 1) windows->OnShowFkeyEdit();
        else windows->OnShowFkeyDisplay();
      }
      break;
    case kCmdFontBandMapMain:
      if (windows && windows->HasWindow(ChildWindowId::kBandMap, 0)) windows->OpenBandMapWindow(0);
      break;
    case kCmdFontBandMapSub:
      // Band map 0 has its own command above, so this loop covers 1 to 15. The null test in the
      // loop condition ends it at once when there are no child windows.
      for (int n = 1; windows && n < 16; ++n)
        if (windows->HasWindow(ChildWindowId::kBandMap, n)) windows->OpenBandMapWindow(n);
      break;
    case kCmdFontCwMonitor:
      if (windows && windows->HasWindow(ChildWindowId::kCwMon)) windows->Open(ChildWindowId::kCwMon);
      break;
    case kCmdFontAntennaSwitch:
      // Each open switch window is made again as its opener makes it (open key, Call box focus).
      for (int sw = 0; windows && sw < ChildWindowSlotOf(ChildWindowId::kAntSw).count; ++sw)
        if (windows->HasWindow(ChildWindowId::kAntSw, sw)) windows->Open(ChildWindowId::kAntSw, sw);
      break;
    case kCmdFontQsoWindow:
      // The frequency list is made again with the font, its rows rebuilt.
      if (ok && windows && windows->HasWindow(ChildWindowId::kFreqList)) windows->Open(ChildWindowId::kFreqList);
      break;
    case kCmdFontCwButton:
      // Nothing is reopened here: the frame refreshes its CW buttons in place and then its title,
      // and only after OK.
      if (ok && p_.frame) {
        p_.frame->RefreshCwButtons();
        p_.frame->OnUpdateFrameTitle();
      }
      break;
    default:
      break;
  }
}

}  // namespace qbx
