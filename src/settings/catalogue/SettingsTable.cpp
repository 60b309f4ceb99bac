#include "settings/catalogue/SettingsTable.h"

#include <cstdio>
#include <cstdlib>
#include <strings.h>

#include "app/BandCode.h"
#include "app/GeneralKeyDefaults.h"
#include "app/ModeCode.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/ProgramFolder.h"
#include "settings/catalogue/BandMapRangeKeys.h"
#include "settings/catalogue/SpotRangeDefaults.h"
#include "settings/catalogue/TelnetButtonDefaults.h"

namespace qbx {

namespace {

// Default voice-memory texts of [RIGCTL] RigVoiceF05Rig1 ... (key 19: ESC): PB commands for a
// Kenwood-type rig 1, CI-V 28 00 n for an ICOM rig 2.
std::string RigVoiceDefault(int rig, int key) {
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

static_assert(kSettingsBandCount == kBandCount && kSettingsModeCount == kModeCount);

// Key stem of a band code and name of a mode code in the per-band and per-mode families.
const char* BandKey(int band) { return BandIniKey(static_cast<BandCode>(band)); }
const char* ModeName(int mode) { return ModeCodeToName(static_cast<ModeCode>(mode)); }

// Mode codes of the output-limit switches, in the order they are stored.
constexpr int kFreqModeLimModes[kSettingsModeCount] = {
    0 /*CW*/,    2 /*SSB*/,   3 /*FM*/,    4 /*AM*/,    1 /*RTTY*/,  7 /*PSK*/,  6 /*SSTV*/,
    5 /*ATV*/,   8 /*GMSK*/,  9 /*MFSK*/,  10 /*QPSK*/, 11 /*FSK*/,  12 /*D-STAR*/,
    13 /*C4FM*/, 14 /*JT65*/, 15 /*JT9*/,  16 /*ISCAT*/, 17 /*FT8*/, 18 /*JT4*/,
    19 /*QRA64*/, 20 /*MSK144*/, 21 /*WSPR*/, 22 /*JTMS*/, 23 /*FT4*/, 24 /*FST4*/, 25 /*FT2*/};

std::string ProgramFolderDefault() { return Utf8ToCp932(ProgramFolder()); }

// WSJT-X keeps its log under the user's data folder.
std::string WsjtxLogDefault() {
  const char* home = std::getenv("HOME");
  std::string base = (home != nullptr && *home != '\0') ? home : ".";
  return Utf8ToCp932(base + "/.local/share/WSJT-X/wsjtx_log.adi");
}

// Hamlog's database and the folder of its files, in the user's home folder.
std::string HamlogFolderDefault() {
  const char* home = std::getenv("HOME");
  std::string base = (home != nullptr && *home != '\0') ? home : ".";
  return Utf8ToCp932(base + "/hamlog");
}
std::string HamlogDatabaseDefault() { return HamlogFolderDefault() + "/hamlog.hdb"; }

bool FreqModeLimSaved(const ViewSettings& v) { return v.entry.freqModeLim.SAVE != 0; }

// The bands and modes the pickers offer when the settings file does not say.
int FreqModeSetBandDefault(int band) {
  switch (band) {
    case 0: case 1: case 2: case 4: case 6: case 8: case 9: case 10: case 11: case 12: return 1;
    default: return 0;
  }
}
int FreqModeSetModeDefault(int mode) {
  switch (mode) {
    case 0: case 1: case 2: case 3: case 4: case 7: case 12: case 13: case 17: case 23: return 1;
    default: return 0;
  }
}

// Replaces the first 32 bytes of a message text with a 32-byte binary value; any other
// length leaves the text as read.
void PatchMessage(std::string& text, const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() != 32) return;
  if (text.size() < 32) text.resize(32, '\0');
  for (std::size_t i = 0; i < 32; ++i) text[i] = static_cast<char>(bytes[i]);
  // The message is a NUL-terminated text: it ends at the first NUL.
  const auto nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
}

class Builder {
 public:
  explicit Builder(std::vector<SettingDef>& rows) : rows_(rows) {}

  class Row {
   public:
    explicit Row(SettingDef& d) : d_(d) {}
    Row& W() { d_.writtenBack = true; return *this; }
    Row& First() { d_.firstRunOnly = true; return *this; }
    Row& Range(int lo, int hi) { d_.range = {lo, hi, false, 0}; return *this; }
    Row& Replace(int lo, int hi, int replacement) {
      d_.range = {lo, hi, true, replacement};
      return *this;
    }
    Row& Clamp(int lo, int hi) {
      d_.range = {lo, hi, false, 0, true};
      return *this;
    }
    Row& Max(std::size_t bytes) { d_.maxBytes = bytes; return *this; }
    Row& EmptyIsDefault() { d_.emptyIsDefault = true; return *this; }
    Row& Upper() { d_.upperCase = true; return *this; }
    Row& ReadIf(bool (*fn)(const ViewSettings&)) { d_.readIf = fn; return *this; }
    Row& DefaultFn(std::string (*fn)()) { d_.defaultFn = fn; return *this; }

   private:
    SettingDef& d_;
  };

  void Section(const char* s) { section_ = s; }

  Row Int(std::string key, int def, int& (*ref)(ViewSettings&, int), int index = 0) {
    SettingDef& d = Add(std::move(key), SettingType::Int, index);
    d.intDefault = def;
    d.intRef = ref;
    return Row(d);
  }
  Row Reset(std::string key, int def, int& (*ref)(ViewSettings&, int)) {
    SettingDef& d = Add(std::move(key), SettingType::Reset, 0);
    d.intDefault = def;
    d.intRef = ref;
    return Row(d);
  }
  Row Text(std::string key, std::string def, std::string& (*ref)(ViewSettings&, int),
           int index = 0) {
    SettingDef& d = Add(std::move(key), SettingType::Text, index);
    d.textDefault = std::move(def);
    d.textRef = ref;
    return Row(d);
  }
  Row Number(std::string key, std::string def, double& (*ref)(ViewSettings&, int), int index) {
    SettingDef& d = Add(std::move(key), SettingType::Number, index);
    d.textDefault = std::move(def);
    d.numberRef = ref;
    return Row(d);
  }
  Row Colour(std::string key, ColorRef def, ColorRef& (*ref)(ViewSettings&, int)) {
    SettingDef& d = Add(std::move(key), SettingType::Colour, 0);
    d.intDefault = static_cast<int>(def);
    d.colourRef = ref;
    return Row(d);
  }
  Row Binary(std::string key,
             void (*apply)(ViewSettings&, int, const std::vector<std::uint8_t>&)) {
    SettingDef& d = Add(std::move(key), SettingType::Binary, 0);
    d.binaryApply = apply;
    return Row(d);
  }

 private:
  SettingDef& Add(std::string key, SettingType type, int index) {
    SettingDef& d = rows_.emplace_back();
    d.section = section_;
    d.key = std::move(key);
    d.type = type;
    d.index = index;
    return d;
  }

  std::vector<SettingDef>& rows_;
  std::string section_;
};

// Accessors of a member under the section path S (redefined per section below).
#define QBX_I(name) [](ViewSettings& v, int) -> int& { return v.S.name; }
#define QBX_T(name) [](ViewSettings& v, int) -> std::string& { return v.S.name; }
#define QBX_C(name) [](ViewSettings& v, int) -> ColorRef& { return v.S.name; }
// A key named as its member.
#define INT(name, def) b.Int(#name, def, QBX_I(name))
#define TEXT(name, def) b.Text(#name, def, QBX_T(name))
#define COLOUR(name, def) b.Colour(#name, def, QBX_C(name))

void AddEntrySettings(Builder& b) {
#define S entry.currentData
  b.Section("CurrentData");
  // 0 and 25 are the code ranges; a code outside them (a damaged file) takes the default.
  INT(Mode, 0).Replace(0, kSettingsModeCount - 1, 0).W();
  INT(SMode, 0).W();
  INT(FSMode, 1).W();
  INT(DCallMode, 1).W();
  INT(JMode, 0).W();
  INT(InputDataNoBandMap, 0);
  INT(FdayFixError, 0).W();
  INT(FdayMorning, 0).W();
  INT(GetMynumMode, 1).W();
  INT(selgetnum, 1);
  INT(GetMynumIgnore1C, 0).W();
  INT(DupeMode, 0).Range(0, 1).W();
  INT(DupeModeOnce, 0).W();
  INT(DupeOnlySameday, 0).W();
  INT(BeepMode, 1).W();
  INT(EnterKeyMode, 0).W();
  INT(SpaceKeyMode, 0).W();
  // DupeRecMode 0: a dupe may be logged (remark "Dupe", zero points); non-zero: a dupe is
  // never logged and the boxes are cleared.
  INT(DupeRecMode, 0).W();
  INT(RecRunOnly, 0);
  INT(SendEnterSP, 0);
  INT(SendEnterSPNR, 0);
  INT(SendEnterSPdelRST, 1);
  INT(SendEnterSPCall, 6);
  INT(SendEnterSPMyRST, 7);
  // DupeRecDlg 0: ask "Dupeですが記録しますか?" before a dupe is logged; non-zero: log it
  // without asking.
  INT(DupeRecDlg, 1).W();
  INT(ErrorMultiRecDlg, 1).W();
  INT(FOpenLG5Mode, 0).W();
  INT(NotepadMode, 0).Range(0, 2).W();
  INT(EscCWStopMode, 1).W();
  INT(TabCanMode, 0).W();
  INT(TabUndoMode, 0).W();
  INT(NeedCtrlF3, 0);
  INT(MyIMEMode, 1).W();
  INT(MyRST599, 1).W();
  INT(UrRST599, 1).W();
  INT(FreqInputEnable, 1);
  INT(YearDisp, 0).Range(0, 2).W();
  INT(rotator, 0);
  INT(DXCCcache, 1);
  INT(DXCCcacheNoJA, 1);
  INT(DXCCseek, 1);
  INT(QSOcache, 1);
  INT(FocusAfterCQ, 0);
  INT(FocusSO2RCQ, 0);
  INT(QRZQBXWW, 1);
  INT(CWWPM, 0);
  INT(DupeUTC, 0);
  INT(EditPos, 2);
  INT(EditIllegal, 1);
  INT(DispEntity, 1);
  INT(DispDir, 1);
  INT(DispGL, 1);
  INT(DispMyRSTpart, 1);
  INT(RemEntity, 0);
  INT(PCKAutoMode, 1);
  INT(QSOdatacolor, 0);
  b.Int("1R8MHz", 0, QBX_I(k1R8MHz));
  INT(WWzoneAuto, 1);
  INT(KenPckAuto, 0);
  INT(Kenconv, 0);
  INT(DispNoNewMulti, 0);
  INT(QSOdataSave, 0);
  INT(QSOdata24h, 0);
  INT(OPNAMEREAD, 0);
  INT(JARLINPT0DUPE, 1);
  INT(InputWidth, 1);
  INT(AutoTimeSel, 0);
  INT(DupeWidth, 1);
  INT(MULTI_TWO, 0);
  INT(MULTI_TWOTX, 0).Range(0, 1);
  INT(BACKUPPATH_ASSIGN, 0);
  TEXT(BACKUPPATH, "").DefaultFn(ProgramFolderDefault).Max(259);
  INT(CQifnoCall, 1);
  INT(CQREPEATN, 10).Range(2, 99);
  INT(soumuMin, 0);
  INT(Frequency, 9).Replace(0, kSettingsBandCount - 1, 9).W();
  INT(Multi, 0).Replace(0, 254, 0).W();
  TEXT(MultiUSERTEST, "").Max(259);
  TEXT(WSJTXpath, "").DefaultFn(WsjtxLogDefault).EmptyIsDefault().Max(259);
  TEXT(TextEditor, "").Max(259);
  // Timer periods (these two, [CW] HOMEKEYTIMER and TUNE_TIMER, the [RIGCTL] polling times,
  // [ADIFin] WSJTX_datain_time) are multiplied into milliseconds: a value outside the range
  // their dialogs offer takes the default.
  INT(CQREPEAT10, 50).Replace(5, 600, 50);
  INT(CQREPEATCQ12, 25);
  INT(CQVOICETIME, 50).Replace(10, 600, 50);
  INT(CQ12enable, 0);
  INT(Timer10mMode, 0).Range(0, 1);
  INT(Timer10mWarn, 0);
  // The rate graph's pitch (0 30 minutes ... 3 a day), style (0 bars, 1 line) and model switch
  // (1 no model; 0 the window loads refqsodata.dat as it opens); the window reads them itself.
  b.Int("GraphTimepitch", 1, nullptr).Replace(0, 3, 1);
  b.Int("GraphSel", 0, nullptr).Replace(0, 1, 0);
  b.Int("GraphRef", 1, nullptr);
  INT(CQ1_num, 1).Range(1, 5);
  INT(CQ2_num, 1).Range(0, 5);
  INT(CQ2_width, 50).Range(0, 100);
  INT(QsoWindowMulFlag, 0);
  INT(PCKQSOonly, 0);
  TEXT(CloseTime, "").W();
  INT(CloseDocMod, 0).W();
  TEXT(CloseFname, "").Max(259).W();
  b.Reset("DimMonitor", 0, QBX_I(DimMonitor));
  b.Reset("qrzcom", 0, QBX_I(qrzcom));
  b.Reset("NoBandChange", 0, QBX_I(NoBandChange));
  b.Reset("LogFileExclusive", 0, QBX_I(LogFileExclusive));
  b.Reset("askOP", 0, QBX_I(askOP));
  b.Reset("QSOdataReadSave", 0, QBX_I(QSOdataReadSave));
  INT(soumu, 0);  // the lookup program's database access (page "その他")
  INT(PckSameDatDel, 1);
  // Read by the start-up, the log's save, the backup and the main frame themselves.
  for (const GeneralKeyRow& row : kGeneralKeyRows) {
    if (row.lo == INT_MIN && row.hi == INT_MAX) b.Int(row.key, row.def, nullptr);
    else b.Int(row.key, row.def, nullptr).Replace(row.lo, row.hi, row.def);
  }
#undef S

#define S entry.settings
  b.Section("Settings");
  INT(wsize, 0);
  INT(wsizex, 542);
  INT(wsizey, 361);
  INT(AnalysysAreaJA, 1);
  INT(AnalysysDupeCount, 0);
  INT(AnalysysAreaFreq, 0);
  INT(AnalysysContinentFreq, 0);
  INT(WindowAutoFit, 1);
  INT(Tooltipmain, 1);
  INT(Auto_RST_Conv, 0);
#undef S

#define S entry.partial
  b.Section("Partial");
  INT(FixStnDisp, 0);
  INT(ArrowCopy, 0);
  INT(DispDir, 0);
  INT(DispSimilar, 1);
  INT(DispSimilarQSO, 0);
  INT(EnableFindPartial, 1);
  INT(KCJconv, 1);
  TEXT(Filename, "quelbrix.pck").Max(259);
#undef S

#define S entry.fpath
  b.Section("Fpath");
  TEXT(PckFile, "").Max(259);
#undef S

#define S entry.column
  b.Section("Column");
  INT(Line, 55).W();
  INT(Date, 58).W();
  INT(Time, 55).W();
  INT(Call, 90).W();
  INT(Freq, 70).W();
  INT(Mode, 58).W();
  INT(My, 96).W();
  INT(Ur, 96).W();
  INT(OpName, 96).W();
  INT(Dupe, 96).W();
  INT(Rem, 96).W();
#undef S

  b.Section("FreqModeLim");
  b.Int("SAVE", 0, [](ViewSettings& v, int) -> int& { return v.entry.freqModeLim.SAVE; });
  for (int i = 0; i < kFreqModeLimCount; ++i) {
    const std::string key = i < kSettingsModeCount
                                ? std::string(FreqModeLimModeKey(i))
                                : std::string(BandKey(i - kSettingsModeCount));
    b.Int(key, 1,
          [](ViewSettings& v, int n) -> int& { return v.entry.freqModeLim.Switch[n]; }, i)
        .ReadIf(FreqModeLimSaved);
  }

  b.Section("FreqModeSet");
  for (int band = 0; band < kSettingsBandCount; ++band)
    b.Int(BandKey(band), FreqModeSetBandDefault(band),
          [](ViewSettings& v, int n) -> int& { return v.entry.freqModeSet.Band[n]; }, band);
  for (int mode = 0; mode < kSettingsModeCount; ++mode)
    b.Int(ModeName(mode), FreqModeSetModeDefault(mode),
          [](ViewSettings& v, int n) -> int& { return v.entry.freqModeSet.Mode[n]; }, mode);

#define S entry.rem
  b.Section("REM");
  TEXT(QSL_BT, "QSL").First();
  TEXT(JARL_BT, "JARL").First();
  TEXT(QRP_BT, "QRP").First();
  TEXT(MOB_BT, "移動").First();
  TEXT(CALL_Q_BT, "Call?").First();
  TEXT(MUL_Q_BT, "Mul?").First();
  TEXT(QSL_CONT, "QSL");
  TEXT(JARL_CONT, "JARL");
  TEXT(QRP_CONT, "QRP");
  TEXT(MOB_CONT, "移動");
  TEXT(CALL_Q_CONT, "Call?");
  TEXT(MUL_Q_CONT, "Multi?");
  TEXT(KYOSEI_CTRL, "強制");
  TEXT(KYOSEI_SHIFT, "Shift強制");
#undef S

  b.Section("CLUB");
  for (int i = 0; i < kClubOperatorCount; ++i)
    b.Text("OP" + std::to_string(i + 1), "",
           [](ViewSettings& v, int n) -> std::string& { return v.entry.club.OP[static_cast<std::size_t>(n)]; }, i)
        .Max(19);

#define S entry.myLoc
  b.Section("MYLOC");
  INT(ITUZONE, 45);
  INT(WWZONE, 25);
  TEXT(ENTITY, "JA").Max(15);
  TEXT(CONTINENT, "AS").Max(15);
  TEXT(CALL, "");
  TEXT(GL, "RI95RI").Upper();
#undef S

#define S entry.eLogJarl
  b.Section("ELogJARL");
  TEXT(Oath,
       "私は，JARL制定のコンテスト規約および電波法令にしたがい運用した結果，ここに提出するサマ"
       "リーシートおよびログシートなどが事実と相違ないものであることを，私の名誉において誓います"
       "。");
#undef S
#define S entry.summaryJarl
  b.Section("SummaryJARL");
  TEXT(Oath1, "制定のコンテスト規約および電波法令にしたがい運用した結果，ここに提出する");
  TEXT(Oath2, "サマリーシートおよびログシートなどが事実と相違ないものであることを，私の名誉において誓います。");
  TEXT(Sponser, "JARL");
#undef S
#define S entry.printJarl
  b.Section("PrintJARL");
  INT(ModeAssign, 0);
#undef S
#define S entry.fkey
  b.Section("FKEY");
  INT(EDIT_MODE, 1);
#undef S
#define S entry.os
  b.Section("OS");
  INT(OSV, 0);
#undef S
}

void AddStationSettings(Builder& b) {
#define S station.cw
  b.Section("CW");
  INT(PTT_Key_CtrlX, 0);
  INT(PTT_Key_ContON, 0);
  // The keyer's timing values hold the ranges of their dialog: a hostile file cannot make
  // the element times overflow.
  INT(Pitch, 5).Replace(0, 99, 5);
  INT(SpeedChange, 70).Replace(50, 100, 70);
  INT(Speed, 50).Replace(11, 100, 50).W();  // 10 or less becomes 50
  INT(Polarity, 1);
  INT(DTR, 1);
  INT(Beep, 1);
  INT(URAuto, 1);
  INT(PTTCtl, 1);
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
  static constexpr const char* kAbbrev[12][2] = {
      {"?", "?"},   {"Z", "QRZ?"}, {"L", "QRL"},  {"L?", "QRL?"}, {"AS", "$jAS"}, {"G", "$g"},
      {"Q", "QSL"}, {"R", "R R"},  {"O", "OK"},   {"F", "FB"},    {"T", "TU"},    {"V", "VVV"}};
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
  INT(ReadWait, 100).Replace(1, 500, 200);
  INT(AUTOCALL, 0);
  INT(AUTOCALL_NOJA, 0);
  for (int band = 0; band < kSettingsBandCount; ++band) {
    for (int mode = 0; mode < kSettingsModeCount; ++mode) {
      char key[16];
      std::snprintf(key, sizeof key, "RIGF%02dM%02d", band, mode);
      b.Int(key, 1,
            [](ViewSettings& v, int n) -> int& {
              return v.station.rigctl.RIGF[n / kSettingsModeCount][n % kSettingsModeCount];
            },
            band * kSettingsModeCount + mode);
    }
  }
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
  for (const char* group : {"CW", "RTTY", "SSB", "FM", "AM", "PSK", "SSTV", "ATV"}) {
    b.Text(std::string(group) + "_step", "1", nullptr);
  }
  // The operator's own rig commands: RIT clear (ICOM), user commands and voice memories.
  b.Text("RITclearICOMRig1", "2100000000", nullptr);
  b.Text("RITclearICOMRig2", "2100000000", nullptr);
  b.Int("RigCommandEnableRig1", 0, nullptr);
  b.Int("RigCommandEnableRig2", 0, nullptr);
  b.Int("RigCommandICOMRig1", 0, nullptr);
  b.Int("RigCommandICOMRig2", 1, nullptr);
  b.Int("RigCommandICOMwait", 2, nullptr);
  static constexpr const char* kUserCommands[2][4] = {
      {"", "", "", "AI2;"},
      {"27140000,2715000025000000", "27140000,2715000000250000", "0700,27140001,27160001,03,04",
       "0701,27140001,27160002,03,04"}};
  for (int rig = 1; rig <= 2; ++rig) {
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
  for (const auto& t : kRttyTexts) b.Text(t[0], t[1], nullptr).Max(255);
  static constexpr const char* kRttyCaptions[][2] = {
      {"BT_CQ", "CQ"}, {"BT_UR", "UR"}, {"BT_DE", "DE"}, {"BT_B4", "B4"}, {"BT_NR", "NR"},
      {"BT_TU", "TU"}, {"BT_M1", "M1"}, {"BT_M2", "M2"}, {"BT_M3", "M3"}, {"BT_M4", "M4"}};
  for (const auto& t : kRttyCaptions) b.Text(t[0], t[1], nullptr).Max(31);
#undef S
}

void AddClusterSettings(Builder& b) {
#define S cluster.telnetSetting
  b.Section("TelnetSetting");
  INT(CO_JAONLY, 0);
  INT(CO_JAAREA1, 1);
  INT(CO_JAAREA2, 1);
  INT(CO_JAAREA3, 1);
  INT(CO_JAAREA4, 1);
  INT(CO_JAAREA5, 1);
  INT(CO_JAAREA6, 1);
  INT(CO_JAAREA7, 1);
  INT(CO_JAAREA8, 1);
  INT(CO_JAAREA9, 1);
  INT(CO_JAAREA0, 1);
  INT(CO_NOMYCALL, 0);
  INT(NoDupeONLY, 0);
  INT(CO_AF, 1);
  INT(CO_AS, 1);
  INT(CO_OC, 1);
  INT(CO_NA, 1);
  INT(CO_SA, 1);
  INT(CO_EU, 1);
  INT(CO_NOJA, 1);
  INT(NORIGSET, 0);
  INT(FLIST, 0);
  for (int n = 0; n < 10; ++n) {
    b.Number("Freqoff" + std::to_string(n), "0",
             [](ViewSettings& v, int i) -> double& { return v.cluster.telnetSetting.Freqoff[i]; },
             n);
  }
  INT(CW_WPMSET, 1);
  INT(REMSET, 1);
  INT(Reporter, 1);
  INT(BANDFIL_ENABLE, 0);
  TEXT(BANDFILBTN, "3450000000000000");
#undef S
  // The node each session connects to (its name in the node list), and each session's
  // skimmer scan mode as the window's Scan button reads it.
  b.Text("Host", "", nullptr).Max(127);
  for (int n = 1; n < 10; ++n) b.Text("Host" + std::to_string(n), "", nullptr).Max(127);
  for (int n = 0; n < 10; ++n) b.Int("SKimmerScanMode" + std::to_string(n), 0, nullptr);
  // The telnet windows' client size, shared by all ten.
  b.Section("Settings");
  b.Int("Telnetwsizex", 208, nullptr);
  b.Int("Telnetwsizey", 382, nullptr);

  b.Section("TelnetSendBtnName");
  for (int k = 1; k <= kTelnetMacroButtons; ++k) {
    b.Text(std::to_string(k), DefaultTelnetButtonLabelUtf8(k),
           [](ViewSettings& v, int i) -> std::string& { return v.cluster.telnetButtons.Name[i]; }, k - 1)
        .Max(128);
  }
  b.Section("TelnetSendBtn");
  for (int k = 1; k <= kTelnetMacroButtons; ++k) {
    b.Text(std::to_string(k), DefaultTelnetButtonCommandText(k),
           [](ViewSettings& v, int i) -> std::string& { return v.cluster.telnetButtons.Command[i]; }, k - 1)
        .Max(1024);
  }

  b.Section("FreqModeTelnet");
  for (int mode = 0; mode < kSettingsModeCount; ++mode) {
    b.Int(ModeName(mode), DefaultTelnetModeEnabled(mode),
          [](ViewSettings& v, int i) -> int& { return v.cluster.freqModeTelnet.Mode[i]; }, mode);
  }
  for (int band = 0; band < kSettingsBandCount; ++band) {
    b.Int(BandKey(band), DefaultTelnetBandEnabled(band),
          [](ViewSettings& v, int i) -> int& { return v.cluster.freqModeTelnet.Band[i]; }, band);
  }

  using RangeDefault = void (*)(int, std::string&, std::string&);
  struct RangeSection {
    const char* section;
    RangeDefault defaults;
    double& (*start)(ViewSettings&, int);
    double& (*end)(ViewSettings&, int);
  };
  const RangeSection ranges[] = {
      {"RTTYModeTelnet", DefaultRttySpotRange,
       [](ViewSettings& v, int i) -> double& { return v.cluster.RTTYModeTelnet[i].start; },
       [](ViewSettings& v, int i) -> double& { return v.cluster.RTTYModeTelnet[i].end; }},
      {"CWModeTelnet", DefaultCwSpotRange,
       [](ViewSettings& v, int i) -> double& { return v.cluster.CWModeTelnet[i].start; },
       [](ViewSettings& v, int i) -> double& { return v.cluster.CWModeTelnet[i].end; }},
      {"FMModeTelnet", DefaultFmSpotRange,
       [](ViewSettings& v, int i) -> double& { return v.cluster.FMModeTelnet[i].start; },
       [](ViewSettings& v, int i) -> double& { return v.cluster.FMModeTelnet[i].end; }},
  };
  for (const RangeSection& r : ranges) {
    b.Section(r.section);
    for (int band = 0; band < kSettingsBandCount; ++band) {
      std::string low, high;
      r.defaults(band, low, high);
      b.Number(std::string(BandKey(band)) + "S", low, r.start, band).EmptyIsDefault();
      b.Number(std::string(BandKey(band)) + "E", high, r.end, band).EmptyIsDefault();
    }
  }

#define S cluster.bandMap
  b.Section("BandMap");
  INT(BoldCallMode, 0);
  for (int n = 0; n < 16; ++n) {
    b.Text("BoldCall" + std::to_string(n), "",
           [](ViewSettings& v, int i) -> std::string& { return v.cluster.bandMap.BoldCall[i]; },
           n)
        .Max(19);
  }
  INT(CopyCallKey, 0);
  INT(Freshness, 1);
  INT(FreshnessTime, 10);
#undef S

#define S cluster.adifIn
  b.Section("ADIFin");
  INT(WSJTX_datain_auto, 0);
  INT(WSJTX_datain_autosel, 0);
  INT(WSJTX_datain_time, 30).Replace(10, 240, 30);
  INT(WSJTX_datain_hour, 24);
  INT(WSJTX_datain_port, 2333);
  TEXT(WSJTX_datain_ip, "127.0.0.1");
  INT(WSJTX_RST_sel, 1);
  INT(WSJTX_fdigit, 0);
  INT(WSJTX_OPin, 0);
  // The ADIF import's exchange sources and its two checks, read and written by the import.
  b.Int("Mynum", 0, nullptr);
  b.Int("Urnum", 0, nullptr);
  b.Int("DelPWR", 0, nullptr);
  b.Int("Delcom", 0, nullptr);
  // The WSJT-X import's manual choice, read and written by its command.
  b.Int("WSJTX_datain_sel", 3, nullptr);
#undef S

  // The UDP contact output, read by the output itself and written by its settings dialog.
  b.Section("UDPout");
  b.Int("Enable", 0, nullptr);
  b.Int("Port", 12060, nullptr);
  b.Text("Adr", "127.0.0.1", nullptr).Max(64);
  // The Sub OP link, read by the link module as it starts; the role windows write them.
  b.Section("SubOP");
  b.Int("ServerPort", 50001, nullptr);
  b.Int("ClientPort", 50001, nullptr);
  b.Text("ClientIP", "localhost", nullptr).Max(35);
  b.Int("CallRSTBtTransp", 200, nullptr).Range(120, 255);
  // The main operator's server: the local address it listens on (empty: every interface) and
  // the peer addresses it lets in (empty: any), as its window edits them.
  b.Text("ServerAddress", "", nullptr).Max(64);
  b.Text("ServerAllow", "", nullptr).Max(512);
  // The main operator's call bar: its client size.
  b.Section("Settings");
  b.Int("SubOPcallRSTsizex", 480, nullptr);
  b.Int("SubOPcallRSTsizey", 44, nullptr);
}

void AddColourSettings(Builder& b) {
  // In reading order, which interleaves the sections.
#define S colours.qsoWinColor
  b.Section("QSOWinColor");
  COLOUR(Dialog, kSystemWindowColour);
  INT(System, 1);
#undef S
#define S colours.partColor
  b.Section("PartColor");
  INT(User, 0);
#undef S
#define S colours.mainColor
  b.Section("MainColor");
  INT(FocusColorON, 0);
#undef S
#define S colours.textColor
  b.Section("TextColor");
  COLOUR(QSO, MakeColorRef(230, 230, 230));
#undef S
#define S colours.mainColor
  b.Section("MainColor");
  COLOUR(Dupe, MakeColorRef(255, 0, 0));
  COLOUR(Freq, MakeColorRef(20, 20, 255));
  COLOUR(Clock, MakeColorRef(0, 64, 0));
#undef S
#define S colours.rttyColor
  b.Section("RTTYColor");
  COLOUR(Char, kSystemWindowTextColour);
  COLOUR(MyCall, MakeColorRef(0, 0, 250));
  COLOUR(Partial, MakeColorRef(250, 0, 0));
  COLOUR(OtherBand, MakeColorRef(0, 250, 0));
  COLOUR(Call, MakeColorRef(66, 0, 183));
  COLOUR(Dupe, MakeColorRef(150, 150, 150));
#undef S
#define S colours.qsoWinColor
  b.Section("QSOWinColor");
  COLOUR(NewMulti, MakeColorRef(0, 255, 255));
#undef S
#define S colours.mainColor
  b.Section("MainColor");
  COLOUR(WPM, MakeColorRef(128, 128, 64));
#undef S
#define S colours.textColor
  b.Section("TextColor");
  COLOUR(DIRECTION, MakeColorRef(255, 0, 0));
  COLOUR(DIRECTIONRight, MakeColorRef(0, 0, 250));
#undef S
#define S colours.mainColor
  b.Section("MainColor");
  COLOUR(FindPartial, MakeColorRef(150, 255, 150));
  COLOUR(FocusEditBox, MakeColorRef(211, 237, 251));
#undef S
#define S colours.so2rColor
  b.Section("SO2RColor");
  COLOUR(Rig1, MakeColorRef(0, 0, 250));
  COLOUR(Rig2, MakeColorRef(0, 250, 0));
  COLOUR(Stereo, MakeColorRef(0, 128, 128));
#undef S
#define S colours.qsoWinColor
  b.Section("QSOWinColor");
  COLOUR(BoldCall, MakeColorRef(243, 152, 0));
#undef S
#define S colours.mainColor
  b.Section("MainColor");
  COLOUR(BtnSel, MakeColorRef(150, 255, 150));
  COLOUR(SmeterV, MakeColorRef(255, 16, 16));
  COLOUR(thisMonth, MakeColorRef(30, 30, 200));
#undef S
}

// The ADIF export's built-in fixed frequencies: column 1 the CW-like modes, 0 the others.
const char* AdifDefaultFrequencyText(BandCode band, int column) {
  static constexpr const char* kCw[kBandCount] = {
      "1.9", "3.5", "7", "10", "14", "18", "21", "24", "28", "50", "144", "430",
      "1294", "2424", "5760", "10240", "24000", "47000", "75000", "77000", "135000", "248000", ""};
  static constexpr const char* kPh[kBandCount] = {
      "1.9", "3.8", "7", "10", "14", "18", "21", "24", "28", "50", "144", "430",
      "1295", "2427", "5760", "10240", "24000", "47000", "75000", "77000", "135000", "248000", ""};
  return column == 1 ? kCw[band] : kPh[band];
}

// Keys the log import and export commands read and write themselves: they are in the table
// for their defaults and names, not loaded into the view's settings.
void AddExportSettings(Builder& b) {
  b.Section("CurrentData");
  b.Int("NoDefaultFname", 0, nullptr);
  b.Int("Add0TxtDate", 0, nullptr);
  // Folder of each file command's last file (CP932, ending with the separator).
  b.Section("Fpath");
  b.Text("OldTxtLog", "", nullptr);
  b.Text("CabrilloLog", "", nullptr);
  b.Text("TxtLog", "", nullptr);
  b.Text("ChkList", "", nullptr);
  b.Text("InTxt", "", nullptr);
  b.Text("InCabrillo", "", nullptr);
  b.Text("CWMSG", "", nullptr);  // the operator's own CW message files
  b.Text("RYMSG", "", nullptr);  // the RTTY message files (.ry)
  // The Hamlog link: the Hamlog database korvemat dumps, and the folder the backup copies.
  b.Section("Hamlog");
  b.Text("DataImportHDB", "", nullptr).DefaultFn(HamlogDatabaseDefault).Max(259);
  b.Text("Folder", "", nullptr).DefaultFn(HamlogFolderDefault).Max(259);
  // Header values of the Cabrillo file; the section is spelled so in the settings file.
  b.Section("Gabrillo");
  b.Text("OP", "", nullptr);
  b.Text("Call", "JA1???", nullptr);
  b.Text("Adr", "1-2-3 Chiyoda, Chiyoda-ku", nullptr);
  b.Text("Adr2", "Tokyo 100-0001", nullptr);
  b.Text("Adr3", "Japan", nullptr);
  b.Text("Soap", "I enjoyed the contest.", nullptr);
  b.Text("Soap2", "", nullptr);
  b.Text("Soap3", "", nullptr);
  b.Text("Name", "Taro Yamada", nullptr);
  b.Text("Email", "jq1xxx@xxxx.xx.jp", nullptr);
  b.Text("Island", "Honsyu", nullptr);
  b.Int("ClubSel", 0, nullptr);
  for (const char* club : {"Club", "Club1", "Club2", "Club3", "Club4"}) b.Text(club, "", nullptr);
  b.Int("Power", 0, nullptr);
  b.Int("Overlay", 0, nullptr);
  b.Int("Cat_OP", 0, nullptr);
  b.Int("Cat_ASSIST", 0, nullptr);
  b.Int("Cat_Ped", 0, nullptr);
  b.Int("TX", 0, nullptr);
  b.Int("Cat_Time", 0, nullptr);  // written only: the dialog always opens at 24 hours
  b.Text("ARRL", "", nullptr);    // written only
  for (const char* mode : {"PSK31", "QPSK", "MFSK", "GMSK", "FSK"}) b.Text(mode, "RY", nullptr);
  b.Text("D_STAR", "PH", nullptr);
  for (const char* mode : {"JT65", "FT8", "FT4", "FST4", "FT2"}) b.Text(mode, "DG", nullptr);
  b.Int("ModeAssignMode0", 0, nullptr);
  b.Int("ModeAssignMode1", 0, nullptr);
  b.Text("ModeAssignName0", "", nullptr);
  b.Text("ModeAssignName1", "", nullptr);
  // The imports of the old log, the JARL/zLog text logs and the zLog .all file; the ADIF file.
  b.Section("Fpath");
  b.Text("InOldLog", "", nullptr);
  b.Text("InZlog", "", nullptr);
  b.Text("InZlogAll", "", nullptr);
  b.Text("AdifLog", "", nullptr);
  b.Text("InGL", "", nullptr);  // the folder of the last grid-locator file read
  // The folder of the operator-name file last saved or loaded.
  b.Text("OPNAME", "", nullptr);
  // The ADIF export's options and the fixed frequency of each band (MHz text), CW-like
  // modes ("CW") and the others ("PH").
  b.Section("ADIF");
  b.Int("MYNUM", 1, nullptr);
  b.Int("URNUM", 1, nullptr);
  b.Int("REM", 0, nullptr);
  b.Int("OP", 0, nullptr);
  b.Int("FREQOUT", 0, nullptr);
  b.Int("NoQTCpnly", 1, nullptr);
  b.Int("ADD599", 1, nullptr);
  b.Int("TIMEMIN", 0, nullptr);
  for (BandCode band = 0; band < kBandCount; ++band) {
    const std::string stem = BandIniKey(band);
    b.Text(stem + "CW", AdifDefaultFrequencyText(band, 1), nullptr).Max(31);
    b.Text(stem + "PH", AdifDefaultFrequencyText(band, 0), nullptr).Max(31);
  }
}

// Keys the print path reads and writes itself (print-selection dialog, print fonts, colours).
void AddPrintSettings(Builder& b) {
  b.Section("Print");
  b.Int("X_OFF", 8, nullptr).Range(-200, 200);
  b.Int("Y_OFF", 7, nullptr).Range(-200, 200);
  b.Text("PrintScale", "93", nullptr);
  for (const char* key : {"MultiScale", "ModeScale", "ExchgScale", "CategoryScale", "CategoryCodeScale",
                          "StateScale", "RemScale"})
    b.Text(key, "100", nullptr);
  b.Section("PrintJARL");
  b.Text("Footer", "", nullptr).Max(60);
  b.Int("form", 0, nullptr);
  b.Int("timeright", 1, nullptr);
  b.Section("PrintColor");
  b.Int("Nor", 8421504, nullptr);
  b.Int("QSO", 0, nullptr);
  b.Section("Font");
  for (const char* kind : {"Print", "PrePrint"}) {
    const std::string k = kind;
    b.Text("Font" + k, "ＭＳ ゴシック", nullptr).Max(30);
    b.Int("FontSize" + k, 10, nullptr);
    b.Int("FontItalic" + k, 0, nullptr);
    b.Int("FontWeight" + k, 400, nullptr);
  }
}

// Keys the multiplier check-list windows read when they are created: their font and the
// colours of plain, worked and information cells.
void AddMultiWindowSettings(Builder& b) {
  b.Section("Font");
  b.Text("FontMulti", "ＭＳ ゴシック", nullptr).Max(30);
  b.Int("SizeMulti", 13, nullptr);
  b.Int("ItalicMulti", 0, nullptr);
  b.Int("WeightMulti", 400, nullptr);
  b.Section("TextColor");
  b.Colour("MultiNor", kSystemWindowTextColour, nullptr);
  b.Colour("MultiQSO", MakeColorRef(180, 180, 180), nullptr);
  b.Colour("MultiInfo", MakeColorRef(0, 0, 255), nullptr);
}

// Keys the band/mode presets and the band-switch window read when used: the preset
// frequencies, the preset dialog's column widths, the window's layout, scale and button font.
void AddRigPresetSettings(Builder& b) {
  b.Section("RIGCTL");
  for (int band = 0; band < kSettingsBandCount; ++band) {
    for (int mode = 0; mode < kSettingsModeCount; ++mode) {
      char key[16];
      std::snprintf(key, sizeof key, "FREQF%02dM%02d", band, mode);
      b.Text(key, "", nullptr);
    }
  }
  b.Int("ColumnBand", 100, nullptr);
  b.Int("ColumnMode", 100, nullptr);
  b.Int("ColumnRig", 100, nullptr);
  b.Int("ColumnFreq", 100, nullptr);
  b.Int("ColumnAnt", 50, nullptr);
  b.Int("BandSelDispMode", 16, nullptr);
  b.Section("Settings");
  b.Int("rigwinratex", 100, nullptr);
  b.Int("rigwinratey", 100, nullptr);
  b.Section("Font");
  b.Text("FontBandButton", "ＭＳ Ｐゴシック", nullptr).Max(31);
  b.Int("SizeBandButton", 15, nullptr);
  b.Int("ItalicBandButton", 0, nullptr);
  b.Int("WeightBandButton", 400, nullptr);
}

// Keys of the offline continuous entry: its dialog's place and its entry font.
void AddOfflineEntrySettings(Builder& b) {
  b.Section("Settings");
  b.Int("offlineinputleft", 106, nullptr);
  b.Int("offlineinputtop", 73, nullptr);
  b.Int("offlineinputright", 0, nullptr);
  b.Int("offlineinputbottom", 0, nullptr);
  b.Section("Font");
  b.Text("FontOffine", "ＭＳ ゴシック", nullptr).Max(30);
  b.Int("SizeOffine", 16, nullptr);
  b.Int("ItalicOffine", 0, nullptr);
  b.Int("WeightOffine", 400, nullptr);
}

// The user-contest file chooser's choice, which the view loads: folder and name without
// extension.
void AddUserFileSettings(Builder& b) {
  b.Section("Temp");
  b.Text("UserFile", "", nullptr);
}

// Keys the score window reads when it is made (its colours) and the target score it shows.
void AddScoreWindowSettings(Builder& b) {
  b.Section("TextColor");
  b.Colour("PointNor", kSystemWindowTextColour, nullptr);
  b.Colour("PointPoint", MakeColorRef(0, 0, 255), nullptr);
  b.Section("CurrentData");
  b.Int("TargetPoint", 0, nullptr);
}

// Keys of the partial-check window and the sub-band dupe window, read and written by the
// windows themselves.
void AddDupeWindowSettings(Builder& b) {
  b.Section("Settings");
  for (const auto& [key, def] : {std::pair{"partleft", 8}, {"parttop", 44}, {"partright", 125}, {"partbottom", 331},
                                 {"subdupeleft", 0}, {"subdupetop", 0}, {"subduperight", 248},
                                 {"subdupebottom", 135}, {"SubDupewsizex", 248}, {"SubDupewsizey", 115}})
    b.Int(key, def, nullptr);
  b.Section("PColumn");
  for (const auto& [key, def] : {std::pair{"Dupe", 20}, {"Call", 90}, {"Number", 40}, {"Freq", 60}, {"Mode", 60},
                                 {"Time", 90}, {"Rem", 90}})
    b.Int(key, def, nullptr);
  // The frequency-list window's column widths ("Index" is written but not read).
  b.Section("QColumn");
  for (const auto& [key, def] : {std::pair{"Dupe", 20}, {"Freq", 150}, {"Call", 80}, {"Mode", 80}, {"Rig", 60},
                                 {"Index", 1}, {"Time", 60}, {"MyCnum", 60}, {"Multi", 60}, {"Rem", 100}})
    b.Int(key, def, nullptr);
  b.Section("Font");
  b.Text("FontPart", "Century", nullptr).Max(30);
  b.Int("SizePart", 15, nullptr);
  b.Int("ItalicPart", 0, nullptr);
  b.Int("WeightPart", 400, nullptr);
  b.Text("FontDisp", "Century", nullptr).Max(30);
  b.Int("SizeDisp", 20, nullptr);
  b.Int("ItalicDisp", 0, nullptr);
  b.Int("WeightDisp", 400, nullptr);
  b.Text("FontDupe", "ＭＳ ゴシック", nullptr).Max(30);
  b.Int("SizeDupe", 16, nullptr);
  b.Int("ItalicDupe", 0, nullptr);
  b.Int("WeightDupe", 400, nullptr);
  b.Section("PartColor");
  b.Colour("Char", MakeColorRef(255, 0, 0), nullptr);
  b.Colour("Back", MakeColorRef(255, 255, 0), nullptr);
  b.Colour("CharOBand", kSystemWindowTextColour, nullptr);
  b.Colour("BackOBand", 0xB3FFB3, nullptr);
  b.Colour("CharSimilar", 0xFA0000, nullptr);
  b.Colour("PckBack", 0xFF9933, nullptr);
  b.Section("Partial");
  b.Int("Headder", 1, nullptr);
  b.Section("RIGOUT");
  b.Text("RTSstatus", "RTS ON", nullptr).Max(63);
  b.Section("Fpath");
  b.Text("ctydat", "", nullptr).Max(259);
  b.Text("partoutcty", "", nullptr).Max(259);
}

// The Hamlog-family exports: the output dialog, the past-data rules, the QSL replacement
// characters and the folders of the four writers.
void AddHamlogExportSettings(Builder& b) {
  b.Section("Hamlog");
  for (const auto& [key, def] :
       {std::pair{"TimeSel", 0}, {"extCSV", 1}, {"outorder", 0}, {"delRST", 0}, {"DXcode", 1}, {"DXQTH", 1},
        {"DataImport", 0}, {"HamlogPriority", 0}, {"RemIn", 1}, {"QSL_JN_Change", 0}, {"DIGI_SPEED", 1},
        {"NoQSL_N", 1}, {"QSL_J_ifREM", 1}, {"NoQTCpnly", 1}, {"Add599NoRST", 0}, {"CnamePercent", 0},
        {"CnameRem1", 0}, {"ChkBox1", 0}, {"ChkBox2", 0}, {"ChkBoxCQ", 0}, {"FindNoQSLstation", 0},
        {"QSL_sel", 0}, {"DataImportFmode", 0}, {"DataImportqthjudge", 0}, {"DataImportNoMove", 1},
        {"DataImportNoGL", 0}, {"QSL_Nset", 0}, {"QSL_mobileJset", 1}, {"QSL_Jset", 1}})
    b.Int(key, def, nullptr);
  for (const char* key : {"QSL_NoReceive0", "QSL_NoReceive1", "QSL_NoReceive2"}) b.Text(key, "", nullptr).Max(1);
  b.Int("QSL_N_Exclude", 0, nullptr);
  for (const char* key : {"QSL_N_ExcludeChar0", "QSL_N_ExcludeChar1", "QSL_N_ExcludeChar2", "QSL_N_ExcludeChar3",
                          "QSL_N_ExcludeChar4", "QSL_N_ExcludeChar5"})
    b.Text(key, "", nullptr).Max(1);
  b.Int("DataImportNtoJ", 0, nullptr);
  b.Text("QSL_N_char", "N", nullptr).Max(15);
  b.Text("QSL_NDX_char", "N", nullptr).Max(15);
  b.Text("QSL_JJA_char", "J", nullptr).Max(15);
  b.Text("QSL_JDX_char", "J", nullptr).Max(15);
  b.Section("Fpath");
  for (const char* key : {"HamLogV5", "K3", "HamLogTxt", "LOGCSW"}) b.Text(key, "", nullptr).Max(259);
  b.Text("HamlogHDB", "", nullptr).DefaultFn(HamlogFolderDefault).Max(259);
}

// The summary-sheet header of the JARL electronic log ([ELogJARL] beside the oath above, the
// contest name under [SummaryJARL]) and the folder of the electronic log and its field file.
void AddELogSettings(Builder& b) {
  b.Section("SummaryJARL");
  b.Text("CName1", "全市全郡コンテスト", nullptr);
  b.Section("ELogJARL");
  b.Text("CatName", "電信部門シングルオペ50MHzバンド・M", nullptr);
  b.Text("CatCode", "C50M", nullptr);
  b.Text("CatCall", "JA1???", nullptr);
  b.Text("OPCall", "", nullptr);
  b.Text("Adr", "東京都千代田区1-1", nullptr);
  b.Text("Tel", "123-456-789", nullptr);
  b.Text("Name", "山田太郎", nullptr);
  b.Text("Email", "someone@example.com", nullptr);
  b.Text("License", "第１級アマチュア無線技士", nullptr);
  b.Text("Pow", "200", nullptr);
  b.Text("PowType", "定格出力", nullptr);
  b.Text("Place", "東京都千代田区", nullptr);
  b.Text("PS", "発動発電機", nullptr);
  b.Text("Rig", "100W", nullptr);
  b.Text("MultiOp", "", nullptr);
  b.Text("ClubReg", "", nullptr);
  b.Text("ClubName", "", nullptr);
  b.Text("Date", "", nullptr);  // written only: the dialog opens on today's date
  b.Text("Sign", "山田太郎", nullptr);
  b.Text("LicenseDate", "", nullptr);
  b.Text("Age", "", nullptr);
  b.Section("Fpath");
  b.Text("JARLELog", "", nullptr);
}

// The JARL log sheet's header dialog: the colon in times and the four mode renaming slots.
void AddJarlSheetSettings(Builder& b) {
  b.Section("PrintJARL");
  b.Int("Colon", 0, nullptr);
  for (int i = 0; i < 4; ++i) b.Int("ModeAssignMode" + std::to_string(i), 0, nullptr);
  for (int i = 0; i < 4; ++i) b.Text("ModeAssignName" + std::to_string(i), "", nullptr).Max(32);
}

std::string RecordingFolderDefault() { return Utf8ToCp932(JoinPath(ProgramFolder(), "WaveFile")); }

// The QSO recorder, the voice memo and the voice keyer's files.
void AddVoiceAndRecordingSettings(Builder& b) {
  b.Section("SOUND");
  b.Int("RecOnOff", 0, nullptr);
  b.Int("RecTime", 20, nullptr).Range(1, 120);
  b.Int("SamplingFreq", 3, nullptr);
  b.Text("RecPath", "", nullptr).DefaultFn(RecordingFolderDefault).Max(259);
  b.Int("ErrorStation", 300, nullptr).Range(0, 2000);
  b.Int("CtrlF2_Time", 2, nullptr);
  b.Section("WAV");
  for (const char* key : {"F0", "F6", "F7", "F8", "F9", "F10", "F11", "F12"}) b.Text(key, "", nullptr).Max(1024);
}

// The CW monitor's font size in points from its font command (0: the text follows the
// height of the monitor's box).
void AddCwMonitorFontSettings(Builder& b) {
  b.Section("Font");
  b.Int("SizeCWmon", 0, nullptr);
}

// The keyboard CW window, the CW monitor and the function-key bar.
void AddCwWindowSettings(Builder& b) {
  b.Section("Settings");
  b.Int("cwkeyEnter", 0, nullptr);
  b.Int("CWmonwsizex", 500, nullptr);
  b.Int("CWmonwsizey", 80, nullptr);
  b.Section("Font");
  b.Text("FontCWmon", "Century", nullptr).Max(30);
  b.Int("ItalicCWmon", 0, nullptr);
  b.Int("WeightCWmon", 400, nullptr);
  b.Text("FontFkey", "ＭＳ Ｐゴシック", nullptr).Max(30);
  b.Int("SizeFkey", 11, nullptr);
  b.Int("ItalicFkey", 0, nullptr);
  b.Int("WeightFkey", 400, nullptr);
  b.Section("TextColor");
  b.Colour("Fkey1", MakeColorRef(10, 10, 200), nullptr);
  b.Colour("Fkey2", MakeColorRef(10, 200, 10), nullptr);
  b.Section("CW");
  b.Int("CW_BTN_WIDTH", 30, nullptr).Range(15, 60);
  b.Int("VSCROLL_OFF", 0, nullptr).Range(0, 599);
  b.Section("FKEY");
  static const char* const kPlain[12] = {"記録", "録音", "消去", "CQボタン", "CQ", "UR", "DE", "B4", "NR?", "TU", "MSG1", "MSG2"};
  static const char* const kPlainKeys[12] = {"NOR1", "NOR2", "NOR3", "NOR4", "NOR5", "NOR6",
                                             "NOR7", "NOR8", "NOR9", "NOR10", "NOR11", "NOR12"};
  for (int i = 0; i < 12; ++i) b.Text(kPlainKeys[i], kPlain[i], nullptr).Max(63);
  for (const auto& [key, def] : {std::pair{"CTR2", "再生"}, {"CTR4", "CQ連続"}, {"CTR5", "CQ連続"}, {"CTR6", ""},
                                 {"CTR7", ""}, {"CTR8", ""}, {"CTR9", "リグ設定"}, {"CTR10", ""}, {"CTR11", "MSG3"},
                                 {"CTR12", "MSG4"}})
    b.Text(key, def, nullptr).Max(63);
  b.Text("OTHERS", "Ctrl+C：CW設定、Ctrl+D：速遅切替、Ctrl+H：速く、Ctrl+Y：遅く", nullptr).Max(63);
}

#undef INT
#undef TEXT
#undef COLOUR
#undef QBX_I
#undef QBX_T
#undef QBX_C

// Keys of the rig settings dialog that rig control reads itself: the rigs' ports and
// transverters, the switches of the CAT link and the accessory ports.
void AddRigSettingsDialogSettings(Builder& b) {
  for (const char* section : {"RIG1", "RIG2"}) {
    b.Section(section);
    b.Int("TX", 0, nullptr);
    b.Int("COM", 0, nullptr);
    b.Int("Baud", 1, nullptr);
    b.Text("TRV", "0", nullptr).Max(31);
    b.Int("TRVBAND", -1, nullptr).Range(-1, 22);
    b.Int("TRVON", 0, nullptr);
  }
  b.Section("RIGCTL");
  b.Int("FreqSame", 100, nullptr).Range(0, 5000);
  b.Int("FlowControl", 0, nullptr);
  b.Int("IgnoreVFOB_Kenwood", 0, nullptr);
  b.Int("ICOMAdrRig1", 106, nullptr).Range(0, 255);
  b.Int("ICOMAdrRig2", 106, nullptr).Range(0, 255);
  b.Int("Freadwait", 1, nullptr);
  b.Int("FreadwaitTime", 100, nullptr);
  b.Section("RIGOUT");
  b.Int("COM", 0, nullptr);
  b.Section("HEADPHONE");
  b.Int("COM", 0, nullptr);
  b.Int("LOGIC_REV", 0, nullptr);
}

// The summary sheet's own keys: the second lines and fallbacks of the form, the power-type
// choice, the comments, and the figures of the last form as the print passes read them.
void AddSummarySheetSettings(Builder& b) {
  b.Section("SummaryJARL");
  for (const char* key : {"CName2", "CatName1", "CatName2", "Adr1", "Adr2"}) b.Text(key, "", nullptr);
  b.Int("PowTypeNum", 1, nullptr);
  for (const char* key : {"Rig1", "Rig2", "Comment1", "Comment2", "Comment3"}) b.Text(key, "", nullptr);
  b.Section("ELogJARL");
  b.Text("ClubName1", "", nullptr);
  for (const char* band : {"1R9", "3R5", "7", "10", "14", "18", "21", "24", "28", "50", "144", "430", "1200", "2400",
                           "5600", "10G", "24G", "47G", "75G", "77G", "135G", "248G", "136K"}) {
    const std::string k = band;
    b.Int(k + "_QSO", 0, nullptr);
    b.Int(k + "_PTS", 0, nullptr);
    b.Text(k + "_MUL", "", nullptr);
  }
  b.Int("ALL_QSO", 0, nullptr);
  b.Int("ALL_PTS", 0, nullptr);
  b.Text("ALL_MUL", "", nullptr);
  b.Int("FDCOE", 0, nullptr);
  b.Int("FDCOEPR", 0, nullptr);
  b.Int("TSCORE", 0, nullptr);
}

// The Hamlog CSV import (the frequency-remark check, the folder of the last file read) and
// the Access CSV file (rig, antenna and power of each band under its display text, band 0
// also as "1.8MHz"; the folder of the last file written).
void AddHamlogImportSettings(Builder& b) {
  b.Section("Hamlog");
  b.Int("DataImportFreq", 1, nullptr);
  b.Section("Fpath");
  b.Text("InHamlog", "", nullptr).Max(259);
  for (const auto& [section, def] : {std::pair{"AccessRig", 3}, {"AccessAnt", 7}, {"AccessPow", 150}}) {
    b.Section(section);
    for (BandCode band = 0; band < kBandCount; ++band) b.Int(BandText(band, false), def, nullptr);
    b.Int("1.8MHz", def, nullptr);
  }
  b.Section("Fpath");
  b.Text("Access", "", nullptr).Max(259);
  // The partial-check file from Hamlog data.
  b.Section("HamlogPck");
  for (const auto& [key, def] : {std::pair{"JA", 0}, {"FixLatest", 0}, {"MobLatest", 1}, {"Name", 1}, {"GL", 1}})
    b.Int(key, def, nullptr);
}

// The colour keys the windows read themselves (the rate graph, the band maps and frequency
// list, the QTC windows, the end timer); the colour dialog writes all but the last two.
void AddWindowColourSettings(Builder& b) {
  b.Section("GraphColor");
  b.Colour("Nor", kSystemWindowTextColour, nullptr);
  b.Colour("Time", MakeColorRef(10, 250, 10), nullptr);
  b.Colour("Total", MakeColorRef(10, 10, 250), nullptr);
  b.Colour("Ref", MakeColorRef(100, 100, 100), nullptr);
  b.Section("QSOWinColor");
  b.Colour("QTC", MakeColorRef(60, 240, 120), nullptr);
  b.Colour("Dupe", MakeColorRef(160, 160, 160), nullptr);
  b.Colour("Call", MakeColorRef(255, 255, 0), nullptr);
  b.Colour("VFO", MakeColorRef(0, 0, 255), nullptr);
  b.Colour("MyFreq", MakeColorRef(0, 255, 0), nullptr);
  b.Colour("Ruler", MakeColorRef(150, 250, 10), nullptr);
  b.Colour("MyInput", MakeColorRef(124, 96, 53), nullptr);
  b.Colour("Freshness", MakeColorRef(90, 90, 90), nullptr);
  b.Section("RTTYColor");
  b.Colour("QTCErr", MakeColorRef(244, 250, 37), nullptr);
  b.Section("TextColor");
  b.Colour("EndTimer", MakeColorRef(0, 255, 0), nullptr);
}

// The font families of the windows that read their own [Font] keys (the others are with
// their windows above): face, size in pixels at 96 dots per inch, italic, weight.
void AddWindowFontSettings(Builder& b) {
  b.Section("Font");
  struct Family {
    const char* name;
    const char* face;
    int size;  // 0: the family has no size key
  };
  for (const Family& f : {Family{"Timer", "Century", 48}, {"EndTimer", "Century", 48}, {"BandMap", "Century", 12},
                          {"BandMapSub", "Century", 12}, {"QsoWindow", "Century", 15}, {"Telnet", "Century", 15},
                          {"TelnetButton", "ＭＳ Ｐゴシック", 15}, {"ANTsw", "ＭＳ Ｐゴシック", 0},
                          {"CWButton", "Century", -11}, {"AnalysysBand", "Century", 16},
                          {"Button", "ＭＳ Ｐゴシック", 15}, {"Freq", "Century", 24}, {"List", "Century", 16},
                          {"MMTTY", "Century", 15}, {"MMVARI", "Century", 15}, {"QTC", "Courier New", 11},
                          {"RY4Button", "ＭＳ ゴシック", 12}, {"RYCall", "Arial", 0}, {"SmeterA", "Arial", 16},
                          {"SubOPclient", "ＭＳ Ｐゴシック", 12}, {"SubOPclientCall", "Arial", 0},
                          {"SubOPserver", "ＭＳ Ｐゴシック", 12}, {"SubOPserverCall", "Arial", 0}}) {
    const std::string k = f.name;
    b.Text("Font" + k, f.face, nullptr).Max(30);
    if (f.size != 0) b.Int("Size" + k, f.size, nullptr);
    b.Int("Italic" + k, 0, nullptr);
    b.Int("Weight" + k, 400, nullptr);
  }
  b.Text("FontSubOPcallRST", "Arial", nullptr).Max(30);  // face only
}

// The four antenna switches ([AntSW], %d the switch index 0-3): in use, settle delay, port,
// manual mode with its antenna and remarks option, the band table, the manual buttons' antennas,
// disabled flags and names (ANTmanualSW<button><switch>, by default Rig<switch+1>SW<button>).
void AddAntennaSwitchSettings(Builder& b) {
  b.Section("AntSW");
  for (int sw = 0; sw < 4; ++sw) {
    const std::string n = std::to_string(sw);
    b.Int("Enable" + n, 0, nullptr);
    b.Int("Delay" + n, 10, nullptr).Range(0, 1000);
    b.Int("comp" + n, 0, nullptr);
    b.Int("manual" + n, 0, nullptr);
    b.Int("currentSW" + n, 1, nullptr);
    b.Int("Rem" + n, 0, nullptr);
    b.Text("ANTauto" + n, "12314151611111111111111", nullptr).Max(23);
    b.Text("ANTmanual" + n, "12345611", nullptr).Max(8);
    b.Text("ENmanual" + n, "00000011", nullptr).Max(8);
    for (int button = 1; button <= 8; ++button) {
      b.Text("ANTmanualSW" + std::to_string(button) + n,
             "Rig" + std::to_string(sw + 1) + "SW" + std::to_string(button), nullptr);
    }
  }
  // The manual windows' client sizes.
  b.Section("Settings");
  for (int sw = 0; sw < 4; ++sw) {
    b.Int("ANTswwsizex" + std::to_string(sw), 322, nullptr);
    b.Int("ANTswwsizey" + std::to_string(sw), 80, nullptr);
  }
}

// The antenna-switch servers of the ten telnet sessions ([TelnetSetting], %d the session
// index 0-9): host name or address, held whole, and TCP port.
void AddAntennaServerSettings(Builder& b) {
  b.Section("TelnetSetting");
  for (int n = 0; n < 10; ++n) {
    const std::string i = std::to_string(n);
    b.Text("SKimmerScanNetIP" + i, "localhost", nullptr);
    b.Int("SKimmerScanNetport" + i, 50000, nullptr);
  }
}

// The skimmer scan of the ten telnet sessions ([TelnetSetting], the last digit the session
// index 0-9, bb a band code 00-22): interval, step, skip, scanned bands, antenna switching
// (port 0 none, 1-30 COMn, 31 the antenna-switch server), line logic, one-band rotation and
// the antenna line pattern of each row. The mode rows sit with the telnet settings.
void AddSkimmerScanSettings(Builder& b) {
  b.Section("TelnetSetting");
  auto bb = [](int band, int n) {
    return std::string(1, static_cast<char>('0' + band / 10)) + static_cast<char>('0' + band % 10) +
           std::to_string(n);
  };
  for (int n = 0; n < 10; ++n) {
    const std::string i = std::to_string(n);
    b.Int("SKimmerScanTpitch" + i, 30, nullptr);
    b.Int("SKimmerScanFpitch" + i, 3, nullptr);
    b.Int("SKimmerScanSkip" + i, 0, nullptr);
    for (int band = 0; band < 23; ++band) b.Int("SKimmerScanBand" + bb(band, n), 0, nullptr);
    b.Int("SKimmerScanANT" + i, 0, nullptr);
    b.Int("SKimmerScanComP" + i, 0, nullptr);
    b.Int("SKimmerScanLogicH" + i, 1, nullptr);
    b.Int("SKimmerScanOneBand" + i, 0, nullptr);
    b.Int("SKimmerScanOneBandCNT" + i, 8, nullptr);
    b.Int("SKimmerScanSameBandTXDout" + i, 0, nullptr);
    for (int band = 0; band < 23; ++band) {
      b.Int("SKimmerScanRTS" + bb(band, n), 0, nullptr);
      b.Int("SKimmerScanDTR" + bb(band, n), 0, nullptr);
      b.Int("SKimmerScanTXD" + bb(band, n), 0, nullptr);
    }
  }
  // The flag that offers the extra switching options (the skimmer's antenna switching).
  b.Section("CurrentData");
  b.Int("mqzr@pw81tx@", 0, nullptr);
}

// The SO2R console's client size ([Settings]), in pixels.
void AddSo2rConsoleSettings(Builder& b) {
  b.Section("Settings");
  b.Int("SO2Rwsizex", 440, nullptr);
  b.Int("SO2Rwsizey", 248, nullptr);
}

// The end of the contest ([EndTimer]), local time of the PC; the end timer reads and corrects
// the fields itself (a year before 1990 is taken as 2026, other fields outside their range take
// the default).
void AddEndTimerSettings(Builder& b) {
  b.Section("EndTimer");
  b.Int("year", 1990, nullptr).Range(1990, 9999);
  b.Int("month", 1, nullptr).Range(1, 12);
  b.Int("day", 1, nullptr).Range(1, 31);
  b.Int("hour", 0, nullptr).Range(0, 23);
  b.Int("min", 0, nullptr).Range(0, 59);
  b.Int("sec", 0, nullptr).Range(0, 59);
}

// The band maps' frequency ranges, read and written by the band maps, their range dialogs
// and the band-plan files (never by the view's load): the window's defaults.
void AddBandMapRangeSettings(Builder& b) {
  b.Section(kBandMapSection);
  for (int line = 0; line < kBandPlanLineCount; ++line) {
    const BandCode band = BandOfPlanLine(line);
    for (int column = 0; column < kBandMapColumnCount; ++column) {
      if (const char* def = BandMapWindowDefault(band, column)) b.Text(BandMapKey(band, column), def, nullptr);
    }
  }
  b.Text(kAllLimitMinKey, kAllLimitMinDefault, nullptr);
  b.Text(kAllLimitMaxKey, kAllLimitMaxDefault, nullptr);
}

// The band-map windows' own display keys ([BandMap]): n is the window index 0-15 (0 Main).
// The window's band and mode default to its place in the table of sixteen (Main 21 MHz CW,
// Sub1-10 1.9 MHz-1200 MHz CW, Sub11-15 3.5-28 MHz SSB).
void AddBandMapWindowSettings(Builder& b) {
  static constexpr int kDefaultBand[16] = {6, 0, 1, 2, 4, 6, 8, 9, 10, 11, 12, 1, 2, 4, 6, 8};
  b.Section(kBandMapSection);
  for (int n = 0; n < 16; ++n) {
    const std::string k = std::to_string(n);
    b.Int("DispBand" + k, kDefaultBand[n], nullptr);
    b.Int("DispMode" + k, n >= 11 ? 2 : 0, nullptr);
    b.Int("ExtendDisp" + k, 0, nullptr);
  }
  b.Int("Line2mode", 0, nullptr);
  for (int n = 1; n < 16; ++n) b.Int("Line2mode" + std::to_string(n), 0, nullptr);
  b.Int("Lineheigt", 8, nullptr).Range(3, 15);
  b.Int("LineheigtSub", 8, nullptr).Range(3, 15);
  b.Int("Upsidedown", 0, nullptr);
  b.Int("AutoBandModeSel", 1, nullptr);
  // The band-map call copy bar's client size.
  b.Section("Settings");
  b.Int("BandmapCallCopysizex", 470, nullptr);
  b.Int("BandmapCallCopysizey", 40, nullptr);
}

// The rotator map's colour texts ([Rotator]): a QSO whose remarks hold text i after their
// first character is drawn in colour i; the rotator link reads them for every point. The
// rotator controllers' TCP endpoints, read at start: the host and the first and second
// controller's port (0: that controller is not used).
void AddRotatorSettings(Builder& b) {
  b.Section("Rotator");
  for (int i = 1; i <= 4; ++i) b.Text("ColorTest" + std::to_string(i), "text" + std::to_string(i), nullptr).Max(49);
  b.Text("ControllerHost", "127.0.0.1", nullptr).Max(255);
  b.Int("ControllerPort", 0, nullptr).Range(0, 65535);
  b.Int("ControllerPort2", 0, nullptr).Range(0, 65535);
}

// Keys of the RTTY windows, read and written by the windows themselves: the terminal's
// options and place, the 4-button window's and the Now-Call list's places and captions, and
// the switch of the hidden windows (the Now-Call list among them).
void AddRttyWindowSettings(Builder& b) {
  b.Section("RTTY");
  b.Int("TimeStamp", 1, nullptr);
  b.Int("RttyLog", 1, nullptr);
  b.Int("CopyNotepad", 0, nullptr);
  b.Int("CallFontSize", 15, nullptr);
  b.Int("TxFontReduce", 0, nullptr);
  b.Int("HOMEBAND", 6, nullptr);
  b.Text("NQTC", "SRI NO QTC $$", nullptr).Max(255);
  b.Int("RttyBtTransp", 190, nullptr);
  b.Int("RYbtTooltip", 1, nullptr);
  for (const auto& [key, def] : {std::pair{"RYbtBTname1", "DE"}, {"RYbtBTname2", "UR"}, {"RYbtBTname3", "AGN"},
                                 {"RYbtBTname4", "RUNQ"}})
    b.Text(key, def, nullptr).Max(31);
  b.Section("Settings");
  for (const auto& [key, def] :
       {std::pair{"mmttyleft", 0}, {"mmttytop", 0}, {"mmttyright", 474}, {"mmttybottom", 411}, {"MMTTYwsizex", 474},
        {"MMTTYwsizey", 411}, {"RYbtleft", 10}, {"RYbttop", 10}, {"RYbtright", 75}, {"RYbtbottom", 154},
        {"RYbtsizex", 50}, {"RYbtsizey", 110}, {"RYCallleft", 10}, {"RYCalltop", 10}, {"RYCallright", 151},
        {"RYCallbottom", 139}, {"RYCallsizex", 126}, {"RYCallsizey", 90}})
    b.Int(key, def, nullptr);
}

// The RTTY QTC windows' phrases, button captions and send options ([RTTY]; NQTC stands with
// the RTTY window's keys above). Read by the windows when they need them, written by the QTC
// settings dialog.
void AddRttyQtcSettings(Builder& b) {
  b.Section("RTTY");
  for (const auto& [key, def] :
       {std::pair{"RQTC_QRV", "I AM QRV PSE SEND QTC$$"}, {"RQTC_QRV_BT", "QRV"}, {"RQTC_SENDA", "AGN QTC ALL ALL$$"},
        {"RQTC_SEND", "AGN QTC $q $q $q $$"}, {"RQTC_RDY", "R R R $$"}, {"RQTC_RDY_BT", "R"}, {"RQTC_73", "TNX 73$$"},
        {"RQTC_73_BT", "73"}, {"RQTC_SENDGRP", "GRP NR GRP NR AGN $$"}, {"SQTC_QRV", "CAN YOU RECEIVE MY QTC?$$"},
        {"SQTC_QRV_BT", "U RCV?"}, {"SQTC_QSL", "QSL? $$"}, {"SQTC_QSL_BT", "QSL?"},
        {"SQTC_TNX", "TNX RECEIVED MY QTC 73 $$"}, {"SQTC_TNX_BT", "TNX"},
        {"SQTC_YES", "YES I HAVE QTC. ARE YOU READY TO RECEIVE MY QTC? $$"}, {"SQTC_YES_BT", "YES"}})
    b.Text(key, def, nullptr).Max(255);
  b.Int("SEPA_CHAR", 0, nullptr);
  b.Int("QTC_DSEND", 1, nullptr);
  b.Int("QTC_DSEND_GRP", 1, nullptr);
}

// The CW/phone QTC window's last client size ([Settings]), in pixels.
void AddQtcWindowSettings(Builder& b) {
  b.Section("Settings");
  b.Int("QTCwsizex", 256, nullptr);
  b.Int("QTCwsizey", 300, nullptr);
}

// The multi-mode modem's host window and its settings dialog ([MMVARI]; AFDISP, CALLDISP,
// PTTCW and PTTKenwood stand with the station's keys above), and the window's place. Read
// and written by the window and the dialog themselves.
void AddMmvariSettings(Builder& b) {
  b.Section("MMVARI");
  for (const auto& [key, def] :
       {std::pair{"MODE", 0}, {"AFC", 1}, {"NET", 1}, {"BPF", 0}, {"FFT", 0}, {"FFTWIDTH", 3}, {"CarFreq", 1750},
        {"BASE_CAR", 2210}, {"FDISP", 2}, {"HPF", 0}, {"AFCW", 50}, {"AFCL", 12}, {"RTTY_IIR", 0},
        {"RTTY_FFTtype", 1}, {"DOUT", 16384}, {"ATCT", 25000}, {"ATCL", 15}, {"PTTLOCK", 0}, {"COMFSK", 0},
        {"COMFSKINV", 0}, {"PTTRTS", 1}, {"PTTDTR", 1}, {"SOUNDIN_SEL", -1}, {"SOUNDOUT_SEL", -1}, {"SOUNDIN_CH", 0},
        {"SCANENABLE0", 1}, {"SCANENABLE1", 1}, {"SCANENABLE2", 1}})
    b.Int(key, def, nullptr);
  for (const auto& [key, def] : {std::pair{"RXCLKADJ", "11025"}, {"TXCLKADJ", "0"}})
    b.Text(key, def, nullptr).Max(31);
  for (const auto& [key, def] :
       {std::pair{"COM", "NONE"}, {"MODE_RTTY_NAME", "RTTY"}, {"MODE_PSK31_NAME", "PSK31"}, {"MODE_PSK63_NAME", "PSK63"},
        {"MODE_PSK125_NAME", "PSK125"}, {"MODE_RTTY75_NAME", "RTTY75"}, {"MODE_QPSK63_NAME", "QPSK63"},
        {"MODE_RTTY", "rtty-L"}, {"MODE_PSK31", "bpsk"}, {"MODE_PSK63", "bpsk"}, {"MODE_PSK125", "bpsk"},
        {"MODE_RTTY75", "rtty-L"}, {"MODE_QPSK63", "qpsk-L"}, {"SPEED_RTTY", "45.45"}, {"SPEED_PSK31", "31.25"},
        {"SPEED_PSK63", "62.5"}, {"SPEED_PSK125", "125.0"}, {"SPEED_RTTY75", "75"}, {"SPEED_QPSK63", "62.5"},
        {"SCANSTART", "14.075"}, {"SCANEND", "14.110"}, {"SCANSTEP", "2.5"}, {"SCANPERIOD", "1.5"},
        {"SCANSTART1", "21.075"}, {"SCANEND1", "21.110"}, {"SCANSTEP1", "2.5"}, {"SCANSTART2", "28.075"},
        {"SCANEND2", "28.110"}, {"SCANSTEP2", "2.5"}})
    b.Text(key, def, nullptr).Max(63);
  b.Section("Settings");
  for (const auto& [key, def] : {std::pair{"mmvarileft", 0}, {"mmvaritop", 0}, {"mmvariright", 830}, {"mmvaribottom", 205}})
    b.Int(key, def, nullptr);
}

// The modem's decoder windows ([MMVARI]; read and written by the windows themselves; the scan's
// ranges and period stand with the host's keys above): the rows' height, the multi-mode rows'
// switches and modes, and the two windows' places.
void AddMmvariMultiSettings(Builder& b) {
  b.Section("MMVARI");
  b.Int("LINE_HEIGHT", 18, nullptr);
  b.Int("LINE_HEIGHT_MM", 18, nullptr);
  for (int i = 0; i < 6; ++i) b.Int("MM_ENABLE" + std::to_string(i), 1, nullptr);
  for (int i = 0; i < 6; ++i) b.Int("MM_VARIMODE" + std::to_string(i), -1, nullptr);
  b.Section("Settings");
  for (const auto& [key, def] :
       {std::pair{"mmvarimleft", 0}, {"mmvarimtop", 0}, {"mmvarimright", 830}, {"mmvarimbottom", 205},
        {"mmvarimmleft", 0}, {"mmvarimmtop", 0}, {"mmvarimmright", 602}, {"mmvarimmbottom", 188}})
    b.Int(key, def, nullptr);
}

std::vector<SettingDef> BuildTable() {
  std::vector<SettingDef> rows;
  rows.reserve(2000);
  Builder b(rows);
  AddEntrySettings(b);
  AddStationSettings(b);
  AddClusterSettings(b);
  AddBandMapRangeSettings(b);
  AddBandMapWindowSettings(b);
  AddColourSettings(b);
  AddExportSettings(b);
  AddPrintSettings(b);
  AddMultiWindowSettings(b);
  AddRigPresetSettings(b);
  AddOfflineEntrySettings(b);
  AddUserFileSettings(b);
  AddDupeWindowSettings(b);
  AddHamlogExportSettings(b);
  AddELogSettings(b);
  AddScoreWindowSettings(b);
  AddRigSettingsDialogSettings(b);
  AddCwWindowSettings(b);
  AddJarlSheetSettings(b);
  AddSummarySheetSettings(b);
  AddHamlogImportSettings(b);
  AddVoiceAndRecordingSettings(b);
  AddCwMonitorFontSettings(b);
  AddWindowColourSettings(b);
  AddWindowFontSettings(b);
  AddAntennaSwitchSettings(b);
  AddAntennaServerSettings(b);
  AddSkimmerScanSettings(b);
  AddSo2rConsoleSettings(b);
  AddEndTimerSettings(b);
  AddRotatorSettings(b);
  AddRttyWindowSettings(b);
  AddQtcWindowSettings(b);
  AddRttyQtcSettings(b);
  AddMmvariSettings(b);
  AddMmvariMultiSettings(b);
  return rows;
}

}  // namespace

bool SettingDef::InViewSettings() const {
  return intRef != nullptr || textRef != nullptr || numberRef != nullptr || colourRef != nullptr ||
         binaryApply != nullptr;
}

std::string SettingDef::TextDefault() const {
  if (defaultFn != nullptr) return defaultFn();
  return Utf8ToCp932(textDefault);
}

const std::vector<SettingDef>& SettingsTable() {
  static const std::vector<SettingDef> table = BuildTable();
  return table;
}

const SettingDef* FindSetting(std::string_view section, std::string_view key) {
  for (const SettingDef& d : SettingsTable()) {
    if (d.section.size() == section.size() && d.key.size() == key.size() &&
        strncasecmp(d.section.data(), section.data(), section.size()) == 0 &&
        strncasecmp(d.key.data(), key.data(), key.size()) == 0) {
      return &d;
    }
  }
  return nullptr;
}

std::string_view SettingsBandKey(int band) {
  return (band >= 0 && band < kSettingsBandCount) ? BandKey(band) : "";
}

std::string_view SettingsModeName(int mode) {
  return (mode >= 0 && mode < kSettingsModeCount) ? ModeName(mode) : "";
}

std::string_view FreqModeLimModeKey(int i) {
  return (i >= 0 && i < kSettingsModeCount) ? ModeName(kFreqModeLimModes[i]) : "";
}

int FreqModeLimModeIndex(int modeCode) {
  for (int i = 0; i < kSettingsModeCount; ++i) {
    if (kFreqModeLimModes[i] == modeCode) return i;
  }
  return -1;
}

int FreqModeLimBandIndex(int bandCode) {
  return (bandCode >= 0 && bandCode < kSettingsBandCount) ? kSettingsModeCount + bandCode : -1;
}

}  // namespace qbx
