// The log file reader against damaged files of every layout version: a parse either fails
// with kDamaged or gives records that write and read back the same; the document refuses a
// damaged file without touching the log in memory, its name or the settings.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/LogFile.h"
#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"
#include "platform/WindowServices.h"
#include "robustness/Mutate.h"

namespace qbx {
namespace {

using robust::ForEachMutant;

// The records differ in every call, mode and band (0, 4, 8, 12, 16), and the dupe flag alternates.
// One received text is plain ASCII among double-byte ones.
QsoList SampleQsos() {
  QsoList qsos;
  const char* calls[] = {"JA1ABC", "JA1ABC/1", "W1AW", "KH6/JA1ZZZ", "7K1XYZ"};
  for (int i = 0; i < 5; ++i) {
    CQsoData q;
    q.SetCall(calls[i]);
    q.SetSent("599 100");
    q.SetRcvd(i == 2 ? "599 05" : J("599 13東京"));
    q.SetMode(static_cast<unsigned>(i));
    q.SetBand(static_cast<unsigned>(i * 4));
    // Steps of 61 seconds change both the minute and the second from one record to the next.
    q.SetTime(1709629620 + i * 61);
    q.SetOperator("JA1OP");
    q.SetRemarks(J("備考"));
    q.SetDupeFlag(i % 2);
    qsos.push_back(q);
  }
  return qsos;
}

LogHeader SampleHeader(int contest) {
  LogHeader h;
  h.entry.contest = contest;
  h.entry.band = 4;
  h.pointFactor = 2;
  // The two point tables get different values, so they can be told apart in the file.
  h.phonePoints.fill(1);
  h.cwPoints.fill(2);
  h.operators[0] = "JA1OP";
  h.operators[1] = J("運用者");
  h.userContestPath = "/home/op/test.md";
  return h;
}

// Two full logs under different contests and one without QSOs, so damage also hits a file that is
// nearly all header. The results are dereferenced unchecked: version must be one that BuildLogFile
// can write.
std::vector<std::string> SampleFiles(char version) {
  const QsoList qsos = SampleQsos();
  return {*BuildLogFile(qsos, SampleHeader(1), version), *BuildLogFile(qsos, SampleHeader(14), version),
          *BuildLogFile(QsoList{}, SampleHeader(16), version)};
}

TEST(LogFileRobustness, DamagedFilesOfEveryVersionFailOrReadBackTheSame) {
  for (char version = '3'; version <= '8'; ++version) {
    SCOPED_TRACE(std::string("version ") + version);
    ForEachMutant(SampleFiles(version), 120, [&](const std::string& bytes, const std::string& what) {
      SCOPED_TRACE(what);
      ParsedLog parsed;
      const LogParseResult r = ParseLogFile(bytes, version, parsed);
      // The version comes from the caller, not from the bytes, so no damage may lead to this
      // result.
      EXPECT_NE(r, LogParseResult::kUnknownVersion);
      if (r == LogParseResult::kOk) {
        EXPECT_LE(parsed.qsos.size(), kMaxLogQsos);
        // Version 3 is the one layout here without a header.
        EXPECT_EQ(parsed.hasHeader, version != '3');
        for (const CQsoData& q : parsed.qsos) {
          // Every text field ends inside its fixed width.
          EXPECT_LT(std::string_view(q.GetCall()).size(), std::size_t{CQsoData::kCallSize});
          // Strictly less than the field size, so there is still room for the end of the text.
          EXPECT_LT(std::string_view(q.GetRemarks()).size(), std::size_t{CQsoData::kRemarksSize});
          // Reading a damaged record's values must stay harmless.
          (void)q.FormatQsoLine(true, false, false);
          (void)q.FormatQsoLinePlain(false, true, true);
          (void)q.FormatLocalDate(1);
          (void)q.FormatUtcHhmm();
        }
        // The mutant's own bytes are no yardstick, as a parse may drop some of them. Instead the
        // parsed records are written once more, and reading that file must give equal records.
        const std::optional<std::string> again = BuildLogFile(parsed.qsos, parsed.header, version);
        if (!again) {
          ADD_FAILURE() << "a parsed log could not be written";
          // Leaves at once, because the lines below need the rebuilt file.
          return false;
        }
        ParsedLog reread;
        EXPECT_EQ(ParseLogFile(*again, version, reread), LogParseResult::kOk);
        EXPECT_TRUE(reread.qsos == parsed.qsos);
        EXPECT_EQ(reread.header.entry.contest, parsed.header.entry.contest);
        EXPECT_EQ(reread.header.phonePoints, parsed.header.phonePoints);
      } else {
        EXPECT_EQ(r, LogParseResult::kDamaged);
      }
      return !::testing::Test::HasFailure();
    });
  }
}

TEST(LogFileRobustness, HeaderValuesFromADamagedFileAreCheckedBeforeTheyAreStored) {
  TempFolder dir;
  ForEachMutant(SampleFiles('8'), 6, [&](const std::string& bytes, const std::string& what) {
    SCOPED_TRACE(what);
    ParsedLog parsed;
    // Mutants the parser refuses have no header to store; true is also the answer of a round
    // without failures.
    if (ParseLogFile(bytes, '8', parsed) != LogParseResult::kOk) return true;
    // The same settings file serves all mutants, so a value read below may stem from an earlier
    // one. The ranges have to hold either way.
    IniStore settings(dir.File("store.ini"));
    ScriptedMessageBox box;
    const std::optional<int> stored = StoreLogHeader(parsed, '8', settings, box, false);
    if (stored) {
      // An empty result is allowed; a contest number that is returned must lie in 0 to 254.
      EXPECT_TRUE(*stored >= 0 && *stored <= 254) << *stored;
    }
    const int mode = settings.GetInt("CurrentData", "Mode", 0);
    EXPECT_TRUE(mode >= 0 && mode <= 25) << mode;
    const int band = settings.GetInt("CurrentData", "Frequency", 0);
    EXPECT_TRUE(band >= 0 && band <= 22) << band;
    EXPECT_LT(settings.GetInt("Point", "twice", 0), 1000);
    return !::testing::Test::HasFailure();
  });
}

// The order of the members matters: the settings need the folder, and the document is built from
// everything above it. Destruction runs the other way, so the document goes first.
struct DocUnderTest {
  TempFolder dir;
  IniStore settings{dir.File("quelbrix.ini")};
  FakeLogHost host;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ManualClock clock{1709629620};
  CQuelbrixDoc doc{host, settings, box, dialog, clock, dir.path()};
};

TEST(LogFileRobustness, TheDocumentRefusesADamagedFileAndKeepsItsLog) {
  DocUnderTest t;
  t.settings.WriteString("CurrentData", "Multi", "7");
  for (const CQsoData& q : SampleQsos()) t.doc.AppendQso(q);
  const std::string keptPath = t.dir.File("kept.lg8");
  t.doc.SetPathName(keptPath, false);
  // Marked as changed so that a refused load which clears the mark is caught.
  t.doc.SetModifiedFlag(true);

  int refused = 0, taken = 0;
  for (char version : {'4', '6', '8'}) {
    const std::string path = t.dir.File(std::string("damaged.lg") + version);
    ForEachMutant(SampleFiles(version), 4, [&](const std::string& bytes, const std::string& what) {
      SCOPED_TRACE(what);
      std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
      ParsedLog expected;
      // The parser decides what the document should do: it has to accept exactly the files that
      // parse.
      const bool good = ParseLogFile(bytes, version, expected) == LogParseResult::kOk;
      const QsoList before = t.doc.GetQsoList();
      // Taken as the bytes of the whole file, so a change to any key shows. It is read anew each
      // round because the settings are not put back after an accepted load.
      const std::string settingsBefore = ReadWholeFile(t.settings.Path()).value_or("");
      const std::string pathBefore = t.doc.GetPathName();
      const bool modifiedBefore = t.doc.IsModified();

      const bool loaded = t.doc.LoadLogFile(path);
      EXPECT_EQ(loaded, good);
      if (loaded) {
        ++taken;
        EXPECT_TRUE(t.doc.GetQsoList() == expected.qsos);
        EXPECT_EQ(t.doc.GetPathName(), path);
        EXPECT_FALSE(t.doc.IsModified());
        // Back to the kept state for the next round.
        t.doc.GetQsoList() = before;
        // Name and mark are restored along with the list, so every mutant meets a document with a
        // log worth losing.
        t.doc.SetPathName(pathBefore, false);
        t.doc.SetModifiedFlag(modifiedBefore);
      } else {
        ++refused;
        EXPECT_TRUE(t.doc.GetQsoList() == before);
        EXPECT_EQ(t.doc.GetPathName(), pathBefore);
        EXPECT_EQ(t.doc.IsModified(), modifiedBefore);
        EXPECT_EQ(ReadWholeFile(t.settings.Path()).value_or(""), settingsBefore);
        EXPECT_FALSE(t.box.shown().empty());
      }
      // Messages of this round must not remain, or an old one would satisfy the check after a
      // later silent refusal.
      t.box.Clear();
      return !::testing::Test::HasFailure();
    });
  }
  // Both outcomes were met, so both halves above were checked.
  EXPECT_GT(refused, 0);
  // A sample so fragile that every mutant is refused would leave the accepting half untested, and
  // this makes the test fail then.
  EXPECT_GT(taken, 0);
}

}  // namespace
}  // namespace qbx
