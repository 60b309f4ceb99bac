#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "keeper/LogJournal.h"
#include "app/LogRecordBytes.h"
#include "app/QsoData.h"

namespace qbx {
namespace {

CQsoData Qso(int n, const char* remarks = "") {
  CQsoData q;
  q.SetCall(("JA1A" + std::to_string(n)).c_str());
  q.SetRemarks(remarks);
  q.SetTime(1709629620 + n);
  return q;
}

std::string Frame(int n, const char* remarks = "") { return JournalFrame(LogRecordBytes::RecordOf(Qso(n, remarks))); }

std::string CallsOf(const QsoList& qsos) {
  std::string calls;
  for (const CQsoData& q : qsos) calls += std::string(calls.empty() ? "" : " ") + q.GetCall();
  return calls;
}

// A damaged frame costs only itself: the reader passes over it to the next frame mark.
TEST(LogJournal, ADamagedFrameCostsOnlyItself) {
  const std::size_t frameSize = Frame(1).size();
  struct Case {
    const char* what;
    std::function<std::string()> bytes;
    const char* calls;
    std::int64_t skipped;
  };
  auto five = [](const std::function<void(std::string&)>& damageSecond) {
    std::string bytes;
    for (int n = 1; n <= 5; ++n) {
      std::string frame = Frame(n);
      if (n == 2) damageSecond(frame);
      bytes += frame;
    }
    return bytes;
  };
  const std::int64_t whole = static_cast<std::int64_t>(frameSize);
  const Case cases[] = {
      {"whole", [&] { return five([](std::string&) {}); }, "JA1A1 JA1A2 JA1A3 JA1A4 JA1A5", 0},
      {"a bit flipped in the record", [&] { return five([](std::string& f) { f[20] ^= 0x04; }); },
       "JA1A1 JA1A3 JA1A4 JA1A5", whole},
      {"a bit flipped in the check sum", [&] { return five([](std::string& f) { f[f.size() - 1] ^= 0x80; }); },
       "JA1A1 JA1A3 JA1A4 JA1A5", whole},
      {"a length of 2^31", [&] { return five([](std::string& f) { f[7] = '\x80'; }); }, "JA1A1 JA1A3 JA1A4 JA1A5",
       whole},
      {"a wrong mark", [&] { return five([](std::string& f) { f[0] = 'q'; }); }, "JA1A1 JA1A3 JA1A4 JA1A5", whole},
      {"cut short in the middle", [&] { return five([](std::string& f) { f.resize(30); }); },
       "JA1A1 JA1A3 JA1A4 JA1A5", 30},
      {"cut short at the end",
       [&] {
         std::string bytes = Frame(1) + Frame(2);
         return bytes + Frame(3).substr(0, 17);
       },
       "JA1A1 JA1A2", 17},
      {"garbage before the first frame", [&] { return "xyzQBX" + Frame(1) + Frame(2); }, "JA1A1 JA1A2", 6},
      {"nothing but garbage", [&] { return std::string(100, '\xFF'); }, "", 100},
      {"empty", [&] { return std::string(); }, "", 0},
  };
  for (const Case& c : cases) {
    const JournalContents read = ReadJournalContents(c.bytes());
    EXPECT_EQ(CallsOf(read.qsos), c.calls) << c.what;
    EXPECT_EQ(read.skippedBytes, c.skipped) << c.what;
    EXPECT_EQ(CallsOf(ReadJournal(c.bytes())), c.calls) << c.what;
  }
}

// Passing over a damaged frame, the reader may meet a frame mark inside a record (a remark
// that reads like one): it is no frame, and the whole frames after it still count.
TEST(LogJournal, AMarkInsideARecordIsNoFrame) {
  std::string second = Frame(2, "QBXJQBXI QBXJ");
  second[4] ^= 0x01;  // its length
  const JournalContents read = ReadJournalContents(Frame(1) + second + Frame(3, "QBXJ") + Frame(4));
  EXPECT_EQ(CallsOf(read.qsos), "JA1A1 JA1A3 JA1A4");
  EXPECT_EQ(read.skippedBytes, static_cast<std::int64_t>(second.size()));
}

TEST(LogJournal, ARepeatedRecordAddsNothing) {
  const JournalContents read = ReadJournalContents(Frame(1) + Frame(2) + Frame(2) + Frame(3) + Frame(1));
  EXPECT_EQ(CallsOf(read.qsos), "JA1A1 JA1A2 JA1A3");
  EXPECT_EQ(read.repeatedRecords, 2);
  EXPECT_EQ(read.skippedBytes, 0);
  // The same call at another time is another QSO.
  EXPECT_EQ(ReadJournalContents(Frame(1) + JournalFrame(LogRecordBytes::RecordOf([] {
                                  CQsoData q = Qso(1);
                                  q.SetTime(q.GetTime() + 60);
                                  return q;
                                }()))).qsos.size(),
            2u);
}

// The journal names the log its QSOs belong to; the last name holds (a Save As), and a journal
// of an older run names none.
TEST(LogJournal, TheLastIdentityHolds) {
  struct Case {
    const char* what;
    std::string bytes;
    bool hasIdentity;
    const char* logPath;
  };
  const Case cases[] = {
      {"none (an older run)", Frame(1) + Frame(2), false, ""},
      {"an unnamed log", JournalIdentityFrame("") + Frame(1), true, ""},
      {"one log", JournalIdentityFrame("/logs/field.lg8") + Frame(1), true, "/logs/field.lg8"},
      {"saved as another", JournalIdentityFrame("/logs/a.lg8") + Frame(1) + JournalIdentityFrame("/logs/b.lg8") + Frame(2),
       true, "/logs/b.lg8"},
      {"a damaged second identity (its name is lost)",
       JournalIdentityFrame("/logs/a.lg8") + Frame(1) + [] {
         std::string f = JournalIdentityFrame("/logs/b.lg8");
         f[10] ^= 0x20;
         return f;
       }() + Frame(2),
       true, "/logs/a.lg8"},
  };
  for (const Case& c : cases) {
    const JournalContents read = ReadJournalContents(c.bytes);
    EXPECT_EQ(read.hasIdentity, c.hasIdentity) << c.what;
    EXPECT_EQ(read.logPath, c.logPath) << c.what;
    EXPECT_GE(read.qsos.size(), 1u) << c.what;
    EXPECT_EQ(read.segments.back().nameLost, std::string(c.what).find("lost") != std::string::npos) << c.what;
  }
}

// How frames make segments, and what the reader says of damaged bytes between them: an identity
// followed by a base starts a segment of that log; one followed by anything else renames the
// segment's log (a Save As); a base without an intact identity just before it starts a log of
// unknown name; damaged bytes are told by the first frame head in them (one whole change, one
// identity, one base, a write cut short, or bytes that may have held anything).
TEST(LogJournal, SegmentsAndWhatDamagedBytesMayHaveHeld) {
  using D = JournalDamage;
  const std::string record = LogRecordBytes::RecordOf(Qso(1));
  auto id = [](const char* path) { return JournalIdentityFrame(path); };
  const std::string base = JournalBaseFrame(LogStateId{1, 2});
  const std::string change = JournalSpliceFrame(0, 0, {record}, LogStateId{1, 3});
  auto damaged = [](std::string frame) {
    frame[frame.size() / 2] ^= 0x20;
    return frame;
  };
  struct Case {
    const char* what;
    std::string bytes;
    // Each segment: its name ('?' when lost), base or not, then the damage before each change,
    // then '|' and the damage after it (N none, C cut short, S change, I identity, B base, U unknown).
    std::vector<std::string> segments;
  };
  auto letter = [](D d) {
    switch (d) {
      case D::kNone: return 'N';
      case D::kCutShort: return 'C';
      case D::kChange: return 'S';
      case D::kRecord: return 'R';
      case D::kIdentity: return 'I';
      case D::kBase: return 'B';
      case D::kUnknown: return 'U';
    }
    return '-';
  };
  const Case cases[] = {
      {"a log opened, two changes", id("a") + base + change + change, {"a+ NN|N"}},
      {"saved as another", id("a") + base + change + id("b") + change, {"b+ NN|N"}},
      {"saved as another, nothing after", id("a") + base + change + id("b"), {"b+ N|N"}},
      {"another log opened", id("a") + base + change + id("b") + base + change, {"a+ N|N", "b+ N|N"}},
      {"the identity of the other log damaged", id("a") + base + change + damaged(id("b")) + base + change,
       {"a+ N|I", "?+ N|N"}},
      {"the identity of a Save As damaged", id("a") + base + change + damaged(id("b")) + change, {"?+ NI|N"}},
      {"the base of the other log damaged", id("a") + base + change + id("b") + damaged(base) + change,
       {"a+ N|N", "b- B|N"}},
      {"a change damaged", id("a") + base + change + damaged(change) + change, {"a+ NS|N"}},
      {"a change's length damaged", id("a") + base + change + [&] {
         std::string f = change;
         f[5] ^= 0x01;
         return f;
       }() + change,
       {"a+ NS|N"}},
      {"the last change damaged", id("a") + base + change + damaged(change), {"a+ N|S"}},
      {"the last change cut short", id("a") + base + change + change.substr(0, 40), {"a+ N|C"}},
      {"a head cut short", id("a") + base + change + change.substr(0, 3), {"a+ N|C"}},
      {"zeros over two frames", id("a") + base + change + std::string(2 * change.size(), '\0') + change, {"a+ NU|N"}},
      {"a Save As and a base cut short after it", id("a") + base + change + id("b") + base.substr(0, 10), {"a+ N|N"}},
      {"damage before the first frame", damaged(id("a")) + base + change, {"?+ N|N"}},
      {"changes with no identity or base", change + change, {"?- NN|N"}},
  };
  for (const Case& c : cases) {
    const JournalContents read = ReadJournalContents(c.bytes);
    std::vector<std::string> segments;
    for (const JournalSegment& s : read.segments) {
      std::string text = (s.nameLost ? "?" : s.logPath) + (s.base ? "+ " : "- ");
      for (const JournalSplice& c : s.changes) text += letter(c.damageBefore);
      segments.push_back(text + "|" + letter(s.damageAfter));
    }
    EXPECT_EQ(segments, c.segments) << c.what;
  }
}

}  // namespace
}  // namespace qbx
