/*
 * Maps a contest to one of three fixed rows, each naming a [Settings] key with its default, range
 * and label, and reads or writes the number through that row. The list windows bypass the contest
 * and read each of the three keys directly.
 */
#include "scoring/windows/ColumnSpacing.h"

#include "app/ContestIds.h"
#include "platform/IniStore.h"

namespace qbx {
namespace {

constexpr ColumnSpacingRow kUserPitch{"usertestxpitch", 8, 3, 30, "水平方向のマルチ表示間隔(文字数)"};
constexpr ColumnSpacingRow kUserPointPitch{"usertestpointxpitch", 11, 3, 30, "水平方向のマルチ表示間隔(文字数)"};
constexpr ColumnSpacingRow kOffset{"usertestxpitchoffset", 0, -5, 5, "水平方向のマルチ表示間隔補正値(文字数)"};

int Read(const IniStore& ini, const ColumnSpacingRow& row) { return ini.GetInt("Settings", row.key, row.defaultValue); }

}  // namespace

// The rows are constants with static lifetime, so the returned reference stays valid.
const ColumnSpacingRow& ColumnSpacingRowOf(int contest) {
  if (contest == kContestUserDefined) return kUserPitch;
  if (contest == kContestUserDefinedWithPoints) return kUserPointPitch;
  return kOffset;
}

int ReadColumnSpacing(const IniStore& ini, int contest) { return Read(ini, ColumnSpacingRowOf(contest)); }

// Stores the value as given; the row's min and max are for the caller to apply beforehand.
void WriteColumnSpacing(IniStore& ini, int contest, int value) {
  ini.WriteInt("Settings", ColumnSpacingRowOf(contest).key, value);
}

int ReadUserTestPitch(const IniStore& ini) { return Read(ini, kUserPitch); }
int ReadUserTestPointPitch(const IniStore& ini) { return Read(ini, kUserPointPitch); }
int ReadUserTestPitchOffset(const IniStore& ini) { return Read(ini, kOffset); }

}  // namespace qbx
