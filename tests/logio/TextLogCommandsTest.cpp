// The text-log commands of the component: the TXT log's dialogs and key, the check list's
// file, and the replacing imports with the save question, the new name and the failures.
#include <gtest/gtest.h>

#include <deque>

#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "app/LogFile.h"
#include "dupe/GridLocatorStore.h"
#include "logio/LogIO.h"
#include "logio/ReplacingImport.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"
#include "fakes/ScriptedBadLines.h"

namespace qbx {
namespace {

// Runs the text-log commands through LogIO::OnCommand against a real document in a temporary
// folder and checks the files, settings, message boxes and QSO list they leave. This class plays
// the dialogs: it returns preset answers and notes what it was asked. Replies for the file dialog,
// the message box and the bad lines are queued before the command runs, because the command asks
// for them while it works. A successful import replaces the list and renames the document to the
// source's name with LG8; a cancelled or failed one must leave both alone.
class ScriptedTextLogDialogs : public ITextLogDialogs {
 public:
  std::optional<int> jstUtc = 0;
  // An empty value plays Cancel.
  std::optional<TxtCommentChoice> comment = TxtCommentChoice{};
  std::vector<int> presets;
  std::vector<bool> zeroPadPresets;
  std::optional<int> AskJstUtc(int preset) override {
    presets.push_back(preset);
    return jstUtc;
  }
  std::optional<TxtCommentChoice> AskComment(bool zeroPad) override {
    zeroPadPresets.push_back(zeroPad);
    return comment;
  }
  int yearAsked = 0;
  // Accepts the preset and just counts, so a test can show that the question did not come.
  ZlogYearChoice AskZlogYear(ZlogYearChoice preset) override {
    ++yearAsked;
    return preset;
  }
  // Unlike the optionals above, an empty value here means that the preset is accepted, not Cancel.
  std::optional<ZlogAllOptions> allOptions;
  ZlogAllOptions AskZlogAllOptions(ZlogAllOptions preset) override { return allOptions.value_or(preset); }
};

// The members stand in the order they need each other: the document is built on host, ini, box,
// dialog and clock, and logio on the document. Destruction runs backwards, so logio goes before
// what it refers to.
struct TextLogCommandFixture : ::testing::Test {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  FakeLogHost host;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ManualClock clock{1709629620};
  CQuelbrixDoc doc{host, ini, box, dialog, clock, dir.path()};
  ScriptedTextLogDialogs dialogs;
  ScriptedBadLines badLines;
  LogIO logio{LogIOContext{doc, ini, dialog, box, [] {}, [] { return false; }, [](const std::string&) {}}};

  void SetUp() override { logio.SetTextLogLinks({&dialogs, &badLines, [] { return 0; }, {}, {}, {}}); }
  // The current QSO is reset first so that nothing is left from an earlier one. Mode and exchanges
  // keep their defaults, and the document counts as modified afterwards.
  void AddQso(const char* call) {
    doc.CurrentQso() = CQsoData();
    doc.CurrentQso().SetCall(call);
    doc.CurrentQso().SetBand(kBand7);
    doc.CurrentQso().SetTime(test::LocalAt(2024, 5, 3, 12, 34));
    doc.AddCurrentQso();
  }
  // Compares the beginning only, since a message may go on with details after its number. All
  // boxes of the test are searched, so give the full number: a text ending in 3 would also match
  // 30 and 31.
  bool Shown(const char* text) const {
    for (const auto& s : box.shown())
      if (s.text.rfind(J(text), 0) == 0) return true;
    return false;
  }
};

TEST_F(TextLogCommandFixture, TxtLogAsksItsDialogsStoresTheDateOptionAndWritesTheFile) {
  AddQso("JA1ABC");
  dialogs.comment = TxtCommentChoice{"TEST", true};
  const std::string path = dir.File("out.txt");
  dialog.Answer(path);
  ASSERT_TRUE(logio.OnCommand(logio_cmd::kTxtLog));
  EXPECT_EQ(dialogs.presets, std::vector<int>{0});
  // The zero-pad choice is stored in the ini file and comes back as the preset of the next comment
  // dialog.
  EXPECT_EQ(ini.GetInt("CurrentData", "Add0TxtDate", 0), 1);
  ASSERT_EQ(dialog.requests.size(), 1u);
  EXPECT_EQ(dialog.requests[0].title, J("TXT形式ログ保存のファイル名を入力してください"));
  // The 36 blanks are three empty columns of 12: sent, received and operator. The blank after TEST
  // stands before the empty remarks, and the file has CR LF ends.
  EXPECT_EQ(ReadWholeFile(path).value_or(""),
            " 2024/05/03 12:34 JA1ABC        7       CW     " + std::string(36, ' ') + "TEST \r\n");

  // Cancel in the comment dialog: no file, the option kept.
  dialogs.comment.reset();
  logio.OnCommand(logio_cmd::kTxtLog);
  EXPECT_EQ(dialogs.zeroPadPresets.back(), true);
  // Still one request: Cancel ends the command before it asks for a file name.
  EXPECT_EQ(dialog.requests.size(), 1u);

  // The check list in UTC.
  dialog.Answer(dir.File("check.txt"));
  logio.OnCommand(logio_cmd::kCheckListUtc);
  EXPECT_EQ(dialog.requests.back().title, J("Dupe Check list(UTC)用ファイル名を入力してください"));
  // The heading has 20 characters and two CR LF follow, which makes 24.
  EXPECT_EQ(ReadWholeFile(dir.File("check.txt")).value_or("").substr(0, 24), "Worked    1 stations\r\n\r\n");
  // An unwritable file names its command.
  dialog.Answer(dir.File("missing/list.txt"));
  logio.OnCommand(logio_cmd::kStationsWithoutGl);
  // The folder missing does not exist, so the file cannot be created. The number tells the
  // commands apart: 38 here, 30 for the TXT import, 35 for Cabrillo.
  EXPECT_TRUE(Shown("fileが開けません38"));
}

TEST_F(TextLogCommandFixture, ImportAsksTheSaveQuestionFirstAndRenamesTheLog) {
  ASSERT_TRUE(WriteFileAtomic(dir.File("abc.txt"), "2024/5/3 12:34 JA1XYZ 7 CW 599 59910\r\n"));
  AddQso("JA1OLD");
  // Without unsaved changes the save question would not come and the answers below would test
  // nothing.
  ASSERT_TRUE(doc.IsModified());
  const std::string before = doc.GetPathName();
  box.Answer(IDCANCEL);
  // Cancel ends the command before the file dialog, so this answer stays queued and serves the
  // second run, after No.
  dialog.Answer(dir.File("abc.txt"));
  logio.OnCommand(logio_cmd::kImportTxtLog);
  ASSERT_EQ(doc.GetQsoList().size(), 1u);
  EXPECT_STREQ(doc.GetQsoList().front().GetCall(), "JA1OLD");
  EXPECT_EQ(doc.GetPathName(), before);
  EXPECT_TRUE(dialog.requests.empty());

  box.Answer(IDNO);
  logio.OnCommand(logio_cmd::kImportTxtLog);
  ASSERT_EQ(doc.GetQsoList().size(), 1u);
  EXPECT_STREQ(doc.GetQsoList().front().GetCall(), "JA1XYZ");
  EXPECT_EQ(FileNameOf(doc.GetPathName()), "abc.LG8");

  // A file that cannot be read leaves the log.
  doc.SetModifiedFlag(false);
  dialog.Answer(dir.File("nothing.txt"));
  logio.OnCommand(logio_cmd::kImportTxtLog);
  EXPECT_TRUE(Shown("fileが開けません30"));
  // The failed open must come before the old list is dropped.
  EXPECT_STREQ(doc.GetQsoList().front().GetCall(), "JA1XYZ");
}

TEST_F(TextLogCommandFixture, CabrilloImportReadsEveryQsoLine) {
  ASSERT_TRUE(WriteFileAtomic(dir.File("his.log"),
                              "START-OF-LOG: 3.0\r\nQSO: 7012 CW 2024-01-01 0102 OWN 599 13 AAA 599 14\r\n"
                              "QSO: 14012 DG 2024-01-01 0103 OWN -10 BBB -05\r\nQSO: 7012 CW 2024-13-01 0104 OWN 5 6 CCC 7 8\r\n"
                              "END-OF-LOG:\r\n"));
  // Lets the reader go on after the line with month 13; that QSO is kept, which makes three.
  badLines.answers = {true};
  dialog.Answer(dir.File("his.log"));
  logio.OnCommand(logio_cmd::kImportCabrillo);
  ASSERT_EQ(doc.GetQsoList().size(), 3u);
  EXPECT_EQ(badLines.asked.size(), 1u);
  EXPECT_EQ(FileNameOf(doc.GetPathName()), "his.LG8");
  auto it = doc.GetQsoList().begin();
  EXPECT_STREQ((it++)->GetCall(), "AAA");
  EXPECT_EQ(it->GetMode(), 17);
  EXPECT_STREQ(it->GetRcvd(), "-05");
  dialog.Answer(dir.File("none.log"));
  logio.OnCommand(logio_cmd::kImportCabrillo);
  EXPECT_TRUE(Shown("fileが開けません35"));
}

TEST_F(TextLogCommandFixture, OldLogImportTakesItsWidthAndNameFromThePath) {
  // One QSO: time 1000, call, 15-byte exchanges, mode 0, band 2.
  std::string lg1("\x01\x00\xE8\x03\x00\x00", 6);
  lg1 += std::string("JA1OLD") + std::string(14, '\0');
  lg1 += std::string("599100") + std::string(9, '\0');
  lg1 += std::string("599200") + std::string(9, '\0');
  // Starts with a zero byte, so without the length 2 nothing would be appended.
  lg1 += std::string("\x00\x02", 2);
  ASSERT_TRUE(WriteFileAtomic(dir.File("X.LG1"), lg1));
  dialog.Answer(dir.File("X.LG1"));
  logio.OnCommand(logio_cmd::kImportOldLog);
  ASSERT_EQ(doc.GetQsoList().size(), 1u);
  EXPECT_STREQ(doc.GetQsoList().front().GetRcvd(), "599200");
  EXPECT_EQ(doc.GetQsoList().front().GetBand(), kBand7);
  EXPECT_EQ(FileNameOf(doc.GetPathName()), "X.LG8");
  EXPECT_EQ(ini.GetString("Fpath", "InOldLog", ""), dir.path() + "/");

  // A cut file says so and leaves the log.
  ASSERT_TRUE(WriteFileAtomic(dir.File("Y.lg2"), lg1));
  // The same bytes under another extension: lg2 stands for wider exchanges, so the data no longer
  // fills one record. The extension is accepted in lower case.
  dialog.Answer(dir.File("Y.lg2"));
  logio.OnCommand(logio_cmd::kImportOldLog);
  EXPECT_TRUE(Shown("fileが開けません24 (ファイルが途中で切れています: QSO 1件分のデータがありません)"));
  EXPECT_EQ(FileNameOf(doc.GetPathName()), "X.LG8");
  ASSERT_EQ(doc.GetQsoList().size(), 1u);
}

TEST_F(TextLogCommandFixture, JarlAndZlogImportsUseTheZeroPointOptionAndTheClubList) {
  ini.WriteInt("CurrentData", "JARLINPT0DUPE", 1);
  ASSERT_TRUE(WriteFileAtomic(dir.File("sheet.txt"),
                              "DATE TIME(JST) MHz MODE CALL\r\n"
                              "2024-05-03 12:34    7  CW    JA1ABC        599 100     599 200     -       0"));
  dialog.Answer(dir.File("sheet.txt"));
  logio.OnCommand(logio_cmd::kImportJarlOrZlog);
  ASSERT_EQ(doc.GetQsoList().size(), 1u);
  // The sheet's last column holds 0 points, and with the option set to 1 such a QSO is flagged as
  // a dupe.
  EXPECT_EQ(doc.GetQsoList().front().GetDupeFlag(), 1);
  EXPECT_EQ(doc.GetQsoList().front().GetTime(), test::LocalAt(2024, 5, 3, 12, 34));
  EXPECT_EQ(dialogs.yearAsked, 0);
  EXPECT_EQ(FileNameOf(doc.GetPathName()), "sheet.LG8");

  // The format has fixed columns, so each replace puts in as many characters as it takes out;
  // otherwise the later fields would shift.
  std::string all(79, ' ');
  all.replace(0, 10, "2024/05/03");
  all.replace(11, 5, "12:34");
  all.replace(17, 6, "JA1ABC");
  all.replace(66, 1, "7");
  all.replace(71, 2, "CW");
  ASSERT_TRUE(WriteFileAtomic(dir.File("z.all"), all + "%%JA1XYZ%% QSY (7012)\r\n"));
  int refilled = 0;
  logio.SetTextLogLinks({&dialogs, &badLines, [] { return 0; }, {}, [&] { ++refilled; }, {}});
  doc.SetModifiedFlag(false);
  dialog.Answer(dir.File("z.all"));
  logio.OnCommand(logio_cmd::kImportZlogAll);
  ASSERT_EQ(doc.GetQsoList().size(), 1u);
  // The name between the %% marks becomes the operator and leaves the remarks, where (7012) stays
  // and 7.012MHz is added.
  EXPECT_STREQ(doc.GetQsoList().front().GetOperator(), "JA1XYZ");
  EXPECT_STREQ(doc.GetQsoList().front().GetRemarks(), "QSY (7012) 7.012MHz");
  EXPECT_EQ(ini.GetString("CLUB", OperatorKey(1), ""), "JA1XYZ");
  // The new operator went into the club list, and the link that refills its display ran once.
  EXPECT_EQ(refilled, 1);
  dialog.Answer(dir.File("none.all"));
  logio.OnCommand(logio_cmd::kImportZlogAll);
  EXPECT_TRUE(Shown("fileが開けません31"));
  dialog.Answer(dir.File("none.txt"));
  logio.OnCommand(logio_cmd::kImportJarlOrZlog);
  EXPECT_TRUE(Shown("fileが開けません32"));
}

}  // namespace
}  // namespace qbx

namespace qbx {
namespace {

// The list of stations without locator asks the program's grid-locator store for each call:
// a stored call stays out, a call the store knows only by its entity is listed.
TEST_F(TextLogCommandFixture, StationsWithoutLocatorAskTheGridLocatorStore) {
  GridLocatorStore store(dir.path(), box);
  store.SetRows({{"JA1ABC", "PM95"}, {"JA1ABD", "PM96"}});
  // The lambda refers to the local store, which dies before logio does, so no command may use this
  // link after the test body.
  logio.SetTextLogLinks({&dialogs, &badLines, [] { return 0; },
                         [&store](std::string_view call) { return store.HasCall(call); }, {}, {}});
  AddQso("JA1ABC");
  AddQso("JA1ABE");
  // A prefix of both stored calls but not stored itself, so it must be listed.
  AddQso("JA1AB");
  const std::string path = dir.File("nogl.txt");
  dialog.Answer(path);
  logio.OnCommand(logio_cmd::kStationsWithoutGl);
  const std::string text = ReadWholeFile(path).value_or("");
  EXPECT_EQ(text.find("JA1ABC"), std::string::npos);
  EXPECT_NE(text.find("JA1ABE"), std::string::npos);
  // The blank matters: JA1AB alone would also be found inside JA1ABE.
  EXPECT_NE(text.find("JA1AB "), std::string::npos);
}

}  // namespace
}  // namespace qbx
