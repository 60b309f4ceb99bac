// The real program with rig control on and no rig port: cluster lines handed to the running
// frequency list's intake become entries when the telnet settings take them.
#include "cluster/FreqListComponent.h"
#include "program/ProgramFixture.h"

namespace qbx {
namespace {

class ProgramSpotIntake : public ProgramFixture {
 protected:
  const std::string lineCw = "DX de QQ1ABC: 14025.0 QQ9ZZ" + std::string(7, ' ') + "CW 25 dB 28 WPM CQ" +
                             std::string(12, ' ') + "1234Z";
  const std::string lineFt8 = "DX de QQ1ABC: 7074.0 QQ7XX       FT8 -12 dB 1234 Hz            1234Z";

  const FreqListEntry* Find(const std::string& call) {
    const FreqListTable& list = program->FreqList().Table();
    for (int i = 0; i < list.Count(); ++i)
      if (list.Entry(i).call == call) return &list.Entry(i);
    return nullptr;
  }
};

TEST_F(ProgramSpotIntake, SpotsEnterTheListWhenTheTelnetSettingsTakeThem) {
  WriteSettings("[TelnetSetting]\r\nFLIST=1\r\n[FreqModeTelnet]\r\nFT8=1\r\n7M=1\r\n[RIGCTL]\r\nONOFF=1\r\n");
  StartProgram();
  program->FreqList().Intake().TakeSpotLine(lineCw, 0, 1, 0);
  program->FreqList().Intake().TakeSpotLine(lineFt8, 0, 1, 0);
  const FreqListEntry* cw = Find("QQ9ZZ");
  const FreqListEntry* ft8 = Find("QQ7XX");
  ASSERT_NE(cw, nullptr);
  ASSERT_NE(ft8, nullptr);
  EXPECT_EQ(cw->mode, kModeCW);
  EXPECT_EQ(cw->exchange, "599");
  EXPECT_EQ(ft8->mode, kModeFT8);
  EXPECT_EQ(ft8->exchange, "599");
  // The clicked-line queries are the intake's too.
  EXPECT_EQ(program->FreqList().SpotModeFromComment("", "14.072"), "RTTY");
  EXPECT_EQ(program->FreqList().WpmFromSpotComment("CW 25 dB 28 WPM CQ"), 28);
  EXPECT_EQ(program->FreqList().ParseSpotLine(lineCw, 0).call, "QQ9ZZ");
}

TEST_F(ProgramSpotIntake, WithoutTelnetSettingsNoSpotIsTaken) {
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\n");
  StartProgram();
  const int before = program->FreqList().Table().Count();
  program->FreqList().Intake().TakeSpotLine(lineCw, 0, 1, 0);
  program->FreqList().Intake().TakeSpotLine(lineFt8, 0, 1, 0);
  EXPECT_EQ(program->FreqList().Table().Count(), before);
}

}  // namespace
}  // namespace qbx
