// The real program moving a radio of each CAT family behind a pseudo-terminal: a clicked spot
// and a frequency typed into the Call box. The radio moves when it is told the new frequency;
// until then it answers with the frequency and mode it had. The form ends on the new band and
// mode (a take looks the station up there), whatever the radio answered to the requests sent
// before it moved, and the sent report is converted once for the new mode.
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>

#include "app/BandCode.h"
#include "app/LogFile.h"
#include "app/ModeCode.h"
#include "app/QsoList.h"
#include "fakes/FakeRadio.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "ports/ICluster.h"
#include "rig/RigFrequencyCommands.h"
#include "rig/RigModels.h"
#include "rig/OmniRigServer.h"
#include "support/ByteString.h"
#include "support/EventLoopWait.h"
#include "support/TestKeys.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/ui/EntryForm.h"
#include "program/ProgramFixture.h"

namespace qbx {
namespace {

using test::Bytes;
using test::PumpFor;
using test::PumpUntil;

using Replies = std::vector<std::pair<std::string, std::string>>;

// A radio of one family on 14.025 MHz USB that moves to 7.010 MHz CW.
struct Family {
  const char* name;
  int model;            // [RIG1] TX
  std::string vfoText;  // the VFO its set-frequency command names
  Replies before;       // request -> answer on 14.025 USB
  Replies after;        // the same on 7.010 CW
};

// A Kenwood "IF;" answer: the frequency (11 digits) at 2, the mode at 29, the VFO at 30.
std::string KenwoodIf(const std::string& hz11, char mode) {
  return "IF" + hz11 + "     +0000000000" + std::string(1, mode) + "0000000;";
}

// An old-family Yaesu status block (FT-1000): 10-Hz units big-endian in bytes 1-3, mode in 7.
std::string YaesuOldBlock(std::uint32_t tensOfHz, std::uint8_t mode) {
  std::string b(16, '\0');
  b[1] = static_cast<char>(tensOfHz >> 16);
  b[2] = static_cast<char>(tensOfHz >> 8);
  b[3] = static_cast<char>(tensOfHz);
  b[7] = static_cast<char>(mode);
  return b;
}

std::vector<Family> Families() {
  const std::string icomFreq = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x03, 0xFD});
  const std::string icomMode = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x04, 0xFD});
  const std::string ft817 = Bytes({0x00, 0x00, 0x00, 0x00, 0x03});
  const std::string ft1000 = Bytes({0x00, 0x00, 0x00, 0x02, 0x10});
  return {
      {"ICOM IC-7300", 65, "",
       {{icomFreq, Bytes({0xFE, 0xFE, 0xE0, 0x94, 0x03, 0x00, 0x50, 0x02, 0x14, 0x00, 0xFD})},
        {icomMode, Bytes({0xFE, 0xFE, 0xE0, 0x94, 0x04, 0x01, 0x01, 0xFD})}},
       {{icomFreq, Bytes({0xFE, 0xFE, 0xE0, 0x94, 0x03, 0x00, 0x00, 0x01, 0x07, 0x00, 0xFD})},
        {icomMode, Bytes({0xFE, 0xFE, 0xE0, 0x94, 0x04, 0x03, 0x01, 0xFD})}}},
      {"Kenwood", 55, "0", {{"IF;", KenwoodIf("00014025000", '2')}}, {{"IF;", KenwoodIf("00007010000", '3')}}},
      {"Yaesu FT-450", 45, "0",
       {{"VS;", "VS0;"}, {"FA;", "FA14025000;"}, {"MD0;", "MD02;"}},
       {{"FA;", "FA07010000;"}, {"MD0;", "MD03;"}}},
      {"Yaesu FT-817", 46, "", {{ft817, Bytes({0x01, 0x40, 0x25, 0x00, 0x01})}},
       {{ft817, Bytes({0x00, 0x70, 0x10, 0x00, 0x02})}}},
      {"Yaesu FT-1000", 51, "", {{ft1000, YaesuOldBlock(1402500, 1)}}, {{ft1000, YaesuOldBlock(701000, 2)}}},
      {"Ten-Tec 599 EAGLE", 58, "", {{"?AF\r", "@AF14025000\r"}, {"?RMM\r", "@RMM0\r"}},
       {{"?AF\r", "@AF07010000\r"}, {"?RMM\r", "@RMM2\r"}}},
      {"JRC JST-245", 43, "A", {{"L\r", "LA10214025000\r"}}, {{"L\r", "LA10107010000\r"}}},
  };
}

// DL1ABC's spot on 7.010 MHz CW clicked in the frequency list, for rig 1.
SpotTake DL1ABCOn7Mhz() {
  SpotTake t;
  t.entry = 1;
  t.rig = 1;
  t.mode = kModeCW;
  t.mhz = 7.010;
  t.call = "DL1ABC";
  return t;
}

class ProgramRigMove : public ProgramFixture {
 protected:
  // Starts the program with rig 1 on the radio (none: rig control off), on 14 MHz SSB, the
  // start-up read ended.
  void StartOn14MhzSsb(const Family* f, test::FakeRadio* radio, const std::string& log = {}) {
    if (f == nullptr) {
      WriteSettings("[CurrentData]\r\nFrequency=4\r\nMode=2\r\n");
      StartProgram(log);
      return;
    }
    const RigModel* model = models.Model(f->model);
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(radio->ok());
    for (const auto& [request, reply] : f->before) radio->OnRequest(request, reply);
    const RigBytes tune = RigFrequencyCommand(*model, 7.010, model->address, f->vfoText);
    ASSERT_FALSE(tune.empty());
    radio->OnCommandReplies(std::string(tune.begin(), tune.end()), f->after);
    WriteSettings("[RIGCTL]\r\nONOFF=1\r\nRIG=1\r\nReadWait=20\r\n[RIG1]\r\nTX=" + std::to_string(f->model) +
                  "\r\nCOM=3\r\nBaud=2\r\n[CurrentData]\r\nFrequency=4\r\nMode=2\r\n[SerialPorts]\r\nCOM3=" +
                  radio->DevicePath() + "\r\n");
    StartProgram(log);
    ASSERT_TRUE(PumpUntil([&] { return !radio->AllReceived().empty(); }, 8));
    PumpFor(400);  // the start-up read ends
  }

  // A log that worked DL1ABC on 7 MHz CW an hour ago.
  std::string WriteLog() {
    QsoList qsos;
    CQsoData q;
    q.SetCall("DL1ABC");
    q.SetBand(kBand7);
    q.SetMode(kModeCW);
    q.SetTime(static_cast<std::int64_t>(std::time(nullptr)) - 3600);
    qsos.push_back(q);
    const std::string path = folder.File("take.lg8");
    EXPECT_TRUE(WriteFileAtomic(path, *BuildLogFile(qsos, LogHeader{}, '8')));
    return path;
  }

  const RigModelTable models;
};

TEST_F(ProgramRigMove, ATakeEndsOnTheSpotsBandAndModeWithEveryRigFamily) {
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.name);
    test::FakeRadio radio;
    StartOn14MhzSsb(&f, &radio, WriteLog());
    if (HasFatalFailure()) return;
    CEntryView& view = program->View();
    ASSERT_EQ(view.State().band, kBand14);
    ASSERT_EQ(view.State().mode, kModeSSB);

    view.Takes().TakeSpot(DL1ABCOn7Mhz());
    EXPECT_TRUE(PumpUntil([&] { return view.StatusText().find(J("QSO済")) != std::string::npos; }, 8))
        << Cp932ToUtf8(view.StatusText()) << " band " << view.State().band;
    EXPECT_EQ(view.State().band, kBand7);
    EXPECT_EQ(view.State().mode, kModeCW);
    EXPECT_EQ(view.BoxText(kCtlCallBox), "DL1ABC");
    // The radio's later answers are of the spot's frequency: the form stays.
    PumpFor(300);
    EXPECT_EQ(view.State().band, kBand7);
    EXPECT_EQ(view.State().mode, kModeCW);
    EXPECT_TRUE(box.shown().empty()) << box.shown()[0].text;
    StopProgram();
  }
}

// The same take with rig 1 served by OmniRig, whose rig reports arrive as events.
TEST_F(ProgramRigMove, ATakeEndsOnTheSpotsBandAndModeThroughOmniRig) {
  ScriptedOmniRigServer server;
  server.rigs[0].type = "IC-7610";
  server.rigs[0].hz = 14025000;
  server.rigs[0].mode = 0x02000000;  // USB
  omniRig = &server;
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nRIG=1\r\nReadWait=20\r\n[RIG1]\r\nTX=70\r\n"
                "[CurrentData]\r\nFrequency=4\r\nMode=2\r\n");
  StartProgram(WriteLog());
  CEntryView& view = program->View();
  ASSERT_TRUE(server.Connected());
  PumpFor(300);
  ASSERT_EQ(view.State().band, kBand14);
  ASSERT_EQ(view.State().mode, kModeSSB);
  // A report of the old frequency still on its way when the spot is clicked.
  server.Fire(kOmniRigParamsChange, 1, omnirig_params::kVfoA | 0x02000000);
  view.Takes().TakeSpot(DL1ABCOn7Mhz());
  EXPECT_TRUE(PumpUntil([&] { return view.StatusText().find(J("QSO済")) != std::string::npos; }, 8))
      << Cp932ToUtf8(view.StatusText()) << " band " << view.State().band;
  EXPECT_EQ(view.State().band, kBand7);
  EXPECT_EQ(view.State().mode, kModeCW);
  EXPECT_EQ(server.rigs[0].hz, 7010000);
  EXPECT_TRUE(box.shown().empty()) << box.shown()[0].text;
  StopProgram();  // before the server goes
}

// The sent "5925" on 14 MHz SSB becomes "59925" once "7.010/CW" is typed (the band's kept
// exchange "25" after the CW report), with rig control off and with each family's radio,
// whose answers say SSB until it has moved.
TEST_F(ProgramRigMove, ATypedQsyConvertsTheSentReportOnce) {
  const std::vector<Family> families = Families();
  std::vector<const Family*> cases = {nullptr};
  for (const Family& f : families) cases.push_back(&f);
  for (const Family* f : cases) {
    SCOPED_TRACE(f ? f->name : "rig control off");
    test::FakeRadio radio;
    StartOn14MhzSsb(f, &radio);
    if (HasFatalFailure()) return;
    CEntryView& view = program->View();
    ASSERT_EQ(view.State().band, kBand14);
    ASSERT_EQ(view.State().mode, kModeSSB);
    // The exchange after the report, as a band change keeps it for each band.
    for (const char* band : {"7MHz", "14MHz"}) ini->WriteString("UrCnum", band, "25");
    view.SetBoxText(kCtlSentBox, "5925");
    ASSERT_EQ(QApplication::focusWidget(), program->Form().Control(kCtlCallBox));
    test_keys::Type("7.010/CW");
    test_keys::Key(Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_TRUE(PumpUntil([&] { return view.State().band == kBand7 && view.State().mode == kModeCW; }, 8))
        << "band " << view.State().band << " mode " << view.State().mode;
    PumpFor(f ? 400 : 0);  // the read-back ends
    EXPECT_EQ(view.State().band, kBand7);
    EXPECT_EQ(view.State().mode, kModeCW);
    EXPECT_EQ(view.BoxText(kCtlSentBox), "59925");
    EXPECT_TRUE(box.shown().empty()) << box.shown()[0].text;
    StopProgram();
  }
}

}  // namespace
}  // namespace qbx
