/*
 * Checks the sorted partial-check list by loading text and DTA call tables into it, searching it,
 * editing it and writing it back. The text tests share a slow reference loader that inserts one
 * line at a time, and the real loader must produce exactly the same entries in the same order, in
 * new and add mode and with duplicate removal on and off. Fixed examples pin down single rules,
 * while seeded random and nearly sorted files search for differences between the two loaders.
 * Entries with equal calls are ordered by the way they were inserted, so the comparisons cover the
 * whole entry and not only the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "dupe/PartialCheckList.h"
#include "platform/Files.h"

namespace qbx {
namespace {

// This call list is present only where the system has it installed, so the test that reads it
// skips itself when the file is absent.
constexpr char kMasterScp[] = "/usr/share/hamradio-files/MASTER.SCP";

// Reduces entries to their calls, for tests where only membership and order matter and not the
// exchange or remark.
std::vector<std::string> Calls(const PartialEntries& entries) {
  std::vector<std::string> calls;
  for (const auto& e : entries) calls.push_back(e.call);
  return calls;
}

// The loader as the file format describes it: each line inserted on its own into the sorted
// list, through the binary search.
void InsertOneAtATime(PartialEntries& list, std::string_view text, bool newList, bool sameDatDel) {
  // In add mode the present entries stay and take part in the duplicate check.
  if (newList) list.clear();
  std::size_t at = 0;
  // Capacity is tested before each line is read, so loading stops at the line after the one that
  // filled the list, even if that line would have been dropped as a duplicate.
  while (at < text.size() && list.size() < kPartialCapacity) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    // Lines may end in CR LF or in LF alone. A CR left in place would become part of the last
    // field.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    PartialEntry e;
    if (!ParsePartialLine(line, e)) continue;
    int index = 0;
    // The search takes the last valid index, not a size, so an empty list passes -1 and gets
    // position 0 back. On a hit, index is the first of the equal calls, which the walk below needs
    // in order to see them all.
    if (FindCallInSortedList(e.call, list, static_cast<int>(list.size()) - 1, index) == 1) {
      // Without duplicate removal the new entry goes in front of its equals, so exchanges 13, 14,
      // 15 end up as 15, 14, 13. With it, the entry goes behind them, and only if none has the
      // same exchange.
      if (sameDatDel) {
        bool same = false;
        std::size_t i = static_cast<std::size_t>(index);
        // The walk goes through the whole run of equal calls even after a match, because i must
        // end just past the run to serve as the insertion position.
        for (; i < list.size() && list[i].call == e.call; ++i) same = same || list[i].exchange == e.exchange;
        if (same) continue;
        index = static_cast<int>(i);
      }
    }
    list.insert(list.begin() + index, e);
  }
}

TEST(PartialCheckList, TextLinesLoadAsTheOneAtATimeInsertionGivesThem) {
  struct Case {
    const char* name;
    const char* text;
    bool sameDatDel;
    std::vector<PartialEntry> want;
  };
  // Field limits show in the long line: the call is cut to 19 characters and the exchange to 29. A
  // line of two characters such as AB gives no entry, while K1A does.
  const Case cases[] = {
      {"same exchange dropped", "JA1ABC 13\nJA1ABC 13 remark\n", true, {{"JA1ABC", "13", ""}}},
      {"new exchange after", "JA1ABC 13\nJA1ABC 14\n", true, {{"JA1ABC", "13", ""}, {"JA1ABC", "14", ""}}},
      {"later first without dupe removal", "JA1ABC 13\nJA1ABC 14\nJA1ABC 15\n", false,
       {{"JA1ABC", "15", ""}, {"JA1ABC", "14", ""}, {"JA1ABC", "13", ""}}},
      {"star is an empty exchange", "JA1ABC * TEST", true, {{"JA1ABC", "", "TEST"}}},
      {"blanks and tabs", "  JA1ABD\t12\tx\ty\r\n", true, {{"JA1ABD", "12", "x y"}}},
      {"short lines", "AB\nK1A\nAB", true, {{"K1A", "", ""}}},
      {"short last line kept", "K1A", true, {{"K1A", "", ""}}},
      {"byte order", "JA1ABCD\nJA1ABC/1\nJA1ABC\n", true,
       {{"JA1ABC", "", ""}, {"JA1ABC/1", "", ""}, {"JA1ABCD", "", ""}}},
      {"cut to the field widths", "JA1ABCDEFGHIJKLMNOPQRS 123456789012345678901234567890X r\n", true,
       {{"JA1ABCDEFGHIJKLMNOP", "12345678901234567890123456789", "r"}}},
      {"blank line and lone blanks", "\n   \n\t\t\t\n", true, {}},
  };
  for (const auto& c : cases) {
    PartialCheckList list;
    list.LoadText(c.text, true, c.sameDatDel);
    EXPECT_EQ(list.entries(), c.want) << c.name;
    // The reference is run on the same text, so the fixed expectations also vouch for the
    // reference loader that the random tests rely on.
    PartialEntries reference;
    InsertOneAtATime(reference, c.text, true, c.sameDatDel);
    EXPECT_EQ(list.entries(), reference) << c.name;
  }
}

TEST(PartialCheckList, SavedLinesReadBackTheSame) {
  PartialCheckList list;
  list.LoadText("JA1ABC * TEST\nJA1ABD 13\nJA1ABE\nJA1ABF 14 two words\n", true, true);
  // A star is written when an entry has a remark but no exchange. Without it, TEST would be read
  // back as the exchange. JA1ABE has neither, so its line is the call alone.
  const std::string saved = FormatPartialFile(list.entries());
  EXPECT_EQ(saved, "JA1ABC * TEST\r\nJA1ABD 13\r\nJA1ABE\r\nJA1ABF 14 two words\r\n");
  PartialCheckList again;
  again.LoadText(saved, true, true);
  EXPECT_EQ(again.entries(), list.entries());
}

TEST(PartialCheckList, FileKindByExtensionAndUnknownFiles) {
  struct Case { const char* path; PartialFileKind kind; };
  // The extension is compared without regard to case and must belong to the last path component,
  // so dir.pck/x and a bare pck are both unknown.
  for (const Case& c : {Case{"a/b.PCK", PartialFileKind::Text}, Case{"x.Scp", PartialFileKind::Text},
                        Case{"x.DTA", PartialFileKind::Binary}, Case{"x.txt", PartialFileKind::Unknown},
                        Case{"dir.pck/x", PartialFileKind::Unknown}, Case{"pck", PartialFileKind::Unknown}}) {
    EXPECT_EQ(PartialFileKindOf(c.path), c.kind) << c.path;
  }
  PartialCheckList list;
  list.LoadText("JA1ABC 13\n", true, true);
  list.Load(PartialFileKind::Unknown, "JA1XYZ\n", false, true);  // add mode leaves the list
  EXPECT_EQ(list.size(), 1u);
  list.Load(PartialFileKind::Unknown, "JA1XYZ\n", true, true);  // new mode empties it
  EXPECT_EQ(list.size(), 0u);
}

// Builds a DTA image: a 4-byte little-endian offset, a head and the call table. The offset counts
// from the start of the file, so 8 skips the offset field itself and the four bytes of HEAD.
std::string Dta(std::int32_t offset, const std::string& head, const std::string& table) {
  std::string bytes(4, '\0');
  // The shift is done on the unsigned value so that negative offsets give their two's complement
  // bytes: -5 becomes FB FF FF FF.
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((static_cast<std::uint32_t>(offset) >> (8 * i)) & 0xFF);
  return bytes + head + table;
}

TEST(PartialCheckList, DtaCallTables) {
  const std::string twenty(20, 'A');
  // 16381 NULs put JA1 at the end of the table's first 16384 bytes and SPAN in the next block, so
  // a reader working in blocks has to join the two pieces.
  const std::string longTable = std::string(16384 - 3, '\0') + "JA1SPAN" + '\0';  // spans a block
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> want;
  };
  // The literals contain NULs, so their lengths are given explicitly; a plain conversion would
  // stop at the first NUL. A run of 20 characters without a NUL ends the reading but keeps the
  // calls before it, and an unfinished last string such as K2B is not taken.
  const Case cases[] = {
      {"calls after the head", Dta(8, "HEAD", std::string("K1A\0JA1ABC\0", 11)), {"JA1ABC", "K1A"}},
      {"20 characters without NUL first", Dta(4, "", twenty + std::string("\0K1A\0", 5)), {}},
      {"20 characters later keep what came before", Dta(4, "", "K1A" + std::string(1, '\0') + twenty), {"K1A"}},
      {"19 characters are a call", Dta(4, "", std::string(19, 'B') + std::string(1, '\0')), {std::string(19, 'B')}},
      {"trailing NULs and repeats", Dta(4, "", std::string("K1A\0K1A\0\0\0\0", 11)), {"K1A"}},
      {"string across the block boundary", Dta(4, "", longTable), {"JA1SPAN"}},
      {"last string without NUL", Dta(4, "", std::string("K1A\0K2B", 7)), {"K1A"}},
      {"offset beyond the end", Dta(1000, "", std::string("K1A\0", 4)), {}},
      {"negative offset", Dta(-5, "", std::string("K1A\0", 4)), {}},
      {"shorter than the offset field", std::string("\x04\0", 2), {}},
  };
  for (const auto& c : cases) {
    PartialCheckList list;
    list.LoadDta(c.bytes, true);
    EXPECT_EQ(Calls(list.entries()), c.want) << c.name;
  }
  // Add mode: a call already listed (with its exchange) is not added again.
  PartialCheckList list;
  list.LoadText("K1A 5\n", true, true);
  list.LoadDta(Dta(4, "", std::string("K1A\0AA1A\0", 9)), false);
  // K1A keeps its exchange 5, because the call alone decides whether a table entry is already
  // listed.
  EXPECT_EQ(list.entries(), (PartialEntries{{"AA1A", "", ""}, {"K1A", "5", ""}}));
}

TEST(PartialCheckList, FindCallInSortedList) {
  // The two JA1ABC entries show that a hit reports the first of equal calls. A miss reports where
  // the call would be inserted, which is 4, one past the end, for JA1ABE.
  PartialEntries four{{"JA1ABB", "", ""}, {"JA1ABC", "1", ""}, {"JA1ABC", "2", ""}, {"JA1ABD", "", ""}};
  PartialEntries one{{"JA1ABC", "", ""}};
  struct Case { const PartialEntries* list; int last; const char* call; int found, index; };
  const Case cases[] = {
      {&four, 3, "JA1ABC", 1, 1}, {&four, 3, "JA1ABE", 0, 4}, {&four, 3, "JA1ABA", 0, 0},
      {&four, 3, "JA1ABB", 1, 0}, {&one, 0, "JA1ABC", 1, 0},  {&one, 0, "JA1ABD", 0, 1},
      {&one, 0, "JA1ABA", 0, 0},  {&one, -1, "JA1ABC", 0, 0},
  };
  for (const auto& c : cases) {
    // No case expects -9, so a search that forgot to set the index would fail here.
    int index = -9;
    EXPECT_EQ(FindCallInSortedList(c.call, *c.list, c.last, index), c.found) << c.call << " last " << c.last;
    EXPECT_EQ(index, c.index) << c.call << " last " << c.last;
  }
}

TEST(PartialCheckList, PopupEdits) {
  PartialCheckList list;
  list.LoadText("JA1ABC\nJA1ABC/1\nJA1ABC/2\nJA2XYZ/3\nJA2XYZ/4\n", true, true);
  list.DeletePortables();
  // JA1ABC/1 and JA1ABC/2 go because the plain call is listed. JA2XYZ has no plain entry, so the
  // first of its portables stays and the station is not lost.
  EXPECT_EQ(Calls(list.entries()), (std::vector<std::string>{"JA1ABC", "JA2XYZ/3"}));

  list.Replace({{"JA1ABC", "13", "r1"}, {"JA1ABC", "", "r2"}, {"JA1ABC", "14", ""}, {"K1A", "5", "x"}});
  list.MergeDupes();
  // Entries of one call become one, and for each field the last value that is not empty wins: 13,
  // empty, 14 gives 14, and r1, r2, empty gives r2.
  EXPECT_EQ(list.entries(), (PartialEntries{{"JA1ABC", "14", "r2"}, {"K1A", "5", "x"}}));

  list.Replace({{"JA1ABC", "13", "r1"}, {"JA1ABC", "14", ""}, {"K1A", "5", "x"}});
  list.DeleteDupes();
  // Unlike merging, this leaves bare calls. The exchange and remark are emptied even for K1A,
  // which had no duplicate.
  EXPECT_EQ(list.entries(), (PartialEntries{{"JA1ABC", "", ""}, {"K1A", "", ""}}));

  list.Replace({{"7J1AAA", "", ""}, {"JA1ABC", "", ""}, {"K1A", "", ""}, {"W1AW", "", ""}});
  const auto before = list.Snapshot();
  // False keeps the calls that are not Japanese, so 7J1AAA goes along with JA1ABC.
  list.KeepJapanese(false);
  EXPECT_EQ(Calls(list.entries()), (std::vector<std::string>{"K1A", "W1AW"}));
  EXPECT_EQ(before->size(), 4u);  // a snapshot taken before stays as it was

  struct Portable { const char* call; int want; };
  // A slash alone does not make a call portable: QRP does not count, while MM, a digit or a prefix
  // in front does.
  for (const Portable& c : {Portable{"JA1ABC/1", 1}, Portable{"JA1ABC/QRP", 0}, Portable{"JA1ABC/MM", 1},
                            Portable{"JA1", 0}, Portable{"JA1ABC", 0}, Portable{"K1/W1AW", 1}}) {
    EXPECT_EQ(IsPortableCall(c.call), c.want) << c.call;
  }
}

TEST(PartialCheckList, RandomFilesLoadAsTheOneAtATimeInsertion) {
  // A fixed seed makes a failing round repeatable, since the standard defines the sequence this
  // generator gives.
  std::mt19937 rng(2024);
  const char* const calls[] = {"JA1ABC", "JA1ABC/1", "JA1ABCD", "K1A", "W1AW", "7J1AAA", "JA1AB", "DL1ZZ"};
  const char* const exchanges[] = {"", "13", "14", "*", "15H"};
  auto randomFile = [&](int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) {
      // The moduli 8 and 5 are the sizes of the two arrays and must change with them. So few calls
      // and exchanges make duplicates frequent, which is where the loaders could differ.
      text += calls[rng() % 8];
      const char* ex = exchanges[rng() % 5];
      if (*ex) text += std::string(" ") + ex;
      if (rng() % 3 == 0) text += " rem" + std::to_string(rng() % 3);
      text += rng() % 2 ? "\r\n" : "\n";
    }
    return text;
  };
  for (int round = 0; round < 200; ++round) {
    const bool sameDatDel = round % 2 == 0;
    const std::string first = randomFile(static_cast<int>(rng() % 30));
    const std::string second = randomFile(static_cast<int>(rng() % 30));
    PartialCheckList list;
    PartialEntries reference;
    list.LoadText(first, true, sameDatDel);
    InsertOneAtATime(reference, first, true, sameDatDel);
    ASSERT_EQ(list.entries(), reference) << "round " << round << " new\n" << first;
    // The second file is added to the result of the first, so the merge into a filled list is
    // compared too.
    list.LoadText(second, false, sameDatDel);
    InsertOneAtATime(reference, second, false, sameDatDel);
    ASSERT_EQ(list.entries(), reference) << "round " << round << " add\n" << second;
  }
}

// Files sorted but for a few lines out of place, in both modes.
TEST(PartialCheckList, NearlySortedFilesLoadAsTheOneAtATimeInsertion) {
  std::mt19937 rng(85456);
  for (int round = 0; round < 40; ++round) {
    std::vector<std::string> lines;
    for (int i = 0; i < 200; ++i) {
      lines.push_back("JA" + std::to_string(1000 + i / 2 * 3) + " " + std::to_string(10 + rng() % 3));
    }
    // Zero to five lines are moved, so some rounds test a file that is sorted completely.
    for (int moves = static_cast<int>(rng() % 6); moves > 0; --moves) {
      const std::size_t from = rng() % lines.size(), to = rng() % lines.size();
      std::string moved = lines[from];
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(from));
      // After the erase one line fewer remains, so the largest possible target, 199, is the end
      // position and still valid for insert.
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(to), moved);
    }
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    for (const bool sameDatDel : {true, false}) {
      PartialCheckList list;
      PartialEntries reference;
      list.LoadText(text, true, sameDatDel);
      InsertOneAtATime(reference, text, true, sameDatDel);
      ASSERT_EQ(list.entries(), reference) << "round " << round << " sameDatDel " << sameDatDel;
    }
  }
}

TEST(PartialCheckList, TheCapacityStopsTheLoad) {
  PartialEntries nearlyFull;
  nearlyFull.reserve(kPartialCapacity);
  // Leaves room for exactly three entries. The numbers begin at 1000000 to keep their width equal,
  // so the list is created in sorted order, as the binary search requires.
  for (std::size_t i = 0; nearlyFull.size() < kPartialCapacity - 3; ++i) {
    nearlyFull.push_back({"C" + std::to_string(1000000 + i), "", ""});
  }
  // With duplicate removal C1000000 is dropped, so ZZ1A, AA1A and C1000001 with exchange 7 fill
  // the list. Without it ZZ1A, C1000000 and AA1A do. The lines left over must not get in either
  // way.
  const std::string text = "ZZ1A\nC1000000\nAA1A 5\nC1000001 7\nAA1B\nAA1C\n";
  for (const bool sameDatDel : {true, false}) {
    PartialCheckList list;
    list.Replace(nearlyFull);
    list.LoadText(text, false, sameDatDel);
    PartialEntries reference = nearlyFull;
    InsertOneAtATime(reference, text, false, sameDatDel);
    EXPECT_EQ(list.size(), kPartialCapacity);
    // The comparison is wrapped in a plain truth check so that a failure does not print two very
    // long lists.
    EXPECT_TRUE(list.entries() == reference) << "sameDatDel " << sameDatDel;
  }
}

TEST(PartialCheckList, MasterScp) {
  const std::optional<std::string> text = ReadWholeFile(kMasterScp);
  if (!text) GTEST_SKIP() << kMasterScp << " is not installed";
  PartialCheckList list;
  list.LoadText(*text, true, true);
  const PartialEntries& e = list.entries();
  ASSERT_EQ(e.size(), 85458u);  // 85,456 calls and two comment lines that give the call "#"
  EXPECT_EQ(std::count_if(e.begin(), e.end(), [](const PartialEntry& x) { return x.call == "#"; }), 2);
  // Gives the position of a call, or the list size when it is absent.
  const auto at = [&](const char* call) {
    return std::find_if(e.begin(), e.end(), [&](const PartialEntry& x) { return x.call == call; }) - e.begin();
  };
  // Digits sort before letters in byte order, so HB50SH with a zero comes directly before HB5OSH
  // with the letter O.
  EXPECT_EQ(at("HB50SH"), at("HB4FG") + 1);
  EXPECT_EQ(at("HB5OSH"), at("HB50SH") + 1);
  EXPECT_TRUE(std::is_sorted(e.begin(), e.end(), [](const auto& a, const auto& b) { return a.call < b.call; }));
  PartialCheckList again;
  again.LoadText(*text, true, true);
  // The second load in new mode must replace the first one completely and give the same list.
  again.LoadText(*text, true, true);
  EXPECT_TRUE(again.entries() == e);
}

}  // namespace
}  // namespace qbx
