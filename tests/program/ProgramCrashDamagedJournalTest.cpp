// The built program killed with its QSOs only in the journal (every copy fails), then a byte of
// the journal flipped, as a bad sector or a torn write leaves it: the next start brings back
// every QSO whose frame is intact, names what it could not place, and files nothing of one log
// under another log's name. The journal holds two logs, as a run that worked in other.lg8 and
// then opened field.lg8 leaves it: the segments the real program wrote for each, one after the
// other.
#include "program/ProgramCrashFixture.h"

#include <gtest/gtest.h>

#include "app/LogRecordBytes.h"

namespace qbx {
namespace {

using namespace crash_test;

struct Damage {
  const char* what;
  int frame;  // which journal frame (from 0) gets a flipped byte
  std::vector<std::string> back;  // calls that must come back
};

class ProgramCrashDamagedJournal : public ProgramCrash, public ::testing::WithParamInterface<Damage> {
 protected:
  // The journal the built program leaves when it is killed on the log given once the journal
  // holds the QSOs typed (every copy fails); the journal is taken away.
  std::string JournalOfAKilledRun(const std::string& log, const char* prefix, int qsos) {
    const std::string journal = folder.File(JournalName("temp"));
    const pid_t pid = Exec(log, Keys(prefix, qsos));
    EXPECT_NE(pid, -1);
    if (pid == -1) return {};
    EXPECT_TRUE(WaitFor([&] { return ReadJournal(ReadWholeFile(journal).value_or("")).size() == static_cast<std::size_t>(qsos); }));
    Kill(pid);
    EXPECT_FALSE(FileExists(Temp(0)));
    std::string bytes = ReadWholeFile(journal).value_or("");
    DeleteFileAt(journal);
    return bytes;
  }
};

TEST_P(ProgramCrashDamagedJournal, EveryIntactChangeComesBackUnderItsOwnLog) {
  const Damage damage = GetParam();
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\nFrequency=2\r\nQSOdataSave=0\r\n");
  answerMessages = true;
  extraEnv = {{"QUELBRIX_TEST_FULL_COPIES", "99"}};
  const std::string other = folder.File("other.lg8");
  ASSERT_TRUE(WriteFileAtomic(other, *BuildLogFile(QsoList{}, LogHeader{}, '8')));
  std::string bytes = JournalOfAKilledRun(other, "JA2BB", 2);
  bytes += JournalOfAKilledRun(named, "JA1AA", 4);
  ASSERT_FALSE(HasFailure());

  // The frames in the order written: of other.lg8 identity, base, two changes; then of
  // field.lg8 identity, base, one change per QSO.
  std::vector<std::size_t> frames;
  for (std::size_t at = bytes.find("QBX"); at != std::string::npos; at = bytes.find("QBX", at + 1))
    if (at + 3 < bytes.size() && std::string("IBS").find(bytes[at + 3]) != std::string::npos) frames.push_back(at);
  ASSERT_EQ(frames.size(), 10u);
  bytes[frames[static_cast<std::size_t>(damage.frame)] + 40] ^= 0x20;
  ASSERT_TRUE(WriteFileAtomic(folder.File(JournalName("temp")), bytes));

  box.Clear();
  Restart();
  const std::vector<std::string> found = CallsFound();
  for (const std::string& call : damage.back)
    EXPECT_NE(std::find(found.begin(), found.end(), call), found.end()) << call << " lost";
  // A copy named after a log holds that log's QSOs alone; one of a log of unknown name is the
  // series' own.
  for (const auto& [name, calls] : CrashCopies(folder.File("Backup"))) {
    const char* prefix = name.rfind("field_crash_", 0) == 0 ? "JA1AA" : name.rfind("other_crash_", 0) == 0 ? "JA2BB" : "";
    EXPECT_TRUE(*prefix || name.rfind("temp_crash_", 0) == 0) << name;
    if (*prefix)
      for (const std::string& call : calls) EXPECT_EQ(call.rfind(prefix, 0), 0u) << name << " holds " << call;
  }
  for (const std::string& call : OpenCalls()) EXPECT_EQ(call.rfind("JA1AA", 0), 0u) << "field.lg8 opened with " << call;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ProgramCrashDamagedJournal,
    ::testing::Values(Damage{"TheSecondQso", 7, {"JA2BBA", "JA2BBB", "JA1AAA", "JA1AAC", "JA1AAD"}},
                      Damage{"TheLogsName", 4, {"JA2BBA", "JA2BBB", "JA1AAA", "JA1AAB", "JA1AAC", "JA1AAD"}},
                      Damage{"TheFirstLogsName", 0, {"JA2BBA", "JA2BBB", "JA1AAA", "JA1AAB", "JA1AAC", "JA1AAD"}}),
    [](const auto& info) { return std::string(info.param.what); });

// A journal left with megabytes of damaged frame heads before its one whole segment, each head
// claiming far more bytes than the next head is away (identity heads claiming 4,096 bytes, then
// change heads claiming the most a change may hold), as a file filled with one head leaves it:
// the start reads through them to its window in the time the bytes take, and the segment's QSO
// comes back.
TEST_F(ProgramCrash, DamagedHeadsClaimingFarPastTheNextHeadDoNotHoldTheStart) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\nFrequency=2\r\nQSOdataSave=0\r\n");
  auto heads = [](const char* mark, std::uint32_t claimed, std::size_t megabytes) {
    std::string head(mark);
    for (int i = 0; i < 4; ++i) head += static_cast<char>((claimed >> (8 * i)) & 0xFF);
    std::string run;
    run.reserve(megabytes << 20);
    while (run.size() < (megabytes << 20)) run += head;
    return run;
  };
  CQsoData qso;
  qso.SetCall("JA1GOD");
  qso.SetRcvd("59913");
  qso.SetTime(1720000000);
  const std::vector<std::string> records{LogRecordBytes::RecordOf(qso)};
  const auto largestChange =
      static_cast<std::uint32_t>(24 + kMaxSpliceRecords * static_cast<std::size_t>(CQsoData::SerializedSize('8')));
  ASSERT_TRUE(WriteFileAtomic(folder.File(JournalName("temp")),
                              heads("QBXI", 4096, 16) + heads("QBXS", largestChange, 4) + JournalIdentityFrame(named) +
                                  JournalBaseFrame(StateOfRecords({})) +
                                  JournalSpliceFrame(0, 0, records, StateOfRecords(records))));
  answerMessages = true;
  output = folder.File("run.out");
  const pid_t pid = Exec(named, "");
  ASSERT_NE(pid, -1);
  ASSERT_TRUE(WaitFor([&] { return OpenedIn(Printed()).has_value(); })) << "no window: " << Printed();
  std::vector<std::string> kept = OpenedIn(Printed())->calls;
  for (const auto& [copy, calls] : CrashCopies(folder.File("Backup"))) kept.insert(kept.end(), calls.begin(), calls.end());
  EXPECT_NE(std::find(kept.begin(), kept.end(), "JA1GOD"), kept.end()) << Printed();
}

}  // namespace
}  // namespace qbx
