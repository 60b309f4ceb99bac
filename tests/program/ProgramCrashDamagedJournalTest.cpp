// The built program killed with its QSOs only in the journal (every copy fails), then a byte of
// the journal flipped, as a bad sector or a torn write leaves it: the next start brings back
// every QSO whose frame is intact, names what it could not place, and files nothing of this log
// under another log's name.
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

class ProgramCrashDamagedJournal : public ProgramCrash, public ::testing::WithParamInterface<Damage> {};

TEST_P(ProgramCrashDamagedJournal, EveryIntactChangeComesBack) {
  const Damage damage = GetParam();
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\nFrequency=2\r\nQSOdataSave=0\r\n");
  answerMessages = true;
  extraEnv = {{"QUELBRIX_TEST_FULL_COPIES", "99"}};
  const std::string journal = folder.File(JournalName("temp"));
  const pid_t pid = Exec(named, Keys("JA1AA", 4));
  ASSERT_NE(pid, -1);
  ASSERT_TRUE(WaitFor([&] { return ReadJournal(ReadWholeFile(journal).value_or("")).size() == 4; }));
  Kill(pid);
  ASSERT_FALSE(FileExists(Temp(0)));

  // The frames in the order written: identity, base, then one change per QSO.
  std::string bytes = *ReadWholeFile(journal);
  std::vector<std::size_t> frames;
  for (std::size_t at = bytes.find("QBX"); at != std::string::npos; at = bytes.find("QBX", at + 1))
    if (at + 3 < bytes.size() && std::string("IBS").find(bytes[at + 3]) != std::string::npos) frames.push_back(at);
  ASSERT_GT(frames.size(), static_cast<std::size_t>(damage.frame));
  bytes[frames[static_cast<std::size_t>(damage.frame)] + 40] ^= 0x20;
  ASSERT_TRUE(WriteFileAtomic(journal, bytes));

  box.Clear();
  Restart();
  const std::vector<std::string> found = CallsFound();
  for (const std::string& call : damage.back)
    EXPECT_NE(std::find(found.begin(), found.end(), call), found.end()) << call << " lost";
  for (const DirEntry& e : ListFolder(folder.File("Backup"), "*_crash_*.lg8"))
    EXPECT_TRUE(e.name.rfind("field_crash_", 0) == 0 || e.name.rfind("temp_crash_", 0) == 0) << e.name;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ProgramCrashDamagedJournal,
    ::testing::Values(Damage{"TheSecondQso", 3, {"JA1AAA", "JA1AAC", "JA1AAD"}},
                      Damage{"TheLogsName", 0, {"JA1AAA", "JA1AAB", "JA1AAC", "JA1AAD"}}),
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
