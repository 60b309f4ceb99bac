// The whole log judged again: the phone-before-CW swap and the re-check in both directions,
// with the marks of other reasons left alone and the remarks cut whole; the indexed re-check
// gives the walk's result.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "dupe/DupeRecheck.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

constexpr std::int64_t kT0 = 1700000000;  // 2023-11-14 22:13:20 UTC

// One row of a test log. The defaults put rows at the same second on the same band, so a case
// names only what it varies.
struct Qso {
  const char* call;
  ModeCode mode;
  int mark;
  const char* remarks;  // UTF-8
  std::int64_t time = kT0;
  BandCode band = kBand7;
};

// Keeps the rows in the given order and gives all of them the same received report, so that the
// report never separates two QSOs.
QsoList MakeLog(const std::vector<Qso>& qsos) {
  QsoList log;
  for (const Qso& q : qsos) {
    CQsoData d;
    d.SetCall(q.call);
    d.SetMode(q.mode);
    d.SetBand(q.band);
    d.SetDupeFlag(q.mark);
    d.SetRemarks(J(q.remarks));
    d.SetTime(q.time);
    d.SetRcvd("59913");
    log.push_back(d);
  }
  return log;
}

// Turns remarks back into UTF-8 so that they compare directly with the literals in the tables.
std::vector<std::pair<int, std::string>> Marks(const QsoList& log) {
  std::vector<std::pair<int, std::string>> out;
  for (const CQsoData& q : log) out.emplace_back(q.GetDupeFlag(), Cp932ToUtf8(q.GetRemarks()));
  return out;
}

using Marked = std::vector<std::pair<int, std::string>>;

// The phone QSO came first and the CW one was marked as its dupe. RemarkDupes swaps the two, so
// the CW QSO counts and the phone one takes the mark.
TEST(RemarkDupes, ThePhoneQsoBecomesTheDupeOfTheCwOne) {
  const std::vector<Qso> pair = {{"JA1ABC", kModeSSB, 0, ""}, {"JA1ABC", kModeCW, 1, "Dupe"}};
  struct Case {
    const char* what;
    std::vector<Qso> log;
    int dupeMode, contest;
    Marked after;
  };
  // The word is added at the end of the phone remarks, x becoming xDupe, and is blanked with four
  // spaces in the CW remarks, aDupeb becoming "a    b", so the text around it keeps its place. A
  // CW mark without the word Dupe is left alone.
  const std::vector<Case> cases = {
      {"swapped", pair, 0, 0, {{1, "Dupe"}, {0, "    "}}},
      {"contest 121 keeps modes apart", pair, 0, 121, {{0, ""}, {1, "Dupe"}}},
      {"dupe mode 1", pair, 1, 0, {{0, ""}, {1, "Dupe"}}},
      {"one QSO", {{"JA1ABC", kModeCW, 1, "Dupe"}}, 0, 0, {{1, "Dupe"}}},
      // A CW QSO marked for another reason is no dupe to give up (fault mended).
      {"other mark", {{"JA1ABC", kModeSSB, 0, ""}, {"JA1ABC", kModeCW, 1, "マルチ不正"}}, 0, 0,
       {{0, ""}, {1, "マルチ不正"}}},
      {"other band",
       {{"JA1ABC", kModeSSB, 0, ""}, {"JA1ABC", kModeCW, 1, "Dupe", kT0, kBand14}}, 0, 0,
       {{0, ""}, {1, "Dupe"}}},
      {"portable form", {{"JA1ABC/1", kModeFM, 0, "x"}, {"JA1ABC", kModeCW, 1, "aDupeb"}}, 0, 0,
       {{1, "xDupe"}, {0, "a    b"}}},
  };
  for (const Case& c : cases) {
    QsoList log = MakeLog(c.log);
    RemarkDupes(log, c.dupeMode, c.contest);
    EXPECT_EQ(Marks(log), c.after) << c.what;
  }
}

TEST(RecheckDupes, FirstOrLastQsoCounts) {
  struct Case {
    const char* what;
    std::vector<Qso> log;
    int contest;
    bool lastValid;
    Marked after;
    int changed;
  };
  // A new dupe gets " Dupe" with a leading space, and a released one has its word extended to say
  // so; marking that one again cuts it back to plain Dupe. The count covers QSOs whose mark
  // changed: in the released case one loses its mark and the other gains it, which makes 2, while
  // a QSO already marked keeps its remarks and adds nothing.
  const std::vector<Case> cases = {
      {"same second", {{"JA1ABC", kModeCW, 0, ""}, {"JA1ABC", kModeCW, 0, ""}}, 0, false,
       {{0, ""}, {1, " Dupe"}}, 1},
      {"a released dupe",
       {{"JA1ABC", kModeCW, 1, "Dupe"}, {"JA1ABC", kModeCW, 0, "", kT0 + 60}}, 0, false,
       {{0, "Dupeを解除"}, {1, " Dupe"}}, 2},
      {"released back to a dupe",
       {{"JA1ABC", kModeCW, 0, ""}, {"JA1ABC", kModeCW, 0, "Dupeを解除", kT0 + 60}}, 0, false,
       {{0, ""}, {1, "Dupe"}}, 1},
      // A mark of another reason stays (fault mended).
      {"other mark", {{"JA1ABC", kModeCW, 1, "マルチ不正"}}, 0, false, {{1, "マルチ不正"}}, 0},
      {"already a dupe", {{"JA1ABC", kModeCW, 0, ""}, {"JA1ABC", kModeCW, 1, "x", kT0 + 60}}, 0, false,
       {{0, ""}, {1, "x"}}, 0},
      {"two UTC dates in 122",
       {{"JA1ABC", kModeCW, 0, ""}, {"JA1ABC", kModeCW, 0, "", kT0 + 86400}}, 122, false,
       {{0, ""}, {0, ""}}, 0},
      {"last valid", {{"JA1ABC", kModeCW, 0, ""}, {"JA1ABC", kModeCW, 0, "", kT0 + 60}}, 0, true,
       {{1, " Dupe"}, {0, ""}}, 1},
      {"other stations", {{"JA1ABC", kModeCW, 0, ""}, {"JA1ABD", kModeCW, 0, ""}}, 0, false,
       {{0, ""}, {0, ""}}, 0},
  };
  for (const Case& c : cases) {
    QsoList log = MakeLog(c.log);
    EXPECT_EQ(RecheckDupes(log, DupeSettings{}, 0, c.contest, c.lastValid), c.changed) << c.what;
    EXPECT_EQ(Marks(log), c.after) << c.what;
  }
}

TEST(RecheckDupes, ARemarkIsCutWithoutSplittingACharacter) {
  const std::string xs(42, 'x');
  // A single QSO has nothing to be a dupe of, so the re-check releases it and tries to lengthen
  // its remarks.
  QsoList log = MakeLog({{"JA1ABC", kModeCW, 1, ""}});
  log.front().SetRemarks(xs + "Dupe");
  RecheckDupes(log, DupeSettings{}, 0, 0, false);
  // The full release text would need 42 + 10 = 52 bytes. After 42 + 4 + 2 = 48 the next character
  // takes two more bytes and does not fit whole, so it is left out completely.
  EXPECT_EQ(std::string(log.front().GetRemarks()), xs + J("Dupeを"));
  EXPECT_EQ(std::string(log.front().GetRemarks()).size(), 48u);
}

TEST(ReplaceAllCp932, NeverMatchesInsideADoubleByteCharacter) {
  // 0x83 0x44 is one character whose second byte is 'D'.
  const std::string text = "\x83" "Dupe Dupe";
  // The first D belongs to the character begun by 0x83, so only the second word is replaced. The
  // literal is split because D is a hex digit and would otherwise be read as part of the escape.
  EXPECT_EQ(ReplaceAllCp932(text, "Dupe", "#"), "\x83" "Dupe #");
  EXPECT_FALSE(ContainsCp932("\x83" "Dupe", "Dupe"));
}

// The fixed seed makes a failure repeatable. The calls include a portable form of JA1ABC, so that
// the index is also tested where two spellings may belong to one station.
TEST(RecheckDupes, TheIndexGivesTheWalksMarks) {
  std::mt19937 rng(7);
  const char* calls[] = {"JA1ABC", "JA1ABC/1", "JA1ABD", "W1AW", "JA2XYZ"};
  const BandCode bands[] = {kBand7, kBand14};
  const ModeCode modes[] = {kModeCW, kModeSSB};
  for (int round = 0; round < 40; ++round) {
    std::vector<Qso> qsos;
    for (int i = 0; i < 30; ++i) {
      const int mark = static_cast<int>(rng() % 3 == 0);
      qsos.push_back({calls[rng() % 5], modes[rng() % 2], mark, mark ? "Dupe" : "",
                      kT0 + static_cast<std::int64_t>(rng() % 200000), bands[rng() % 2]});
    }
    for (int contest : {0, 122, 63}) {
      for (bool last : {false, true}) {
        // The re-check changes marks and remarks in place, so each way of searching needs its own
        // log made from the same rows.
        QsoList walked = MakeLog(qsos);
        QsoList indexed = MakeLog(qsos);
        DupeIndex index;
        // The index has to be built from the very log that is passed with it, and before the
        // re-check begins.
        index.Rebuild(indexed);
        RecheckDupes(walked, DupeSettings{}, 0, contest, last);
        RecheckDupes(indexed, DupeSettings{}, 0, contest, last, &index);
        EXPECT_EQ(Marks(walked), Marks(indexed)) << round << " " << contest << " " << last;
      }
    }
  }
}

}  // namespace
}  // namespace qbx
