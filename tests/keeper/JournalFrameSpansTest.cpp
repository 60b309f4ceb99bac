// The frames the journal reader takes, against a reader that sums every frame head it reaches
// anew (the frame format with no shortcut): the same frames on damaged journals of every kind,
// most of all on runs of damaged heads that each claim far more bytes than the next head is
// away, repeated or not; and what ReadJournalContents makes of such runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/LogRecordBytes.h"
#include "app/QsoData.h"
#include "keeper/LogJournal.h"

namespace qbx {
namespace {

const std::size_t kRecord = static_cast<std::size_t>(CQsoData::SerializedSize('8'));
const std::uint32_t kLargestChange = static_cast<std::uint32_t>(24 + kMaxSpliceRecords * kRecord);

std::uint32_t U32At(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
  return v;
}

// The reader with no shortcut: at every byte it reaches, the head's mark and length are checked
// and the check sum (FNV-1a, 32 bits) of the bytes the head claims is taken.
std::vector<JournalFrameSpan> PlainFrameSpans(std::string_view bytes) {
  auto fits = [](std::string_view mark, std::uint32_t length) {
    if (mark == "QBXJ") return length == kRecord;
    if (mark == "QBXI") return length <= kMaxJournalIdentityBytes;
    if (mark == "QBXB") return length == 12;
    if (mark == "QBXS")
      return length >= 24 && (length - 24) % kRecord == 0 && (length - 24) / kRecord <= kMaxSpliceRecords;
    return false;
  };
  auto sum = [](std::string_view body) {
    std::uint32_t h = 2166136261u;
    for (char c : body) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
  };
  std::vector<JournalFrameSpan> spans;
  for (std::size_t pos = 0; pos < bytes.size();) {
    if (bytes.size() - pos >= 12) {
      const std::uint32_t length = U32At(bytes, pos + 4);
      const std::size_t size = 12 + std::size_t{length};
      if (fits(bytes.substr(pos, 4), length) && size <= bytes.size() - pos &&
          U32At(bytes, pos + 8 + length) == sum(bytes.substr(pos + 8, length))) {
        spans.push_back({pos, size});
        pos += size;
        continue;
      }
    }
    std::size_t next = pos + 1;
    while (next + 4 <= bytes.size() &&
           !(bytes.substr(next, 3) == "QBX" && std::string_view("JIBS").find(bytes[next + 3]) != std::string_view::npos))
      ++next;
    pos = next + 4 <= bytes.size() ? next : bytes.size();
  }
  return spans;
}

// A frame head: its mark and the length it claims.
std::string Head(std::string_view mark, std::uint32_t claimed) {
  std::string head(mark);
  for (int i = 0; i < 4; ++i) head += static_cast<char>((claimed >> (8 * i)) & 0xFF);
  return head;
}

std::string Repeated(const std::string& bytes, std::size_t times) {
  std::string out;
  out.reserve(bytes.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += bytes;
  return out;
}

std::string RecordOf(const std::string& call, const char* remarks = "") {
  CQsoData q;
  q.SetCall(call.c_str());
  q.SetRemarks(remarks);
  q.SetTime(1709629620);
  return LogRecordBytes::RecordOf(q);
}

// A segment of log a.lg8 with one QSO.
std::string GoodSegment() {
  const std::vector<std::string> records{RecordOf("JA1GOD")};
  return JournalIdentityFrame("/logs/a.lg8") + JournalBaseFrame(LogStateId{}) +
         JournalSpliceFrame(0, 0, records, StateOfRecords(records));
}

// Damaged journals made at random: whole frames of every kind (paths and remarks that read like
// frame marks among them, frames written twice), then damage: flipped bits, runs of frame heads
// (one head or a few repeated, claiming lengths that reach past many heads, now and then a byte
// of the run changed), zeros, bytes of the journal copied elsewhere in it, a cut-short end.
class DamagedJournals {
 public:
  explicit DamagedJournals(unsigned seed) : random_(seed) {}

  std::string Next() {
    std::string journal;
    const int frames = Below(24);
    std::string last;
    for (int i = 0; i < frames; ++i) {
      if (!last.empty() && Below(8) == 0) {
        journal += last;  // written twice
        continue;
      }
      last = AFrame();
      journal += last;
    }
    for (int damage = Below(5); damage > 0; --damage) Damage(journal);
    return journal;
  }

 private:
  int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  std::string AFrame() {
    const std::vector<std::string> markish{"", "QBXI", "QBXJQBXS", "QBXB\x0c"};
    switch (Below(4)) {
      case 0: return JournalIdentityFrame("/logs/" + markish[static_cast<std::size_t>(Below(4))] + "a.lg8");
      case 1: return JournalBaseFrame(LogStateId{static_cast<std::uint32_t>(Below(3)), random_()});
      case 2: {
        std::vector<std::string> records;
        for (int r = Below(3); r > 0; --r)
          records.push_back(RecordOf("JA" + std::to_string(Below(100)), markish[static_cast<std::size_t>(Below(4))].c_str()));
        return JournalSpliceFrame(static_cast<std::uint32_t>(Below(5)), 0, records, LogStateId{1, random_()});
      }
      default: return JournalFrame(RecordOf("JA" + std::to_string(Below(100))));
    }
  }

  std::uint32_t AClaim() {
    switch (Below(7)) {
      case 0: return static_cast<std::uint32_t>(Below(64));
      case 1: return 4096;
      case 2: return static_cast<std::uint32_t>(Below(4097));
      case 3: return 12;
      case 4: return static_cast<std::uint32_t>(kRecord);
      case 5: return static_cast<std::uint32_t>(24 + kRecord * static_cast<std::size_t>(Below(4)));
      default: return kLargestChange;
    }
  }

  std::string Heads() {
    const char* marks[] = {"QBXI", "QBXS", "QBXJ", "QBXB", "QBXQ"};
    std::string unit;
    for (int h = 1 + Below(3); h > 0; --h) {
      unit += Head(marks[Below(5)], AClaim());
      if (Below(4) == 0) unit += std::string(static_cast<std::size_t>(Below(5)), 'x');
    }
    std::string run = Repeated(unit, static_cast<std::size_t>(1 + Below(600)));
    if (Below(3) == 0) run[static_cast<std::size_t>(Below(static_cast<int>(run.size())))] ^= 0x01;
    return run;
  }

  std::size_t At(const std::string& journal) { return static_cast<std::size_t>(Below(static_cast<int>(journal.size()) + 1)); }

  void Damage(std::string& journal) {
    switch (Below(6)) {
      case 0:
        if (!journal.empty()) journal[At(journal) % journal.size()] ^= static_cast<char>(1 << Below(8));
        break;
      case 1: journal.insert(At(journal), Heads()); break;
      case 2: {  // heads over the bytes there
        const std::size_t at = At(journal);
        const std::string run = Heads();
        journal.replace(at, std::min(run.size(), journal.size() - at), run);
        break;
      }
      case 3: {
        const std::size_t at = At(journal);
        journal.replace(at, std::min<std::size_t>(static_cast<std::size_t>(Below(400)), journal.size() - at),
                        static_cast<std::size_t>(Below(400)), '\0');
        break;
      }
      case 4: {
        const std::size_t from = At(journal);
        const std::string piece = journal.substr(from, static_cast<std::size_t>(Below(2000)));
        journal.insert(At(journal), Repeated(piece, static_cast<std::size_t>(1 + Below(3))));
        break;
      }
      default: journal.resize(At(journal)); break;
    }
  }

  std::mt19937 random_;
};

// The skipped bytes ReadJournalContents tells: the bytes between the frames, and record frames
// that hold no record.
std::int64_t SkippedBetween(std::string_view bytes, const std::vector<JournalFrameSpan>& spans) {
  std::int64_t skipped = 0;
  std::size_t pos = 0;
  for (const JournalFrameSpan& span : spans) {
    skipped += static_cast<std::int64_t>(span.at - pos);
    if (bytes.substr(span.at, 4) == "QBXJ" && !QsoOfRecord(bytes.substr(span.at + 8, span.size - 12)))
      skipped += static_cast<std::int64_t>(span.size);
    pos = span.at + span.size;
  }
  return skipped + static_cast<std::int64_t>(bytes.size() - pos);
}

TEST(JournalFrameSpans, TheSameFramesAsAReaderThatSumsEveryHead) {
  for (unsigned seed = 1; seed <= 3; ++seed) {
    DamagedJournals journals(seed);
    for (int i = 0; i < 400; ++i) {
      const std::string journal = journals.Next();
      const std::vector<JournalFrameSpan> plain = PlainFrameSpans(journal);
      JournalCheckWork work;
      ASSERT_EQ(JournalFrameSpans(journal, &work), plain) << "seed " << seed << " journal " << i;
      ASSERT_FALSE(work.pastBudget) << "seed " << seed << " journal " << i;
      ASSERT_EQ(ReadJournalContents(journal).skippedBytes, SkippedBetween(journal, plain))
          << "seed " << seed << " journal " << i;
    }
  }
}

// Runs of damaged heads made to hold the reader, and whole frames among and after them: the
// frames taken, the segments they make (the name, '?' when lost; '+' with a base; the damage
// before each change, then '|' and the damage after: N none, C cut short, S change, I identity,
// B base, U unknown) and the bytes skipped.
TEST(JournalFrameSpans, RunsOfDamagedHeads) {
  using D = JournalDamage;
  auto letter = [](D d) { return std::string("NCSRIBU").at(static_cast<std::size_t>(d)); };
  const std::string good = GoodSegment();
  const std::string change = JournalSpliceFrame(0, 0, {RecordOf("JA2MID")}, LogStateId{1, 7});
  const std::string identity = JournalIdentityFrame("/logs/a.lg8");
  std::string badIdentity = identity;
  badIdentity.back() ^= 0x01;
  const std::string heads4096 = Repeated(Head("QBXI", 4096), 4000);
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> segments;
    std::size_t skipped;
  };
  const Case cases[] = {
      {"identity heads claiming 4,096 bytes", heads4096 + good, {"/logs/a.lg8+ N|N"}, heads4096.size()},
      {"identity heads claiming 16 bytes", Repeated(Head("QBXI", 16), 4000) + good, {"/logs/a.lg8+ N|N"}, 32000},
      {"change heads claiming the most a change holds", Repeated(Head("QBXS", kLargestChange), 22000) + good,
       {"/logs/a.lg8+ N|N"}, 176000},
      {"heads of two claims in turn", Repeated(Head("QBXI", 4096) + Head("QBXI", 2048), 2000) + good,
       {"/logs/a.lg8+ N|N"}, 32000},
      {"one byte of the run changed", [&] {
         std::string bytes = heads4096 + good;
         bytes[16001] ^= 0x01;
         return bytes;
       }(),
       {"/logs/a.lg8+ N|N"}, heads4096.size()},
      {"a whole change among the heads, inside their claims",
       Repeated(Head("QBXI", 4096), 1000) + change + Repeated(Head("QBXI", 4096), 1000) + good,
       {"?- U|U", "/logs/a.lg8+ N|N"}, 16000},
      {"heads that end the journal, claiming past its end (a write cut short)",
       good + Repeated(Head("QBXI", 4096), 100), {"/logs/a.lg8+ N|C"}, 800},
      // Whole frames repeated take the sum of the first; one that differs in its sum is damaged.
      {"a whole identity repeated, then one with its sum damaged",
       good + Repeated(identity, 1000) + badIdentity + JournalIdentityFrame("/logs/b.lg8") +
           JournalBaseFrame(LogStateId{}) + change,
       {"/logs/a.lg8+ N|I", "/logs/b.lg8+ N|N"}, badIdentity.size()},
  };
  for (const Case& c : cases) {
    JournalCheckWork work;
    ASSERT_EQ(JournalFrameSpans(c.bytes, &work), PlainFrameSpans(c.bytes)) << c.what;
    ASSERT_FALSE(work.pastBudget) << c.what;
    const JournalContents read = ReadJournalContents(c.bytes);
    std::vector<std::string> segments;
    for (const JournalSegment& s : read.segments) {
      std::string text = (s.nameLost ? "?" : s.logPath) + (s.base ? "+ " : "- ");
      for (const JournalSplice& change : s.changes) text += letter(change.damageBefore);
      segments.push_back(text + "|" + letter(s.damageAfter));
    }
    EXPECT_EQ(segments, c.segments) << c.what;
    EXPECT_EQ(read.skippedBytes, static_cast<std::int64_t>(c.skipped)) << c.what;
  }
}

// Heads that each claim a length of their own: no two repeat, so each claim would be summed.
// The reader spends its budget on them, then checks only heads whose claim ends at a frame mark
// or the end: its work stays within the limit for the journal's size, and the whole frames
// among and after the heads are read.
TEST(JournalFrameSpans, HeadsClaimingLengthsOfTheirOwnAreCheckedWithinALinearLimit) {
  std::string heads;
  std::mt19937 random(7);
  while (heads.size() < (3u << 20)) heads += Head("QBXI", static_cast<std::uint32_t>(random() % 4097));
  const std::string identity = JournalIdentityFrame("/logs/b.lg8");
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> names;  // of the segments read
  };
  const Case cases[] = {
      {"heads, then a whole segment", heads + GoodSegment(), {"/logs/a.lg8"}},
      {"heads, a whole segment, heads, a whole segment",
       heads + identity + JournalBaseFrame(LogStateId{}) + heads + GoodSegment(), {"/logs/b.lg8", "/logs/a.lg8"}},
  };
  for (const Case& c : cases) {
    JournalCheckWork work;
    const JournalContents read = ReadJournalContents(c.bytes, &work);
    EXPECT_TRUE(work.pastBudget) << c.what;
    EXPECT_LE(work.checked, JournalCheckLimit(c.bytes.size())) << c.what;
    std::vector<std::string> names;
    for (const JournalSegment& s : read.segments) names.push_back(s.logPath);
    EXPECT_EQ(names, c.names) << c.what;
    ASSERT_EQ(read.qsos.size(), 1u) << c.what;
    EXPECT_STREQ(read.qsos.front().GetCall(), "JA1GOD") << c.what;
  }
}

}  // namespace
}  // namespace qbx
