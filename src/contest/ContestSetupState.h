// The entry view's settings that choosing a contest reads and sets, the requests it makes of
// the view and its windows, and the services it needs (settings file, message box, the
// user-contest file dialog).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "contest/ContestSetupTable.h"

namespace qbx {

class IniStore;
class IMessageBox;

// The view's copy of what contest selection changes. Texts are CP932.
struct ContestSetupState {
  int contestNo = 0;           // [CurrentData] Multi
  BandCode band = kBand7;      // [CurrentData] Frequency
  ModeCode mode = kModeCW;     // [CurrentData] Mode
  int serialMode = 0;          // [CurrentData] SMode
  int serialKind = 0;          // received-serial kind (memory only)
  int dupeMode = 0;            // [CurrentData] DupeMode
  int dupeModeOnce = 0;        // [CurrentData] DupeModeOnce
  int dupeOnlySameday = 0;     // [CurrentData] DupeOnlySameday
  int dupeRecMode = 0;         // [CurrentData] DupeRecMode (memory only here)
  int dupeUtc = 0;             // [CurrentData] DupeUTC
  int zoneMode = 0;            // [CurrentData] QRZQBXWW (memory only here)
  PointTables points = UniformPointTables(1);  // [PointPhone], [PointCW]
  int pointTwice = 0;          // [Point] twice: the score is multiplied by this plus 1
  std::string sentBox;         // entry box 110
  std::string receivedBox;     // entry box 108
  std::string userContestPath; // [CurrentData] MultiUSERTEST
  std::string officialName;    // the official contest name chosen for exports
  std::string buttonText;      // the contest button's caption
};

// What the selection asks of the view, in the order it must happen.
enum class ContestRequestKind {
  kShowContestName,          // text: the contest button's caption
  kRecalcBandPoints,         // a: band, b: mode; recount the band from the log
  kMultiCaptionDispatch,     // a: band
  kRefreshAllWindows,
  kFocusCallBox,
  kClearBearing,             // empty the bearing line (298), remembered bearing -1
  kShowBand,                 // a: band; the band box shows its text
  kChangeMode,               // a: new mode, b: old mode; converts the reports of both boxes
  kShowModeText,
  kSetSentExchange,          // a: 0; the sent box from [UrCnum] of the band
  kSetSentBox,               // text
  kSetReceivedBox,           // text
  kResetMultiNameTable,      // the loaded name table's count becomes 0
  kReopenMultiWindows,
  kSetupOtherBandMultiWindow,
  kFillQsoList,
  kLoadCwMessageFile,
  kLoadBandPlan,             // a: 1 for an international contest (DX plan when none linked)
  kEnableRttyQtcButtons,     // a: contest number
  kRebuildMultiplierLists,
  kUpdateSpotWorkedStatus,
  kRebuildFreqList,
  kRedrawScoreAndGraphWindows,
  kRepaintView,
};

struct ContestRequest {
  ContestRequestKind kind;
  int a = 0;
  int b = 0;
  std::string text;

  bool operator==(const ContestRequest&) const = default;
};

struct ContestSelectResult {
  ContestSetupState state;               // the settings to apply
  std::vector<ContestRequest> requests;  // in order
  bool pointsChosen = false;             // state.points and pointTwice were set (and saved)
};

// Services and view settings the selection reads.
struct ContestSetupEnv {
  IniStore& ini;
  IMessageBox& box;
  // The file-open dialog of a user-defined contest (file name "*.md", must exist): the
  // chosen path (CP932), or nothing when cancelled.
  std::function<std::optional<std::string>(int contest)> chooseUserFile;
  bool show18 = false;       // band 0 is shown (and keyed) as "1.8MHz"
  int autoTimeSel = 0;       // [CurrentData] AutoTimeSel
  int cwMsgContest = 0;      // [CW] CWMSGCONTEST
  int qsoWindowMulFlag = 0;  // [CurrentData] QsoWindowMulFlag
};

}  // namespace qbx
