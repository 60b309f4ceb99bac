/*
 * Pins down one contact record: what its setters keep, how it prints, and which bytes it reads and
 * writes. A setter filters a text and cuts it to the field, and Serialize carries it to and from a
 * log, with a version character that decides how far into the record it goes. The later tests run
 * the five texts through one table of setters, getters and file offsets.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/QsoData.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

// The result is the stored length. A blank or a NUL ends the call, while a tab and a double-byte
// character are skipped and reading goes on. The field holds 19 characters, so 25 letters stop at
// S. The third literal is split because the escape \xA0 would otherwise take the A, B and C after
// it as further hex digits.
TEST(QsoData, SetCallKeepsOnlyCallCharacters) {
  struct Case { std::string in; std::string stored; int result; };
  const Case cases[] = {
      {"JA1ABC/1 X", "JA1ABC/1", 8},
      {"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRS", 19},
      {"JA1\x82\xA0" "ABC", "JA1ABC", 6},
      {std::string("JA1\0XYZ", 7), "JA1", 3},
      {"\tJA1", "JA1", 3},
      {"", "", 0},
  };
  for (const auto& c : cases) {
    CQsoData q;
    EXPECT_EQ(q.SetCall(c.in), c.result) << c.in;
    EXPECT_STREQ(q.GetCall(), c.stored.c_str()) << c.in;
  }
}

// A blank at index 0 or 1 goes, so "5 913" becomes "5913", while the one at index 2 in "59 13"
// stays. Forty digits are cut to 29, which leaves the last byte for the NUL.
TEST(QsoData, SetSentDropsBlanksOnlyInTheFirstTwoPositions) {
  struct Case { std::string in; std::string stored; };
  const Case cases[] = {
      {"  5913", "5913"},
      {"5 913", "5913"},
      {"59 13", "59 13"},
      {std::string(40, '1'), std::string(29, '1')},
  };
  for (const auto& c : cases) {
    CQsoData q;
    q.SetSent(c.in);
    EXPECT_STREQ(q.GetSent(), c.stored.c_str()) << c.in;
  }
}

TEST(QsoData, TextSettersNeverSplitADoubleByteCharacter) {
  CQsoData q;
  const std::string remark = std::string(48, 'A') + J("強");  // 50 bytes; the last one won't fit
  // The field has 49 usable bytes before its NUL. After 48 letters one is free, and a character of
  // two bytes is left out whole instead of being halved.
  EXPECT_EQ(q.SetRemarks(remark), 48);
  EXPECT_EQ(std::string(q.GetRemarks()), std::string(48, 'A'));
  EXPECT_EQ(q.SetOperator("JA1ZZZ"), 6);
  EXPECT_STREQ(q.GetOperator(), "JA1ZZZ");
  EXPECT_EQ(q.SetRcvd(std::string(35, '9')), 29);
}

TEST(QsoData, DupeFlagIsZeroOrOne) {
  CQsoData q;
  EXPECT_EQ(q.SetDupeFlag(2), 0);
  EXPECT_EQ(q.GetDupeFlag(), 0);
  EXPECT_STREQ(q.GetDupeMark(), "");
  EXPECT_EQ(q.SetDupeFlag(1), 1);
  EXPECT_STREQ(q.GetDupeMark(), "*");
}

TEST(QsoData, FormatsTimesAndLines) {
  CQsoData q;
  q.SetTime(1709629620);  // 2024-03-05 09:07:00 UTC, 18:07 JST
  q.SetCall("JA1ABC");
  q.SetBand(kBand7);
  q.SetMode(kModeCW);
  q.SetSent("599 100");
  q.SetRcvd("599 13M");
  // The first argument selects UTC; false gives Japanese time, nine hours later, so 0907 becomes
  // 1807 on the same date.
  const std::string line = q.FormatQsoLine(true, false, false);
  EXPECT_EQ(line.substr(0, 11), " 3/ 5 0907 ");
  EXPECT_EQ(line, " 3/ 5 0907 JA1ABC      7MHz    CW   599 13M      599 100     ");
  EXPECT_EQ(q.FormatQsoLine(false, true, false).substr(0, 11), " 3/ 5 1807 ");
  EXPECT_EQ(q.FormatQsoLinePlain(true, true, false), " 3/ 5 0907 JA1ABC 7MHz CW 599 100 599 13M");
  // The argument sets the year: 0 omits it, 1 gives two digits, 2 gives four.
  EXPECT_EQ(q.FormatLocalDate(1), "24/3/5");
  EXPECT_EQ(q.FormatUtcDate(2), "2024/3/5");
  EXPECT_EQ(q.FormatUtcDate(0), "3/5");
  EXPECT_EQ(q.FormatUtcHhmm(), "0907");
  EXPECT_EQ(q.FormatLocalHhmm(), "1807");
}

TEST(QsoData, BandTextFollowsThe18MHzFlag) {
  CQsoData q;
  q.SetBand(0);
  EXPECT_STREQ(q.GetBandText(false), "1.9MHz");
  EXPECT_STREQ(q.GetBandText(true), "1.8MHz");
  q.SetBand(23);
  EXPECT_STREQ(q.GetBandText(false), "?Freq.");
  q.SetMode(26);
  EXPECT_STREQ(q.GetModeText(), "?Mode");
}

CQsoData Sample() {
  CQsoData q;
  q.SetTime(1709629620);
  q.SetCall("JA1ABC");
  q.SetSent("599 100");
  q.SetRcvd("599 13M");
  q.SetMode(kModeSSB);
  q.SetBand(kBand144);
  q.SetOperator("JA1ZZZ");
  q.SetDupeFlag(1);
  q.SetRemarks(J("強制"));
  return q;
}

TEST(QsoData, SerializesByVersion) {
  const CQsoData q = Sample();
  for (char v : {'8', '7', '6'}) {
    LogArchiveWriter w;
    q.Serialize(w, v);
    ASSERT_EQ(w.size(), 168u);
    // The time fills bytes 84 to 95 here: these four, then eight more before the operator at 96.
    // The reader also accepts a plain four-byte time, as the next test shows.
    EXPECT_EQ(w.data().substr(84, 4), std::string("\x0A\x00\x00\x80", 4));
    LogArchiveReader r(w.data());
    CQsoData back;
    back.Serialize(r, v);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(back, q) << v;
  }
  // Version 5 keeps the operator, drops mark and remarks; version 4 drops the operator too.
  LogArchiveWriter w5;
  q.Serialize(w5, '5');
  ASSERT_EQ(w5.size(), 116u);
  // Both versions read the same 116 bytes. Version 4 stops at 96, before the operator, and so
  // leaves its 20 bytes unread.
  for (char v : {'5', '4'}) {
    LogArchiveReader r(w5.data());
    CQsoData back;
    back.Serialize(r, v);
    EXPECT_STREQ(back.GetCall(), "JA1ABC");
    EXPECT_EQ(back.GetDupeFlag(), 0);
    EXPECT_STREQ(back.GetRemarks(), "");
    EXPECT_STREQ(back.GetOperator(), v == '5' ? "JA1ZZZ" : "");
    EXPECT_EQ(r.remaining(), v == '5' ? 0u : 20u);
  }
}

TEST(QsoData, ReadsAPlain32BitTimeAndTerminatesEveryText) {
  std::string bytes(20, 'C');              // call without a NUL
  bytes += std::string(30, 'S');
  bytes += std::string(30, 'R');
  bytes += std::string("\x02\x00\x0A\x00", 4);
  bytes += std::string("\x10\x00\x00\x00", 4);  // 16 seconds as a plain 32-bit time
  bytes += std::string(20, 'O');
  LogArchiveReader r(bytes);
  CQsoData q;
  q.Serialize(r, '5');
  EXPECT_EQ(q.GetTime(), 16);
  EXPECT_EQ(std::string(q.GetCall()), std::string(19, 'C'));
  EXPECT_EQ(std::string(q.GetSent()), std::string(29, 'S'));
  EXPECT_EQ(std::string(q.GetOperator()), std::string(19, 'O'));
  EXPECT_EQ(q.GetMode(), kModeSSB);
  EXPECT_EQ(q.GetBand(), kBand144);

  // The operator begins at 20 + 30 + 30 + 4 + 4 = 88, so 90 bytes end two bytes into it and the
  // read has to throw.
  LogArchiveReader shortReader(std::string_view(bytes).substr(0, 90));
  EXPECT_THROW(q.Serialize(shortReader, '5'), LogArchiveEof);
}

// The five texts, each with its place in a version 8 record.
struct TextField {
  const char* name;
  int (CQsoData::*set)(std::string_view);
  const char* (CQsoData::*get)() const;
  // Bytes in the file, the closing NUL included.
  int size;
  std::size_t fileAt;
  char firstVersion;  // the oldest version that reads it
};
// The gap from 80 to 96 holds mode and band in four bytes and the time in twelve; the gap at 116
// holds the two-byte duplicate mark.
const TextField kTextFields[] = {
    {"call", &CQsoData::SetCall, &CQsoData::GetCall, CQsoData::kCallSize, 0, '3'},
    {"sent", &CQsoData::SetSent, &CQsoData::GetSent, CQsoData::kSentSize, 20, '3'},
    {"rcvd", &CQsoData::SetRcvd, &CQsoData::GetRcvd, CQsoData::kRcvdSize, 50, '3'},
    {"operator", &CQsoData::SetOperator, &CQsoData::GetOperator, CQsoData::kOperatorSize, 96, '5'},
    {"remarks", &CQsoData::SetRemarks, &CQsoData::GetRemarks, CQsoData::kRemarksSize, 118, '6'},
};

std::string Text(const CQsoData& q, const TextField& f) { return (q.*f.get)(); }

TEST(QsoData, EachTextKeepsItsBytesThroughSetterFileAndCopy) {
  // Both functions get the field's size. For the call's 20 bytes, "too long" types 25 letters and
  // expects 19. For the sent text's 30, the double-byte cases start with 28 letters, where the
  // character no longer fits, and 27, where it just does.
  struct Case {
    const char* name;
    std::string (*typed)(std::size_t size);
    std::string (*stored)(std::size_t size);
    bool call;  // false: the call's own rules drop double-byte characters
  };
  const Case cases[] = {
      {"empty", [](std::size_t) { return std::string(); }, [](std::size_t) { return std::string(); }, true},
      {"longest", [](std::size_t n) { return std::string(n - 1, 'A'); },
       [](std::size_t n) { return std::string(n - 1, 'A'); }, true},
      {"too long", [](std::size_t n) { return std::string(n + 5, 'B'); },
       [](std::size_t n) { return std::string(n - 1, 'B'); }, true},
      {"cut before a double-byte character", [](std::size_t n) { return std::string(n - 2, 'C') + J("強"); },
       [](std::size_t n) { return std::string(n - 2, 'C'); }, false},
      {"a double-byte character in the last two bytes", [](std::size_t n) { return std::string(n - 3, 'D') + J("強"); },
       [](std::size_t n) { return std::string(n - 3, 'D') + J("強"); }, false},
  };
  // The field alone in a record (no other texts: the record may hold no block) and among
  // four others (a field that spills or moves shows in its neighbours).
  const CQsoData bases[] = {CQsoData(), Sample()};
  for (const TextField& f : kTextFields) {
    for (const Case& c : cases) {
      if (!c.call && f.set == &CQsoData::SetCall) continue;
      for (const CQsoData& base : bases) {
        SCOPED_TRACE(std::string(f.name) + ": " + c.name + (base == CQsoData() ? ", alone" : ""));
        const auto size = static_cast<std::size_t>(f.size);
        const std::string expected = c.stored(size);
        CQsoData q = base;
        (q.*f.set)(c.typed(size));
        EXPECT_EQ(Text(q, f), expected);
        for (const TextField& g : kTextFields)
          if (&g != &f) EXPECT_EQ(Text(q, g), Text(base, g)) << g.name;
        // Set again from its own text: the same bytes.
        (q.*f.set)((q.*f.get)());
        // The setter was handed a pointer into the record's own text, so clearing or freeing that
        // storage before the copy would lose it.
        EXPECT_EQ(Text(q, f), expected);

        LogArchiveWriter w;
        q.Serialize(w, '8');
        ASSERT_EQ(w.size(), 168u);
        EXPECT_EQ(w.data().substr(f.fileAt, size), expected + std::string(size - expected.size(), '\0'));
        // Bytes written as version 8 can be read as 4 or 5 because the older layouts are its
        // beginning. Starting from a filled record proves that a text the version lacks is
        // emptied, not left over.
        for (char v : {'4', '5', '8'}) {
          LogArchiveReader r(w.data());
          CQsoData back = Sample();  // what the read replaces
          back.Serialize(r, v);
          EXPECT_EQ(Text(back, f), v >= f.firstVersion ? expected : "") << v;
          if (v == '8') EXPECT_EQ(back, q);
        }

        CQsoData copy(q);
        EXPECT_EQ(copy, q);
        (copy.*f.set)("X");
        EXPECT_EQ(Text(q, f), expected);  // nothing shared
        copy = q;
        EXPECT_EQ(copy, q);
        CQsoData moved(std::move(copy));
        EXPECT_EQ(moved, q);
        EXPECT_EQ(copy, CQsoData());  // the moved-from record is empty and still usable
        copy.SetRemarks("again");
        EXPECT_STREQ(copy.GetRemarks(), "again");
        copy = std::move(moved);
        EXPECT_EQ(copy, q);
        EXPECT_EQ(moved, CQsoData());
      }
    }
  }
}

// Each round damages one field of a complete record. The second replacement puts seven bytes, AB,
// a NUL and junk, in front of filler so that the field keeps its size and the fields after it stay
// in place.
TEST(QsoData, FileFieldsEndAtTheirNulOrTheirLastByte) {
  for (const TextField& f : kTextFields) {
    SCOPED_TRACE(f.name);
    const auto size = static_cast<std::size_t>(f.size);
    LogArchiveWriter w;
    Sample().Serialize(w, '8');
    std::string bytes = w.data();
    // No NUL: the last byte is taken for one.
    bytes.replace(f.fileAt, size, size, 'N');
    {
      LogArchiveReader r(bytes);
      CQsoData q;
      q.Serialize(r, '8');
      EXPECT_EQ(Text(q, f), std::string(size - 1, 'N'));
    }
    // Bytes after the NUL are left behind: written back, the field is zero-padded.
    bytes.replace(f.fileAt, size, std::string("AB\0junk", 7) + std::string(size - 7, 'J'));
    LogArchiveReader r(bytes);
    CQsoData q;
    q.Serialize(r, '8');
    EXPECT_EQ(Text(q, f), "AB");
    LogArchiveWriter again;
    q.Serialize(again, '8');
    EXPECT_EQ(again.data().substr(f.fileAt, size), "AB" + std::string(size - 2, '\0'));
  }
}

}  // namespace
}  // namespace qbx
