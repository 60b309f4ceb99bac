// The settings the entry view reads from the instance's settings file, grouped as the view
// uses them: entry and log, station equipment, cluster / band map / data links, colours.
// Each section of the file is a nested struct named after it and each member is named after
// its key (a key that starts with a digit gets a leading 'k': `[CW] 1ST_EXT` is
// `cw.k1ST_EXT`). Numbered key families are arrays indexed from their first number.
// Texts are CP932 bytes. The values are filled by LoadSettings (SettingsLoad.h) from the
// catalogue in SettingsTable.h, which holds every key's default; a struct that was never
// loaded holds zeros and empty texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "settings/catalogue/ColorRef.h"

namespace qbx {

inline constexpr int kSettingsBandCount = 23;  // band codes 0-22
inline constexpr int kSettingsModeCount = 26;  // mode codes 0-25
// Output-limit switches: 26 mode switches (in the key order of FreqModeLimModeKey) then 23
// band switches (band code order).
inline constexpr int kFreqModeLimCount = kSettingsModeCount + kSettingsBandCount;
inline constexpr int kClubOperatorCount = 30;  // [CLUB] OP1-OP30

struct EntrySettings {
  struct CurrentData {
    // Stored entry state (the view's m_mode, m_band, m_contestNo ...).
    int Mode = 0;        // ModeCode 0-25
    int Frequency = 0;   // BandCode 0-22 (the current band)
    int Multi = 0;       // ContestNumber 0-254
    int SMode = 0;       // sent exchange is a serial number
    int FSMode = 0;
    int DCallMode = 0;
    int JMode = 0;
    int InputDataNoBandMap = 0;
    int FdayFixError = 0;
    int FdayMorning = 0;
    int GetMynumMode = 0;
    int selgetnum = 0;
    int GetMynumIgnore1C = 0;
    int DupeMode = 0;
    int DupeModeOnce = 0;
    int DupeOnlySameday = 0;
    int BeepMode = 0;
    int EnterKeyMode = 0;
    int SpaceKeyMode = 0;
    // 0: a dupe may be logged (with the remark "Dupe" and the zero-point mark);
    // non-zero: a dupe is never logged, the boxes are cleared.
    int DupeRecMode = 0;
    int RecRunOnly = 0;
    int SendEnterSP = 0;
    int SendEnterSPNR = 0;
    int SendEnterSPdelRST = 0;
    int SendEnterSPCall = 0;
    int SendEnterSPMyRST = 0;
    // 0: ask "Dupeですが記録しますか?" before a dupe is logged;
    // non-zero: log the dupe without asking.
    int DupeRecDlg = 0;
    int ErrorMultiRecDlg = 0;
    int FOpenLG5Mode = 0;
    int NotepadMode = 0;
    int EscCWStopMode = 0;
    int TabCanMode = 0;
    int TabUndoMode = 0;
    int NeedCtrlF3 = 0;
    int MyIMEMode = 0;
    int MyRST599 = 0;
    int UrRST599 = 0;
    int FreqInputEnable = 0;
    int YearDisp = 0;
    int rotator = 0;
    int DXCCcache = 0;
    int DXCCcacheNoJA = 0;
    int DXCCseek = 0;
    int QSOcache = 0;
    int FocusAfterCQ = 0;
    int FocusSO2RCQ = 0;
    int QRZQBXWW = 0;
    int CWWPM = 0;
    int DupeUTC = 0;
    int EditPos = 0;
    int EditIllegal = 0;
    int DispEntity = 0;
    int DispDir = 0;
    int DispGL = 0;
    int DispMyRSTpart = 0;
    int RemEntity = 0;
    int PCKAutoMode = 0;
    int QSOdatacolor = 0;
    int k1R8MHz = 0;
    int WWzoneAuto = 0;
    int KenPckAuto = 0;
    int Kenconv = 0;
    int DispNoNewMulti = 0;
    int QSOdataSave = 0;
    int QSOdata24h = 0;
    int OPNAMEREAD = 0;
    int JARLINPT0DUPE = 0;
    int InputWidth = 0;
    int AutoTimeSel = 0;
    int DupeWidth = 0;
    int MULTI_TWO = 0;
    int MULTI_TWOTX = 0;
    int BACKUPPATH_ASSIGN = 0;
    std::string BACKUPPATH;  // default: the program folder
    int CQifnoCall = 0;
    int CQREPEATN = 0;
    int soumuMin = 0;
    std::string MultiUSERTEST;
    std::string WSJTXpath;  // default: ~/.local/share/WSJT-X/wsjtx_log.adi
    std::string TextEditor;  // empty: the desktop's program for the file
    int CQREPEAT10 = 0;
    int CQREPEATCQ12 = 0;
    int CQVOICETIME = 0;
    int CQ12enable = 0;
    int Timer10mMode = 0;
    int Timer10mWarn = 0;
    int CQ1_num = 0;
    int CQ2_num = 0;
    int CQ2_width = 0;
    int QsoWindowMulFlag = 0;
    int PCKQSOonly = 0;
    std::string CloseTime;
    int CloseDocMod = 0;
    std::string CloseFname;
    // Never read: 0 at every start.
    int DimMonitor = 0;
    int qrzcom = 0;
    int NoBandChange = 0;
    int LogFileExclusive = 0;
    int askOP = 0;
    int QSOdataReadSave = 0;
    int soumu = 0;  // first run only
    int PckSameDatDel = 0;
  } currentData;

  struct Settings {
    int wsize = 0;
    int wsizex = 0;
    int wsizey = 0;
    int AnalysysAreaJA = 0;
    int AnalysysDupeCount = 0;  // the analysis windows read it again at every count
    int AnalysysAreaFreq = 0;
    int AnalysysContinentFreq = 0;
    int WindowAutoFit = 0;
    int Tooltipmain = 0;
    int Auto_RST_Conv = 0;  // the QSO edits convert the reports when the mode changes
  } settings;

  struct Partial {
    int FixStnDisp = 0;
    int ArrowCopy = 0;
    int DispDir = 0;
    int DispSimilar = 0;
    int DispSimilarQSO = 0;
    int EnableFindPartial = 0;
    int KCJconv = 0;
    std::string Filename;  // the remembered partial-check file
  } partial;

  struct Fpath {
    std::string PckFile;  // folder of the partial-check save and merge
  } fpath;

  // QSO-list column widths in pixels, in column order.
  struct Column {
    int Line = 0, Date = 0, Time = 0, Call = 0, Freq = 0, Mode = 0, My = 0, Ur = 0,
        OpName = 0, Dupe = 0, Rem = 0;
  } column;

  struct FreqModeLim {
    int SAVE = 0;
    // 1 = included in output. With SAVE 0 every switch is 1 and the file is not consulted.
    std::array<int, kFreqModeLimCount> Switch{};
  } freqModeLim;

  // The bands and modes the band and mode pickers offer (1 = offered), by band and mode code.
  // The pickers read the file again at each opening; these are the values of the last load.
  struct FreqModeSet {
    std::array<int, kSettingsBandCount> Band{};
    std::array<int, kSettingsModeCount> Mode{};
  } freqModeSet;

  // Remark-button captions (read on the first run only), the texts the buttons add and the
  // forced-entry remarks.
  struct Rem {
    std::string QSL_BT, JARL_BT, QRP_BT, MOB_BT, CALL_Q_BT, MUL_Q_BT;
    std::string QSL_CONT, JARL_CONT, QRP_CONT, MOB_CONT, CALL_Q_CONT, MUL_Q_CONT;
    std::string KYOSEI_CTRL, KYOSEI_SHIFT;
  } rem;

  // [CLUB] OP1-OP30: the operator names of a club station.
  struct Club {
    std::array<std::string, kClubOperatorCount> OP;
  } club;

  struct MyLoc {
    int ITUZONE = 0;
    int WWZONE = 0;
    std::string ENTITY;
    std::string CONTINENT;
    std::string CALL;
    std::string GL;  // upper-cased
  } myLoc;

  struct ELogJarl { std::string Oath; } eLogJarl;
  struct SummaryJarl { std::string Oath1, Oath2, Sponser; } summaryJarl;
  struct PrintJarl { int ModeAssign = 0; } printJarl;
  struct Fkey { int EDIT_MODE = 0; } fkey;
  struct Os { int OSV = 0; } os;
};

struct StationSettings {
  struct Cw {
    int PTT_Key_CtrlX = 0;
    int PTT_Key_ContON = 0;
    int Pitch = 0;
    int SpeedChange = 0;  // percent, as stored
    int Speed = 0;        // 10 or less reads as 50
    int Polarity = 0;
    int DTR = 0;
    int Beep = 0;
    int URAuto = 0;
    int PTTCtl = 0;
    int k0CODE = 0;
    int k001_0CODE = 0;
    int CW_PORT = 0;  // CwPortType
    int COM = 0, COMTX2 = 0, COMTX3 = 0, COMTX4 = 0;
    int GM = 0, GA = 0, GE = 0;
    int PTTDELAY = 0;
    int TXDELAY = 0;
    int HOMEKEYTIMER = 0;
    int SPC = 0;
    int k1ST_EXT = 0;
    int TUNE_TIMER = 0;
    int WINKEY_OUT = 0;
    int WINKEY_OUT_NORIG = 0;
    int WINKEY_WK1_PIN5 = 0;
    int SPACE_ADD = 0;
    int SPACE_HALF = 0;
    int WINKEY_BTN0 = 0, WINKEY_BTN1 = 0, WINKEY_BTN2 = 0, WINKEY_BTN3 = 0;
    int WINKEY_MONFREQ = 0;
    int WINKEY_SPEEDH = 0;
    int WINKEY_SPEEDL = 0;
    int WINKEY_SPDCHG = 0;
    int dotNoGo = 0;
    int USBIF_PADREV = 0;
    int USBIF_PTTRIG2 = 0;
    int USBIF_CALLBACK = 0;
    int USBIF_GEN3AUDIO = 0;
    int Stop_while_CQ = 0;
    int k1toA_conv = 0;
    int k9toN_conv = 0;
    int RunModeOffRigChg = 0;
    int RunReturnF6 = 0;
    int RunCWWPMdef = 0;
    int DA_NUM_MAX = 0;
    int DB_NUM_MAX = 0;
    int PWM_STEP = 0;
    int WPM_DEF = 0;
    int CWMSGCONTEST = 0;
    int DirectX = 0;
    // First run only.
    int AMD_KEY = 0;
    int SerialTX2 = 0;
    int SerialPTTPhoneOnly = 0;
    // Never read: 0 at every start.
    int SerialKeyer = 0;
    int SerialTxDRig = 0;
    // Function-key messages (first run only; CW_DA and CW_DB may be patched by the binary
    // keys CW_DA_BIN and CW_DB_BIN).
    std::string CQ, UR, MY, B4, NR, TU, CW1, CW2, CW3, CW4, CW5, CW6, CW7, CW8, CALL_Q, CW_DA,
        CW_DB, CW_DE;
    // Derived at every load: Speed × SpeedChange / 100 and Speed × 100 / SpeedChange (with
    // SpeedChange 0 both equal Speed).
    int SecondSpeed = 0;
    int ThirdSpeed = 0;
  } cw;

  struct CwTx {
    int ENABLE = 0;
    std::array<std::string, 12> ABTXT;   // ABTXT1-ABTXT12, at most 7 bytes each
    std::array<std::string, 12> MSGTXT;  // MSGTXT1-MSGTXT12, at most 31 bytes each
  } cwtx;

  struct RigCtl {
    int SkipNONTX = 0, TX3enable = 0, TX4enable = 0;
    int YaesuTime = 0, YaesuGet = 0;
    int IcomTime = 0, IcomGet = 0;
    int TentecTime = 0, TentecGet = 0;
    int KenwoodTime = 0, KenwoodGet = 0;
    int FreqDigit = 0;
    int DelTime = 0;
    int ReadWait = 0;  // outside 1-500 reads as 200
    int AUTOCALL = 0, AUTOCALL_NOJA = 0;
    // RIGF%02dM%02d (rig, default 1) and ANTF%02dM%02d (antenna, default 0) by [band][mode].
    std::array<std::array<int, kSettingsModeCount>, kSettingsBandCount> RIGF{};
    std::array<std::array<int, kSettingsModeCount>, kSettingsBandCount> ANTF{};
    int AutoSort = 0;
    int AUTO = 0;
    int ONOFF = 0;
    int REMFREQ = 0;
    int FREQROUND = 0;
    int FLISTKHZ = 0;
    int MODECHANGE = 0;
    int RIG_DTR_ON1 = 0;
    int RIG_CWR = 0;
    int RIG_OMNI_CW_RIG_USB_RIG1 = 0;
    int RIG_OMNI_CW_RIG_USB_RIG2 = 0;
    int RIG_DTR_ON2 = 0;
    int DIGRTTY = 0;
    int RIG_ERRORDISP = 0;
    int RIG_CTS_TX1 = 0, RIG_CTS_TX2 = 0;
    int RIG_RITclr = 0;
    // S-meters.
    int SmeterVmax = 0, SmeterVmax2 = 0, SmeterA = 0, SmeterV = 0, SmeterFixV = 0;
    int SmeterAangle = 0, SmeterAneedleW = 0, SmeterAscaleX = 0, SmeterAscaleY = 0,
        SmeterAoffY = 0;
    std::string SmeterAfname, SmeterVfname;
    int SmeterVposmin = 0, SmeterVposmax = 0;
    int SmeterAangle2 = 0, SmeterAneedleW2 = 0, SmeterAscaleX2 = 0, SmeterAscaleY2 = 0,
        SmeterAoffY2 = 0;
    std::string SmeterAfname2, SmeterVfname2;
    int SmeterVposmin2 = 0, SmeterVposmax2 = 0;
    int ICOMfil = 0;
    int KeyerSpeed = 0;
    int ICOMkeyerSpeedmin = 0, ICOMkeyerSpeedmax = 0;
    int BandMapVFOdecimalkHz = 0;
    std::string KmodeLSBD1, KmodeLSBD2, KmodeLSBD3, KmodeUSBD1, KmodeUSBD2, KmodeUSBD3;
    std::string YmodeLSBD1, YmodeUSBD1;
    int EnableNameRig1 = 0, EnableNameRig2 = 0;
    std::string NameRig1, NameRig2;
    int EnableCQfreq = 0;
    // Virtual rigs (a band without a rig): on, band code.
    int ChkVirRigNo = 0, FreqVirRigNo = 0, ChkVirRig1 = 0, FreqVirRig1 = 0, ChkVirRig2 = 0, FreqVirRig2 = 0;
    // How the rig reports RTTY (1: as RTTY) and PSK (7: as PSK).
    int RigRTTY = 0, RigPSK = 0;
  } rigctl;

  struct RigOut {
    int RTS = 0, HIGH = 0, NONTXRIG1 = 0, RTSKEY = 0, RTSTOGGLE = 0;
  } rigout;

  struct Sound {
    int SOUNDIN_SEL = 0, SOUNDOUT_SEL = 0;
    int playspeed = 0, filterstep = 0;
    int LineInMute = 0;
    int RecIn_Sel = 0;
  } sound;

  struct Wav {
    int SOUNDOUT_SEL = 0, PlayEnable = 0, OPEach = 0;
  } wav;

  struct MmVari {
    int AFDISP = 0, CALLDISP = 0, PTTCW = 0, PTTKenwood = 0;
  } mmvari;

  struct Rtty {
    int Rembps = 0, XferRun = 0, XBtn = 0, TXdelay = 0, RST_spc = 0, Stop_while_CQ = 0,
        AutoDupe = 0, AutoColor = 0, AutoUline = 0, RxTopDisp = 0, k4bt_3rd_noregist = 0,
        KeySendTogether = 0, k4bt_on = 0, CallList_on = 0;
    std::string EngineProgram, EngineArgs;
  } rtty;
};

// A frequency range in MHz in which a spot is taken as one mode.
struct SpotRange {
  double start = 0;
  double end = 0;
};

struct ClusterSettings {
  struct TelnetSetting {
    int CO_JAONLY = 0;
    int CO_JAAREA1 = 0, CO_JAAREA2 = 0, CO_JAAREA3 = 0, CO_JAAREA4 = 0, CO_JAAREA5 = 0,
        CO_JAAREA6 = 0, CO_JAAREA7 = 0, CO_JAAREA8 = 0, CO_JAAREA9 = 0, CO_JAAREA0 = 0;
    int CO_NOMYCALL = 0;
    int NoDupeONLY = 0;
    int CO_AF = 0, CO_AS = 0, CO_OC = 0, CO_NA = 0, CO_SA = 0, CO_EU = 0, CO_NOJA = 0;
    int NORIGSET = 0;
    int FLIST = 0;
    std::array<double, 10> Freqoff{};  // Freqoff0-Freqoff9, MHz per telnet session
    int CW_WPMSET = 0;
    int REMSET = 0;
    int Reporter = 0;
    int BANDFIL_ENABLE = 0;
    std::string BANDFILBTN;
    // BANDFILBTN as 16 numbers: each digit's value, 0 for a missing or non-digit character.
    std::array<int, 16> BandFilterButton{};
  } telnetSetting;

  // The telnet windows' macro buttons 1-11 ([TelnetSendBtnName] and [TelnetSendBtn] "1"-"11").
  struct TelnetButtons {
    std::array<std::string, 11> Name;     // at most 128 bytes
    std::array<std::string, 11> Command;  // at most 1024 bytes
  } telnetButtons;

  // Which modes (ModeCode order) and bands (BandCode order) the cluster output passes.
  struct FreqModeTelnet {
    std::array<int, kSettingsModeCount> Mode{};
    std::array<int, kSettingsBandCount> Band{};
  } freqModeTelnet;

  // Spot decision ranges per band (keys <band key>S and <band key>E of [RTTYModeTelnet],
  // [CWModeTelnet], [FMModeTelnet]).
  std::array<SpotRange, kSettingsBandCount> RTTYModeTelnet{};
  std::array<SpotRange, kSettingsBandCount> CWModeTelnet{};
  std::array<SpotRange, kSettingsBandCount> FMModeTelnet{};

  struct BandMap {
    int BoldCallMode = 0;
    std::array<std::string, 16> BoldCall;  // BoldCall0-BoldCall15, at most 19 bytes
    int CopyCallKey = 0;
    int Freshness = 0;
    int FreshnessTime = 0;
  } bandMap;

  struct AdifIn {
    int WSJTX_datain_auto = 0;
    int WSJTX_datain_autosel = 0;
    int WSJTX_datain_time = 0;
    int WSJTX_datain_hour = 0;
    int WSJTX_datain_port = 0;
    std::string WSJTX_datain_ip;
    int WSJTX_RST_sel = 0;
    int WSJTX_fdigit = 0;
    int WSJTX_OPin = 0;
  } adifIn;
};

struct ColourSettings {
  struct QsoWinColor {
    ColorRef Dialog = 0;
    int System = 0;  // 1: the list backgrounds use the system window colour
    ColorRef NewMulti = 0;
    ColorRef BoldCall = 0;
  } qsoWinColor;
  struct PartColor { int User = 0; } partColor;
  struct MainColor {
    int FocusColorON = 0;
    ColorRef Dupe = 0, Freq = 0, Clock = 0, WPM = 0, FindPartial = 0,
             FocusEditBox = 0, BtnSel = 0, SmeterV = 0, thisMonth = 0;
  } mainColor;
  struct TextColor {
    ColorRef QSO = 0, DIRECTION = 0, DIRECTIONRight = 0;
  } textColor;
  struct RttyColor {
    ColorRef Char = 0, MyCall = 0, Partial = 0,
             OtherBand = 0, Call = 0, Dupe = 0;
  } rttyColor;
  struct So2rColor {
    ColorRef Rig1 = 0, Rig2 = 0, Stereo = 0;
  } so2rColor;

  // The system colours the windows follow (fixed on this platform).
  ColorRef SystemWindow = kSystemWindowColour;
  ColorRef SystemWindowText = kSystemWindowTextColour;
  ColorRef SystemButtonFace = kSystemButtonFaceColour;

  // Background of the QSO list and the other list windows.
  ColorRef QsoListBackground() const {
    return qsoWinColor.System == 1 ? SystemWindow : qsoWinColor.Dialog;
  }
};

// Everything the entry view reads at its first update; the view owns one.
struct ViewSettings {
  EntrySettings entry;
  StationSettings station;
  ClusterSettings cluster;
  ColourSettings colours;
};

}  // namespace qbx
