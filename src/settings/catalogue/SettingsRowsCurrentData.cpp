// The entry view's own sections: [CurrentData], [Settings], [Partial], [Fpath], [Column],
// [FreqModeLim], [FreqModeSet], [REM], [CLUB], [MYLOC], the JARL sheets' [ELogJARL],
// [SummaryJARL], [PrintJARL], [FKEY] and [OS].
#include "settings/catalogue/SettingsRows.h"
#include "settings/catalogue/SettingsTable.h"

#include <climits>
#include <cstdlib>

#include "app/GeneralKeyDefaults.h"
#include "platform/Cp932.h"
#include "platform/ProgramFolder.h"

namespace qbx::settings_rows {

namespace {

std::string ProgramFolderDefault() { return Utf8ToCp932(ProgramFolder()); }

// WSJT-X keeps its log under the user's data folder.
std::string WsjtxLogDefault() {
  const char* home = std::getenv("HOME");
  std::string base = (home != nullptr && *home != '\0') ? home : ".";
  return Utf8ToCp932(base + "/.local/share/WSJT-X/wsjtx_log.adi");
}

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

}  // namespace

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

}  // namespace qbx::settings_rows
