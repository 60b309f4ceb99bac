/*
 * Checks the text ComposeFrameTitle builds from a FrameTitleInput and a function that names a
 * band. One expectation compares a whole title; the tail checks go through EndsWith, so spacing at
 * the end counts while the start is left open. Fields a test leaves alone keep their
 * FrameTitleInput defaults.
 */
#include "view/FrameTitle.h"

#include <gtest/gtest.h>

#include "platform/Cp932.h"

namespace qbx {
namespace {

std::string Band(int code) { return code == 6 ? "21MHz" : "?"; }

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(FrameTitle, CwSpeedRunStateAndApplicationName) {
  FrameTitleInput in;
  in.docTitle = "quelbr.lg8";
  in.version = "Quelbrix 0.1";
  in.cwMode = true;
  // A 50 ms dot gives 1200 / 50 = 24 WPM, the figure that ends the title.
  in.dotMs = 50;
  in.runMode = true;
  EXPECT_EQ(ComposeFrameTitle(in, Band),
            "quelbr.lg8   - QUELBRIX  Quelbrix 0.1            running mode       24WPM");
  in.cwMode = false;
  in.runMode = false;
  in.spEnterMode = true;
  EXPECT_TRUE(EndsWith(ComposeFrameTitle(in, Band),
                       "  Quelbrix 0.1            S&P Enter mode              "));
}

TEST(FrameTitle, CqRepeatCountEndsTheTitle) {
  FrameTitleInput in;
  in.cqRepeatOn = true;
  in.cqRepeatsLeft = 2;
  EXPECT_TRUE(EndsWith(ComposeFrameTitle(in, Band), "  CQ3"));
  // The title shows one more than the repeats left: 2 gives CQ3, and at -1 the sum is 0, which
  // must not appear as CQ0.
  in.cqRepeatsLeft = -1;
  EXPECT_FALSE(EndsWith(ComposeFrameTitle(in, Band), "CQ0"));
}

TEST(FrameTitle, RigPartAndVirtualRigBand) {
  FrameTitleInput in;
  in.rigControlOn = true;
  in.activeRig = 1;
  in.chkVirRig1 = 1;
  in.freqVirRig1 = 6;
  EXPECT_TRUE(EndsWith(ComposeFrameTitle(in, Band), J("  Rig 1 ( rig指定無 ) 21MHz")));

  struct Case { int rig; const char* caption; std::string tail; };
  // Trailing spaces are part of the expectation: rig 1 with a caption ends at the bracket, while
  // rigs 2, 3 and 4 have one more space.
  const Case cases[] = {
      {0, "", J("  Rig無 ")},
      {1, "IC-7300", "  Rig 1 ( IC-7300 )"},
      {2, "", J("  Rig 2 ( rig指定無 ) ")},
      {3, "FT-991", "  Rig 3 ( FT-991 ) "},
      {4, "TS-590", "  Rig 4 ( TS-590 ) "},
  };
  for (const Case& c : cases) {
    FrameTitleInput r;
    r.rigControlOn = true;
    r.activeRig = c.rig;
    r.rigCaption = c.caption;
    EXPECT_TRUE(EndsWith(ComposeFrameTitle(r, Band), c.tail)) << c.rig;
  }
  FrameTitleInput off;
  off.activeRig = 1;
  off.rigCaption = "IC-7300";
  EXPECT_EQ(ComposeFrameTitle(off, Band).find("Rig"), std::string::npos);
}

}  // namespace
}  // namespace qbx
