/*
 * Computes what a chosen contest changes, without touching the view. SelectContest copies the
 * current state into a Selection, which edits the copy, saves settings and queues requests. The
 * contest's table row or, for a user-defined contest, the chosen file supplies the values, and a
 * common ending follows. The requests run after the whole state is settled, so a recount queued
 * early still works with the final point values. The point settings helpers share their key scheme
 * between saving and loading.
 */
#include "contest/ContestSetup.h"

#include <string>

#include "contest/ContestCatalogue.h"
#include "app/ContestIds.h"
#include "contest/PerBandSentTable.h"
#include "contest/TextChecks.h"
#include "contest/UserContestFile.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/catalogue/SettingsTable.h"

namespace qbx {
namespace {

constexpr const char* kAppCaption = "Quelbrix";

bool IsUserContest(int contest) {
  return contest == kContestUserDefined || contest == kContestUserDefinedWithPoints;
}

std::string OwnGridSquare(const IniStore& ini) { return CutCp932(ReadTextSetting(ini, "MYLOC", "GL"), 4); }

// A missing key gives the default of the settings table, or 0 when the table has no such setting.
int OwnZone(const IniStore& ini, const char* key) {
  const SettingDef* def = FindSetting("MYLOC", key);
  return ini.GetInt("MYLOC", key, def ? def->intDefault : 0);
}

// Working copy of the state together with the requests collected so far. The environment is held
// by reference and must outlive it.
class Selection {
 public:
  Selection(const ContestSetupState& current, ContestSetupEnv& env) : env_(env) {
    r_.state = current;
  }

  // Moves the result out, so this must be the last use of the object.
  ContestSelectResult Take() { return std::move(r_); }

  void Request(ContestRequestKind kind, int a = 0, int b = 0, std::string text = {}) {
    r_.requests.push_back({kind, a, b, std::move(text)});
  }

  ContestSetupState& S() { return r_.state; }
  IniStore& Ini() { return env_.ini; }
  ContestSetupEnv& Env() { return env_; }

  // Does no range check; SelectContest limits the number beforehand. A later call replaces the
  // number and queues a newer caption.
  void SetContest(int contest) {
    S().contestNo = contest;
    S().buttonText = GetContestName(contest);
    Request(ContestRequestKind::kShowContestName, 0, 0, S().buttonText);
  }

  void ApplyContestSettings();

 private:
  void ApplyTables(const ContestSetupRow& row);
  void ApplyUserContest(int contest);
  void Epilogue();

  ContestSetupEnv& env_;
  ContestSelectResult r_;
};

// Works on the contest already in the state, so SetContest has to run first.
void Selection::ApplyContestSettings() {
  const int contest = S().contestNo;
  // The contest without multiplier check and the user-defined ones keep their DupeModeOnce value.
  if (contest != kContestNoMultiCheck && !IsUserContest(contest)) {
    S().dupeModeOnce = 0;
    Ini().WriteInt("CurrentData", "DupeModeOnce", 0);
  }
  if (IsUserContest(contest)) {
    ApplyUserContest(contest);
  } else {
    ApplyTables(ContestSetup(contest));
  }
  Epilogue();
}

// Copies the row into the state and saves it. The order matters: later effects build on the band,
// mode and boxes set by earlier steps.
void Selection::ApplyTables(const ContestSetupRow& row) {
  ContestSetupState& s = S();
  const BandCode oldBand = s.band;
  const ModeCode oldMode = s.mode;

  if (!row.band.Empty()) {
    s.band = row.band.Apply(s.band);
    Request(ContestRequestKind::kShowBand, s.band);
    Ini().WriteInt("CurrentData", "Frequency", s.band);
  }
  if (row.forcedMode >= 0) {
    const auto newMode = static_cast<ModeCode>(row.forcedMode);
    // Queued before s.mode is overwritten, because the request must carry the old mode as well.
    Request(ContestRequestKind::kChangeMode, newMode, s.mode);
    s.mode = newMode;
    Request(ContestRequestKind::kShowModeText);
    Ini().WriteInt("CurrentData", "Mode", s.mode);
  }

  s.serialKind = row.serialKind;
  // A kind of 2 gives serial mode 1, a kind of 0 gives 0.
  s.serialMode = row.serialKind != 0 ? 1 : 0;
  Ini().WriteInt("CurrentData", "SMode", s.serialMode);

  s.dupeMode = row.dupeMode == 1 ? 1 : 0;
  Ini().WriteInt("CurrentData", "DupeMode", s.dupeMode);

  // A row without its own tables scores 1 on each band.
  s.points = row.points ? *row.points : UniformPointTables(1);
  // Holds the factor minus one: 2 makes the score three times as large, while 0 or a negative
  // value leaves it as it is.
  s.pointTwice = row.pointTwice > 0 ? row.pointTwice : 0;
  SavePointSettings(Ini(), s.points, s.pointTwice, Env().show18);

  // The zone must be saved before the request, which fills the sent box from those keys. Zone 25
  // is written as "25" for each band.
  if (row.sent != SentExchangeRule::kNone) {
    const int zone = OwnZone(Ini(), row.sent == SentExchangeRule::kOwnCqZone ? "WWZONE" : "ITUZONE");
    WriteSentNumberAllBands(Ini(), std::to_string(zone), Env().show18);
    Request(ContestRequestKind::kSetSentExchange, 0);
  }
  if (row.zoneMode != kSettingUnchanged) s.zoneMode = row.zoneMode;

  // Recounts 28 MHz once per mode from CW to AM, then ends with the captions of the band in use.
  if (row.effects & kEffectRecountEachMode) {
    for (int mode = kModeCW; mode <= kModeAM; ++mode) {
      Request(ContestRequestKind::kRecalcBandPoints, kBand28, mode);
      Request(ContestRequestKind::kMultiCaptionDispatch, kBand28);
    }
    Request(ContestRequestKind::kMultiCaptionDispatch, s.band);
  } else if (s.band != oldBand || s.mode != oldMode) {
    // The worked list must follow the band and mode the contest forced: a band's totals are
    // always counted from the log for the band in use.
    Request(ContestRequestKind::kRecalcBandPoints, s.band, s.mode);
    Request(ContestRequestKind::kMultiCaptionDispatch, s.band);
  }
  if (row.effects & kEffectResetNameTable) Request(ContestRequestKind::kResetMultiNameTable);
  if (row.effects & kEffectSent599) {
    s.sentBox = "599";
    Request(ContestRequestKind::kSetSentBox, 0, 0, s.sentBox);
  }
  if (row.effects & kEffectGridSquare) {
    // A locator already in the sent box is kept; other text gives way to the own grid square.
    if (IsGridLocator4(s.sentBox) != 1) {
      s.sentBox = OwnGridSquare(Ini());
      Request(ContestRequestKind::kSetSentBox, 0, 0, s.sentBox);
    }
    // Just a bare report is emptied here; anything else in the received box stays.
    if (s.receivedBox == "599" || s.receivedBox == "59") {
      s.receivedBox.clear();
      Request(ContestRequestKind::kSetReceivedBox, 0, 0, s.receivedBox);
    }
  }
  // Comes last, so a row that also asks for 599 or the grid square still ends with empty boxes.
  if (row.effects & kEffectClearBoxes) {
    s.sentBox.clear();
    s.receivedBox.clear();
    Request(ContestRequestKind::kSetReceivedBox, 0, 0, "");
    Request(ContestRequestKind::kSetSentBox, 0, 0, "");
  }
}

void Selection::ApplyUserContest(int contest) {
  ContestSetupState& s = S();
  env_.box.Show(
      J(contest == kContestUserDefined ? "ﾕｰｻﾞ定義ﾏﾙﾁのﾌｧｲﾙ(*.MD)を指定してください"
                                       : "ﾕｰｻﾞ定義ﾏﾙﾁ(点数付)のﾌｧｲﾙ(*.MD)を指定してください"),
      kAppCaption, MB_OK | MB_ICONEXCLAMATION);
  std::optional<std::string> chosen;
  // Without a file dialog callback the choice counts as cancelled.
  if (env_.chooseUserFile) chosen = env_.chooseUserFile(contest);
  if (chosen) {
    s.userContestPath = *chosen;
    Ini().WriteString("CurrentData", "MultiUSERTEST", s.userContestPath);
    s.buttonText = UserContestButtonText(contest, s.userContestPath);
    Request(ContestRequestKind::kShowContestName, 0, 0, s.buttonText);
  } else {
    // Falls back to contest 0. The caption queued here follows that of the user contest and so
    // replaces it.
    SetContest(0);
  }
  Request(ContestRequestKind::kClearBearing);
  // Runs after a cancelled choice too: the state is then contest 0, no directive applies, but the
  // defaults are still set and saved.
  ApplyUserContestFile(s, chosen ? ReadUserContestFile(s.userContestPath) : std::nullopt, Ini(),
                       Env().show18);
}

void Selection::Epilogue() {
  ContestSetupState& s = S();
  // Saved this late because a cancelled file choice may have changed the number to 0.
  Ini().WriteInt("CurrentData", "Multi", s.contestNo);
  Request(ContestRequestKind::kReopenMultiWindows);
  Request(ContestRequestKind::kSetupOtherBandMultiWindow);
  if (ApplyDupeUtcRule(s.contestNo, env_.autoTimeSel, s.dupeUtc, Ini())) {
    Request(ContestRequestKind::kFillQsoList);
  }
  if (env_.cwMsgContest == 1) Request(ContestRequestKind::kLoadCwMessageFile);
  Request(ContestRequestKind::kRepaintView);
}

void LoadBandPlanAndQtc(Selection& sel) {
  // Read from the selection, not from the number asked for, since the two differ after a cancelled
  // file choice.
  const int contest = sel.S().contestNo;
  sel.Request(ContestRequestKind::kLoadBandPlan, IsDxContest(contest));
  sel.Request(ContestRequestKind::kEnableRttyQtcButtons, contest);
}

}  // namespace

ContestSelectResult SelectContest(const ContestSetupState& current, int newContest,
                                  ContestChoicePath path, ContestSetupEnv& env) {
  IniStore::Batch batch(env.ini);
  Selection sel(current, env);
  const int previous = current.contestNo;
  // A number such as 300 selects contest 0.
  if (newContest < 0 || newContest >= kContestCount) newContest = 0;

  sel.SetContest(newContest);
  // Choosing the same contest again skips this recount but still applies its settings below. The
  // band and mode are those before the change; ApplyTables queues another recount if the contest
  // forces different ones.
  if (!IsUserContest(newContest) && newContest != previous) {
    sel.Request(ContestRequestKind::kRecalcBandPoints, current.band, current.mode);
    sel.Request(ContestRequestKind::kMultiCaptionDispatch, current.band);
    sel.Request(ContestRequestKind::kRefreshAllWindows);
    sel.Request(ContestRequestKind::kFocusCallBox);
    sel.Request(ContestRequestKind::kClearBearing);
    env.ini.WriteString("PrintJARL", "Footer", "");
  }

  sel.ApplyContestSettings();

  // The notice belongs to a choice in the main dialog. The changed dupeRecMode stays in memory and
  // is not written here.
  if (path == ContestChoicePath::kMainDialog && sel.S().contestNo == kContestAustralianShires) {
    env.box.Show(J("The Australian Shiresコンテストが選択されました。\r\n"
                   "Rover局とQSOの為、同一局でもマルチが異なれば記録するよう設定します。\r\n"
                   "コンテストが終了したら、「設定」-「各種設定」の \"重複局(Dupe)も記録する\"\r\n"
                   "のチェックを外してください。"),
                 kAppCaption, MB_OK | MB_ICONEXCLAMATION);
    sel.S().dupeRecMode = 0;
  }

  LoadBandPlanAndQtc(sel);

  // Compares the final contest: going from 5 to a user contest whose file choice is cancelled ends
  // at 0 and counts as a change, while starting from 0 does not.
  if (sel.S().contestNo != previous && env.qsoWindowMulFlag == 1) {
    sel.Request(ContestRequestKind::kRebuildMultiplierLists);
    sel.Request(ContestRequestKind::kUpdateSpotWorkedStatus);
    sel.Request(ContestRequestKind::kRebuildFreqList);
    sel.S().officialName.clear();
    sel.Request(ContestRequestKind::kRedrawScoreAndGraphWindows);
  }
  sel.Request(ContestRequestKind::kRepaintView);
  ContestSelectResult result = sel.Take();
  result.pointsChosen = true;  // the contest's values or a user-defined file's
  return result;
}

// Writes no settings and leaves pointsChosen false, so the host keeps its present point values.
ContestSelectResult CancelContestSelection(const ContestSetupState& current) {
  ContestSelectResult r;
  r.state = current;
  r.requests.push_back({ContestRequestKind::kLoadBandPlan, IsDxContest(current.contestNo), 0, {}});
  r.requests.push_back({ContestRequestKind::kEnableRttyQtcButtons, current.contestNo, 0, {}});
  r.requests.push_back({ContestRequestKind::kRepaintView, 0, 0, {}});
  return r;
}

void ResetPointTables(ContestSetupState& state) { state.points = UniformPointTables(1); }

// The defaults must precede the directives, or they would wipe out what the file set. dupeMode is
// not reset, so it keeps its earlier value unless a directive changes it.
void ApplyUserContestFile(ContestSetupState& state, const std::optional<std::string>& text,
                          IniStore& ini, bool show18) {
  state.serialMode = 0;
  state.serialKind = 0;
  state.pointTwice = 0;
  state.dupeOnlySameday = 0;
  ResetPointTables(state);
  if (text && state.contestNo == kContestUserDefined) {
    ApplyUserContestPointDirectives(*text, state.dupeMode, state.pointTwice, state.points.other,
                                    state.points.phone, state.dupeOnlySameday);
  } else if (text && state.contestNo == kContestUserDefinedWithPoints) {
    // The point tables are not passed here, so for this contest they stay at 1 per band.
    ApplyUserContestSettingDirectives(*text, state.dupeMode, state.pointTwice,
                                      state.dupeOnlySameday);
  }
  ini.WriteInt("CurrentData", "SMode", state.serialMode);
  // The dupe mode a directive set is kept for the next start as well.
  ini.WriteInt("CurrentData", "DupeMode", state.dupeMode);
  SavePointSettings(ini, state.points, state.pointTwice, show18);
}

void WriteSentNumberAllBands(IniStore& ini, std::string_view text, bool show18) {
  for (BandCode band = 0; band < kBandCount; ++band) WritePerBandSentText(ini, band, show18, text);
}

// show18 decides the key of band 0, so LoadPointSettings must be given the same flag to find that
// value again. The table named other is stored under PointCW.
void SavePointSettings(IniStore& ini, const PointTables& points, int pointTwice, bool show18) {
  for (int b = 0; b < kBandCount; ++b) {
    ini.WriteInt("PointPhone", BandText(static_cast<BandCode>(b), show18), points.phone[b]);
  }
  for (int b = 0; b < kBandCount; ++b) {
    ini.WriteInt("PointCW", BandText(static_cast<BandCode>(b), show18), points.other[b]);
  }
  ini.WriteInt("Point", "twice", pointTwice);
}

void LoadPointSettings(const IniStore& ini, PointTables& points, int& pointTwice, bool show18) {
  for (int b = 0; b < kBandCount; ++b) {
    points.phone[b] = ini.GetInt("PointPhone", BandText(static_cast<BandCode>(b), show18), 1);
    points.other[b] = ini.GetInt("PointCW", BandText(static_cast<BandCode>(b), show18), 1);
  }
  pointTwice = ini.GetInt("Point", "twice", 0);
}

std::string UserContestButtonText(int contest, std::string_view path) {
  const std::string title = UserContestFileTitle(path);
  if (contest == kContestUserDefined) return J("ﾕｰｻﾞ定義 ") + title;
  std::string text = J("ﾕｰｻﾞ定義点数付 ") + title;
  // The size is in CP932 bytes. The prefix takes 15, so a title of 15 bytes still fits and one of
  // 16 is shown alone.
  return text.size() > 30 ? title : text;
}

}  // namespace qbx
