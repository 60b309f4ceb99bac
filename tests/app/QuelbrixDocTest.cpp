/*
 * Drives the document that owns the contact log through appending, searching, saving, loading and
 * its questions, with real files in a temporary folder and fakes for the host, the dialogs and the
 * clock. A test queues the answer a dialog will give, calls the document, then checks the file's
 * bytes, the messages shown, the settings and what the host was told. Two rules return throughout:
 * a load or save that fails leaves the log, its path and its modified flag as they were, and the
 * file name's ending decides the layout.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// C++ builds members in the order declared, so settings follows the folder it lives in and doc
// comes last, after everything its constructor takes.
struct DocFixture : ::testing::Test {
  TempFolder dir;
  IniStore settings{dir.File("quelbrix.ini")};
  FakeLogHost host;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ManualClock clock{1709629620};
  CQuelbrixDoc doc{host, settings, box, dialog, clock, dir.path()};

  // The mark and remarks are set because a version 5 file drops them, which makes the two layouts
  // differ in content.
  void Add(const char* call, std::int64_t time, const char* rcvd = "599 13") {
    CQsoData q;
    q.SetCall(call);
    q.SetTime(time);
    q.SetSent("599 100");
    q.SetRcvd(rcvd);
    q.SetMode(kModeCW);
    q.SetBand(kBand7);
    q.SetOperator("JA1ZZZ");
    q.SetDupeFlag(1);
    q.SetRemarks("Dupe");
    doc.AppendQso(q);
  }
  // Calls run JA1AA, JA1AB and so on, one second apart; n must stay within 26 to give letters.
  void AddSome(int n) {
    for (int i = 0; i < n; ++i) Add(("JA1A" + std::string(1, char('A' + i))).c_str(), 1709629620 + i);
  }
  // A missing file gives a text of nine bytes, so size and content checks fail on it instead of
  // comparing empty strings.
  std::string Read(const std::string& path) { return ReadWholeFile(path).value_or("<missing>"); }
  void Write(const std::string& path, const std::string& data) {
    std::ofstream(path, std::ios::binary) << data;
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> out;
    for (const auto& s : box.shown()) out.push_back(Cp932ToUtf8(s.text));
    return out;
  }
};

TEST_F(DocFixture, AppendCopiesTheRecordAndFeedsTheCache) {
  Add("JA1ABC X", 100, "599 13");
  ASSERT_EQ(doc.GetQsoList().size(), 1u);
  const CQsoData& q = doc.GetQsoList().front();
  EXPECT_STREQ(q.GetCall(), "JA1ABC");
  EXPECT_STREQ(q.GetRemarks(), "Dupe");
  EXPECT_EQ(q.GetDupeFlag(), 1);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(host.cachedCalls, std::vector<std::string>{"JA1ABC"});
  EXPECT_EQ(host.takenBackClears, 1);
  doc.CurrentQso().SetBand(kBand1R9);
  host.show18 = true;
  EXPECT_STREQ(doc.CurrentQsoBandText(), "1.8MHz");
  host.cacheOn = false;
  Add("JA2XYZ", 200);
  EXPECT_EQ(host.cachedCalls.size(), 1u);
}

TEST_F(DocFixture, FindQsoByCallAndTimeNeedsTheExactTime) {
  Add("JA1ABC", 1000);
  Add("JA2XYZ", 1000);
  Add("JA1ABC", 2000);
  auto found = doc.FindQsoByCallAndTime("JA1ABC", 2000);
  ASSERT_TRUE(found);
  EXPECT_EQ(std::distance(doc.GetQsoList().begin(), *found), 2);
  EXPECT_FALSE(doc.FindQsoByCallAndTime("JA1ABC", 2001));
  EXPECT_FALSE(doc.FindQsoByCallAndTime("JA1AB", 1000));
}

TEST_F(DocFixture, SaveAndLoadRoundTrip) {
  AddSome(2);
  host.entry = {kModeSSB, 1, 0, kBand21, 5};
  const std::string path = dir.File("test.lg8");
  doc.SetPathName(path, false);
  ASSERT_TRUE(doc.OnFileSave());
  // 706 bytes are not records. The first record takes 14 + 168 and later ones 2 + 168, so two
  // contacts give 706 + 182 + 170 = 1058.
  EXPECT_EQ(Read(path).size(), 1058u);
  EXPECT_FALSE(doc.IsModified());
  const QsoList saved = doc.GetQsoList();

  ASSERT_TRUE(doc.OnNewDocument());
  EXPECT_TRUE(doc.GetQsoList().empty());
  EXPECT_EQ(doc.GetTitle(), "quelbr.lg8");
  host.entry.contest = 0;
  ASSERT_TRUE(doc.LoadLogFile(path));
  EXPECT_EQ(doc.GetQsoList(), saved);
  EXPECT_EQ(doc.GetPathName(), path);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(host.entry.contest, 5);
  EXPECT_EQ(settings.GetInt("CurrentData", "Mode", -1), kModeSSB);
  // These two calls were cached on appending as well; finding them once shows that the cache was
  // emptied and filled again.
  EXPECT_EQ(host.cachedCalls, (std::vector<std::string>{"JA1AA", "JA1AB"}));
  EXPECT_EQ(host.replaced, 2);
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(DocFixture, PointFactorMinusOneIsWrittenAsZero) {
  host.pointFactor = -1;
  const auto bytes = doc.BuildFileBytes('8');
  ASSERT_TRUE(bytes);
  // Building the bytes also resets the host's own value, not just the two bytes that go into the
  // file.
  EXPECT_EQ(host.pointFactor, 0);
  EXPECT_EQ((*bytes)[12], 0);
  EXPECT_EQ((*bytes)[13], 0);
}

TEST_F(DocFixture, DamagedOrUnknownFilesLeaveTheLogAlone) {
  AddSome(2);
  const std::string good = dir.File("x.lg8");
  doc.SetPathName(good, false);
  ASSERT_TRUE(doc.OnFileSave());
  Add("JA9NEW", 5);  // the log in memory now differs from the file
  const QsoList before = doc.GetQsoList();

  // Version-8 records under a version-5 name.
  const std::string lg5 = dir.File("x.lg5");
  Write(lg5, Read(good));
  // A value to watch: a refused load must not have written the Mode it read.
  settings.WriteInt("CurrentData", "Mode", 3);
  EXPECT_FALSE(doc.LoadLogFile(lg5));
  EXPECT_EQ(Shown().back(), lg5 + "\r\nUnexpected file format.");

  const std::string oldName = dir.File("x.lgx");
  Write(oldName, Read(good));
  EXPECT_FALSE(doc.LoadLogFile(oldName));
  EXPECT_EQ(Shown().back(), "LG1,LG2は \"旧バージョンのファイルを開く\" を使用してください");

  // An empty file is refused, not opened as an empty log.
  const std::string empty = dir.File("empty.lg8");
  Write(empty, "");
  EXPECT_FALSE(doc.LoadLogFile(empty));

  EXPECT_FALSE(doc.LoadLogFile(dir.File("missing.lg8")));
  EXPECT_EQ(box.shown().size(), 4u);
  EXPECT_EQ(doc.GetQsoList(), before);
  EXPECT_EQ(doc.GetPathName(), good);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(settings.GetInt("CurrentData", "Mode", -1), 3);
  EXPECT_EQ(host.replaced, 0);
}

TEST_F(DocFixture, EveryTruncationReadsAsDamaged) {
  AddSome(3);
  const std::string good = dir.File("full.lg8");
  doc.SetPathName(good, false);
  ASSERT_TRUE(doc.OnFileSave());
  const std::string bytes = Read(good);
  ASSERT_EQ(bytes.size(), 1228u);
  doc.OnNewDocument();
  Add("JA9KEEP", 1);
  const QsoList before = doc.GetQsoList();
  const std::string cut = dir.File("cut.lg8");
  // Each cut, from 1 to 1227 bytes, must be noticed before anything in memory is replaced. The
  // empty file has its own check above.
  for (std::size_t len = 1; len < bytes.size(); ++len) {
    Write(cut, bytes.substr(0, len));
    ASSERT_FALSE(doc.LoadLogFile(cut)) << len;
    ASSERT_EQ(doc.GetQsoList(), before) << len;
  }
  EXPECT_EQ(box.shown().size(), bytes.size() - 1);
}

// A file name joins a message as CP932 like the rest of it, whatever the name holds.
TEST_F(DocFixture, FileNamesInMessagesAreCp932) {
  AddSome(3);
  const std::string good = dir.File("good.lg8");
  doc.SetPathName(good, false);
  ASSERT_TRUE(doc.OnFileSave());
  const std::string truncated = dir.File("テスト.lg8");
  // The second record and its prefix span bytes 888 to 1057, so 900 ends inside them.
  Write(truncated, Read(good).substr(0, 900));
  const std::string missing = dir.File("無い.lg8");
  struct Case {
    const char* what;
    std::function<void()> act;
    std::string expected;  // CP932, as the message box gets it
  };
  const Case cases[] = {
      {"a truncated log", [&] { EXPECT_FALSE(doc.LoadLogFile(truncated)); },
       J(truncated) + "\r\nUnexpected file format."},
      {"a missing log", [&] { EXPECT_FALSE(doc.LoadLogFile(missing)); },
       J(missing) + J("\r\nfileが開けません (フォルダーまたはファイルが見つかりません)")},
      {"the save question",
       [&] {
         doc.SetPathName(truncated, false);
         doc.SetModifiedFlag(true);
         box.Answer(IDCANCEL);
         EXPECT_FALSE(doc.SaveModified());
       },
       J("テスト.lg8 への変更を保存しますか?")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.act();
    ASSERT_FALSE(box.shown().empty());
    // Compared in CP932 and not through Shown(), whose conversion could hide a name in the wrong
    // encoding.
    EXPECT_EQ(box.shown().back().text, c.expected);
  }
}

TEST_F(DocFixture, CtrlSOnAVersion5LogWritesTheVersion8Name) {
  AddSome(1);
  const std::string lg5 = dir.File("x.lg5");
  dialog.Answer(lg5);
  ASSERT_TRUE(doc.SaveAsLg5());
  // 80 bytes less than version 8: 52 from the record, 168 - 116, and 28 from the rest of the file.
  EXPECT_EQ(Read(lg5).size(), 808u);
  EXPECT_EQ(Shown().front(), "LG5形式で保存すると備考と重複QSOデータが消えます。\r「名前を付けて保存」でも保存してください。");
  EXPECT_EQ(dialog.requests.back().proposedName, "quelbr.lg5");
  const std::string lg5Bytes = Read(lg5);

  // A plain save of a version 5 log goes to a new .lg8 beside it and the path moves there; the
  // .lg5 keeps its bytes.
  ASSERT_TRUE(doc.LoadLogFile(lg5));
  ASSERT_TRUE(doc.OnFileSave());
  EXPECT_EQ(Read(dir.File("x.lg8")).size(), 888u);
  EXPECT_EQ(Read(lg5), lg5Bytes);
  EXPECT_EQ(doc.GetPathName(), dir.File("x.lg8"));
  EXPECT_EQ(host.recent.back(), dir.File("x.lg8"));
}

TEST_F(DocFixture, SaveAsNamesAndLayouts) {
  AddSome(1);
  struct Case { std::string chosen; std::string written; std::size_t size; bool lg5; };
  // A wrong ending isn't replaced but extended, so d.lg8 saved as version 5 becomes d.lg8.lg5, and
  // the name still tells a later load which layout to expect.
  const Case cases[] = {
      {dir.File("a.lg8"), dir.File("a.lg8"), 888, false},
      {dir.File("b.txt"), dir.File("b.txt.lg8"), 888, false},
      {dir.File("c.lg5"), dir.File("c.lg5"), 808, true},
      {dir.File("d.lg8"), dir.File("d.lg8.lg5"), 808, true},
  };
  for (const auto& c : cases) {
    dialog.Answer(c.chosen);
    ASSERT_TRUE(c.lg5 ? doc.SaveAsLg5() : doc.OnFileSaveAs()) << c.chosen;
    EXPECT_EQ(Read(c.written).size(), c.size) << c.chosen;
    EXPECT_EQ(doc.GetPathName(), c.written);
  }
  EXPECT_FALSE(FileExists(dir.File("b.txt")));
  EXPECT_EQ(settings.GetString("Fpath", "QBXLog"), dir.path());
  // Cancel changes nothing.
  Add("JA9ZZZ", 9);
  EXPECT_FALSE(doc.OnFileSaveAs());
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocFixture, SaveAsMovesTheQtcFileInQtcContests) {
  AddSome(1);
  doc.OnNewDocument();
  AddSome(1);
  Write(dir.File("quelbr.qtc"), "QTC DATA");
  // Contest 1 leaves the .qtc file where it is; 141 below moves it along with the log.
  host.entry.contest = 1;
  dialog.Answer(dir.File("b.lg8"));
  ASSERT_TRUE(doc.OnFileSaveAs());
  EXPECT_FALSE(FileExists(dir.File("b.qtc")));
  EXPECT_TRUE(FileExists(dir.File("quelbr.qtc")));

  // The first save moved the path to b.lg8. It is set back because the .qtc file is looked for
  // under the log's old name.
  doc.SetPathName(dir.File("quelbr.lg8"), false);
  host.entry.contest = 141;
  dialog.Answer(dir.File("a.lg8"));
  ASSERT_TRUE(doc.OnFileSaveAs());
  EXPECT_EQ(Read(dir.File("a.qtc")), "QTC DATA");
  EXPECT_FALSE(FileExists(dir.File("quelbr.qtc")));
}

TEST_F(DocFixture, SaveAsCopiesTheSettingsFileWhenAsked) {
  settings.WriteInt("CurrentData", "IniSel", 1);
  AddSome(1);
  dialog.Answer(dir.File("contest.lg8"));
  ASSERT_TRUE(doc.OnFileSaveAs());
  EXPECT_TRUE(FileExists(dir.File("contest.ini")));
  // The settings object now works on the copy, and the host has been told once.
  EXPECT_EQ(settings.Path(), dir.File("contest.ini"));
  EXPECT_EQ(host.settingsChanges, 1);
}

TEST_F(DocFixture, SaveLogNowWarnsForTheDefaultName) {
  AddSome(1);
  EXPECT_TRUE(doc.SaveLogNow(true));
  EXPECT_EQ(Shown(), std::vector<std::string>{"1局入力ごとに上書き保存する設定がされていますが、ファイル名が指定されていません。quelbr.lg8で保存されます。"});
  EXPECT_TRUE(FileExists(dir.File("quelbr.lg8")));
  // Warns again although quelbr.lg8 now exists: the name counts, not the file. OnFileSave below
  // saves under the same name without a message.
  EXPECT_TRUE(doc.SaveLogNow(false));
  EXPECT_EQ(Shown().back(), "ファイル名が指定されていません。quelbr.lg8で保存されます。");
  box.Clear();
  EXPECT_TRUE(doc.OnFileSave());
  doc.SetPathName(dir.File("contest.lg8"), false);
  EXPECT_TRUE(doc.SaveLogNow(true));
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(DocFixture, TooManyQsosAreRefusedAndTheFileStays) {
  AddSome(1);
  const std::string path = dir.File("big.lg8");
  doc.SetPathName(path, false);
  ASSERT_TRUE(doc.OnFileSave());
  const std::string before = Read(path);
  // The list is filled directly, past AppendQso, to one above the limit of 65535.
  CQsoData q = doc.GetQsoList().front();
  while (doc.GetQsoList().size() < 65536) doc.GetQsoList().push_back(q);
  EXPECT_FALSE(doc.OnFileSave());
  EXPECT_EQ(Shown().back(), "QSO数が65535を超えているため保存できません(65536)。ファイルは変更されていません。");
  EXPECT_EQ(Read(path), before);
  dialog.Answer(dir.File("other.lg5"));
  EXPECT_FALSE(doc.SaveAsLg5());
  EXPECT_FALSE(FileExists(dir.File("other.lg5")));
  EXPECT_EQ(doc.GetPathName(), path);
  // Exactly 65535 is still accepted: 888 bytes with the first contact and 170 for each of the
  // other 65534, 11141668 in all.
  doc.GetQsoList().pop_back();
  EXPECT_TRUE(doc.OnFileSave());
  EXPECT_EQ(Read(path).size(), 706u + 14u + 168u + 170u * 65534u);
}

TEST_F(DocFixture, AFailedRenameLeavesTheOldFile) {
  AddSome(1);
  const std::string path = dir.File("keep.lg8");
  doc.SetPathName(path, false);
  ASSERT_TRUE(doc.OnFileSave());
  const std::string before = Read(path);
  Add("JA9NEW", 5);
  // The temporary file is written completely, then the rename fails.
  doc.SetFileWriter([&](const std::string& target, std::string_view data) {
    Write(target + ".partial", std::string(data));
    return false;
  });
  EXPECT_FALSE(doc.OnFileSave());
  EXPECT_EQ(Shown().back(), "fileが開けません01");
  EXPECT_EQ(host.beeps, 1);
  EXPECT_EQ(Read(path), before);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.GetPathName(), path);
}

TEST_F(DocFixture, OpenAsksToSaveChangesFirst) {
  AddSome(1);
  const std::string other = dir.File("other.lg8");
  doc.SetPathName(other, false);
  ASSERT_TRUE(doc.OnFileSave());
  Add("JA9NEW", 5);
  box.Answer(IDCANCEL);
  EXPECT_FALSE(doc.OnOpenDocument(other));
  EXPECT_EQ(doc.GetQsoList().size(), 2u);
  // No discards the contact added since the save, so one is left of two; Cancel above stopped the
  // load before it touched the list.
  box.Answer(IDNO);
  EXPECT_TRUE(doc.OnOpenDocument(other));
  EXPECT_EQ(doc.GetQsoList().size(), 1u);
  EXPECT_EQ(Shown().front(), "other.lg8 への変更を保存しますか?");
}

}  // namespace
}  // namespace qbx
