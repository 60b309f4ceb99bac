/*
 * Runs the Cabrillo export with scripted dialogs, a fake scoring and a real temporary folder, then
 * checks the written file, the stored keys and the messages. The command recounts the score first,
 * as the dialog opens with it, then shows the dialog, asks for a file name and writes; how far it
 * gets decides which keys are stored. The environment's callbacks read the fixture's fields when
 * called, so a test can set contest, mode or log after the fixture is built. Separate tests call
 * the dialog's presets and its acceptance checks directly, without the command.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Version.h"
#include "fakes/FakeCabrilloScoring.h"
#include "fakes/ScriptedFileDialog.h"
#include "logio/CabrilloCommand.h"
#include "logio/FileCommandGate.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

// The dialog answered by the test: records the state it opened with, may change it.
class ScriptedCabrilloDialog : public ICabrilloDialog {
 public:
  bool ok = true;
  std::function<void(CabrilloDialogState&)> edit;
  std::vector<CabrilloDialogState> opened;
  // The state is copied before the edit, so opened shows the presets the command passed in and not
  // the test's changes. With ok false the edit still runs, as if the user typed something and then
  // cancelled.
  bool Run(CabrilloDialogState& state) override {
    opened.push_back(state);
    if (edit) edit(state);
    return ok;
  }
};

// Members are built in the order they stand: dir must come before ini, whose path lies in it, and
// is removed after it. The environment holds pointers and callbacks into this object, so they are
// valid only as long as the fixture lives.
struct CabrilloCommandFixture : ::testing::Test {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  ScriptedMessageBox box;
  ScriptedFileDialog files;
  ScriptedCabrilloDialog dialog;
  FakeCabrilloScoring scoring;
  FileCommandGate gate;
  QsoList log;
  int contest = 0;
  BandCode band = kBand7;
  ModeCode mode = kModeCW;
  std::vector<std::string> steps;
  int japan = 1;
  CabrilloCommandEnv env = MakeEnv();

  CabrilloCommandEnv MakeEnv() {
    CabrilloCommandEnv e;
    e.files.ini = &ini;
    e.files.dialog = &files;
    e.files.box = &box;
    e.files.logPath = [this] { return dir.File("contest.lg8"); };
    // The real file writer is used, so the tests read back true bytes and a missing folder gives a
    // true failure.
    e.files.writer = [](const std::string& path, std::string_view data) { return WriteFileAtomic(path, data); };
    e.files.openInViewer = [this](const std::string& path) { steps.push_back("view " + FileNameOf(path)); };
    e.files.gate = &gate;
    e.scoring = &scoring;
    e.dialog = &dialog;
    e.log = [this]() -> const QsoList& { return log; };
    e.contest = [this] { return contest; };
    e.band = [this] { return band; };
    e.mode = [this] { return mode; };
    e.setBand = [this](BandCode b) { band = b; };
    e.setMode = [this](ModeCode m) {
      // Mode changes are logged as steps but band changes are not, so the expected step lists stay
      // short although the command moves through the bands.
      mode = m;
      steps.push_back("mode " + std::to_string(m));
    };
    e.multiCaption = [](BandCode) {};
    e.refreshAll = [this] { steps.push_back("refresh"); };
    e.myLocationIsJapan = [this] { return japan; };
    return e;
  }
  // The contacts are on 14 MHz while the entry form stands on 7 MHz, so a test can tell a preset
  // taken from the log from one taken from the form.
  void AddQso(const char* call, int minute) {
    CQsoData q;
    q.SetCall(call);
    q.SetBand(kBand14);
    q.SetMode(kModeCW);
    q.SetSent("59925");
    q.SetRcvd("59905");
    q.SetTime(test::UtcAt(2024, 11, 23, 0, minute));
    log.push_back(q);
  }
  // The messages are held in CP932; they are converted so that they compare with the UTF-8
  // literals of this file.
  std::vector<std::string> Shown() {
    std::vector<std::string> out;
    for (const auto& s : box.shown()) out.push_back(Cp932ToUtf8(s.text));
    return out;
  }
};

TEST_F(CabrilloCommandFixture, WritesTheFileAndSavesTheKeys) {
  AddQso("K1ABC", 5);
  AddQso("K2ABC", 6);
  // The claimed score of 12 expected in the file and in the dialog is 6 times 2 from this band's
  // totals.
  scoring.totals[kBand14] = {6, 0, 2, 0};
  dialog.edit = [](CabrilloDialogState& s) {
    s.values.callsign = "QQ1QQQ";
    s.values.assign.mode0 = 18;
    s.values.assign.name0 = "XY";
  };
  const std::string path = dir.File("out.log");
  files.Answer(path);
  EXPECT_EQ(WriteCabrillo(3, env), FileCommandOutcome::kWritten);
  const std::string text = ReadWholeFile(path).value_or("");
  EXPECT_EQ(text.substr(0, 19), "START-OF-LOG: 3.0\r\n");
  EXPECT_NE(text.find("CLAIMED-SCORE: 12\r\n"), std::string::npos);
  EXPECT_NE(text.find("CREATED-BY: QUELBRIX V" + GetProgramVersion() + " by QQ1QQQ\r\n"), std::string::npos);
  EXPECT_LT(text.find("K1ABC"), text.find("K2ABC"));
  EXPECT_EQ(text.substr(text.size() - 13), "END-OF-LOG:\r\n");
  // Only the folder is stored, with its closing slash, not the chosen file name.
  EXPECT_EQ(ini.GetString("Fpath", "CabrilloLog"), dir.path() + "/");
  EXPECT_EQ(ini.GetInt("Gabrillo", "ModeAssignMode0", 0), 18);
  EXPECT_EQ(ini.GetString("Gabrillo", "Call"), "QQ1QQQ");
  EXPECT_EQ(files.requests[0].title, J("Cabrillo形式ログ出力のファイル名を入力してください"));
  EXPECT_EQ(files.requests[0].proposedName, "contest");
  // Every band recounted, then the entry form's band once more; band and mode as before.
  ASSERT_EQ(scoring.recounted.size(), 24u);
  EXPECT_EQ(scoring.recounted.front(), kBand1R9);
  EXPECT_EQ(scoring.recounted.back(), kBand7);
  EXPECT_EQ(band, kBand7);
  EXPECT_EQ(steps, (std::vector<std::string>{"refresh", "view out.log"}));
  // The dialog opened with the presets of the log.
  ASSERT_EQ(dialog.opened.size(), 1u);
  // Preset 4 stands for the 14 MHz of the logged contacts; the form itself is on 7 MHz.
  EXPECT_EQ(dialog.opened[0].values.band, 4);
  EXPECT_EQ(dialog.opened[0].values.mode, 0);
  EXPECT_EQ(dialog.opened[0].values.claimedScore, 12);
  EXPECT_EQ(dialog.opened[0].values.time, 2);
  EXPECT_TRUE(dialog.opened[0].values.realFrequency);
  EXPECT_FALSE(dialog.opened[0].values.jst);
}

TEST_F(CabrilloCommandFixture, CancelsAndFailures) {
  // The dialog's Cancel: no file dialog, no key.
  dialog.ok = false;
  // The three runs share one ini file and go from the earliest exit to the latest, so each check
  // that a key is absent also covers the runs before it.
  EXPECT_EQ(WriteCabrillo(3, env), FileCommandOutcome::kCancelled);
  EXPECT_TRUE(files.requests.empty());
  EXPECT_TRUE(ini.Keys("Gabrillo").empty());
  // The file dialog's Cancel: the values saved, not the mode assignments.
  dialog.ok = true;
  dialog.edit = [](CabrilloDialogState& s) { s.values.assign.mode0 = 18; s.values.assign.name0 = "XY"; };
  files.Answer(std::nullopt);
  EXPECT_EQ(WriteCabrillo(3, env), FileCommandOutcome::kCancelled);
  // No callsign was stored or typed, so the value the dialog opened with is what gets saved.
  EXPECT_EQ(ini.GetString("Gabrillo", "Call"), "JA1???");
  EXPECT_FALSE(ini.HasKey("Gabrillo", "ModeAssignMode0"));
  // A file that can't be written: the message, no folder, no mode assignments.
  files.Answer(dir.File("missing/out.log"));
  EXPECT_EQ(WriteCabrillo(2, env), FileCommandOutcome::kFailed);
  EXPECT_EQ(Shown().back(), "fileが開けません41 (フォルダーまたはファイルが見つかりません)");
  EXPECT_FALSE(ini.HasKey("Fpath", "CabrilloLog"));
  EXPECT_FALSE(ini.HasKey("Gabrillo", "ModeAssignMode0"));
}

TEST_F(CabrilloCommandFixture, Contest18RecountsEachModeOn28MHzAndRestoresTheMode) {
  contest = 18;
  mode = kModeSSB;
  dialog.ok = false;
  WriteCabrillo(3, env);
  // Contest 18 adds five recounts, one for each mode from 0 to 4, to the usual 23 bands and the
  // closing one for the entry form's band.
  EXPECT_EQ(scoring.recounted.size(), 23u + 5u + 1u);
  // The second "mode 2" is the form's own SSB set back after the loop. It must come before the
  // refresh, or the screen would be redrawn with mode 4 still set.
  EXPECT_EQ(steps, (std::vector<std::string>{"mode 0", "mode 1", "mode 2", "mode 3", "mode 4", "mode 2", "refresh"}));
  EXPECT_EQ(mode, kModeSSB);
}

TEST_F(CabrilloCommandFixture, OverseasWarningDoesNotStopTheCommand) {
  japan = 0;
  dialog.ok = false;
  WriteCabrillo(3, env);
  // One message only, and the dialog still opens after it: the warning informs and does not
  // decide.
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_TRUE(Shown()[0].starts_with("海外運用に設定されています。")) << Shown()[0];
  EXPECT_EQ(dialog.opened.size(), 1u);
}

TEST_F(CabrilloCommandFixture, Contest185WithoutAPickedModeWritesNoQsoLine) {
  contest = 185;
  AddQso("K1ABC", 5);
  files.Answer(dir.File("tara.log"));
  // An empty pick stands for leaving the mode choice unanswered. The file is still written with
  // its closing line, but without contacts, even though the log holds one.
  env.pickMode = [] { return std::optional<ModeCode>(); };
  WriteCabrillo(3, env);
  const std::string text = ReadWholeFile(dir.File("tara.log")).value_or("");
  EXPECT_EQ(text.find("QSO:"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 13), "END-OF-LOG:\r\n");
  EXPECT_EQ(Shown()[0].substr(0, 36), "TARA Skirmish Digital Prefix Contest");
}

// The three stored keys show which values a preset takes over. Operator category 5 counts only for
// version 2, contest 8 ignores the stored overlay, and contest 194 the stored assisted value. FM
// in contest 7 has no name of its own and gets the CW one.
TEST(CabrilloDialogState, PresetsByContestModeAndVersion) {
  TempFolder dir;
  IniStore ini(dir.File("quelbrix.ini"));
  ini.WriteInt("Gabrillo", "Cat_OP", 5);
  ini.WriteInt("Gabrillo", "Overlay", 3);
  ini.WriteInt("Gabrillo", "Cat_ASSIST", 2);
  struct Case {
    const char* name;
    int version, contest;
    ModeCode mode;
    std::string contestName, categoryText, section;
    int overlay, assisted;
  };
  const Case cases[] = {
      {"7 RTTY", 3, 7, kModeRTTY, "CQ-WW-RTTY", "SINGLE-OP", "DX", 3, 2},
      {"7 FM", 3, 7, kModeFM, "CQ-WW-CW", "SINGLE-OP", "DX", 3, 2},
      {"V2.0 keeps Cat_OP 5", 2, 0, kModeCW, "", "SCHOOL-CLUB", "", 3, 2},
      {"8: no stored overlay", 3, 8, kModeCW, "AADX-CW", "SINGLE-OP", "", 0, 2},
      {"194: no stored assisted", 3, 194, kModeCW, "CQ-VHF-SSBCW", "SINGLE-OP", "DX", 3, 0},
      {"10: DX section", 3, 10, kModeSSB, "CQ-WPX-SSB", "SINGLE-OP", "DX", 3, 2},
  };
  for (const auto& c : cases) {
    CabrilloPresetInput in;
    in.version = c.version;
    in.contest = c.contest;
    in.currentMode = c.mode;
    // No log is given, so the band preset must come from the form: 50 MHz gives 8 in each case.
    in.currentBand = kBand50;
    const CabrilloDialogState s = LoadCabrilloDialogState(ini, in);
    EXPECT_EQ(s.values.contestName, c.contestName) << c.name;
    EXPECT_EQ(s.values.categoryText, c.categoryText) << c.name;
    EXPECT_EQ(s.values.section, c.section) << c.name;
    EXPECT_EQ(s.values.overlay, c.overlay) << c.name;
    EXPECT_EQ(s.values.assisted, c.assisted) << c.name;
    EXPECT_EQ(s.values.band, 8) << c.name << ": the entry form's band without a counted QSO";
  }
  CabrilloPresetInput in;
  in.contest = 181;
  EXPECT_EQ(LoadCabrilloDialogState(ini, in).values.mode, 6);
  // The same input is reused, so the values not set again here carry over from contest 181.
  in.contest = 17;
  in.currentMode = kModeSSB;
  EXPECT_EQ(LoadCabrilloDialogState(ini, in).values.jidx, 0);
  EXPECT_EQ(LoadCabrilloDialogState(ini, in).values.contestName, "JIDX-PH");
}

// Each case starts from a state that would be accepted and changes one thing, so the result
// belongs to that change. The full list of messages is compared, so an extra question fails as
// well as a missing one.
TEST(CabrilloDialogAccepts, ChecksInTheirOrder) {
  TempFolder dir;
  IniStore ini(dir.File("quelbrix.ini"));
  struct Case {
    const char* name;
    std::function<void(CabrilloDialogState&)> set;
    std::vector<int> answers;
    bool accepted;
    std::vector<std::string> shown;
    bool jstAfter;
  };
  const std::string modeMessage =
      "Digitalモードの表記(２文字)欄にて、モードFT8の置き換えが指定されているのに置き換え文字欄が空白です。\r\n"
      "置き換えが不要でしたら、「指定無し」を選択してください。";
  const std::string jstQuestion =
      "時刻にJSTが選択されています。\r\nCabrilloの時刻は、UTCと規定されているので、\r\n"
      "JSTでログを提出すると失格になる可能性があります。\r\n\r\n時刻選択をUTCに変更して作成しますか?";
  const Case cases[] = {
      {"plain values", [](CabrilloDialogState&) {}, {}, true, {}, false},
      {"assigned mode without name", [](CabrilloDialogState& s) { s.values.assign.mode1 = 18; }, {}, false,
       {modeMessage}, false},
      {"no mode, no name", [](CabrilloDialogState& s) { s.values.assign.mode0 = 0; }, {}, true, {}, false},
      {"CP932 in the contest name", [](CabrilloDialogState& s) { s.values.contestName = J("全市"); }, {}, false,
       {"コンテスト名に日本語を使用しないでください"}, false},
      {"tab in the callsign", [](CabrilloDialogState& s) { s.values.callsign = "QQ\t1"; }, {}, false,
       {"Callsignに日本語を使用しないでください"}, false},
      {"empty contest name", [](CabrilloDialogState& s) { s.values.contestName.clear(); }, {}, false,
       {"コンテスト名を入力してください。\r\nCabrilloの「CONTEST:」は空にできません。"}, false},
      {"blank contest name", [](CabrilloDialogState& s) { s.values.contestName = "  "; }, {}, false,
       {"コンテスト名を入力してください。\r\nCabrilloの「CONTEST:」は空にできません。"}, false},
      {"JST switched to UTC", [](CabrilloDialogState& s) { s.values.jst = true; }, {IDYES}, true, {jstQuestion}, false},
      {"JST kept", [](CabrilloDialogState& s) { s.values.jst = true; }, {IDNO, IDYES}, true,
       {jstQuestion, "JSTでCabrilloファイルを作成しますが、宜しいですね?"}, true},
      {"JST neither", [](CabrilloDialogState& s) { s.values.jst = true; }, {IDNO, IDNO}, false,
       {jstQuestion, "JSTでCabrilloファイルを作成しますが、宜しいですね?"}, true},
  };
  for (const auto& c : cases) {
    CabrilloDialogState s;
    s.values.callsign = "QQ1QQQ";
    s.values.contestName = "JA-DOMESTIC";
    s.values.club = "My Club";
    s.clubSel = 3;
    c.set(s);
    ScriptedMessageBox box;
    // Answers are used in the order asked. For JST the first question offers the switch to UTC and
    // the second confirms staying with JST, so {IDNO, IDYES} keeps JST and is accepted.
    for (int a : c.answers) box.Answer(a);
    int beeps = 0;
    EXPECT_EQ(CabrilloDialogAccepts(s, ini, box, [&] { ++beeps; }), c.accepted) << c.name;
    std::vector<std::string> shown;
    for (const auto& b : box.shown()) shown.push_back(Cp932ToUtf8(b.text));
    EXPECT_EQ(shown, c.shown) << c.name;
    // The check changes the state it is given: a yes to the first question clears jst, and the
    // caller goes on with UTC. Refusing both questions leaves jst set.
    EXPECT_EQ(s.values.jst, c.jstAfter) << c.name;
    // The selected club entry, 3, forms the key name Club3, under which the edited club text is
    // stored on acceptance.
    if (c.accepted) EXPECT_EQ(ini.GetString("Gabrillo", "Club3"), "My Club") << c.name;
  }
}

}  // namespace
}  // namespace qbx

namespace qbx {
namespace {

// The QTC file's lines reach the file through the command's QTC source, asked once with the
// own call, in the WAE contests only; with none linked the file holds the QSO lines alone.
TEST_F(CabrilloCommandFixture, QtcLinesComeFromTheLinkedSourceInTheWaeContests) {
  AddQso("DL1ABC", 5);
  AddQso("DL2XYZ", 30);
  dialog.edit = [](CabrilloDialogState& s) { s.values.callsign = "QQ1QQQ"; };
  std::vector<std::string> asked;
  env.qtcLines = [&asked](const std::string& own) {
    asked.push_back(own);
    return std::vector<CabrilloQtcLine>{
        {test::UtcAt(2024, 11, 23, 0, 10), "QTC: 14000 CW 2024-11-23 0010 " + own + " 1/1 DL1ABC 0005 DL2AAA 005\r\n"}};
  };
  // Each contest writes to its own file, so a check can't pass or fail on the text left by an
  // earlier run.
  const auto write = [&](int n) {
    contest = n;
    const std::string path = dir.File("wae" + std::to_string(n) + ".log");
    files.Answer(path);
    EXPECT_EQ(WriteCabrillo(3, env), FileCommandOutcome::kWritten);
    return ReadWholeFile(path).value_or("");
  };
  const std::string wae = write(141);
  ASSERT_EQ(asked, std::vector<std::string>{"QQ1QQQ"});
  const std::size_t qtc = wae.find("QTC: 14000 CW 2024-11-23 0010 QQ1QQQ 1/1");
  ASSERT_NE(qtc, std::string::npos);
  // DL1ABC also occurs inside the QTC line, but the first hit lies before that line and so can
  // only be the contact's own line.
  EXPECT_LT(wae.find("DL1ABC"), qtc);
  EXPECT_LT(qtc, wae.find("DL2XYZ", qtc));
  EXPECT_EQ(write(0).find("QTC:"), std::string::npos);
  // Still one request: contest 0 must not even ask the source, rather than ask and discard the
  // lines.
  EXPECT_EQ(asked.size(), 1u);
  // Calling an empty std::function throws, so the command has to test for a linked source first.
  // Contest 164 must still write its file without one.
  env.qtcLines = nullptr;  // no QTC source linked
  EXPECT_EQ(write(164).find("QTC:"), std::string::npos);
}

}  // namespace
}  // namespace qbx
