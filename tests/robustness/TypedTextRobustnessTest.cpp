// Text the operator types or a file brings, as arbitrary bytes: the CP932 conversions and
// cuts, the record setters, and the small parsers, checks, normalisers and splitters of the
// entry form and the contest rules. Each keeps its documented limits for any input.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/QsoData.h"
#include "contest/BaseCall.h"
#include "contest/CallArea.h"
#include "contest/ExchangeNormalizers.h"
#include "contest/ExchangeSplitters.h"
#include "contest/ExchangeText.h"
#include "contest/TextChecks.h"
#include "platform/Cp932.h"
#include "robustness/Mutate.h"
#include "view/EntryText.h"
#include "app/FrequencyEntry.h"

namespace qbx {
namespace {

using robust::Mutator;

// Texts tried per test. Each test seeds its own Mutator (11 to 14), so its sequence does not shift
// when another test draws more or fewer numbers.
constexpr int kRounds = 3000;

// Typed-looking text most of the time, raw bytes sometimes, now and then a long one.
std::string RandomText(Mutator& m) {
  // Below(6) gives 0 to 5, so `default` is the case for 5. Only 0 and 5 mix in raw bytes, and
  // several lengths can come out as 0, which puts the empty text among the inputs.
  switch (m.Below(6)) {
    case 0: return m.Bytes(m.Below(40));
    case 1: return m.From("0123456789./", m.Below(14)) + m.From("CWSBRTYFMAKPQDJ-/", m.Below(8));
    case 2: return std::string("599") + m.From("0123456789 ABCMKWP/.-", m.Below(20));
    // Drawn byte by byte, so CP932 pairs come apart: a lead byte such as 0x81 may stand before
    // another lead byte, before a space or at the very end of the text.
    case 3: return m.From("\x81\x40\x83\x5C\x82\xA0\xE0\x9F\xFC\x40 AZ09", 1 + m.Below(30));
    case 4: return m.From("JAKW780123456789/ PQRM", m.Below(20 + m.Below(3) * 200));
    default: return m.From("59 ", 1 + m.Below(4)) + m.Bytes(m.Below(10));
  }
}

bool ValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The top bits of the first byte give the length: 0xE3 >> 4 is 14, so three bytes. A
    // continuation byte such as 0x82 matches no pattern and gives 0, which fails the next test.
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += n;
  }
  return true;
}

// The cut never ends between the two bytes of a character that the whole text holds.
bool CutOnCharacterBoundary(std::string_view text, std::size_t cut) {
  // Has to walk from the start, since a CP932 trail byte can look like a lead byte or like ASCII.
  // For 82 A0 41 the walk stops at 0, 2 and 3, so a cut of 1 is refused; a lead byte with nothing
  // after it counts as one.
  std::size_t i = 0;
  while (i < cut) i += IsSjisLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
  return i == cut;
}

TEST(TypedTextRobustness, Cp932ConversionsAndCuts) {
  Mutator m(11);
  for (int round = 0; round < kRounds; ++round) {
    const std::string text = RandomText(m);
    SCOPED_TRACE(::testing::PrintToString(text));
    const std::string utf8 = Cp932ToUtf8(text);
    EXPECT_TRUE(ValidUtf8(utf8));
    (void)Utf8ToCp932(text);  // not UTF-8: replaced, never read past the end
    (void)Utf8ToCp932(utf8);
    const std::size_t max = m.Below(text.size() + 2);
    const std::size_t cut = SjisSafeCutLength(text, max);
    EXPECT_LE(cut, std::min(max, text.size()));
    // Adding 1 on the left avoids a subtraction that would wrap at 0. With 5 bytes and a limit of
    // 3, cuts of 2 and 3 pass.
    EXPECT_GE(cut + 1, std::min(max, text.size()));  // at most half a character is dropped
    EXPECT_TRUE(CutOnCharacterBoundary(text, cut));
    EXPECT_EQ(CutCp932(text, max), text.substr(0, cut));
    std::string truncated = text;
    TruncateSjis(truncated, max);
    EXPECT_LE(truncated.size(), max);
    // EXPECT lets the round finish, then this ends the test, so the first bad text is reported and
    // not thousands after it.
    if (::testing::Test::HasFailure()) return;
  }
}

TEST(TypedTextRobustness, RecordSettersKeepTheirFieldWidths) {
  Mutator m(12);
  struct Field {
    const char* name;
    std::function<int(CQsoData&, std::string_view)> set;
    std::function<const char*(const CQsoData&)> get;
    std::size_t width;
  };
  const Field fields[] = {
      {"sent", &CQsoData::SetSent, &CQsoData::GetSent, CQsoData::kSentSize},
      {"rcvd", &CQsoData::SetRcvd, &CQsoData::GetRcvd, CQsoData::kRcvdSize},
      {"operator", &CQsoData::SetOperator, &CQsoData::GetOperator, CQsoData::kOperatorSize},
      {"remarks", &CQsoData::SetRemarks, &CQsoData::GetRemarks, CQsoData::kRemarksSize},
  };
  for (int round = 0; round < kRounds; ++round) {
    const std::string text = RandomText(m);
    SCOPED_TRACE(::testing::PrintToString(text));
    CQsoData q;
    const int stored = q.SetCall(text);
    const std::string_view call = q.GetCall();
    // GetCall() is measured up to its first NUL, so this also catches a setter that counts bytes
    // behind an embedded NUL.
    EXPECT_EQ(call.size(), static_cast<std::size_t>(stored));
    EXPECT_LT(call.size(), std::size_t{CQsoData::kCallSize});
    for (char c : call) EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x21 && static_cast<unsigned char>(c) <= 0x7F);
    for (const Field& f : fields) {
      SCOPED_TRACE(f.name);
      f.set(q, text);
      const std::string_view value = f.get(q);
      // Strictly less: the width includes the terminating NUL.
      EXPECT_LT(value.size(), f.width);
      EXPECT_EQ(CutCp932(value, f.width - 1), value);
    }
    // Goes past 65535, so numbers that do not fit 16 bits reach the setters too.
    q.SetMode(static_cast<unsigned>(m.Below(70000)));
    q.SetBand(static_cast<unsigned>(m.Below(70000)));
    q.SetTime(static_cast<std::int64_t>(m.rng()()) << (m.Below(40)));
    (void)q.FormatQsoLine(m.Below(2) == 0, true, true);
    (void)q.FormatLocalDate(2);
    if (::testing::Test::HasFailure()) return;
  }
}

TEST(TypedTextRobustness, EntryParsersAndChecks) {
  Mutator m(13);
  for (int round = 0; round < kRounds; ++round) {
    const std::string text = RandomText(m);
    SCOPED_TRACE(::testing::PrintToString(text));
    // Filled beforehand so that a refusal must clear both; leaving them untouched fails the check
    // in the else branch.
    std::string freq = "x", mode = "y";
    if (ParseFrequencyEntry(text, freq, mode) == 1) {
      EXPECT_FALSE(freq.empty() && mode.empty());
      EXPECT_EQ(freq.find_first_not_of("0123456789./"), std::string::npos);
    } else {
      EXPECT_TRUE(freq.empty() && mode.empty());
    }
    // One-way check: it restricts what is accepted and expects nothing of refused texts.
    if (!IsInvalidCall(text)) {
      EXPECT_GT(text.size(), 2u);
      EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/"),
                std::string::npos);
    }
    std::string key;
    GetBaseCall(key, text);
    EXPECT_LE(key.size(), kBaseCallMaxLength);
    EXPECT_LE(JaCallArea(text).size(), 1u);
    EXPECT_LE(JaCallAreaWith7K(text).size(), 1u);
    EXPECT_LE(JaCallAreaBeforeSuffix(text).size(), 1u);
    (void)IsAllDigits(text), (void)IsAllLetters(text), (void)IsUpperAlnum(text);
    (void)IsGridLocator6(text), (void)HasTwoLetterSuffix(text), (void)IsValidMonthDay(text);
    (void)HasAreaCode31To35(text, text.substr(text.size() / 2), static_cast<ModeCode>(m.Below(30)));
    std::string stripped = text;
    StripLeadingNonLetters(stripped);
    EXPECT_LE(stripped.size(), 31u);
    (void)CheckCallHasNoDot(text);
    std::string report = text;
    ReportRstToRs(report);
    EXPECT_LE(report.size(), 29u);
    // Runs on the result of the conversion above, which may already be at the limit, so the second
    // conversion has to hold it as well.
    ReportRsToRst(report);
    EXPECT_LE(report.size(), 29u);
    std::string printable;
    RemoveIllegalChars(text, printable);
    for (char c : printable) EXPECT_TRUE(c >= 0x20 && c <= 0x7E);
    if (::testing::Test::HasFailure()) return;
  }
}

TEST(TypedTextRobustness, ExchangeNormalisersAndSplitters) {
  Mutator m(14);
  for (int round = 0; round < kRounds; ++round) {
    const std::string text = RandomText(m);
    SCOPED_TRACE(::testing::PrintToString(text));
    const auto mode = static_cast<ModeCode>(m.Below(30));
    for (const ExchangeNormalizerRow& row : ExchangeNormalizerTable()) {
      std::string t = text;
      row.normalize(t, mode);
      // The report at the head stays as typed.
      const std::size_t report = ExchangeReportLength(mode);
      // A text shorter than the report has no complete head to compare, and the row named
      // NormalizeNaqpExchange is excepted from the rule. Every row starts from a fresh copy, so
      // one row's changes never reach the next.
      if (text.size() >= report && std::string_view(row.name) != "NormalizeNaqpExchange") {
        EXPECT_EQ(t.substr(0, report), text.substr(0, report)) << row.name;
      }
    }
    std::string t = text;
    NormalizeReceivedExchange(static_cast<int>(m.Below(260)), t, mode, m.Below(2) == 0, m.Below(2) == 0);

    std::string out;
    const int at = SplitListLine(text, out);
    EXPECT_TRUE(at >= 0 && static_cast<std::size_t>(at) <= text.size());
    EXPECT_LE(out.size(), kListLinePartBytes);
    // No result is checked for these two splits; they only have to return for every text. The
    // second starts from whatever the first left in number and rest.
    int number = 7;
    std::string rest;
    SplitLeadingNumber(text, number, rest);
    SplitSerialAndZone(text, number, rest);
    std::string padded = text;
    PadExchangeNumbers(padded);
    (void)ExtractIotaReference(text, 1);
    std::string first, second;
    SplitExchangeWords(text, first, second);
    EXPECT_LE(first.size() + second.size(), text.size());
    std::string copy;
    const int slash = CopyCallFindSlash(copy, text);
    // 0 is accepted as it stands; any other position must index a slash in the copy, not in text,
    // which may differ.
    EXPECT_TRUE(slash == 0 || copy[static_cast<std::size_t>(slash)] == '/');
    std::string digits = text;
    CutAfterLeadingDigits(digits);
    std::string grouped;
    InsertThousandsSeparators(text, grouped);
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace qbx
