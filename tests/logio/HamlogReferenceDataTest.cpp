// Grid locators and the partial-check file from korvemat's dump of the Hamlog database: the
// readers (newest record first, the count line), IsNewCodeForCall's window, the .pck rules,
// and the two commands on the worker frame (dialogs, file choice, merge, load, failures).
#include <gtest/gtest.h>

#include <thread>

#include "fakes/ScriptedFileDialog.h"
#include "fakes/ScriptedProcessRunner.h"
#include "logio/HamlogCommands.h"
#include "logio/HamlogReferenceData.h"
#include "logio/HamlogWorker.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// A dump line: call, code, name, QTH, locator, frequency, mode, QSL marks.
std::string Rec(const std::string& call, const std::string& code = "", const std::string& name = "",
                const std::string& locator = "") {
  return "\"" + call + "\",\"" + code + "\",\"" + name + "\",\"\",\"" + locator + "\",\"7\",\"CW\",\"J\"\r\n";
}
std::string Dump(const std::vector<std::string>& records) {
  std::string text = "\"\",\"\",\"" + std::to_string(records.size()) + "\"\r\n";
  for (const std::string& r : records) text += r;
  return text;
}

TEST(HamlogLocators, NewestFirstAndValidLocatorsOnly) {
  const std::string dump = Dump({Rec("JA1ABC", "", "", "PM95"), Rec("JR2XYZ", "", "", "pm95xx"), Rec("JA1ABC"),
                                 Rec("JH3AAA", "", "", "PM95X"), Rec("JH4BBB", "", "", "PM95XX12"),
                                 Rec("JA1ABC", "", "", "QM05"), Rec("7K1ZZZ", "", "", "QM06")});
  const GridLocatorRows rows = CollectHamlogLocators(dump);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].call, "JA1ABC");
  EXPECT_EQ(rows[0].locator, "QM05");
  EXPECT_EQ(rows[1].call, "JR2XYZ");
  EXPECT_EQ(rows[1].locator, "PM95XX");
  EXPECT_EQ(rows[2].call, "7K1ZZZ") << "the last line (record 1) is taken";
  // The count line is no station; a count below the lines present stops the read.
  EXPECT_TRUE(CollectHamlogLocators("\"\",\"\",\"0\"\r\n" + Rec("JA1ABC", "", "", "PM95")).empty());
  EXPECT_EQ(CollectHamlogLocators("\"PM95\",\"\",\"1\"\r\n" + Rec("JA1ABC", "", "", "PM95") + Rec("JA2A", "", "", "PM96"))
                .size(),
            1u);
  EXPECT_EQ(Cp932ToUtf8(HamlogLocatorReport(2, 1)), "2個のGrid Locatorデータを追加しました\r\n1個のデータを上書きしました");
  EXPECT_EQ(Cp932ToUtf8(HamlogLocatorReport(0, 0)), "新しいGrid Locatorデータはありません");
}

TEST(IsNewCodeForCall, WindowFromTwoHundredEntries) {
  // Slots 0..n-1; the same call ABC at order positions 100..125, code "C<k>" at position 100+k.
  const auto list = [](std::size_t n) {
    std::vector<std::string> calls(n), codes(n);
    std::vector<std::uint32_t> order(n);
    for (std::size_t i = 0; i < n; ++i) {
      order[i] = static_cast<std::uint32_t>(n - 1 - i);  // slots in reverse, to tell slots from positions
      const std::uint32_t slot = order[i];
      const bool run = i >= 100 && i <= 125;
      calls[slot] = run ? "ABC" : (i < 100 ? "AA" + std::to_string(1000 + i) : "ZZ" + std::to_string(1000 + i));
      codes[slot] = run ? "C" + std::to_string(i - 100) : "X";
    }
    return std::tuple{calls, codes, order};
  };
  struct Case {
    std::size_t n, p;
    const char* code;
    int expected;
  };
  const Case cases[] = {
      {199, 110, "C25", 0},  // below 200: every entry
      {199, 110, "C0", 0},
      {199, 110, "C99", 1},
      {200, 110, "C19", 0},  // p+9
      {200, 110, "C20", 1},  // p+10: not seen
      {200, 110, "C1", 0},   // p-9
      {200, 110, "C0", 1},   // p-10: not seen
      {200, 110, "C10", 0},  // p itself
      {200, 100, "C0", 0},
      {200, 125, "C25", 0},
      {200, 104, "X", 1},    // another call's code beyond the run is not looked at
  };
  for (const Case& c : cases) {
    const auto [calls, codes, order] = list(c.n);
    EXPECT_EQ(IsNewCodeForCall("ABC", c.code, calls, codes, order, c.n, c.p), c.expected)
        << c.n << " " << c.p << " " << c.code;
  }
}

bool JapaneseCall(std::string_view call) { return call.starts_with("JA") || call.starts_with("7K"); }

std::string Pck(const std::vector<std::string>& records, HamlogPckRules rules) {
  return BuildHamlogPckText(ReadHamlogPckRecords(Dump(records)), rules, JapaneseCall);
}

TEST(HamlogPck, Lines) {
  HamlogPckRules rules;
  EXPECT_EQ(Pck({Rec("JA1ABC", "1001", "Taro", "PM95")}, rules), "JA1ABC 1001 PM95 Taro\n");
  // Newest first: 1001, then 1002.
  const std::vector<std::string> twice = {Rec("JA1ABC", "1001"), Rec("JA1ABC", "1002")};
  EXPECT_EQ(Pck(twice, rules), "JA1ABC 1001 \n");
  rules.fixLatest = 1;
  EXPECT_EQ(Pck(twice, rules), "JA1ABC 1002 \nJA1ABC 1001 \n");
  rules.fixLatest = 0;
  const std::vector<std::string> mobile = {Rec("JA1ABC/1", "1001"), Rec("JA1ABC/1", "1002")};
  EXPECT_EQ(Pck(mobile, rules), "JA1ABC/1 1002 \nJA1ABC/1 1001 \n") << "MobLatest 1";
  rules.mobLatest = 0;
  EXPECT_EQ(Pck(mobile, rules), "JA1ABC/1 1001 \n");
  rules.fixLatest = 1;
  rules.mobLatest = 0;
  EXPECT_EQ(Pck({Rec("JA1ABC/QRP", "1001"), Rec("JA1ABC/QRP", "1002")}, rules),
            "JA1ABC/QRP 1002 \nJA1ABC/QRP 1001 \n")
      << "/QRP counts as fixed";
  rules = {};
  EXPECT_EQ(Pck({Rec("JA1ABC")}, rules), "JA1ABC  \n");
  // Rule 0 fills the gaps of the latest entry from older records.
  EXPECT_EQ(Pck({Rec("JA1ABC", "1001"), Rec("JA1ABC", "1001", "Taro", "PM95"), Rec("JA1ABC", "1002", "Jiro", "QM05")},
                rules),
            "JA1ABC 1001 QM05 Jiro\n")
      << "a record with the same code changes nothing; a new code fills the empty fields";
  // Foreign stations.
  const std::vector<std::string> dx = {Rec("W1AW", "9999", "John", "FN31"), Rec("JA1ABC", "1001")};
  EXPECT_EQ(Pck(dx, rules), "JA1ABC 1001 \n");
  rules.ja = 1;
  EXPECT_EQ(Pck(dx, rules), "JA1ABC 1001 \nW1AW * FN31 John\n");
  rules.name = 0;
  EXPECT_EQ(Pck(dx, rules), "JA1ABC 1001 \nW1AW * FN31 \n");
  rules.gl = 0;
  EXPECT_EQ(Pck(dx, rules), "JA1ABC 1001 \nW1AW  \n");
  // Byte order of the calls.
  rules = {};
  EXPECT_EQ(Pck({Rec("JA2B"), Rec("7K1A"), Rec("JA1Z"), Rec("JA10")}, rules), "7K1A  \nJA10  \nJA1Z  \nJA2B  \n");
}

TEST(HamlogPck, SlotsAreCutWithoutSplittingACharacter) {
  const std::string longName = std::string(62, 'a') + J("太");  // 64 bytes
  const HamlogPckRecords r = ReadHamlogPckRecords(Dump({Rec(std::string(40, 'J'), "", longName)}));
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].call.size(), 31u);
  EXPECT_EQ(r[0].name, std::string(62, 'a'));
}

// A mixed dump of a few thousand records (fixed, portable and /QRP stations, foreign
// stations, calls with a dozen codes, missing fields, double-byte names) against the file
// the partial check wrote for it before, under each combination of rules that changes the
// list: nothing may move by a byte.
std::string MixedDump() {
  std::uint32_t seed = 12345;
  const auto next = [&seed](std::uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % n;
  };
  const std::vector<std::string> names = {"", "Taro", "Jiro", J("太郎"), std::string(70, 'n')};
  const std::vector<std::string> locators = {"", "PM95", "QM05", "pm95xx", "FN31"};
  std::vector<std::string> records;
  for (int i = 0; i < 3000; ++i) {
    const std::uint32_t kind = next(10);
    std::string call;
    std::string code = std::to_string(1001 + next(4));
    if (kind < 5) {
      call = "JA" + std::to_string(next(120));
    } else if (kind == 5) {
      const std::string area = std::to_string(next(3));  // drawn before the number (as below)
      call = "JA" + std::to_string(next(30)) + "/" + area;
    } else if (kind == 6) {
      call = "7K" + std::to_string(next(20)) + "/QRP";
    } else if (kind == 7) {
      call = "JA1BUSY";  // many codes: the window of ten from 200 entries on
      code = std::to_string(1001 + next(25));
    } else if (kind == 8) {
      call = "W" + std::to_string(next(40));
    } else {
      call = "JA" + std::to_string(next(120));
      code = next(2) == 0 ? "" : std::to_string(100000 + next(3));
    }
    // Every draw in a fixed order (the known file was made so): the locator, then the name.
    const std::string& locator = locators[next(locators.size())];
    const std::string& name = names[next(names.size())];
    records.push_back(Rec(call, code, name, locator));
  }
  return Dump(records);
}

TEST(HamlogPck, MixedDumpGivesTheKnownFile) {
  std::string expected = ReadWholeFile(std::string(QBX_TEST_DATA_DIR) + "/logio/hamlog_pck_mixed.txt").value_or("");
  ASSERT_FALSE(expected.empty());
  const HamlogPckRecords records = ReadHamlogPckRecords(MixedDump());
  std::string actual;
  for (int ja = 0; ja <= 1; ++ja)
    for (int fix = 0; fix <= 1; ++fix)
      for (int mob = 0; mob <= 1; ++mob) {
        HamlogPckRules rules{ja, fix, mob, (fix + mob) % 2, ja == 1 ? 1 - fix : 1};
        actual += "# ja " + std::to_string(rules.ja) + " fix " + std::to_string(rules.fixLatest) + " mob " +
                  std::to_string(rules.mobLatest) + " name " + std::to_string(rules.name) + " gl " +
                  std::to_string(rules.gl) + "\n";
        actual += BuildHamlogPckText(records, rules, JapaneseCall);
      }
  EXPECT_TRUE(actual == expected) << "the partial-check text differs from the known file";
}

// The commands on the worker frame.
class FakeGlDialog : public IHamlogGlDialog {
 public:
  bool ok = true;
  bool Run() override { return ok; }
};
class FakePckDialog : public IHamlogPckDialog {
 public:
  bool ok = true;
  std::vector<HamlogPckRules> seen;
  std::function<void(HamlogPckRules&)> edit;
  bool Run(HamlogPckRules& rules) override {
    seen.push_back(rules);
    if (edit) edit(rules);
    return ok;
  }
};

struct Fixture {
  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
  ScriptedMessageBox box;
  ManualClock clock{0};
  ScriptedProcessRunner runner;
  TestMessageQueue queue;
  HamlogWorkerFrame frame{queue, box, nullptr};
  HamlogCommands commands{HamlogCommandsContext{ini, box, clock, folder.path(), folder.path(), runner, frame}};
  ScriptedFileDialog files;
  FakeGlDialog gl;
  FakePckDialog pck;
  std::vector<std::string> viewed;
  std::vector<std::string> loaded;
  GridLocatorRows store;
  int focused = 0;

  Fixture() {
    HamlogExportLinks links;
    links.files = &files;
    links.openInViewer = [this](const std::string& path) { viewed.push_back(path); };
    commands.SetExportLinks(std::move(links));
    HamlogReferenceLinks r;
    r.glDialog = &gl;
    r.pckDialog = &pck;
    r.locatorCount = [this] { return store.size(); };
    r.mergeLocators = [this](const GridLocatorRows& rows) {
      int replaced = 0;
      for (const GridLocatorRow& row : rows) {
        bool found = false;
        for (GridLocatorRow& s : store)
          if (s.call == row.call) {
            found = true;
            if (s.locator != row.locator) ++replaced;
            s.locator = row.locator;
          }
        if (!found) store.push_back(row);
      }
      return replaced;
    };
    r.isJapanese = JapaneseCall;
    r.loadPartialList = [this](const std::string& path) {
      loaded.push_back(path);
      return FileExists(path);
    };
    r.focusCallBox = [this] { ++focused; };
    commands.SetReferenceLinks(std::move(r));
    // Korvemat needs the library and the database; its run writes the dump.
    folder.Write("Hamlog50.dll", "");
    folder.Write("hamlog.hdb", "");
    ini.WriteString("Hamlog", "DataImportHDB", folder.File("hamlog.hdb"));
  }
  void DumpWillBe(const std::string& dump) {
    runner.Answer(1, [dump](const ProcessRequest& request) { WriteFileAtomic(request.arguments[1], dump); });
  }
  void RunUntilFinished() {
    while (frame.IsRunning())
      if (queue.Pump() == 0) std::this_thread::yield();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& s : box.shown()) out.push_back(Cp932ToUtf8(s.text));
    return out;
  }
};

TEST(HamlogGlExtractCommand, MergesAndReports) {
  Fixture f;
  f.store = {{"JR2XYZ", "PM84"}};
  f.DumpWillBe(Dump({Rec("JA1ABC", "", "", "QM05"), Rec("JR2XYZ", "", "", "PM85"), Rec("7K1A", "", "", "PM96")}));
  ASSERT_TRUE(f.commands.OnCommand(kHamlogGlExtractCommand));
  f.RunUntilFinished();
  EXPECT_EQ(f.runner.requests().size(), 1u);
  EXPECT_EQ(f.Texts(), std::vector<std::string>{"2個のGrid Locatorデータを追加しました\r\n1個のデータを上書きしました"});
  EXPECT_EQ(f.store.size(), 3u);
  EXPECT_EQ(f.focused, 1);

  // Cancel: nothing runs.
  f.gl.ok = false;
  EXPECT_FALSE(f.commands.OnHamlogGlExtract());
  EXPECT_EQ(f.runner.requests().size(), 1u);

  // A dump that is not there (korvemat fails and leaves none).
  f.gl.ok = true;
  DeleteFileAt(f.folder.File("hldat.csv"));
  f.runner.Answer(5);
  f.box.Clear();
  ASSERT_TRUE(f.commands.OnHamlogGlExtract());
  f.RunUntilFinished();
  ASSERT_FALSE(f.Texts().empty());
  EXPECT_EQ(f.Texts().back(), "fileが開けません37");
  EXPECT_EQ(f.store.size(), 3u);
}

TEST(HamlogPartialCheckCommand, WritesLoadsAndRemembers) {
  Fixture f;
  f.ini.WriteInt("HamlogPck", "FixLatest", 1);
  f.pck.edit = [](HamlogPckRules& r) { r.ja = 1; };
  f.DumpWillBe(Dump({Rec("W1AW", "", "John", "FN31"), Rec("JA1ABC", "1001", "Taro", "PM95")}));
  f.files.Answer(f.folder.File("plist.pck"));
  ASSERT_TRUE(f.commands.OnCommand(kHamlogPartialCheckCommand));
  f.RunUntilFinished();
  ASSERT_EQ(f.pck.seen.size(), 1u);
  EXPECT_EQ(f.pck.seen[0].fixLatest, 1);
  EXPECT_EQ(f.pck.seen[0].mobLatest, 1);
  EXPECT_EQ(f.ini.GetInt("HamlogPck", "JA", -1), 1);
  EXPECT_EQ(ReadWholeFile(f.folder.File("plist.pck")).value_or(""), "JA1ABC 1001 PM95 Taro\r\nW1AW * FN31 John\r\n");
  EXPECT_EQ(f.loaded, std::vector<std::string>{f.folder.File("plist.pck")});
  EXPECT_EQ(f.viewed, std::vector<std::string>{f.folder.File("plist.pck")});
  EXPECT_EQ(f.ini.GetString("Fpath", "PckFile", ""), f.folder.path() + "/");
  const FileDialogRequest& r = f.files.requests[0];
  EXPECT_TRUE(r.save && r.overwritePrompt);
  EXPECT_EQ(r.defaultExt, "pck");
  EXPECT_EQ(r.proposedName, "*.pck");
  EXPECT_EQ(r.filter, "Partial check file(*.pck)|plist.pck|All Files(*.*)|*.*||");
  EXPECT_TRUE(f.Texts().empty());
}

TEST(HamlogPartialCheckCommand, FailuresChangeNothing) {
  Fixture f;
  // Options cancelled.
  f.pck.ok = false;
  EXPECT_FALSE(f.commands.OnHamlogPartialCheck());
  EXPECT_FALSE(f.ini.HasKey("HamlogPck", "JA"));
  EXPECT_TRUE(f.files.requests.empty());
  // File dialog cancelled.
  f.pck.ok = true;
  f.files.Answer(std::nullopt);
  EXPECT_FALSE(f.commands.OnHamlogPartialCheck());
  EXPECT_EQ(f.Texts(), std::vector<std::string>{"fileが開けません36"});
  // A folder that does not exist: no korvemat run, nothing loaded.
  f.box.Clear();
  f.files.Answer(f.folder.File("no/such/plist.pck"));
  EXPECT_FALSE(f.commands.OnHamlogPartialCheck());
  EXPECT_EQ(f.Texts(), std::vector<std::string>{"fileが開けません36"});
  EXPECT_TRUE(f.runner.requests().empty());
  EXPECT_TRUE(f.loaded.empty());
  EXPECT_FALSE(f.ini.HasKey("Fpath", "PckFile"));
  // A dump that is not there: its message, and the empty list is written and loaded.
  f.box.Clear();
  f.runner.Answer(5);
  f.files.Answer(f.folder.File("empty.pck"));
  ASSERT_TRUE(f.commands.OnHamlogPartialCheck());
  f.RunUntilFinished();
  ASSERT_FALSE(f.Texts().empty());
  EXPECT_EQ(f.Texts().back(), "file hldat.csvが開けません");
  EXPECT_EQ(ReadWholeFile(f.folder.File("empty.pck")).value_or("<none>"), "");
  EXPECT_EQ(f.loaded, std::vector<std::string>{f.folder.File("empty.pck")});
}

}  // namespace
}  // namespace qbx
