// The station's sections: [CW], [CWTX], [RIGCTL], [RIGOUT], [SOUND], [WAV], [MMVARI] and [RTTY].
#include "settings/catalogue/SettingsRows.h"

#include <cstdio>

namespace qbx::settings_rows {

namespace {

// Default voice-memory texts of [RIGCTL] RigVoiceF05Rig1 ... (key 19: ESC): PB commands for a
// Kenwood-type rig 1, CI-V 28 00 n for an ICOM rig 2.
std::string RigVoiceDefault(int rig, int key) {
  // Keys 12 and 13 have a preset for rig 2 only. A key without a case, such as 8 or 14 to 18,
  // yields an empty text, so its row still exists and can be found and written. Callers pass 1 or
  // 2; any number other than 1 gets the CI-V list.
  if (rig == 1) {
    switch (key) {
      case 5: return "PB01;PB115;";
      case 6: return "PB01;PB125;";
      case 7: return "PB01;PB135;";
      case 9: return "PB01;PB145;";
      case 10: return "PB01;PB155;";
      case 11: return "PB01;PB165;";
      case 19: return "PB110;PB00;";
      default: return "";
    }
  }
  switch (key) {
    case 5: return "280001";
    case 6: return "280002";
    case 7: return "280003";
    case 9: return "280004";
    case 10: return "280005";
    case 11: return "280006";
    case 12: return "280007";
    case 13: return "280008";
    case 19: return "280000";
    default: return "";
  }
}

// Replaces the first 32 bytes of a message text with a 32-byte binary value; any other
// length leaves the text as read.
void PatchMessage(std::string& text, const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() != 32) return;
  // A shorter text grows to 32 bytes first, so that the loop below never writes past its end. A
  // longer one keeps its bytes from position 32 on.
  if (text.size() < 32) text.resize(32, '\0');
  for (std::size_t i = 0; i < 32; ++i) text[i] = static_cast<char>(bytes[i]);
  // The message is a NUL-terminated text: it ends at the first NUL.
  const auto nul = text.find('\0');
  // The search covers the whole text. Seven characters followed by 25 NULs leave a text of 7
  // bytes, and whatever stood behind them is dropped. When all 32 bytes are non-zero and a 40-byte
  // text holds no other NUL, its last 8 bytes survive. The test is needed because resizing to npos
  // would throw.
  if (nul != std::string::npos) text.resize(nul);
}

}  // namespace

// Runs once to count rows and text and once to write them into storage of that size, so both runs
// must add the same rows in the same order. All keys and defaults here come from constants and
// loop counters, which guarantees that. The order of the calls is also the reading order, which
// matters where one row changes what another has read.
void AddStationSettings(Builder& b) {
// The row macros pick up S where they are used: INT(Pitch, 5) becomes key "Pitch" bound to
// v.station.cw.Pitch. A row moved under another S would therefore bind to a different structure,
// or fail to compile.
#define S station.cw
  b.Section("CW");
  INT(PTT_Key_CtrlX, 0);
  INT(PTT_Key_ContON, 0);
  // The keyer's timing values hold the ranges of their dialog: a hostile file cannot make
  // the element times overflow.
  INT(Pitch, 5).Replace(0, 99, 5);
  // DeriveKeyerSpeeds uses this percentage both as a factor and as a divisor. With the defaults
  // the second speed is 50 × 70 / 100 = 35 and the third 50 × 100 / 70 = 71. The limits of this
  // row and the next keep the third speed at 200 or below (100 × 100 / 50).
  INT(SpeedChange, 70).Replace(50, 100, 70);
  INT(Speed, 50).Replace(11, 100, 50).W();  // 10 or less becomes 50
  INT(Polarity, 1);
  INT(DTR, 1);
  INT(Beep, 1);
  INT(URAuto, 1);
  INT(PTTCtl, 1);
  // A C++ name cannot begin with a digit, so the member has a leading k and the key is spelled out
  // instead of coming from INT. The other keys that start with a digit are bound the same way.
  b.Int("0CODE", 0, QBX_I(k0CODE));
  b.Int("001_0CODE", 0, QBX_I(k001_0CODE));
  INT(CW_PORT, 0).Range(0, 3);
  INT(COM, 0);
  INT(COMTX2, 0);
  INT(COMTX3, 0);
  INT(COMTX4, 0);
  INT(GM, 0).Range(0, 23);
  INT(GA, 12).Range(0, 23);
  INT(GE, 18).Range(0, 23);
  INT(PTTDELAY, 20).Replace(0, 200, 20);
  INT(TXDELAY, 5).Replace(0, 200, 5);
  INT(HOMEKEYTIMER, 5).Replace(1, 30, 5);
  INT(SPC, 3).Replace(3, 6, 3);
  b.Int("1ST_EXT", 5, QBX_I(k1ST_EXT));
  INT(TUNE_TIMER, 3).Replace(1, 20, 3);
  INT(WINKEY_OUT, 2);
  INT(WINKEY_OUT_NORIG, 1);
  INT(WINKEY_WK1_PIN5, 0);
  INT(SPACE_ADD, 0);
  INT(SPACE_HALF, 0);
  INT(WINKEY_BTN0, 0);
  INT(WINKEY_BTN1, 0);
  INT(WINKEY_BTN2, 0);
  INT(WINKEY_BTN3, 0);
  INT(WINKEY_MONFREQ, 4).Replace(0, 9, 4);
  INT(WINKEY_SPEEDH, 60).Replace(12, 99, 60);
  INT(WINKEY_SPEEDL, 12).Replace(12, 99, 12);
  INT(WINKEY_SPDCHG, 0);
  INT(dotNoGo, 1);
  INT(USBIF_PADREV, 0);
  INT(USBIF_PTTRIG2, 0);
  INT(USBIF_CALLBACK, 0);
  INT(USBIF_GEN3AUDIO, 0);
  INT(Stop_while_CQ, 0);
  b.Int("1toA_conv", 0, QBX_I(k1toA_conv));
  b.Int("9toN_conv", 0, QBX_I(k9toN_conv));
  INT(RunModeOffRigChg, 1);
  INT(RunReturnF6, 0);
  INT(RunCWWPMdef, 0);
  INT(DA_NUM_MAX, 2);
  INT(DB_NUM_MAX, 5);
  INT(PWM_STEP, 1).Replace(1, 5, 1);
  INT(WPM_DEF, 24);
  INT(CWMSGCONTEST, 0);
  INT(AMD_KEY, 0).First();
  INT(SerialTX2, 0).First();
  INT(SerialPTTPhoneOnly, 0).First();
  b.Reset("SerialKeyer", 0, QBX_I(SerialKeyer)).First();
  b.Reset("SerialTxDRig", 0, QBX_I(SerialTxDRig)).First();
  TEXT(CQ, "CQ TEST DE QQ1QQQ TEST").Max(255).First();
  TEXT(UR, "$c $g UR $u BK").Max(255).First();
  TEXT(MY, "$q TU DE QQ1QQQ TEST").Max(255).First();
  TEXT(B4, "$d WKD B4 TU").Max(255).First();
  TEXT(NR, "UR NR ? AGN BK").Max(255).First();
  TEXT(TU, "TU").Max(255).First();
  TEXT(CW1, "QQ1QQQ").Max(255).First();
  TEXT(CW2, "$u").Max(255).First();
  TEXT(CW3, "MESSAGE 3").Max(255).First();
  TEXT(CW4, "MESSAGE 4").Max(255).First();
  TEXT(CW5, "MESSAGE 5").Max(255).First();
  TEXT(CW6, "MESSAGE 6").Max(255).First();
  TEXT(CW7, "MESSAGE 7").Max(255).First();
  TEXT(CW8, "MESSAGE 8").Max(255).First();
  TEXT(CALL_Q, "CALL?").Max(255).First();
  TEXT(CW_DA, "QQ1QQQ ").Max(255).First();
  TEXT(CW_DB, "DE QQ1QQQ TEST").Max(255).First();
  // Must stay behind the CW_DA text row: it patches the text that row has just read, and in the
  // reverse order the text would overwrite the patch. Both rows carry First, so a later load with
  // firstRun false leaves the patched message alone. CW_DB_BIN depends on CW_DB in the same way.
  b.Binary("CW_DA_BIN", [](ViewSettings& v, int, const std::vector<std::uint8_t>& bytes) {
     PatchMessage(v.station.cw.CW_DA, bytes);
   }).First();
  b.Binary("CW_DB_BIN", [](ViewSettings& v, int, const std::vector<std::uint8_t>& bytes) {
     PatchMessage(v.station.cw.CW_DB, bytes);
   }).First();
  TEXT(CW_DE, "NR?").Max(255).First();
  INT(DirectX, 1);
#undef S

  b.Section("CWTX");
  b.Int("ENABLE", 0, [](ViewSettings& v, int) -> int& { return v.station.cwtx.ENABLE; });
  // Each pair holds an abbreviation and the text it stands for. The fifth pair gives ABTXT5 = "AS"
  // and MSGTXT5 = "$jAS", both stored in slot 4, so the shared index is what ties the two keys
  // together.
  static constexpr const char* kAbbrev[12][2] = {
      {"?", "?"},   {"Z", "QRZ?"}, {"L", "QRL"},  {"L?", "QRL?"}, {"AS", "$jAS"}, {"G", "$g"},
      {"Q", "QSL"}, {"R", "R R"},  {"O", "OK"},   {"F", "FB"},    {"T", "TU"},    {"V", "VVV"}};
  // Keys count from 1 and array slots from 0. The accessor captures nothing; it receives the slot
  // as the row's index.
  for (int i = 0; i < 12; ++i) {
    b.Text("ABTXT" + std::to_string(i + 1), kAbbrev[i][0],
           [](ViewSettings& v, int n) -> std::string& { return v.station.cwtx.ABTXT[n]; }, i)
        .Max(7);
  }
  for (int i = 0; i < 12; ++i) {
    b.Text("MSGTXT" + std::to_string(i + 1), kAbbrev[i][1],
           [](ViewSettings& v, int n) -> std::string& { return v.station.cwtx.MSGTXT[n]; }, i)
        .Max(31);
  }

#define S station.rigctl
  b.Section("RIGCTL");
  INT(SkipNONTX, 0);
  INT(TX3enable, 0);
  INT(TX4enable, 0);
  // Clamp moves a stored value to the nearest limit where Replace would substitute a fixed one: 0
  // becomes 1 and 900 becomes 600, not the default 10.
  INT(YaesuTime, 10).Clamp(1, 600);  // as the rig dialog shows it
  INT(YaesuGet, 0);
  INT(IcomTime, 10).Clamp(1, 600);  // as the rig dialog shows it
  INT(IcomGet, 0);
  INT(TentecTime, 5).Clamp(1, 600);  // as the rig dialog shows it
  INT(TentecGet, 0);
  INT(KenwoodTime, 15).Clamp(1, 600);  // as the rig dialog shows it
  INT(KenwoodGet, 0);
  INT(FreqDigit, 3);
  INT(DelTime, 30);
  // The fallback differs from the default: a missing key gives 100, while a stored 0 or 501 gives
  // 200.
  INT(ReadWait, 100).Replace(1, 500, 200);
  INT(AUTOCALL, 0);
  INT(AUTOCALL_NOJA, 0);
  // One row per band and mode pair, with both codes packed into a single index because a row
  // carries only one. Band 3 with mode 2 has the key RIGF03M02 and the index 3 ×
  // kSettingsModeCount + 2.
  for (int band = 0; band < kSettingsBandCount; ++band) {
    for (int mode = 0; mode < kSettingsModeCount; ++mode) {
      char key[16];
      std::snprintf(key, sizeof key, "RIGF%02dM%02d", band, mode);
      b.Int(key, 1,
            [](ViewSettings& v, int n) -> int& {
              // Division recovers the band and the remainder the mode. Both must use the same
              // count as the index built below, or values land in another pair's cell.
              return v.station.rigctl.RIGF[n / kSettingsModeCount][n % kSettingsModeCount];
            },
            band * kSettingsModeCount + mode);
    }
  }
  // Same keys and packing as the RIGF family, but in a loop of its own, so every RIGF row is read
  // before the first ANTF row. These default to 0, those to 1.
  for (int band = 0; band < kSettingsBandCount; ++band) {
    for (int mode = 0; mode < kSettingsModeCount; ++mode) {
      char key[16];
      std::snprintf(key, sizeof key, "ANTF%02dM%02d", band, mode);
      b.Int(key, 0,
            [](ViewSettings& v, int n) -> int& {
              return v.station.rigctl.ANTF[n / kSettingsModeCount][n % kSettingsModeCount];
            },
            band * kSettingsModeCount + mode);
    }
  }
  INT(AutoSort, 0);
  INT(AUTO, 1);
  INT(ONOFF, 0);
  INT(REMFREQ, 1);
  INT(FREQROUND, 1);
  INT(FLISTKHZ, 0);
  INT(MODECHANGE, 1);
  INT(RIG_DTR_ON1, 0);
  INT(RIG_CWR, 0);
  INT(RIG_OMNI_CW_RIG_USB_RIG1, 1);
  INT(RIG_OMNI_CW_RIG_USB_RIG2, 1);
  INT(RIG_DTR_ON2, 0);
  INT(DIGRTTY, 0);
  INT(RIG_ERRORDISP, 1);
  INT(RIG_CTS_TX1, 0);
  INT(RIG_CTS_TX2, 0);
  INT(RIG_RITclr, 0);
  // The S-meter scales: a stored value outside the settings dialog's range takes its fallback,
  // so that no reader divides by a full scale of 0 or draws on an empty ellipse.
  INT(SmeterVmax, 30).Replace(10, 512, 70);
  // A missing key gives 255, but a stored value outside 10 to 512 gives 70. The angle and offset
  // rows likewise have fallbacks that differ from their defaults.
  INT(SmeterVmax2, 255).Replace(10, 512, 70);
  INT(SmeterA, 0);
  INT(SmeterV, 0);
  INT(SmeterFixV, 1);
  INT(SmeterAangle, 66).Replace(10, 360, 68);
  INT(SmeterAneedleW, 4).Replace(1, 20, 4);
  INT(SmeterAscaleX, 280).Replace(101, 600, 280);
  INT(SmeterAscaleY, 380).Replace(101, 600, 380);
  INT(SmeterAoffY, 21).Replace(-100, 100, 18);
  TEXT(SmeterAfname, "smeter_TS590S_R1.jpg").Max(259);
  TEXT(SmeterVfname, "smeterV_TS590S_R1.jpg").Max(259);
  // The lower position is held to 1 to 30 and the upper one to 70 to 100. The ranges do not meet,
  // so the upper always exceeds the lower by at least 40, whichever of the two was replaced. The
  // second rig's pair keeps the same limits.
  INT(SmeterVposmin, 9).Replace(1, 30, 10);
  INT(SmeterVposmax, 92).Replace(70, 100, 90);
  INT(SmeterAangle2, 66).Replace(10, 360, 68);
  INT(SmeterAneedleW2, 4).Replace(1, 20, 4);
  INT(SmeterAscaleX2, 280).Replace(101, 600, 280);
  INT(SmeterAscaleY2, 380).Replace(101, 600, 380);
  INT(SmeterAoffY2, 19).Replace(-100, 100, 18);
  TEXT(SmeterAfname2, "smeter_FT991_R1.jpg").Max(259);
  TEXT(SmeterVfname2, "smeterV_FT991_R1.jpg").Max(259);
  INT(SmeterVposmin2, 8).Replace(1, 30, 10);
  INT(SmeterVposmax2, 94).Replace(70, 100, 90);
  INT(ICOMfil, 0);
  INT(KeyerSpeed, 0);
  INT(ICOMkeyerSpeedmin, 6);
  INT(ICOMkeyerSpeedmax, 48);
  INT(BandMapVFOdecimalkHz, 0);
  TEXT(KmodeLSBD1, "PSK").Max(15);
  TEXT(KmodeLSBD2, "PSK").Max(15);
  TEXT(KmodeLSBD3, "PSK").Max(15);
  TEXT(KmodeUSBD1, "FT8").Max(15);
  TEXT(KmodeUSBD2, "FT8").Max(15);
  TEXT(KmodeUSBD3, "FT8").Max(15);
  TEXT(YmodeLSBD1, "PSK").Max(15);
  TEXT(YmodeUSBD1, "FT8").Max(15);
  INT(EnableNameRig1, 0);
  INT(EnableNameRig2, 0);
  TEXT(NameRig1, "").Max(31);
  TEXT(NameRig2, "").Max(31);
  INT(EnableCQfreq, 0);
  INT(ChkVirRigNo, 0);
  INT(FreqVirRigNo, 6);
  INT(ChkVirRig1, 0);
  INT(FreqVirRig1, 6);
  INT(ChkVirRig2, 0);
  INT(FreqVirRig2, 6);
  INT(RigRTTY, 1);
  INT(RigPSK, 50);
  // Read by rig control when it sets a mode or steps the frequency.
  b.Int("RigDIGI", 50, nullptr);
  b.Int("RigJT65", 51, nullptr);
  // Gives CW_step to ATV_step. The step is a text row, so it is read with ReadTextSetting;
  // ReadIntSetting is for integer rows.
  for (const char* group : {"CW", "RTTY", "SSB", "FM", "AM", "PSK", "SSTV", "ATV"}) {
    b.Text(std::string(group) + "_step", "1", nullptr);
  }
  // The operator's own rig commands: RIT clear (ICOM), user commands and voice memories.
  b.Text("RITclearICOMRig1", "2100000000", nullptr);
  b.Text("RITclearICOMRig2", "2100000000", nullptr);
  b.Int("RigCommandEnableRig1", 0, nullptr);
  b.Int("RigCommandEnableRig2", 0, nullptr);
  b.Int("RigCommandICOMRig1", 0, nullptr);
  // Set for rig 2 only, in keeping with the default commands below: rig 1 has a command ending in
  // a semicolon, rig 2 strings of digits. Change the flag and the texts together.
  b.Int("RigCommandICOMRig2", 1, nullptr);
  b.Int("RigCommandICOMwait", 2, nullptr);
  static constexpr const char* kUserCommands[2][4] = {
      {"", "", "", "AI2;"},
      {"27140000,2715000025000000", "27140000,2715000000250000", "0700,27140001,27160001,03,04",
       "0701,27140001,27160002,03,04"}};
  for (int rig = 1; rig <= 2; ++rig) {
    // The key range must match the four columns of kUserCommands, since key - 9 is the column. F10
    // of rig 2 reads [1][1] and is stored as RigCommandF10Rig2.
    for (int key = 9; key <= 12; ++key) {
      char name[32];
      std::snprintf(name, sizeof name, "RigCommandF%02dRig%d", key, rig);
      b.Text(name, kUserCommands[rig - 1][key - 9], nullptr);
    }
  }
  b.Int("RigVoiceEnableRig1", 0, nullptr);
  b.Int("RigVoiceEnableRig2", 0, nullptr);
  b.Int("RigVoiceICOMRig1", 0, nullptr);
  b.Int("RigVoiceICOMRig2", 1, nullptr);
  for (int rig = 1; rig <= 2; ++rig) {
    // The number 19 is only a marker for ESC and never reaches a key name. RigVoiceDefault uses
    // the same marker, so the two must change together.
    for (int key = 5; key <= 19; ++key) {  // F05-F18, then ESC
      char name[32];
      if (key == 19) {
        std::snprintf(name, sizeof name, "RigVoiceESCRig%d", rig);
      } else {
        std::snprintf(name, sizeof name, "RigVoiceF%02dRig%d", key, rig);
      }
      b.Text(name, RigVoiceDefault(rig, key), nullptr);
    }
  }
#undef S

#define S station.rigout
  b.Section("RIGOUT");
  INT(RTS, 0);
  INT(HIGH, 0);
  INT(NONTXRIG1, 0);
  INT(RTSKEY, 0);
  INT(RTSTOGGLE, 0).W();
#undef S

#define S station.sound
  b.Section("SOUND");
  INT(SOUNDIN_SEL, -1);
  INT(SOUNDOUT_SEL, -1);
  INT(playspeed, 70);
  INT(filterstep, 12);
  INT(LineInMute, 0);
  INT(RecIn_Sel, 0);
#undef S

#define S station.wav
  b.Section("WAV");
  // The same key name as in [SOUND], but a separate setting: rows are found by section and key
  // together, and each has its own member.
  INT(SOUNDOUT_SEL, -1);
  INT(PlayEnable, 0);
  INT(OPEach, 0);
#undef S

#define S station.mmvari
  b.Section("MMVARI");
  INT(AFDISP, 0);
  INT(CALLDISP, 0);
  INT(PTTCW, 1);
  INT(PTTKenwood, 1);
#undef S

#define S station.rtty
  b.Section("RTTY");
  INT(Rembps, 1);
  INT(XferRun, 0);
  INT(XBtn, 0);
  INT(TXdelay, 0);
  INT(RST_spc, 0);
  INT(Stop_while_CQ, 0);
  INT(AutoDupe, 1);
  INT(AutoColor, 1);
  INT(AutoUline, 1);
  INT(RxTopDisp, 0);
  b.Int("4bt_3rd_noregist", 0, QBX_I(k4bt_3rd_noregist));
  INT(KeySendTogether, 0);
  b.Int("4bt_on", 0, QBX_I(k4bt_on));
  INT(CallList_on, 0);
  // The RTTY engine program and its arguments (split at blanks); it reaches the link through
  // the socket and shared block named in its environment.
  TEXT(EngineProgram, "MMTTY.EXE");
  TEXT(EngineArgs, "-r");
  // The message texts and button captions, read by the digital component when a message goes
  // out (the senders' defaults; NR and CALLQ show other defaults in the settings dialog).
  static constexpr const char* kRttyTexts[][2] = {
      {"CQ", "CQ TEST DE QQ1QQQ QQ1QQQ CQ $$"}, {"UR", "$c UR $u $m BK $$"},
      {"MY", "$c TU DE QQ1QQQ QQ1QQQ CQ $$"}, {"B4", "$d WKD B4 TU$r$n$$"}, {"NR", "NR? AGN$r$n$$"},
      {"TU", "TU$r$n$$"}, {"M1", "Any message 1$r$n$$"}, {"M2", "Any message 2$r$n$$"},
      {"M3", "Any message 3$r$n$$"}, {"M4", "Any message 4$r$n$$"}, {"NOW", "$l TU NOW $c $u $m $$"},
      {"CALLQ", "CALL ? $$"}, {"DE", "NR? NR? "}, {"RYbtBT1", "DE $i $i $i $$"}, {"RYbtBT2", "NR? $$"},
      {"RYbtBT3", "UR $u $m $m $$"}, {"RYbtBT4", "NR NR? $$"}, {"RYbtBT5", "AGN AGN $$"},
      {"RYbtBT6", "NR? $$"}, {"RYbtBT7", "$c QSL TU DO YOU NEED/HAV QTC? $$"},
      {"RYbtBT8", "DO YOU NEED/HAV QTC? $$"}};
  // CQ, UR, TU and others are also keys of [CW]; the section alone separates the two sets of
  // messages. With a null place no member of ViewSettings receives these texts.
  for (const auto& t : kRttyTexts) b.Text(t[0], t[1], nullptr).Max(255);
  // The BT_ prefix keeps captions apart from the messages of the same section. Without it CQ would
  // appear twice, and FindSetting would return only the first row, the message.
  static constexpr const char* kRttyCaptions[][2] = {
      {"BT_CQ", "CQ"}, {"BT_UR", "UR"}, {"BT_DE", "DE"}, {"BT_B4", "B4"}, {"BT_NR", "NR"},
      {"BT_TU", "TU"}, {"BT_M1", "M1"}, {"BT_M2", "M2"}, {"BT_M3", "M3"}, {"BT_M4", "M4"}};
  for (const auto& t : kRttyCaptions) b.Text(t[0], t[1], nullptr).Max(31);
#undef S
}

}  // namespace qbx::settings_rows
