// The WinKeyer's bytes: the settings sequence per key output, rig and firmware, the speed
// bounds, the message text with its marks, and what the received bytes mean.
#include <gtest/gtest.h>

#include <string>

#include "keying/WinKeyerProtocol.h"
#include "support/ByteString.h"

namespace qbx {
namespace {

// Turns the byte vector into a string so that results compare directly with Bytes and plain text.
std::string S(const WinKeyerBytes& b) { return std::string(b.begin(), b.end()); }
using test::Bytes;

TEST(WinKeyerProtocol, ApplySequencePerOutputRigAndFirmware) {
  // out 2 follows the active rig, and other values fix the output. outNoRig counts only when the
  // rig is neither 1 nor 2, and pin5 only for version 10.
  struct Case {
    const char* what;
    int version, rig, out, outNoRig, pin5;
    std::string bytes;
  };
  // With a rig or a fixed output the sequence starts with 1D and the output, 00 or 01; with no rig
  // it starts with a pin setting, 09, instead. The pin byte near the end then follows the output:
  // 07 for the first, 0B for the second, 03 for none.
  const Case cases[] = {
      {"defaults, rig 1, WK2", 23, 1, 2, 1, 0,
       Bytes({0x1D, 0x00, 0x10, 0x05, 0x01, 0x05, 0x05, 0x0C, 0x30, 0xFF, 0x02, 0x18, 0x17, 0x32, 0x09, 0x07, 0x04,
              0x05, 0x14})},
      {"rig 2 keys Key2", 23, 2, 2, 1, 0,
       Bytes({0x1D, 0x01, 0x10, 0x05, 0x01, 0x05, 0x05, 0x0C, 0x30, 0xFF, 0x02, 0x18, 0x17, 0x32, 0x09, 0x0B, 0x04,
              0x05, 0x14})},
      {"rig 3 as no rig", 23, 3, 2, 1, 0,
       Bytes({0x09, 0x0B, 0x10, 0x05, 0x01, 0x05, 0x05, 0x0C, 0x30, 0xFF, 0x02, 0x18, 0x17, 0x32, 0x09, 0x0B, 0x04,
              0x05, 0x14})},
      {"rig 3, WK1 with pin 5 PTT", 10, 3, 2, 1, 0,
       Bytes({0x09, 0x0D, 0x10, 0x05, 0x01, 0x05, 0x05, 0x0C, 0x30, 0xFF, 0x02, 0x18, 0x17, 0x32, 0x09, 0x05, 0x04,
              0x05, 0x14})},
      {"no rig, no key output, WK2", 23, 0, 2, 2, 0,
       Bytes({0x09, 0x03, 0x10, 0x05, 0x01, 0x05, 0x05, 0x0C, 0x30, 0xFF, 0x02, 0x18, 0x17, 0x32, 0x09, 0x03, 0x04,
              0x05, 0x14})},
      {"Key2 fixed, WK1 pin 5 key output", 10, 1, 1, 1, 2,
       Bytes({0x1D, 0x01, 0x10, 0x05, 0x01, 0x05, 0x05, 0x0C, 0x30, 0xFF, 0x02, 0x18, 0x17, 0x32, 0x09, 0x08, 0x04,
              0x05, 0x14})},
      {"WINKEY_OUT 7 keys as 0", 23, 2, 7, 1, 0,
       Bytes({0x1D, 0x00, 0x10, 0x05, 0x01, 0x05, 0x05, 0x0C, 0x30, 0xFF, 0x02, 0x18, 0x17, 0x32, 0x09, 0x07, 0x04,
              0x05, 0x14})},
  };
  for (const Case& c : cases) {
    WinKeyerSettings s;
    s.out = c.out;
    s.outNoRig = c.outNoRig;
    s.wk1Pin5 = c.pin5;
    // The dot of 50 ms appears as 02 18 in each row: 1200 / 50 = 24 WPM.
    EXPECT_EQ(S(WinKeyerApplySettings(s, c.version, c.rig, 50)), c.bytes) << c.what;
  }
}

TEST(WinKeyerProtocol, SidetoneRatioAndPttTimesFollowTheirKeys) {
  WinKeyerSettings s;
  s.beep = 0;
  s.monFreq = 9;
  s.pitch = 100;
  s.pttCtl = 0;
  const std::string b = S(WinKeyerApplySettings(s, 23, 1, 50));
  // monFreq 9 is sent as 0A, one higher, and beep 0 adds 80 to it.
  EXPECT_NE(b.find(Bytes({0x01, 0x8A})), std::string::npos);  // paddle-only sidetone, 400 Hz
  EXPECT_NE(b.find(Bytes({0x17, 0x42})), std::string::npos);  // 50 + 16
  // Against the usual 07 the pin setting loses the bit 02 for beep 0 and 01 for pttCtl 0, leaving
  // 04. Both PTT times then go out as zero.
  EXPECT_EQ(b.substr(b.size() - 5), Bytes({0x09, 0x04, 0x04, 0x00, 0x00}));
}

TEST(WinKeyerProtocol, SpeedAndKnobRangeAreBounded) {
  struct Case {
    int dot, low, high;
    std::string speed, pot;
  };
  // The speed is 1200 / dot held between low and high. 25 ms gives 48, cut to 40 (28 hex); 50 ms
  // gives 24, raised to 30 (1E). With the bounds crossed, the upper one wins: 20 (14). The knob
  // command carries the bottom and the width, 40 - 12 = 28 (1C), and the limit of 99 does not
  // touch it: 120 - 12 = 108 (6C).
  const Case cases[] = {
      {25, 12, 40, Bytes({0x02, 0x28}), Bytes({0x05, 0x0C, 0x1C, 0xFF})},
      {50, 30, 60, Bytes({0x02, 0x1E}), Bytes({0x05, 0x1E, 0x1E, 0xFF})},
      {50, 30, 20, Bytes({0x02, 0x14}), Bytes({0x05, 0x1E, 0x00, 0xFF})},  // top below bottom: range 0
      {5, 12, 120, Bytes({0x02, 0x63}), Bytes({0x05, 0x0C, 0x6C, 0xFF})},  // at most 99
  };
  for (const Case& c : cases) {
    WinKeyerSettings s;
    s.speedL = c.low;
    s.speedH = c.high;
    EXPECT_EQ(S(WinKeyerSpeed(s, c.dot)), c.speed) << c.dot;
    EXPECT_EQ(S(WinKeyerSpeedPot(s)), c.pot) << c.dot;
  }
}

TEST(WinKeyerProtocol, TextWithMarksMergedLettersAndLimit) {
  const WinKeyerTextSpeeds speeds{50, 50, 50, 70};
  struct Case {
    std::string text, bytes;
  };
  // 1C sets a speed inside the text. The marks ' and & work as toggles: the first changes the
  // speed, the second goes back to 18, which is 24 WPM. 1F becomes 1B, which joins the next two
  // letters; its literal is split because "ar" would otherwise be read into the hex escape. A zero
  // byte ends the text, so B is not sent.
  const Case cases[] = {
      {"TEST^", "TEST" + Bytes({0x1C, 0x18})},
      {"cq test^", "CQ TEST" + Bytes({0x1C, 0x18})},
      {"'", Bytes({0x1C, 0x22, 0x1C, 0x18})},
      {"'A'B^", Bytes({0x1C, 0x22}) + "A" + Bytes({0x1C, 0x18}) + "B" + Bytes({0x1C, 0x18})},
      {"&A&^", Bytes({0x1C, 0x10}) + "A" + Bytes({0x1C, 0x18, 0x1C, 0x18})},  // 50 * 100 / 70 = 71 ms
      {"_", Bytes({0x1C, 0x30, 0x20, 0x1C, 0x18, 0x1C, 0x18})},
      {"\x1F" "ar^", Bytes({0x1B}) + "AR" + Bytes({0x1C, 0x18})},
      {std::string("A\0B", 3), "A" + Bytes({0x1C, 0x18})},
  };
  for (const Case& c : cases) EXPECT_EQ(S(EncodeWinKeyerText(c.text, speeds)), c.bytes) << c.text;
  // Open marks at the end go back to the normal time.
  EXPECT_EQ(S(EncodeWinKeyerText("'A^", speeds)), Bytes({0x1C, 0x22}) + "A" + Bytes({0x1C, 0x18}));
  // On the slow speed the speed-up mark goes to S.
  EXPECT_EQ(S(EncodeWinKeyerText("'^", WinKeyerTextSpeeds{71, 50, 71, 70})), Bytes({0x1C, 0x18, 0x1C, 0x10}));
  const std::string longText(300, 'e');
  // The limit counts output bytes and cuts at 256, so the closing speed command of an overlong
  // text is lost too.
  EXPECT_EQ(S(EncodeWinKeyerText(longText + "^", speeds)), std::string(256, 'E'));
}

TEST(WinKeyerProtocol, ReceivedBytes) {
  EXPECT_EQ(ClassifyWinKeyerByte(0xC6), WinKeyerByteKind::kBreakIn);
  EXPECT_EQ(ClassifyWinKeyerByte(0xC4), WinKeyerByteKind::kStatus);
  EXPECT_EQ(ClassifyWinKeyerByte(0x8A), WinKeyerByteKind::kSpeedKnob);
  EXPECT_EQ(ClassifyWinKeyerByte('C'), WinKeyerByteKind::kEcho);
  EXPECT_EQ(ClassifyWinKeyerByte(0x7F), WinKeyerByteKind::kOther);
  EXPECT_TRUE(WinKeyerStatusIdle(0xC0, 23));
  EXPECT_FALSE(WinKeyerStatusIdle(0xC4, 23));
  EXPECT_FALSE(WinKeyerStatusIdle(0xC8, 23));  // a pushbutton report is no idle status
  // Version 10 has no pushbutton reports, so the bit 08 does not stop C8 from meaning idle there.
  EXPECT_TRUE(WinKeyerStatusIdle(0xC8, 10));
  EXPECT_FALSE(WinKeyerStatusIdle('A', 23));
  // The bit 08 marks a pushbutton report from version 20 on, and the low bits name the button: C9
  // has 01 for button 0, D8 has 10 for button 3. C1 lacks the mark and gives -1.
  EXPECT_EQ(WinKeyerPushbutton(0xC9, 23), 0);
  EXPECT_EQ(WinKeyerPushbutton(0xD8, 23), 3);
  EXPECT_EQ(WinKeyerPushbutton(0xC9, 10), -1);
  EXPECT_EQ(WinKeyerPushbutton(0xC1, 23), -1);
  EXPECT_EQ(WinKeyerKnobDotMs(0x8A, 10), 60);
  EXPECT_EQ(WinKeyerKnobDotMs(0x80, 0), 0);
  // 1 - 5 is below zero and the case above is exactly zero; both return 0 where 1200 / speed would
  // divide by zero or give a negative dot.
  EXPECT_EQ(WinKeyerKnobDotMs(0x81, -5), 0);
}

}  // namespace
}  // namespace qbx
