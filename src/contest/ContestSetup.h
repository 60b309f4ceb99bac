// Choosing a contest: the new contest number and everything that follows it (recount,
// the contest's working state of band, mode, serial and dupe modes, point values, score
// factor, sent exchange, the user-defined contest's file), the band plan and the repaints.
// The settings file is written here; what the view and its windows must do comes back as
// requests.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "contest/ContestSetupState.h"

namespace qbx {

enum class ContestChoicePath {
  kMainDialog,  // chosen in the contest selection dialog itself
  kSubDialog,   // chosen in the digital-mode or the older-rule dialog
};

// A contest was chosen (any number 0-254, also the current one).
ContestSelectResult SelectContest(const ContestSetupState& current, int newContest,
                                  ContestChoicePath path, ContestSetupEnv& env);
// The selection was cancelled: only the band plan is loaded again and the view repainted.
ContestSelectResult CancelContestSelection(const ContestSetupState& current);

// All 46 point values 1 (memory only).
void ResetPointTables(ContestSetupState& state);
// The working state of a user-defined contest just chosen (the state's contest is 14 or 16,
// or 0 when the choice failed): serial mode and kind, score factor and same-day rule 0, all
// point values 1, then the directives of the file's text for 14 or 16 (none without a text);
// [CurrentData] SMode and DupeMode and the point settings are written.
void ApplyUserContestFile(ContestSetupState& state, const std::optional<std::string>& text,
                          IniStore& ini, bool show18);
// Writes the text to [UrCnum] under the key of each of the 23 bands.
void WriteSentNumberAllBands(IniStore& ini, std::string_view text, bool show18);
// [PointPhone] and [PointCW] per band (keys: band texts), then [Point] twice.
void SavePointSettings(IniStore& ini, const PointTables& points, int pointTwice, bool show18);
// The same keys read back (each value 1, the coefficient 0 when missing).
void LoadPointSettings(const IniStore& ini, PointTables& points, int& pointTwice, bool show18);
// The contest button's caption of a user-defined contest file: "ﾕｰｻﾞ定義 <title>" for 14,
// "ﾕｰｻﾞ定義点数付 <title>" for 16 or the title alone when that is longer than 30 bytes.
std::string UserContestButtonText(int contest, std::string_view path);

}  // namespace qbx
