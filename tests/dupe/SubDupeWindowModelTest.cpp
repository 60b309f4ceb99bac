// The sub-band dupe window's check, Call box edits, band and mode changes, RTS box and layout.
#include <gtest/gtest.h>

#include "dupe/SubDupeWindowModel.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// The links capture this object by pointer, so a Fixture must outlive each check built from it. In
// return, a flag changed during a test takes effect at once.
struct Fixture {
  bool jMode = false;
  bool beepMode = true;
  int beeps = 0;
  // JA1ABC worked on 14 MHz (band 4) in CW (mode 0).
  SubDupeLinks Links() {
    SubDupeLinks l;
    l.findWorkedBefore = [](const std::string& call, BandCode band, ModeCode mode) -> std::optional<std::string> {
      if (call == "JA1ABC" && band == 4 && mode == 0) return std::string("JA1ABC 14MHz CW worked");
      return std::nullopt;
    };
    l.jMode = [this] { return jMode; };
    l.beepMode = [this] { return beepMode; };
    l.beep = [this] { ++beeps; };
    return l;
  }
};

TEST(SubDupeWindowModel, ChecksOnItsOwnBandAndMode) {
  Fixture f;
  SubDupeCheck check(f.Links(), 4, 2);  // 14 MHz SSB
  check.EditCall("JA1ABC");
  // CheckDupe returns 1 when there is no earlier QSO and leaves the call in the box. A dupe
  // returns 0, sets the result flag, beeps and empties the box.
  EXPECT_EQ(check.CheckDupe(), 1);
  EXPECT_EQ(check.Result(), "OK! No QSO before.");
  EXPECT_FALSE(check.ResultFlag());
  EXPECT_EQ(check.Call(), "JA1ABC");

  check.SetBandMode(kSubDupeKeep, 0);  // CW
  EXPECT_EQ(check.Band(), 4);
  EXPECT_EQ(check.CheckDupe(), 0);
  EXPECT_EQ(check.Result(), "JA1ABC 14MHz CW worked");
  EXPECT_TRUE(check.ResultFlag());
  EXPECT_EQ(check.Call(), "");
  EXPECT_EQ(f.beeps, 1);

  check.ClearResult();
  EXPECT_EQ(check.Result(), "");
  EXPECT_FALSE(check.ResultFlag());

  // An empty call also returns 1 but leaves the result empty, so no "OK" appears for a call that
  // was never typed.
  check.EditCall("");
  EXPECT_EQ(check.CheckDupe(), 1);
  EXPECT_EQ(check.Result(), "");
}

TEST(SubDupeWindowModel, NoBeepWithBeepModeOff) {
  Fixture f;
  f.beepMode = false;
  SubDupeCheck check(f.Links(), 4, 0);
  check.EditCall("JA1ABC");
  EXPECT_EQ(check.CheckDupe(), 0);
  EXPECT_EQ(f.beeps, 0);
}

TEST(SubDupeWindowModel, JModeStartsWithJAndDropsItBeforeSevenOrEight) {
  Fixture f;
  f.jMode = true;
  SubDupeCheck check(f.Links(), 4, 0);
  EXPECT_EQ(check.Call(), "J");
  // Japanese calls may begin with 7 or 8 as well as J, so the J supplied in advance gives way to
  // such a digit. This happens when the box holds exactly those two characters; "J78" stays as it
  // is.
  for (const auto& [typed, shown] : std::vector<std::pair<std::string, std::string>>{
           {"J7", "7"}, {"J8", "8"}, {"JA", "JA"}, {"J78", "J78"}}) {
    check.EditCall(typed);
    EXPECT_EQ(check.Call(), shown) << typed;
  }
  check.EditCall("JA1ABC");
  check.CheckDupe();
  // After a dupe the box goes back to its starting "J", not to an empty text.
  EXPECT_EQ(check.Call(), "J");
  // The mode is read again at the edit, so the check built earlier now keeps "J7".
  f.jMode = false;
  check.EditCall("J7");
  EXPECT_EQ(check.Call(), "J7");
}

TEST(SubDupeWindowModel, BandAndModeFromTheViewLeaveFFFFAlone) {
  Fixture f;
  SubDupeCheck check(f.Links(), 4, 0);
  check.SetBandMode(0xFFFF, 2);
  EXPECT_EQ(check.Band(), 4);
  EXPECT_EQ(check.Mode(), 2);
  check.SetBandMode(7, 0xFFFF);
  EXPECT_EQ(check.Band(), 7);
  EXPECT_EQ(check.Mode(), 2);
}

TEST(SubDupeWindowModel, RtsBoxOnlyWithAToggleKeyAndRigControl) {
  TempFolder folder;
  IniStore ini(folder.File("q.ini"));
  EXPECT_FALSE(SubDupeRts::Read(ini).inUse);
  // RTSKEY by itself is not enough; the box comes into use once ONOFF is set as well.
  ini.WriteInt("RIGOUT", "RTSKEY", 1);
  EXPECT_FALSE(SubDupeRts::Read(ini).inUse);
  ini.WriteInt("RIGCTL", "ONOFF", 1);
  SubDupeRts r = SubDupeRts::Read(ini);
  EXPECT_TRUE(r.inUse);
  EXPECT_FALSE(r.on);
  // The label reads "RTS ON" even while the box is off, so it must not be taken for the state,
  // which follows RTSTOGGLE.
  EXPECT_EQ(r.text, "RTS ON");
  ini.WriteInt("RIGOUT", "RTSTOGGLE", 1);
  EXPECT_TRUE(SubDupeRts::Read(ini).on);
}

TEST(SubDupeWindowModel, ControlsScaleWithTheClientSize) {
  const SubDupeRect design{4, 34, 240, 52};
  // The design size is 248 by 115, and each axis scales by itself. At 124 by 115 the left edge and
  // width halve, 4 to 2 and 240 to 120, while the top and height stay.
  EXPECT_EQ(ScaleSubDupeRect(design, 248, 115), design);
  EXPECT_EQ(ScaleSubDupeRect(design, 496, 230), (SubDupeRect{8, 68, 480, 104}));
  EXPECT_EQ(ScaleSubDupeRect(design, 124, 115), (SubDupeRect{2, 34, 120, 52}));
}

}  // namespace
}  // namespace qbx
