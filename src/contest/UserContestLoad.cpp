/*
 * Makes a chosen user-contest file the current contest and later finds it again. Loading works on
 * a copy of the state, collects requests for the view in the result and writes the settings store
 * directly as it goes. The path it stores under MultiUSERTEST is what the directive reload and the
 * chooser's start folder read back, so those two depend on an earlier load having written it.
 */
#include "contest/UserContestLoad.h"

#include "contest/ContestCatalogue.h"
#include "app/ContestIds.h"
#include "contest/ContestSetup.h"
#include "contest/UserContestFile.h"
#include "platform/IniStore.h"

namespace qbx {

// The caller's state is not touched; the new one comes back in the result with the requests in the
// order they were made. The settings store, in contrast, has been changed by the time this
// returns.
ContestSelectResult OnLoadUserContest(const ContestSetupState& current, std::int64_t wParam,
                                      ContestSetupEnv& env) {
  ContestSelectResult r;
  r.state = current;
  // At this point the result holds the unchanged state and no requests, and nothing has been
  // written.
  if (wParam != 1) return r;
  ContestSetupState& s = r.state;
  auto request = [&](ContestRequestKind kind, std::string text = {}) {
    r.requests.push_back({kind, 0, 0, std::move(text)});
  };
  // Shared by the two failure cases, an unreadable file and a points file with a bad group. It
  // changes the number, the button text and the stored number, but leaves the contest path and the
  // point values alone.
  auto becomeContest0 = [&] {
    s.contestNo = kContestNoMultiCheck;
    s.buttonText = GetContestName(kContestNoMultiCheck);
    request(ContestRequestKind::kShowContestName, s.buttonText);
    env.ini.WriteInt("CurrentData", "Multi", kContestNoMultiCheck);
  };

  // The setting holds the path without its extension; the full path built here is what gets stored
  // and read from now on.
  const std::string path = env.ini.GetString("Temp", "UserFile", "") + ".md";
  const std::optional<std::string> text = ReadUserContestFile(path);
  // Returning here, before the path is stored, keeps the previously loaded file in both the state
  // and MultiUSERTEST.
  if (!text) {
    becomeContest0();
    request(ContestRequestKind::kReopenMultiWindows);
    return r;
  }
  // Stored before the content is checked, so a readable points file with a bad group is still
  // remembered as the chosen file.
  s.userContestPath = path;
  env.ini.WriteString("CurrentData", "MultiUSERTEST", path);

  // The first test samples three groups and the second covers them all. A file whose fourth group
  // lacks its number passes the first and fails the second, which shows the message and ends in
  // contest 0, not in the contest without points.
  if (LooksLikeUserContestPointsFile(*text)) {
    if (CheckUserContestPoints(*text, env.box) == 1) {
      s.contestNo = kContestUserDefinedWithPoints;
      s.buttonText = UserContestButtonText(kContestUserDefinedWithPoints, path);
      request(ContestRequestKind::kShowContestName, s.buttonText);
    } else {
      becomeContest0();
    }
  } else {
    s.contestNo = kContestUserDefined;
    s.buttonText = UserContestButtonText(kContestUserDefined, path);
    request(ContestRequestKind::kShowContestName, s.buttonText);
  }

  request(ContestRequestKind::kClearBearing);
  // The contest number is settled in all three branches before the state is handed over, and the
  // text already read goes with it. This step also runs after a failed check, with the number for
  // no multiplier check.
  ApplyUserContestFile(s, text, env.ini, env.show18);
  r.pointsChosen = true;
  // Written from the state after the file is applied, and before the windows are asked to reopen.
  // After a failed check becomeContest0 has already stored a number, and this stores the state's
  // number again.
  env.ini.WriteInt("CurrentData", "Multi", s.contestNo);
  request(ContestRequestKind::kReopenMultiWindows);
  return r;
}

// Only the word-pair directives are read. A setting that the file no longer mentions keeps the
// state's present value and is not put back to a default; if the file cannot be read, the whole
// state stays as it is.
void ReloadUserContestDirectives(ContestSetupState& state, const IniStore& ini) {
  const std::string path = ini.GetString("CurrentData", "MultiUSERTEST", state.userContestPath);
  ReadUserContestPoints(path, state.dupeMode, state.pointTwice, state.points.other,
                        state.points.phone, state.dupeOnlySameday);
}

std::string UserContestChooserFolder(const IniStore& ini, const std::string& programFolder) {
  const std::string path = ini.GetString("CurrentData", "MultiUSERTEST", "");
  if (path.empty()) return programFolder;
  // The position comes from a CP932-aware helper because the second byte of a CP932 character can
  // equal the backslash, and a plain byte search could cut the path inside a character.
  const std::size_t end = Cp932FileNameStart(path);
  // A bare file name has no folder part, its start being 0, so the program folder is used as for
  // an unset path.
  return end == 0 ? programFolder : path.substr(0, end);
}

}  // namespace qbx
