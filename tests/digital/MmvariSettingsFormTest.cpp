/*
 * Loads the settings form from an ini store, a modem and lists of ports and sound devices, changes
 * some of its fields, saves it and reads the keys back. The form is a plain value between load and
 * save, so the tests can edit it without a window. Engine modes decide which speeds a row offers,
 * which is why the speeds are refilled after an engine mode changes. The free functions for mode
 * texts, clock steps and the mode picker are checked on their own.
 */
#include "digital/MmvariSettingsForm.h"

#include <gtest/gtest.h>

#include "digital/MmvariModes.h"
#include "fakes/RecordingMmvariControl.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Case matters in the mode texts: bpsk and BPSK both count as PSK, but the mixed Bpsk does not. A
// text that is not recognised, the empty one included, counts as RTTY.
TEST(MmvariModesTest, EngineModeTextsAndSpeedChoices) {
  struct Case {
    const char* text;
    ModeCode code;
  } cases[] = {{"GMSK", kModeGMSK}, {"FSK-W", kModeFSK}, {"bpsk", kModePSK},   {"BPSK", kModePSK},
               {"Bpsk", kModeRTTY}, {"rtty-U", kModeRTTY}, {"mfsk-L", kModeMFSK}, {"qpsk-U", kModeQPSK},
               {"", kModeRTTY}};
  for (const Case& c : cases) EXPECT_EQ(MmvariModeTextToModeCode(c.text), c.code) << c.text;
  EXPECT_EQ(MmvariSpeedChoices(kModeRTTY).size(), 8u);
  EXPECT_EQ(MmvariSpeedChoices(kModeFSK).size(), 7u);
  EXPECT_TRUE(MmvariSpeedChoices(kModeSSB).empty());
}

class MmvariSettingsFormTest : public ::testing::Test {
 protected:
  // Gives the modem what the load asks for: property 19 holds the number of engine modes, and
  // property 80 holds the text of each, by index from 0.
  MmvariSettingsFormTest() : ini_(folder_.File("quelbrix.ini")) {
    modem_.props[{19, kMmvariNotIndexed}] = std::int32_t{static_cast<std::int32_t>(modem_.engineModes.size())};
    for (std::size_t i = 0; i < modem_.engineModes.size(); ++i)
      modem_.props[{80, static_cast<int>(i)}] = modem_.engineModes[i];
  }
  MmvariSettingsForm Load() { return LoadMmvariSettingsForm(ini_, modem_, 0, ports_, inputs_, outputs_, box_); }
  // Finds a row by its mode number, because the rows stand in display order (0, 4, 1, 2, 3, 5) and
  // a mode is not an index into them. The reference points into the form passed in, so changes
  // reach that form. Without a match the first row is returned.
  MmvariModeRow& Row(MmvariSettingsForm& f, int mode) {
    for (auto& r : f.rows)
      if (r.mode == mode) return r;
    return f.rows[0];
  }

  TempFolder folder_;
  IniStore ini_;
  ScriptedMessageBox box_;
  RecordingMmvariModem modem_;
  std::vector<int> ports_{1, 10};
  std::vector<MmvariSoundDevice> inputs_{{"Mic A"}, {"Line B"}};
  std::vector<MmvariSoundDevice> outputs_{{"Speakers"}};
};

TEST_F(MmvariSettingsFormTest, NoKeysShowTheDefaults) {
  MmvariSettingsForm f = Load();
  // The expected rows in display order. Speeds appear as the list writes them, with two decimals,
  // so 75 is shown as 75.00.
  struct Row {
    int mode;
    const char *name, *engine, *speed;
  } rows[] = {{0, "RTTY", "rtty-L", "45.45"},   {4, "RTTY75", "rtty-L", "75.00"}, {1, "PSK31", "bpsk", "31.25"},
              {2, "PSK63", "bpsk", "62.50"},    {3, "PSK125", "bpsk", "125.00"},  {5, "QPSK63", "qpsk-L", "62.50"}};
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(f.rows[i].mode, rows[i].mode);
    EXPECT_EQ(f.rows[i].name, rows[i].name);
    EXPECT_EQ(f.rows[i].engine.text, rows[i].engine);
    EXPECT_EQ(f.rows[i].engine.items, modem_.engineModes);
    EXPECT_EQ(f.rows[i].speed.text, rows[i].speed);
  }
  EXPECT_EQ(f.afcWidth.text, "50");
  EXPECT_EQ(f.afcLevel, "12");
  EXPECT_EQ(f.iir, 0);
  EXPECT_EQ(f.fftType, 1);
  EXPECT_EQ(f.atcLevel, "15");
  EXPECT_EQ(f.atcRange.text, "25000");
  const char* scans[3][2] = {{"14.075", "14.110"}, {"21.075", "21.110"}, {"28.075", "28.110"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(f.scan[i].start, scans[i][0]);
    EXPECT_EQ(f.scan[i].end, scans[i][1]);
    EXPECT_EQ(f.scan[i].step, "2.5");
    EXPECT_EQ(f.scan[i].enable, 1);
  }
  EXPECT_EQ(f.scanPeriod, "1.5");
  // NONE comes first, then one COM name for each port number given (1 and 10), then the fixed
  // names.
  EXPECT_EQ(f.port.items, (std::vector<std::string>{"NONE", "COM1", "COM10", "EXTFSK", "EXTFSK64", "fsk8250", "usbif4cw"}));
  EXPECT_EQ(f.port.text, "NONE");
  EXPECT_EQ(f.pttRts, 1);
  EXPECT_EQ(f.pttDtr, 1);
  EXPECT_EQ(f.dout, 16384);
  EXPECT_EQ(f.rxClock.text, "11025.00");
  EXPECT_EQ(f.txClock.text, "0.00");
  EXPECT_EQ(f.baseCarrier, "2210");
  EXPECT_EQ(f.soundIn.items, (std::vector<std::string>{"Default", "Mic A", "Line B"}));
  // Place 0 is Default, which stands for the stored value -1; the places in the list run one ahead
  // of the stored numbers.
  EXPECT_EQ(f.soundIn.selected, 0);
  EXPECT_EQ(f.soundOut.items, (std::vector<std::string>{"Default", "Speakers"}));
  EXPECT_EQ(f.soundInChannel, 0);
  EXPECT_EQ(f.frequencyDisplay, 2);
  EXPECT_TRUE(box_.shown().empty());
}

TEST_F(MmvariSettingsFormTest, StoredValuesSelectTheirItems) {
  ini_.WriteString("MMVARI", "SPEED_PSK63", "62.5");
  ini_.WriteString("MMVARI", "COM", "COM1");
  ini_.WriteInt("MMVARI", "FDISP", 7);
  // A mode text without a matching item falls back to the first engine mode, unlike the AFC width
  // below, which is left blank.
  ini_.WriteString("MMVARI", "MODE_QPSK63", "olivia");  // not among the modem's modes
  // A stored text selects an item that begins with it: 5 selects 50, just as 62.5 selects 62.50.
  // No item begins with 75, so the box stays blank and is saved as 0.
  struct Afc {
    int stored;
    const char* shown;
    int saved;
  } afcs[] = {{5, "50", 50}, {75, "", 0}, {2000, "2000", 2000}};
  // The passes share one store. Only the first reads 62.5 and olivia as written above; the later
  // ones read what the previous save left, which must select the same items.
  for (const Afc& a : afcs) {
    SCOPED_TRACE(a.stored);
    ini_.WriteInt("MMVARI", "AFCW", a.stored);
    MmvariSettingsForm f = Load();
    EXPECT_EQ(f.afcWidth.text, a.shown);
    EXPECT_EQ(Row(f, 2).speed.text, "62.50");
    EXPECT_EQ(f.port.text, "COM1");
    EXPECT_EQ(Row(f, 5).engine.text, "rtty-L");  // the first engine mode
    SaveMmvariSettingsForm(ini_, f);
    EXPECT_EQ(ini_.GetInt("MMVARI", "AFCW", -1), a.saved);
    EXPECT_EQ(ini_.GetString("MMVARI", "SPEED_PSK63"), "62.50");
    // The 7 goes through load and save unchanged; it is not brought into a range on the way.
    EXPECT_EQ(ini_.GetInt("MMVARI", "FDISP", -1), 7);
  }
}

TEST_F(MmvariSettingsFormTest, ChangingAnEngineModeRefillsTheSpeeds) {
  MmvariSettingsForm f = Load();
  MmvariModeRow& rtty = f.rows[0];
  rtty.engine.Select(2);  // bpsk
  FillMmvariSpeeds(rtty);
  EXPECT_EQ(rtty.speed.items, (std::vector<std::string>{"15.62", "20.00", "31.25", "62.50", "93.75", "125.00", "250.00"}));
  // 45.45 is not a PSK speed, so nothing is selected after the refill.
  EXPECT_EQ(rtty.speed.selected, -1);
  rtty.engine.text = "olivia";  // typed: an unknown engine mode counts as RTTY
  FillMmvariSpeeds(rtty);
  EXPECT_EQ(rtty.speed.text, "45.45");
  rtty.engine.Select(2);
  FillMmvariSpeeds(rtty);
  SaveMmvariSettingsForm(ini_, f);
  EXPECT_EQ(ini_.GetString("MMVARI", "MODE_RTTY"), "bpsk");
  // The fallback "x" tells a key stored with an empty value from a missing key: saving without a
  // selected speed does write the key.
  EXPECT_EQ(ini_.GetString("MMVARI", "SPEED_RTTY", "x"), "");
  // Back to RTTY: the saved speed again.
  rtty.engine.Select(0);
  // The refill works from the row alone. It still holds the speed it was loaded with, so the empty
  // text just saved does not matter.
  FillMmvariSpeeds(rtty);
  EXPECT_EQ(rtty.speed.text, "45.45");
}

TEST_F(MmvariSettingsFormTest, WithoutTheModemTheSavedEngineModesStay) {
  MissingMmvariModem missing;
  ini_.WriteString("MMVARI", "MODE_PSK31", "qpsk-U");
  // With no modem there is no list of engine modes to match against, so the stored text, or the
  // default where no key exists, is kept as it is and saved back.
  MmvariSettingsForm f = LoadMmvariSettingsForm(ini_, missing, 1, {}, {}, {}, box_);
  EXPECT_TRUE(f.rows[2].engine.items.empty());
  EXPECT_EQ(f.rows[2].engine.text, "qpsk-U");
  EXPECT_EQ(f.rows[2].speed.text, "31.25");
  EXPECT_EQ(f.callDisp, 1);
  SaveMmvariSettingsForm(ini_, f);
  EXPECT_EQ(ini_.GetString("MMVARI", "MODE_PSK31"), "qpsk-U");
  EXPECT_EQ(ini_.GetString("MMVARI", "MODE_RTTY"), "rtty-L");
}

TEST_F(MmvariSettingsFormTest, AFailingSoundDeviceIsLeftOutWithItsBox) {
  // The second device carries the error code 0x0b and has no name. It gets a message box with the
  // code as eight hex digits and no place in the list.
  inputs_ = {{"Mic A"}, {"", 0x0b}, {"Line B"}};
  ini_.WriteInt("MMVARI", "SOUNDIN_SEL", 1);
  ini_.WriteInt("MMVARI", "SOUNDOUT_SEL", 5);  // no longer there
  MmvariSettingsForm f = Load();
  ASSERT_EQ(box_.shown().size(), 1u);
  EXPECT_EQ(box_.shown()[0].text, J("サウンドカード(In)が見つかりません mmr = 0x0000000b"));
  EXPECT_EQ(f.soundIn.items, (std::vector<std::string>{"Default", "Mic A", "Line B"}));
  // Stored 1 means place 2: Default, Mic A, Line B. Without the failing device in the list, that
  // place belongs to Line B.
  EXPECT_EQ(f.soundIn.text, "Line B");  // list positions, not device numbers
  EXPECT_EQ(f.soundOut.selected, -1);
  SaveMmvariSettingsForm(ini_, f);
  EXPECT_EQ(ini_.GetInt("MMVARI", "SOUNDIN_SEL", 0), 1);
  // Nothing is selected for the stored 5, and that is saved as -1, the same value that Default
  // has.
  EXPECT_EQ(ini_.GetInt("MMVARI", "SOUNDOUT_SEL", 0), -1);
}

TEST_F(MmvariSettingsFormTest, OkWritesEveryKeyInOrder) {
  MmvariSettingsForm f = Load();
  // These edits show how text is cut on saving: a text without leading digits becomes 0, 2100Hz
  // keeps its leading 2100, and a scan text of 80 characters is cut to 63.
  f.afcLevel = "abc";
  f.baseCarrier = "2100Hz";
  f.scan[1].start = std::string(80, '7');
  SaveMmvariSettingsForm(ini_, f);
  const std::vector<std::string> keys = ini_.Keys("MMVARI");
  // The order is part of the check. The first scan range has a number only in SCANENABLE0; its
  // other keys have none, and SCANPERIOD follows them, before the second range.
  const std::vector<std::string> expected{
      "RTTY_IIR", "RTTY_FFTtype", "MODE_RTTY_NAME", "MODE_PSK31_NAME", "MODE_PSK63_NAME", "MODE_PSK125_NAME",
      "MODE_RTTY75_NAME", "MODE_QPSK63_NAME", "MODE_RTTY", "MODE_PSK31", "MODE_PSK63", "MODE_PSK125", "MODE_RTTY75",
      "MODE_QPSK63", "SPEED_RTTY", "SPEED_PSK31", "SPEED_PSK63", "SPEED_PSK125", "SPEED_RTTY75", "SPEED_QPSK63", "HPF",
      "CALLDISP", "AFCW", "AFCL", "ATCT", "ATCL", "SCANENABLE0", "SCANSTART", "SCANEND", "SCANSTEP", "SCANPERIOD",
      "SCANENABLE1", "SCANSTART1", "SCANEND1", "SCANSTEP1", "SCANENABLE2", "SCANSTART2", "SCANEND2", "SCANSTEP2", "COM",
      "PTTLOCK", "COMFSK", "COMFSKINV", "PTTRTS", "PTTDTR", "DOUT", "RXCLKADJ", "TXCLKADJ", "BASE_CAR", "SOUNDIN_SEL",
      "SOUNDOUT_SEL", "SOUNDIN_CH", "FDISP"};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(ini_.GetInt("MMVARI", "AFCL", -1), 0);
  EXPECT_EQ(ini_.GetInt("MMVARI", "BASE_CAR", -1), 2100);
  EXPECT_EQ(ini_.GetString("MMVARI", "SCANSTART1").size(), 63u);
  EXPECT_EQ(ini_.GetString("MMVARI", "RXCLKADJ"), "11025.00");
}

// One clock step is 0.02, so two steps up from 11025.00 give 11025.04. Text that is not a number
// counts as 0, and the value may go below 0. The picker turns a place in display order into a
// mode: place 1 is mode 4 and place 4 is mode 3. Places outside 0 to 5 give -1.
TEST(MmvariSettingsTest, ClockStepsAndPicker) {
  EXPECT_EQ(StepMmvariClock(StepMmvariClock("11025.00", 1), 1), "11025.04");
  EXPECT_EQ(StepMmvariClock("0", -1), "-0.02");
  EXPECT_EQ(StepMmvariClock("x", 1), "0.02");
  EXPECT_EQ(MmvariPickerResult(1), 4);  // RTTY75
  EXPECT_EQ(MmvariPickerResult(4), 3);  // PSK125
  EXPECT_EQ(MmvariPickerResult(-1), -1);
  EXPECT_EQ(MmvariPickerResult(6), -1);
}

}  // namespace
}  // namespace qbx
