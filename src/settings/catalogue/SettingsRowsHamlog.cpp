// The Hamlog link: [Hamlog], [HamlogPck] and the Hamlog folders under [Fpath].
#include "settings/catalogue/SettingsRows.h"

#include <cstdlib>

#include "app/BandCode.h"
#include "platform/Cp932.h"

namespace qbx::settings_rows {

// Hamlog's database and the folder of its files, in the user's home folder.
std::string HamlogFolderDefault() {
  const char* home = std::getenv("HOME");
  std::string base = (home != nullptr && *home != '\0') ? home : ".";
  return Utf8ToCp932(base + "/hamlog");
}
std::string HamlogDatabaseDefault() { return HamlogFolderDefault() + "/hamlog.hdb"; }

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

}  // namespace qbx::settings_rows
