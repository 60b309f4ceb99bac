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
      {"a damaged second identity",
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
  }
}

}  // namespace
}  // namespace qbx
