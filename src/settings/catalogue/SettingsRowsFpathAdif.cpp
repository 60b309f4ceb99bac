// The file commands' keys: [Fpath], [Gabrillo], [ADIF] and the user-contest file under [Temp].
#include "settings/catalogue/SettingsRows.h"

#include "app/BandCode.h"

namespace qbx::settings_rows {

namespace {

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

}  // namespace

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

// The user-contest file chooser's choice, which the view loads: folder and name without
// extension.
void AddUserFileSettings(Builder& b) {
  b.Section("Temp");
  b.Text("UserFile", "", nullptr);
}

}  // namespace qbx::settings_rows
