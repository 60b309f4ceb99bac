// The seven pages of the general settings dialog as data: every control bound to its key,
// the values the pages show, the enabling rules and the OK pass that stores the pages back
// into the program's settings and the settings file, in page order, with the steps the
// caller carries out afterwards. The Qt pages build their controls from the table below and
// call the model on every click.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "settings/catalogue/ViewSettings.h"

namespace qbx {

class IniStore;

inline constexpr int kSetEtcPageCount = 7;

// The tab captions, page 1 first.
const char* SetEtcTabCaption(int page);  // UTF-8; empty outside 1-7
// The tab a start page selects: 1-6 select that tab (page n + 1), anything else tab 0.
int SetEtcStartTab(int startPage);
// "各種設定", "各種設定 <name>" or "各種設定 <first>他" by the official names found (UTF-8 in,
// UTF-8 out).
std::string SetEtcCaption(const std::vector<std::string>& officialNames);

enum class EtcKind : std::uint8_t {
  Check,         // 1 checked, 0 unchecked
  InverseCheck,  // 0 checked, 1 unchecked
  Radio,         // the index of the checked option
  UpDown,        // an up-down's position (range lo..hi)
  TimeEdit,      // seconds "%.1f", stored in tenths (the timer page)
  IntEdit,       // a whole number (CQ2 width)
  PathEdit,      // a text (the backup folder)
};

// Where a control's value lives.
// OK stores every value in the program's settings when they hold the key, and in the file.
enum class EtcStore : std::uint8_t {
  View,  // shown from the program's settings
  File,  // shown from the settings file
};

struct EtcRadioOption {
  int id = 0;
  const char* label = nullptr;  // UTF-8
};

struct EtcControl {
  int page = 0;  // 1-7
  int id = 0;    // the control id (a radio group: its first option's id)
  EtcKind kind = EtcKind::Check;
  EtcStore store = EtcStore::View;
  const char* section = "CurrentData";
  const char* key = nullptr;
  const char* label = nullptr;  // UTF-8 (a radio group: the group's caption, may be empty)
  std::vector<EtcRadioOption> options;  // Radio only
  int lo = 0, hi = 0;                   // UpDown range
};

// Every control of the seven pages in the order OK stores them.
const std::vector<EtcControl>& SetEtcControls();
const EtcControl* FindSetEtcControl(int page, int id);

// What the pages read besides the settings.
struct SetEtcContext {
  int contest = 0;
  int oldJarlRules = 0;   // the view's old-JARL-rules flag (Field Day fixed-station error)
  int instanceIndex = 0;  // above 0: a second instance or another settings file
  std::string callBox;    // the Call box's text (CP932)
};

// The steps the caller takes after OK, decided by the pass.
struct SetEtcAfterOk {
  // Step of page 2: the Call box's new text, and whether it gets the focus.
  bool setCallBox = false;
  std::string callBoxText;
  bool focusCallBox = false;
  // Page 3: the cancel button's caption (UTF-8).
  std::string cancelCaption;
  // Page 5, in this order.
  bool topMost = false;           // ApplyTopMost with this value
  int tooltips = 1;               // the form's tooltips on or off
  bool resetBearing = false;      // DispDir or DispGL stored as 0
  bool refillQsoList = false;     // DupeUTC, YearDisp or 1R8MHz changed (one refill)
  bool refillPartial = false;     // the [Partial] display keys were stored
  bool showBandText = false;      // 1R8MHz changed: the band box shows the band's text
  // Page 6.
  bool deleteCqMarkers = false;   // CQ12enable stored as 0
  // The runner: the QSO cache switch (old, new).
  int oldQsoCache = 0;
  int newQsoCache = 0;
  // false when the settings file could not be written (the settings still hold the values).
  bool fileWritten = true;
};

class SetEtcModel {
 public:
  explicit SetEtcModel(SetEtcContext context);

  // The pages filled: view rows from `settings`, file rows from `ini`.
  void Load(const ViewSettings& settings, const IniStore& ini);

  // A control's value: a box's check (1 checked, also for the boxes that store the inverse),
  // a radio group's index, an up-down's position; 0 for an unknown control.
  int Value(int page, int id) const;
  void SetValue(int page, int id, int value);
  // An edit's text (time edits, the CQ2 width, the backup folder; CP932).
  const std::string& Text(int page, int id) const;
  void SetText(int page, int id, std::string text);

  // Whether a control, or option `option` of a radio group, may be used now.
  bool Enabled(int page, int id) const;
  bool OptionEnabled(int page, int id, int option) const;

  // The spin arrows of the timer page: the edit's new text, and the value stored in the
  // program's settings at once (kept on Cancel).
  void SpinTime(int id, bool up, ViewSettings& settings);
  // The folder button of the file page: the chosen folder (CP932) with the folder separator
  // appended becomes the program's BACKUPPATH at once and the edit shows it.
  void ChooseBackupFolder(std::string_view folder, ViewSettings& settings);

  // The OK pass: pages 1 to 7 stored in order into `settings` and written to `ini` (one file
  // write). The returned steps are the caller's.
  SetEtcAfterOk Ok(ViewSettings& settings, IniStore& ini);

  const SetEtcContext& Context() const { return ctx_; }
  int KeptRepeatCount() const { return keptRepeatCount_; }

 private:
  struct Slot {
    const EtcControl* control = nullptr;
    int value = 0;
    std::string text;
  };
  Slot* Find(int page, int id);
  const Slot* Find(int page, int id) const;
  bool Checked(int page, int id) const { return Value(page, id) != 0; }

  SetEtcContext ctx_;
  std::vector<Slot> slots_;
  // Kept when the pages are filled.
  int keptDupeUtc_ = 0, keptYearDisp_ = 0, kept1R8MHz_ = 0;
  int keptRepeatCount_ = 10;
  int pttKeyCtrlX_ = 0, rtsKey_ = 0, xferRun_ = 0;
  int rigVoice1_ = 0, rigVoice2_ = 0;
  int oldQsoCache_ = 0;
};

}  // namespace qbx
