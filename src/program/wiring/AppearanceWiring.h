// Colours and fonts: the colour dialog (CEntryView::OnColorSettings, "文字色設定") with its refresh
// of the open windows, the font commands of the menu "ﾌｫﾝﾄ(&T)" with what each re-applies or
// re-creates, and the entry form's own fonts and colours (ApplyButtonFont ... ApplyListFont).
#pragma once

#include <span>

#include <functional>
#include <string_view>

namespace qbx {

struct ProgramParts;
class ScoringWiring;
class DupeWiring;
class CDlgColorSet;

class AppearanceWiring {
 public:
  AppearanceWiring(ProgramParts& parts, ScoringWiring& scoring, DupeWiring& dupeCheck);
  ~AppearanceWiring();

  // The menu's colour and font commands; false for any other command.
  bool OnCommand(int command);
  // The commands OnCommand carries out.
  static std::span<const int> Commands();
  // "文字色設定": the colour dialog; on OK the keys, the running copies and the open windows.
  void OnColorSettings();
  // A font command of the menu (or a window's pop-up) by its command number.
  void OnFontCommand(int command);
  // "元のWindow Size": the form at its design rectangles and the frame fitted around it.
  void OnRestoreWindowSize();
  // The entry form's five families and its colours, from the settings file and the copies
  // (the start-up's ApplyListFonts and the commands).
  void ApplyEntryFonts();
  void ApplyEntryFont(std::string_view family);
  void ApplyFormColours();

  // Tests answer the colour dialog themselves (null: it runs modally).
  void SetColourDialogRunner(std::function<bool(CDlgColorSet&)> run) { colourRun_ = std::move(run); }

 private:
  void RefillPartialWindow();

  ProgramParts& p_;
  ScoringWiring& scoring_;
  DupeWiring& dupeCheck_;
  std::function<bool(CDlgColorSet&)> colourRun_;
};

}  // namespace qbx
