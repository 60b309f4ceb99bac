// The entry-form settings the view's check, registration and box operations read, with the
// defaults an empty settings file gives: the view's narrow view of the settings catalogue
// (ViewSettings), filled from it, so each key has one reader.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "platform/Cp932.h"

namespace qbx {

class IniStore;
struct ViewSettings;

constexpr std::array<std::array<int, kModeCount>, kBandCount> DefaultRigTable(int value) {
  std::array<std::array<int, kModeCount>, kBandCount> t{};
  for (auto& row : t) row.fill(value);
  return t;
}

struct EntryViewSettings {
  // [CurrentData]
  int mode = 0;              // Mode
  int band = 9;              // Frequency
  int contest = 0;           // Multi
  int serialMode = 0;        // SMode
  int dupeMode = 0;          // DupeMode
  int jMode = 0;             // JMode
  int enterKeyMode = 0;      // EnterKeyMode
  int spaceKeyMode = 0;      // SpaceKeyMode
  int spEnterMode = 0;       // SendEnterSP
  int freqInputEnable = 1;   // FreqInputEnable
  int dupeRecMode = 0;       // DupeRecMode
  int dupeRecDlg = 1;        // DupeRecDlg
  int recRunOnly = 0;        // RecRunOnly
  int errorMultiRecDlg = 1;  // ErrorMultiRecDlg
  int beepMode = 1;          // BeepMode
  int getMynumMode = 1;      // GetMynumMode
  int selgetnum = 1;         // selgetnum
  int pckAutoMode = 1;       // PCKAutoMode
  int kenPckAuto = 0;        // KenPckAuto
  int kenconv = 0;           // Kenconv
  int wwZoneAuto = 1;        // WWzoneAuto
  int myRst599 = 1;          // MyRST599
  int urRst599 = 1;          // UrRST599
  int qsoDataSave = 0;       // QSOdataSave
  int inputWidth = 1;        // InputWidth
  int remEntity = 0;         // RemEntity
  int fsMode = 1;            // FSMode
  int multiTwo = 0;          // MULTI_TWO
  int multiTwoTx = 0;        // MULTI_TWOTX
  int sendEnterSpNr = 0;     // SendEnterSPNR
  int sendEnterSpCall = 6;   // SendEnterSPCall
  int sendEnterSpMyRst = 7;  // SendEnterSPMyRST
  int timer10mMode = 0;      // Timer10mMode
  int timer10mWarn = 0;      // Timer10mWarn
  int dispMyRstPart = 1;     // DispMyRSTpart
  int qsoCache = 1;          // QSOcache
  int qsoWindowMulFlag = 0;  // QsoWindowMulFlag
  int dupeUtc = 0;           // DupeUTC
  int editPos = 2;           // EditPos: the list after a one-line edit
  int autoRstConv = 0;       // [Settings] Auto_RST_Conv: the QSO edits convert reports on a mode change
  int editIllegal = 1;       // EditIllegal: ask before dropping illegal characters of an edit
  int yearDisp = 0;          // YearDisp
  int band18MHz = 0;         // 1R8MHz
  int cwWpm = 0;             // CWWPM
  // [MainColor] (colour values 0x00BBGGRR): the speed box's "CW" and its number.
  std::uint32_t freqColour = 0xFF1414;  // Freq
  std::uint32_t wpmColour = 0x408080;   // WPM
  // [CW]
  int dotNoGo = 1;           // dotNoGo
  int runReturnF6 = 0;       // RunReturnF6
  // [Partial]
  int kcjConv = 1;           // KCJconv
  int arrowCopy = 0;         // ArrowCopy
  int dispDir = 0;           // DispDir
  int enableFindPartial = 1; // EnableFindPartial
  // [RIGCTL]
  int rigControl = 0;        // ONOFF
  int remFreq = 1;           // REMFREQ
  int readWait = 100;        // ReadWait: ms the band-map take gives the rig (1-500)
  int autoCall = 0;          // AUTOCALL
  int autoCallNoJa = 0;      // AUTOCALL_NOJA
  // RIGF<band>M<mode> (rig 1-4, default 1) and ANTF<band>M<mode> (antenna, default 0).
  std::array<std::array<int, kModeCount>, kBandCount> rigf = DefaultRigTable(1);
  std::array<std::array<int, kModeCount>, kBandCount> antf = DefaultRigTable(0);
  // [TelnetSetting]
  int noRigSet = 0;          // NORIGSET
  int remSet = 1;            // REMSET
  int cwWpmSet = 1;          // CW_WPMSET
  // [RTTY]
  int remBps = 1;            // Rembps
  // [SOUND]
  int recOnOff = 0;          // RecOnOff
  // [REM]
  std::string kyoseiCtrl = J("強制");           // KYOSEI_CTRL (CP932)
  std::string kyoseiShift = J("Shift強制");     // KYOSEI_SHIFT (CP932)
};

// The values above taken from the loaded catalogue. [SOUND] RecOnOff (a catalogue row that
// the loaded settings do not carry) and the [REM] KYOSEI_* texts of the remark settings are
// read from the settings file.
EntryViewSettings EntryViewSettingsFrom(const ViewSettings& v, const IniStore& ini);

// Loads the catalogue from the settings file and takes the values from it.
EntryViewSettings LoadEntrySettings(const IniStore& ini);

}  // namespace qbx
