// Frequency fields of every family with the transverter rule, the mode tables and the Yaesu
// binary status blocks.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rig/RigReplyDecoding.h"

namespace qbx {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Wraps frequency bytes as a CI-V frame: three header bytes, with the rig's address second and the
// command third, then the data and the closing 0xFD. The decoder is given the whole frame and has
// to skip the header itself.
Bytes CivFrame(const Bytes& freq) {
  Bytes f{0x00, 0x94, 0x00};
  f.insert(f.end(), freq.begin(), freq.end());
  f.push_back(0xFD);
  return f;
}

// The frequency is BCD with two digits per byte and the lowest pair first. The bytes 00 50 02 14
// 00 read backwards are 00 14 02 50 00, which is 14025000 Hz or 14.025000 MHz. A sixth byte adds
// the digits needed above 10 GHz: 00 00 00 68 03 01 gives 10368 MHz.
TEST(RigReplyDecoding, IcomFrequencyByWidth) {
  struct Case { Bytes freq; IcomFrequencyWidth width; RigTransverter trv; std::string want; };
  const RigTransverter off;
  // A transverter is written as on, band and offset in MHz, with -1 for all bands. The band is
  // compared with the reported frequency before the offset is added, so 28.125 does not count as
  // 144 MHz and stays unchanged in the second case. A nibble above 9 makes the whole frequency
  // unknown instead of giving a partial number.
  const Case cases[] = {
      {{0x00, 0x50, 0x02, 0x14, 0x00}, IcomFrequencyWidth::kFiveBytes, off, "14.025000"},
      {{0x00, 0x50, 0x02, 0x14}, IcomFrequencyWidth::kFourBytes, off, "14.025000"},
      {{0x00, 0x00, 0x00, 0x68, 0x03, 0x01}, IcomFrequencyWidth::kSixBytesAbove10GHz, off, "10368.000000"},
      // The IC-905 below 10 GHz answers five bytes: taken unchanged.
      {{0x00, 0x00, 0x00, 0x60, 0x59}, IcomFrequencyWidth::kSixBytesAbove10GHz, off, "5960.000000"},
      // Transverter on all bands, +116 MHz; then only on 144 MHz, judged on the report.
      {{0x00, 0x50, 0x12, 0x28, 0x00}, IcomFrequencyWidth::kFiveBytes, {1, -1, 116.0}, "144.125000"},
      {{0x00, 0x50, 0x12, 0x28, 0x00}, IcomFrequencyWidth::kFiveBytes, {1, 10, 116.0}, "28.125000"},
      {{0x00, 0x50, 0x12, 0x28, 0x00}, IcomFrequencyWidth::kFiveBytes, {0, -1, 116.0}, "28.125000"},
      // No frequency bytes, or bytes that are no number: unknown.
      {{}, IcomFrequencyWidth::kFiveBytes, off, ""},
      {{0x00, 0x50, 0x02, 0x14, 0xA0}, IcomFrequencyWidth::kFiveBytes, off, ""},
      {{0x00, 0x50, 0x02, 0xA7, 0x00}, IcomFrequencyWidth::kFiveBytes, off, ""},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(DecodeIcomFrequency(CivFrame(k.freq), k.width, k.trv), k.want) << k.want;
  }
  // A frame of nothing but the terminator is shorter than the header, so the decoder must check
  // the length before it looks for frequency bytes.
  EXPECT_EQ(DecodeIcomFrequency(Bytes{0xFD}, IcomFrequencyWidth::kFiveBytes, off), "");
}

TEST(RigReplyDecoding, AsciiFrequencyForms) {
  // The start value is the index where the frequency digits begin, after a prefix of two to four
  // characters that differs by family.
  struct Case { std::string text; std::size_t start; AsciiFrequencyForm form; RigTransverter trv; std::string want; };
  const RigTransverter off;
  // The families differ in field length: 00014025000 from a Kenwood, 007025000 from an FT-991 and
  // 07025000 in the eight-digit Yaesu form all count single Hz. In "FA0001;" only the MHz part is
  // present, which reads as 1 with a zero fraction. In "FAx0014025000;" the field does not start
  // with a digit, so the digits behind it are not used.
  const Case cases[] = {
      {"FA00014025000;", 2, kKenwoodFrequency, off, "14.025000"},
      {"FA007025000;", 2, kFt991Frequency, off, "7.025000"},
      {"FA07025000;", 2, kYaesu8DigitFrequency, off, "7.025000"},
      {"@AF07025500\r", 3, kTenTecFrequency, off, "7.025500"},
      {"A002140250000\r", 4, kJrcFrequency, off, "14.025000"},
      {"FA00028125000;", 2, kKenwoodFrequency, {1, -1, 116.0}, "144.125000"},
      // Short or garbled fields: what is a number counts; no digit at all is unknown.
      {"FA0001;", 2, kKenwoodFrequency, off, "1.000000"},
      {"FA;", 2, kKenwoodFrequency, off, ""},
      {"FA", 2, kKenwoodFrequency, off, ""},
      {"FAx0014025000;", 2, kKenwoodFrequency, off, ""},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(DecodeAsciiFrequency(k.text, k.start, k.form, k.trv), k.want) << k.text;
  }
}

TEST(RigReplyDecoding, ModeTables) {
  // A rig reports a data mode only as a slot, and these texts say which mode the operator runs
  // there. With the values set here, 'C' from a TS-990 means RTTY, 'L' means FT4, and 'C' from a
  // Yaesu means FT8.
  RigDataModeTexts texts;
  texts.kenwoodLsb[0] = "RTTY";
  texts.kenwoodUsb[2] = "FT4";
  texts.yaesuUsb = "FT8";
  EXPECT_EQ(IcomModeToText(0x03), "CW");
  EXPECT_EQ(IcomModeToText(0x07), "CW-R");
  EXPECT_EQ(IcomModeToText(0x08), "RTTY");
  EXPECT_EQ(IcomModeToText(0x13), "PSK");
  EXPECT_EQ(IcomModeToText(0x17), "D-STAR");
  // Codes without an entry give an empty text, so the caller can tell an unknown mode from a real
  // one.
  EXPECT_EQ(IcomModeToText(0x06), "");
  EXPECT_EQ(JrcModeToText('0'), "RTTY");
  EXPECT_EQ(JrcModeToText('6'), "");
  EXPECT_EQ(TenTecModeToText('2'), "CW");
  EXPECT_EQ(TenTecModeToText('9'), "");
  EXPECT_EQ(KenwoodModeToText('7'), "CW");
  // The same letter means different things by family: 'C' has no meaning in the plain Kenwood
  // table, and 'E' is unknown for a TS-990 but C4FM for a Yaesu.
  EXPECT_EQ(KenwoodModeToText('C'), "");
  EXPECT_EQ(Ts990ModeToText('C', texts), "RTTY");
  EXPECT_EQ(Ts990ModeToText('L', texts), "FT4");
  EXPECT_EQ(Ts990ModeToText('A', texts), "PSK");
  EXPECT_EQ(Ts990ModeToText('E', texts), "");
  EXPECT_EQ(YaesuModeToText('C', texts), "FT8");
  EXPECT_EQ(YaesuModeToText('E', texts), "C4FM");
  EXPECT_EQ(YaesuModeToText('B', texts), "FM");
  EXPECT_EQ(YaesuModeToText('G', texts), "");
}

TEST(RigReplyDecoding, YaesuStatusBlocks) {
  const RigTransverter off;
  struct Case { Bytes block; std::string model; bool old; int digRtty; YaesuStatusReadout want; };
  // Bytes 1 to 4 hold 0x0088F6A0, which is 8976032 with the high byte first. Counted in steps of
  // 0.625 Hz that is 5610020 Hz, or 5.610020 MHz; byte 7 carries the mode.
  Bytes mp(16, 0);
  mp[1] = 0x00; mp[2] = 0x88; mp[3] = 0xF6; mp[4] = 0xA0; mp[7] = 0x05;
  Bytes ft100(16, 0);  // 7.025 MHz: 351250 << 4
  // 0x0055C120 is 5620000; without its lowest four bits it is 351250, and steps of 20 Hz then give
  // 7025000 Hz. This model has its mode in byte 5, not in byte 7.
  ft100[1] = 0x00; ft100[2] = 0x55; ft100[3] = 0xC1; ft100[4] = 0x20; ft100[5] = 0x02;
  Bytes ft1000(16, 0);  // 702500 in bytes 1-3
  // 0x0AB824 is 702500 in units of 10 Hz, so 7.025 MHz. The three frequency bytes start at 1 here
  // but at 2 in the FT-900 block below.
  ft1000[1] = 0x0A; ft1000[2] = 0xB8; ft1000[3] = 0x24; ft1000[7] = 0x06;
  Bytes ft900(16, 0);
  ft900[2] = 0x15; ft900[3] = 0x67; ft900[4] = 0x24; ft900[7] = 0x09;  // 1402660 -> 14.0266, mode unknown
  // The FT-817 rows hold BCD with the high pair first, so 01 40 25 00 is 14.025000, and the fifth
  // byte is the mode. Mode 0x0A reads as PSK or RTTY depending on digRtty. A block that is too
  // short gives ok false, while a full block with a bad digit such as 0x4F stays ok but has
  // neither frequency nor mode.
  const Case cases[] = {
      {{0x01, 0x40, 0x25, 0x00, 0x01}, "FT-817", false, 0, {true, "14.025000", "USB", ""}},
      {{0x01, 0x40, 0x25, 0x00, 0x0A}, "FT-817", false, 1, {true, "14.025000", "PSK", ""}},
      {{0x01, 0x40, 0x25, 0x00, 0x0A}, "FT-817", false, 0, {true, "14.025000", "RTTY", ""}},
      {{0x01, 0x40, 0x25, 0x00, 0x55}, "FT-817", false, 0, {true, "14.025000", "", ""}},
      {{0x01, 0x40, 0x25, 0x00}, "FT-817", false, 0, {false, "", "", ""}},
      {{0x01, 0x4F, 0x25, 0x00, 0x01}, "FT-817", false, 0, {true, "", "", ""}},
      {mp, "FT-1000MP", false, 0, {true, "5.610020", "RTTY", ""}},
      {ft100, "FT-100", true, 0, {true, "7.025000", "CW", ""}},
      {ft1000, "FT-1000", true, 0, {true, "7.025000", "PSK", "0"}},
      {ft900, "FT-900", true, 0, {true, "14.026600", "", ""}},
      {Bytes(7, 0), "FT-900", true, 0, {false, "", "", ""}},
  };
  for (const Case& k : cases) {
    // The flag picks the decoder of the older models, which takes no digRtty argument, so that
    // column has no meaning in their rows.
    const YaesuStatusReadout got = k.old ? DecodeYaesuOldStatus(k.block, k.model, off)
                                         : DecodeYaesuStatus(k.block, k.model, k.digRtty, off);
    EXPECT_EQ(got.ok, k.want.ok) << k.model;
    EXPECT_EQ(got.freqText, k.want.freqText) << k.model;
    EXPECT_EQ(got.modeText, k.want.modeText) << k.model;
    EXPECT_EQ(got.vfoText, k.want.vfoText) << k.model;
  }
}

}  // namespace
}  // namespace qbx
