// Frequency fields of every family, the CI-V keyer-speed value, OmniRig modes, the digital
// mode index and the hex command texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "rig/RigEncodings.h"

namespace qbx {
namespace {

// Widens each byte to int, so a result compares directly with the int lists in the case tables and
// a mismatch prints as numbers. The template below does the same for the fixed-size arrays that
// the encoders fill.
std::vector<int> Ints(const RigBytes& b) { return std::vector<int>(b.begin(), b.end()); }
template <std::size_t N>
std::vector<int> Ints(const std::array<std::uint8_t, N>& b) { return std::vector<int>(b.begin(), b.end()); }

// Picks the encoder that a row runs through. The two ten-hertz forms share one function and differ
// only in the digit order passed to it.
enum class Form { kCiv5, kCiv6, kCiv4, kTenHzMsFirst, kTenHzLsFirst };

// Gives the encoders, with their different array sizes, one signature so that a single table can
// drive them. out is assigned only after the encoder succeeds; on a refusal it keeps what it held
// and the result is false.
bool Encode(Form form, double mhz, std::vector<int>& out) {
  switch (form) {
    case Form::kCiv5: { std::array<std::uint8_t, 5> b{}; if (!EncodeIcomFrequency5(mhz, b)) return false; out = Ints(b); return true; }
    case Form::kCiv6: { std::array<std::uint8_t, 6> b{}; if (!EncodeIcomFrequency6(mhz, b)) return false; out = Ints(b); return true; }
    case Form::kCiv4: { std::array<std::uint8_t, 4> b{}; if (!EncodeIcomFrequency4(mhz, b)) return false; out = Ints(b); return true; }
    case Form::kTenHzMsFirst:
    case Form::kTenHzLsFirst: {
      std::array<std::uint8_t, 4> b{};
      const DigitOrder order = form == Form::kTenHzMsFirst ? DigitOrder::kMostSignificantFirst : DigitOrder::kLeastSignificantFirst;
      if (!EncodeYaesuTenHzFrequency(mhz, order, b)) return false;
      out = Ints(b);
      return true;
    }
  }
  // Reached only if form holds none of the listed values, since every case above returns.
  return false;
}

// Each byte holds two decimal digits. For CI-V the lowest pair goes first: 14.025 MHz is 14025000
// Hz, padded to 0014025000, and its pairs read backwards give 00 50 02 14 00. The ten-hertz forms
// count units of 10 Hz, so 7.0255 MHz is 702550, padded to 00702550, sent as 00 70 25 50 or in
// reverse.
TEST(RigEncodings, FrequencyFields) {
  // NaN compares false with every limit, so a plain test for too low or too high would let it
  // through. Its row makes sure it is refused like the negative and infinite values.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    Form form;
    double mhz;
    bool sendable;
    std::vector<int> bytes;
  };
  // The rows sit on both sides of each width limit. Five bytes hold ten digits, so 9999.999999 MHz
  // just fits and 10000 MHz, with eleven digits of Hz, does not. Four bytes hold eight digits: up
  // to 99.999999 MHz in Hz, but up to just below 1000 MHz in units of 10 Hz.
  const Case cases[] = {
      {Form::kCiv5, 14.025, true, {0x00, 0x50, 0x02, 0x14, 0x00}},
      {Form::kCiv5, 7.0123456, true, {0x46, 0x23, 0x01, 0x07, 0x00}},
      {Form::kCiv5, 7.0255, true, {0x00, 0x55, 0x02, 0x07, 0x00}},
      {Form::kCiv5, 14.0250005, true, {0x01, 0x50, 0x02, 0x14, 0x00}},  // a tie rounds up
      {Form::kCiv5, 9999.999999, true, {0x99, 0x99, 0x99, 0x99, 0x99}},
      {Form::kCiv5, 10000.0, false, {}},
      {Form::kCiv6, 10368.1, true, {0x00, 0x00, 0x10, 0x68, 0x03, 0x01}},
      {Form::kCiv4, 14.025, true, {0x00, 0x50, 0x02, 0x14}},
      {Form::kCiv4, 99.999999, true, {0x99, 0x99, 0x99, 0x99}},
      {Form::kCiv4, 144.1, false, {}},
      {Form::kTenHzMsFirst, 7.0255, true, {0x00, 0x70, 0x25, 0x50}},
      {Form::kTenHzLsFirst, 7.0255, true, {0x50, 0x25, 0x70, 0x00}},
      {Form::kTenHzMsFirst, 7.012345, true, {0x00, 0x70, 0x12, 0x35}},  // 701234.5 units
      {Form::kTenHzLsFirst, 7.012345, true, {0x35, 0x12, 0x70, 0x00}},
      {Form::kTenHzMsFirst, 432.1, true, {0x43, 0x21, 0x00, 0x00}},
      {Form::kTenHzMsFirst, 999.9999, true, {0x99, 0x99, 0x99, 0x90}},
      {Form::kTenHzMsFirst, 1000.0, false, {}},
      {Form::kCiv5, -7.0, false, {}},
      {Form::kCiv5, nan, false, {}},
      {Form::kCiv5, std::numeric_limits<double>::infinity(), false, {}},
  };
  for (const Case& c : cases) {
    std::vector<int> got;
    EXPECT_EQ(Encode(c.form, c.mhz, got), c.sendable) << static_cast<int>(c.form) << " " << c.mhz;
    // A refused frequency leaves got empty, so there are bytes to compare only for the sendable
    // rows.
    if (c.sendable) {
      EXPECT_EQ(got, c.bytes) << static_cast<int>(c.form) << " " << c.mhz;
    }
  }
}

// The width setting decides the field length, and for one setting the frequency decides too:
// kSixBytesAbove10GHz gives five bytes at 5760.1 MHz and six at 10368.1 MHz. The same 10368.1 MHz
// is refused when the rig is fixed at five bytes.
TEST(RigEncodings, IcomFieldFollowsTheRigsWidth) {
  struct Case {
    IcomFrequencyWidth width;
    double mhz;
    bool sendable;
    std::size_t size;
  };
  const Case cases[] = {
      {IcomFrequencyWidth::kFiveBytes, 1296.1, true, 5},
      {IcomFrequencyWidth::kFiveBytes, 10368.1, false, 0},
      {IcomFrequencyWidth::kFourBytes, 50.1, true, 4},
      {IcomFrequencyWidth::kFourBytes, 144.1, false, 0},
      {IcomFrequencyWidth::kSixBytesAbove10GHz, 5760.1, true, 5},  // the IC-905 below 10 GHz
      {IcomFrequencyWidth::kSixBytesAbove10GHz, 10368.1, true, 6},
  };
  for (const Case& c : cases) {
    // A new vector for each row, so the expected size of 0 shows that a refusal adds no bytes.
    RigBytes out;
    EXPECT_EQ(EncodeIcomFrequency(c.mhz, c.width, out), c.sendable) << c.mhz;
    EXPECT_EQ(out.size(), c.size) << c.mhz;
  }
}

// The frequency times unitsPerMhz is rounded to a whole number and padded with zeros on the left
// to the given digits. A number with more digits than that is refused, not cut.
TEST(RigEncodings, DecimalFormsAndOmniRigHz) {
  struct Case {
    double mhz;
    double unitsPerMhz;
    int digits;
    const char* text;  // nullptr: not sendable
  };
  // The digit limit applies after rounding: 99.9999995 MHz is 99999999.5 Hz, which rounds up to
  // the nine-digit 100000000 and no longer fits eight digits, while 99.9999994 still does.
  const Case cases[] = {
      {7.0255, 1e6, 8, "07025500"},        // JRC, TenTec, FT-450
      {14.0250005, 1e6, 11, "00014025001"},  // Kenwood: tie away from zero
      {99.9999994, 1e6, 8, "99999999"},
      {99.9999995, 1e6, 8, nullptr},        // rounds to 100 MHz: nine digits
      {144.1, 1e6, 8, nullptr},
      {144.1, 1e6, 9, "144100000"},         // FT-991
      {1000.0, 1e6, 9, nullptr},
      {0.0, 1e6, 8, "00000000"},
  };
  for (const Case& c : cases) {
    // The marker text shows that a refused frequency leaves the caller's string untouched.
    std::string out = "unchanged";
    EXPECT_EQ(FormatFrequencyDigits(c.mhz, c.unitsPerMhz, c.digits, out), c.text != nullptr) << c.mhz;
    EXPECT_EQ(out, c.text ? c.text : "unchanged") << c.mhz;
  }
  // The result is a signed 32-bit count of Hz, so 2147483647 is the highest that fits and one Hz
  // more must be refused instead of wrapping to a negative number. Ties round up here too:
  // 7000000.5 gives 7000001.
  std::int32_t hz = 0;
  EXPECT_TRUE(OmniRigFrequencyHz(2147.483647, hz));
  EXPECT_EQ(hz, 2147483647);
  EXPECT_TRUE(OmniRigFrequencyHz(7.0000005, hz));
  EXPECT_EQ(hz, 7000001);
  EXPECT_FALSE(OmniRigFrequencyHz(2147.483648, hz));
}

TEST(RigEncodings, IcomKeyerSpeedValue) {
  struct Case {
    int elementMs, min, max;
    int hundreds, bcd;
  };
  // The last three rows would divide by zero or scale over a negative range, so they expect zeros
  // in both fields.
  const Case cases[] = {
      {48, 6, 48, 0x01, 0x15},   // 25 WPM -> 115
      {20, 6, 48, 0x02, 0x55},   // 60 WPM, limited to 48 -> 255
      {100, 6, 48, 0x00, 0x36},  // 12 WPM -> 36
      {300, 6, 48, 0x00, 0x00},  // 4 WPM, raised to 6
      {20, 20, 20, 0x00, 0x00},  // max not above min
      {20, 30, 10, 0x00, 0x00},
      {0, 6, 48, 0x00, 0x00},    // no element length
  };
  for (const Case& c : cases) {
    const IcomKeyerSpeedBcd v = GetIcomKeyerSpeedBcd(c.elementMs, c.min, c.max);
    EXPECT_EQ(v.hundreds, c.hundreds) << c.elementMs << " " << c.min << " " << c.max;
    EXPECT_EQ(v.bcd, c.bcd) << c.elementMs << " " << c.min << " " << c.max;
  }
}

// The text must consist of whole pairs of hex digits, in either case. One bad character or an odd
// length rejects all of it, so "FE0" yields no bytes, not a leading FE. Empty text is valid and
// also yields none, so only IsHexText tells the two apart.
TEST(RigEncodings, HexTexts) {
  struct Case {
    const char* text;
    bool hex;
    std::vector<int> bytes;
  };
  const Case cases[] = {
      {"", true, {}},
      {"FE0", false, {}},
      {"fe0c", true, {0xFE, 0x0C}},
      {"G0", false, {}},
      {"1A05 ", false, {}},
      {"0aF9", true, {0x0A, 0xF9}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsHexText(c.text), c.hex) << c.text;
    EXPECT_EQ(Ints(HexTextToBytes(c.text)), c.bytes) << c.text;
  }
}

// Spaces and commas both separate words, and a run of them counts as one separator. At most five
// words are kept. A word is cut at 255 characters and its remainder is dropped, so it does not
// turn up as the next word.
TEST(RigEncodings, CommandWords) {
  struct Case {
    std::string text;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"1A,05  00", {"1A", "05", "00"}},
      {"", {}},
      {"01 02 03 04 05 06", {"01", "02", "03", "04", "05"}},
      {"01,,02", {"01", "02"}},
      {"  ,  ", {}},
      {" 1A0503 ", {"1A0503"}},
      {std::string(300, 'A') + " 01", {std::string(255, 'A'), "01"}},
  };
  for (const Case& c : cases) {
    const CommandWords w = SplitCommandWords(c.text);
    EXPECT_EQ(w.count, static_cast<int>(c.words.size())) << c.text;
    // Checks all five slots, not just the first count, so unused ones must be empty.
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(w.words[i], i < c.words.size() ? c.words[i] : "") << c.text << " word " << i;
    }
  }
}

// Mode 2 takes its sideband from the band, while 50 and 51 name lower and upper outright, whatever
// the band. Codes without a flag of their own, such as 60 and 0xFFFF, end up as kCwUpper.
TEST(RigEncodings, OmniRigModes) {
  using namespace omnirig_mode;
  struct Case {
    int mode;
    BandCode band;
    int rig;
    // One entry per rig, the first for rig 1 and the second for rig 2; nonzero selects the upper
    // side. With {0, 1}, mode 0 therefore gives kCwLower on rig 1 and kCwUpper on rig 2.
    OmniRigCwSides cw;
    std::uint32_t flag;
  };
  const Case cases[] = {
      {0, kBand14, 1, {1, 1}, kCwUpper},
      {0, kBand14, 1, {0, 1}, kCwLower},
      {0, kBand14, 2, {0, 1}, kCwUpper},
      {0, kBand14, 2, {1, 0}, kCwLower},
      {2, kBand14, 1, {}, kSsbUpper},
      {2, kBand10, 1, {}, kSsbLower},
      {6, kBand7, 1, {}, kSsbLower},
      {1, kBand14, 1, {}, kDataLower},
      {7, kBand14, 1, {}, kDataLower},
      {3, kBand144, 1, {}, kFm},
      {13, kBand430, 1, {}, kFm},
      {4, kBand7, 1, {}, kAm},
      {8, kBand14, 1, {}, kDataUpper},
      {17, kBand14, 1, {}, kDataUpper},
      {25, kBand14, 1, {}, kDataUpper},
      {50, kBand14, 1, {}, kSsbLower},
      {51, kBand7, 1, {}, kSsbUpper},
      {52, kBand14, 1, {}, kCwUpper},
      {60, kBand14, 1, {}, kCwUpper},
      {0xFFFF, kBand14, 1, {}, kCwUpper},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ModeToOmniRigMode(c.mode, c.band, c.rig, c.cw), c.flag) << c.mode << " band " << c.band << " rig " << c.rig;
  }
  // The way back from flags to text. Several bits may be set at once, and the order of the tests
  // then decides: upper sideband together with upper data reads as USB. Flags that match nothing
  // give an empty text.
  struct Back {
    std::uint32_t flags;
    const char* text;
  };
  const Back back[] = {
      {kCwLower | kCwUpper, "CW"},  // CW lower is tested first
      {kSsbUpper, "USB"},
      {kSsbLower, "LSB"},
      {kFm, "FM"},
      {kAm, "AM"},
      {kCwUpper, "CW"},
      {kDataUpper, "RTTY"},
      {kDataLower, "RTTY"},
      {kSsbUpper | kDataUpper, "USB"},
      {0, ""},
      {0x00000001, ""},
  };
  for (const Back& b : back) EXPECT_EQ(OmniRigModeToText(b.flags), b.text) << std::hex << b.flags;
}

// Indexes 26 to 33 move up by 24 to the codes 50 to 57. Those outside that range come back
// unchanged, including 34 and -1, so the rows test both edges.
TEST(RigEncodings, DigitalModeIndex) {
  const int cases[][2] = {{0, 0}, {25, 25}, {26, 50}, {27, 51}, {33, 57}, {34, 34}, {-1, -1}};
  for (const auto& c : cases) EXPECT_EQ(DigitalModeIndexToCode(c[0]), c[1]) << c[0];
}

}  // namespace
}  // namespace qbx
