// The options of the Hamlog-family exports (Hamlog CSV V5, Hamlog K3, Hamlog TXT and LOGCSW):
// the values of the Hamlog output dialog, the rules for taking data from the past
// Hamlog contacts and the replacement characters of the QSL column,
// with their [Hamlog] keys.
#pragma once

#include <array>
#include <string>

namespace qbx {

class IniStore;

// How the dialog is shown: which writer asks.
struct HamlogDialogSwitches {
  bool hamlogForm = true;      // Hamlog (1) or LOGCSW (0) captions and groups
  bool v5Options = true;       // past-data, portable-code, replacement and selected-rows controls
  bool jOnly = false;          // the QSL column is always J
  bool timeSelectable = true;  // the time radio buttons may be changed
};

// The rules for past data; every value under [Hamlog].
struct HamlogDataImportSettings {
  std::string database;  // DataImportHDB (UTF-8 path)
  int fmode = 0;         // DataImportFmode: 0 name and code/QTH, 1 code/QTH, 2 name
  int qthJudge = 0;      // DataImportqthjudge: a QTH without code counts as found
  int noMove = 1;        // DataImportNoMove: portable stations take no code, QTH or locator
  int noGl = 0;          // DataImportNoGL: never take the locator
  int qslNset = 0;       // QSL_Nset: 0 worked before, 1 QSL received, 2 latest QSL column
  int qslMobileJset = 1; // QSL_mobileJset
  int qslJset = 1;       // QSL_Jset: judge the third QSL character
  std::array<std::string, 3> noReceive;  // QSL_NoReceive0-2, one character each
  int qslNExclude = 0;                   // QSL_N_Exclude
  std::array<std::string, 6> excludeChars;  // QSL_N_ExcludeChar0-5, one character each
  int nToJ = 0;          // DataImportNtoJ
};

// The replacement texts of the QSL column.
struct HamlogQslChars {
  std::string nJa = "N";  // QSL_N_char
  std::string nDx = "N";  // QSL_NDX_char
  std::string jJa = "J";  // QSL_JJA_char
  std::string jDx = "J";  // QSL_JDX_char
};

// The values of the Hamlog output dialog. Texts are CP932.
struct HamlogDialogValues {
  // Remarks templates and the exchanges added to them.
  std::string rem1, rem2;
  bool rem1Sent = false, rem1Rcvd = false;  // 925, 927
  bool rem2Sent = false, rem2Rcvd = false;  // 928, 929
  int remIn = 1;     // RemIn
  int outOrder = 0;  // outorder
  int delRst = 0;    // delRST
  // The code column set by hand.
  bool codeFromRcvd = false;     // 988
  bool codeMin4 = true;          // 994
  int codeCut = 0;               // 989 group: 0 whole, 1-3 right, 4 left 3, 5 digits only
  bool codePortableOnly = false; // 1003
  bool ja8As01 = true;           // 1004
  int timeSel = 0;   // TimeSel: 0 JST, 1 UTC, 2 JA JST / DX UTC
  int qslSel = 0;    // QSL_sel: 0 J, 1 N, 2 from the past data
  int noQslN = 1;            // NoQSL_N
  int findNoQslStation = 0;  // FindNoQSLstation
  int qslJIfRem = 1;         // QSL_J_ifREM
  int qslJnChange = 0;       // QSL_JN_Change
  int dxCode = 1;            // DXcode
  int dxQth = 1;             // DXQTH
  int add599NoRst = 0;       // Add599NoRST
  int noQtcOnly = 1;         // NoQTCpnly
  int digiSpeed = 1;         // DIGI_SPEED
  bool forceMode = false;    // 999
  int forceModeList = 0;     // 1808: 0 all modes, else mode code + 1
  std::string forcedMode;    // 1053
  int dataImport = 0;        // DataImport
  int hamlogPriority = 0;    // HamlogPriority
  int extCsv = 1;            // extCSV
  int cnameRem1 = 0;         // CnameRem1: 0 Remarks 1, 1 Remarks 2
  int cnamePercent = 0;      // CnamePercent
  int chkBox1 = 0, chkBox2 = 0, chkBoxCq = 0;
  bool selectedOnly = false;  // 1874
  std::string place, area, number;  // LOGCSW portable information (1029-1031)
  // The past-data stop rules the dialog loads at its start (and takes from the past-data dialog).
  int fmode = 0, qthJudge = 0, noMove = 1, noGl = 0;
};

// The keys the Hamlog CSV export loads before the dialog and saves after OK.
void LoadHamlogCsvKeys(const IniStore& ini, HamlogDialogValues& v);
void SaveHamlogCsvKeys(IniStore& ini, const HamlogDialogValues& v);
// DataImportFmode, DataImportqthjudge, DataImportNoMove and DataImportNoGL into the dialog.
void LoadHamlogStopRules(const IniStore& ini, HamlogDialogValues& v);

HamlogDataImportSettings LoadHamlogDataImportSettings(const IniStore& ini);
// Every key of the past-data dialog but the database path (stored at once by its button).
void SaveHamlogDataImportSettings(IniStore& ini, const HamlogDataImportSettings& s);

HamlogQslChars LoadHamlogQslChars(const IniStore& ini);
void SaveHamlogQslChars(IniStore& ini, const HamlogQslChars& c);

// The check of the QSL column dialog's OK: empty when the four texts may be kept, else the message.
std::string HamlogQslCharsProblem(const HamlogQslChars& c);

}  // namespace qbx
