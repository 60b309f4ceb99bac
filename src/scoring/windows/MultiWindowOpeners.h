// Which multiplier windows each contest opens, on which list file, and the openers' steps:
// the window in a slot is replaced, the JCC chooser's answer becomes JCC/JCG windows, and the
// reopen destroys every open multiplier window before the current contest's are opened again.
// The windows themselves come through IMultiWindowOpeners (the Qt windows; fakes in tests).
#pragma once

#include <string>
#include <vector>

#include "app/BandCode.h"

namespace qbx {

class MultiWindowSlots;

enum class MultiWindowKind {
  kPref,           // CDlgPref
  kDxcc,           // CDlgDxcc
  kZone,           // CDlgWW
  kArrl,           // CDlgArrl
  kTokyo,          // CDlgTokyo
  kJa0vhf,         // CDlgJa0vhf
  kJa3vhf,         // CDlgJa3vhf
  kUserTest,       // CDlgUserTest on the list path
  kUserTestPoint,  // CDlgUserTestPoint on the list path
  kJccChooser,     // the prefecture chooser, its JCC/JCG windows, then a fresh CDlgDxcc
  kJccShiga,       // a JCC/JCG window on "23jccg.md" without asking
};

struct ContestWindowPlan {
  std::vector<MultiWindowKind> windows;  // in creation order
  // The list file (UTF-8 name in the program folder) of the user-test windows; for contests
  // 14 and 16 the user-contest file itself is used.
  std::string listFile;
  bool userContestFile = false;
  // False only where the opener does nothing at all (115, 250, numbers outside 1-254).
  bool focusCallBox = true;
};

// The windows of a contest on a band (the band matters for contests 2, 11 and 64 only).
ContestWindowPlan ContestMultiWindows(int contest, BandCode band);

// The prefecture chooser's answers besides IDOK with a number.
namespace jcc_choice {
inline constexpr int kOk = 1;
inline constexpr int kAllAreas = 298;
inline constexpr int kHokkaidoArea = 307;  // "8ｴﾘｱ": as prefecture 1
}  // namespace jcc_choice

// The selector ("1area" .. "0area", empty for all Japan) of a call-area answer; false when the
// answer is not an area button.
bool JccChooserAreaSelector(int result, std::string& selector);

class IMultiWindowOpeners {
 public:
  virtual ~IMultiWindowOpeners() = default;
  // Destroys the window in the kind's slot, makes a new one there and shows it (a user-test
  // window reads the slots' MultiListPath when it is made).
  virtual void Open(MultiWindowKind kind) = 0;
  // A JCC/JCG window on the path with the selector (CP932), added to ListWindowSlots; an
  // area window (call area or all Japan) also becomes JccAreaWindow.
  virtual void OpenJcc(const std::string& path, const std::string& selectorCp932, bool areaWindow) = 0;
  // Runs the prefecture chooser modally: its result, and the prefecture for IDOK.
  virtual int RunPrefectureChooser(int& prefecture) = 0;
  virtual void FocusCallBox() = 0;
};

struct MultiWindowContext {
  int contest = 0;
  BandCode band = 0;
  std::string programFolder;    // UTF-8, ending in the separator
  std::string userContestPath;  // UTF-8, the .md file of contests 14 and 16
};

// OpenMultiWindows: the current contest's windows.
void OpenMultiWindows(IMultiWindowOpeners& openers, MultiWindowSlots& slots, const MultiWindowContext& context);
// The chooser and its JCC/JCG windows, then CDlgDxcc again and the focus to the Call box.
void OpenJccWindowsFromChooser(IMultiWindowOpeners& openers, const MultiWindowContext& context);
// Steps 2 and 3 of the reopen: every listed window and every slot's window is destroyed,
// JccAreaWindow emptied; true when at least one window was destroyed.
bool DestroyMultiWindows(MultiWindowSlots& slots);

}  // namespace qbx
