// What the program's wiring links the entry view to once both are built: the callbacks of the
// view's window messages and right-click table, the commands of the composition root it runs,
// and the windows and services it reaches besides the components it was built with. The wiring
// fills them in place (`view.Links().x = ...`); each may stay empty (null: none).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qbx {

class AnalysisRefresh;
class IEntryPickers;
class IFreqList;
class IMessageQueue;
class ISubDupeWindow;

struct EntryViewLinks {
  // ---- the window messages and the right-click table ----
  std::function<void(std::int64_t)> loadUserContest;  // WM_LOAD_USER_CONTEST (wParam)
  std::function<void()> addPartialFile;               // WM_ADD_PARTIAL_FILE
  std::function<void()> toggleDupeUtc;                // WM_TOGGLE_DUPE_UTC
  std::function<void()> userContestChooser;           // right click on the contest button
  // The small boxes that act as buttons when focused.
  std::function<void()> showEndTimer;                 // 316
  std::function<void()> openPartialFile;              // 486: a new partial-check file
  std::function<void()> setSentNumbers;               // 488
  std::function<void()> multiBoxFocus;                // 299: the multiplier windows
  // The club operator-name editor; true when it ended with OK.
  std::function<bool()> clubOperatorNames;
  // The remark-button settings; true when they ended with OK.
  std::function<bool()> remarkButtonSettings;
  // WM_RERUN_INITIAL_UPDATE: the recount marked QSOs; the start-up runs again.
  std::function<void()> rerunInitialUpdate;
  // The timer windows repaint when open (the 10-minute countdown, the end timer).
  std::function<void()> repaintTenMinuteWindow;
  std::function<void()> repaintEndTimerWindow;

  // ---- the composition root's commands ----
  // The view's initial update as the owner of the start-up runs it; the sort by time runs it
  // again. Empty, the sort refills the list itself.
  std::function<void()> initialUpdate;
  // The main window's title is rebuilt by its owner (run mode, S&P Enter and the like changed).
  std::function<void()> frameTitleRefresh;
  // Timer 20: one step of the modem's frequency scan.
  std::function<void()> variScanStep;
  // The QSO list's "ﾌｫﾝﾄ変更": the List font command.
  std::function<void()> qsoListFont;
  // The list's "SubOPメモ": the sub operator's window copies the selected QSO into its memo.
  std::function<void()> subOpMemo;

  // ---- the windows and services ----
  // The band and mode pickers; without them the pickers answer as cancelled.
  IEntryPickers* pickers = nullptr;
  // Where the view posts its own messages.
  IMessageQueue* queue = nullptr;
  // The frequency list the CQ markers go into.
  IFreqList* freqList = nullptr;
  // The analysis windows' refresh messages (none: no analysis windows).
  AnalysisRefresh* analysis = nullptr;
  // The sub-band dupe window (Alt+Enter checks the entry Call there).
  ISubDupeWindow* subDupe = nullptr;
  // The program folder (the JCC grid file the multiplier check reads).
  std::string programFolder;
};

}  // namespace qbx
