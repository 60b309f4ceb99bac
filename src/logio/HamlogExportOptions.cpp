/*
 * Moves the Hamlog export options between the [Hamlog] section of the ini store and plain structs,
 * and checks the texts for the QSL column. Most dialog values go through one key table that
 * loading and saving share. The four stop rules are read by two loaders, one filling the dialog
 * values and one the past-data settings, so a change to one of those keys has to be made in both
 * and in the save function.
 */
#include "logio/HamlogExportOptions.h"

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

constexpr const char* kSection = "Hamlog";

// Ties an ini key to the HamlogDialogValues field it fills. The pointer to member lets one loop
// read or write any int field, so a new int option needs only a new row in the table.
struct IntKey {
  const char* key;
  int HamlogDialogValues::*member;
};

// The keys of the Hamlog CSV export, in the order it loads them.
constexpr IntKey kCsvKeys[] = {
    {"TimeSel", &HamlogDialogValues::timeSel},
    {"extCSV", &HamlogDialogValues::extCsv},
    {"outorder", &HamlogDialogValues::outOrder},
    {"delRST", &HamlogDialogValues::delRst},
    {"DXcode", &HamlogDialogValues::dxCode},
    {"DXQTH", &HamlogDialogValues::dxQth},
    {"DataImport", &HamlogDialogValues::dataImport},
    {"HamlogPriority", &HamlogDialogValues::hamlogPriority},
    {"RemIn", &HamlogDialogValues::remIn},
    {"QSL_JN_Change", &HamlogDialogValues::qslJnChange},
    {"DIGI_SPEED", &HamlogDialogValues::digiSpeed},
    {"NoQSL_N", &HamlogDialogValues::noQslN},
    {"QSL_J_ifREM", &HamlogDialogValues::qslJIfRem},
    {"NoQTCpnly", &HamlogDialogValues::noQtcOnly},
    {"Add599NoRST", &HamlogDialogValues::add599NoRst},
    {"CnamePercent", &HamlogDialogValues::cnamePercent},
    {"CnameRem1", &HamlogDialogValues::cnameRem1},
    {"ChkBox1", &HamlogDialogValues::chkBox1},
    {"ChkBox2", &HamlogDialogValues::chkBox2},
    {"ChkBoxCQ", &HamlogDialogValues::chkBoxCq},
    {"FindNoQSLstation", &HamlogDialogValues::findNoQslStation},
    {"QSL_sel", &HamlogDialogValues::qslSel},
};

// Gives the first byte, or an empty string for empty text; substr at position 0 is valid even
// then.
std::string FirstChar(std::string_view text) { return std::string(text.substr(0, 1)); }

}  // namespace

// Every listed field is overwritten with what ReadIntSetting returns, so the initial values in
// HamlogDialogValues are not a fallback for these keys.
void LoadHamlogCsvKeys(const IniStore& ini, HamlogDialogValues& v) {
  for (const IntKey& k : kCsvKeys) v.*k.member = ReadIntSetting(ini, kSection, k.key);
}

void SaveHamlogCsvKeys(IniStore& ini, const HamlogDialogValues& v) {
  for (const IntKey& k : kCsvKeys) WriteIntSetting(ini, kSection, k.key, v.*k.member);
}

// These four keys are not in kCsvKeys, so SaveHamlogCsvKeys does not write them back.
void LoadHamlogStopRules(const IniStore& ini, HamlogDialogValues& v) {
  v.fmode = ReadIntSetting(ini, kSection, "DataImportFmode");
  v.qthJudge = ReadIntSetting(ini, kSection, "DataImportqthjudge");
  v.noMove = ReadIntSetting(ini, kSection, "DataImportNoMove");
  v.noGl = ReadIntSetting(ini, kSection, "DataImportNoGL");
}

HamlogDataImportSettings LoadHamlogDataImportSettings(const IniStore& ini) {
  HamlogDataImportSettings s;
  s.database = ReadTextSetting(ini, kSection, "DataImportHDB");
  s.fmode = ReadIntSetting(ini, kSection, "DataImportFmode");
  s.qthJudge = ReadIntSetting(ini, kSection, "DataImportqthjudge");
  s.noMove = ReadIntSetting(ini, kSection, "DataImportNoMove");
  s.noGl = ReadIntSetting(ini, kSection, "DataImportNoGL");
  s.qslNset = ReadIntSetting(ini, kSection, "QSL_Nset");
  s.qslMobileJset = ReadIntSetting(ini, kSection, "QSL_mobileJset");
  s.qslJset = ReadIntSetting(ini, kSection, "QSL_Jset");
  // Reads QSL_NoReceive0 to QSL_NoReceive2. A longer stored text is cut to its first byte, and an
  // empty one stays empty.
  for (int i = 0; i < 3; ++i)
    s.noReceive[i] = FirstChar(ReadTextSetting(ini, kSection, "QSL_NoReceive" + std::to_string(i)));
  s.qslNExclude = ReadIntSetting(ini, kSection, "QSL_N_Exclude");
  for (int i = 0; i < 6; ++i)
    s.excludeChars[i] = FirstChar(ReadTextSetting(ini, kSection, "QSL_N_ExcludeChar" + std::to_string(i)));
  s.nToJ = ReadIntSetting(ini, kSection, "DataImportNtoJ");
  return s;
}

void SaveHamlogDataImportSettings(IniStore& ini, const HamlogDataImportSettings& s) {
  WriteIntSetting(ini, kSection, "DataImportNoMove", s.noMove);
  WriteIntSetting(ini, kSection, "DataImportNoGL", s.noGl);
  WriteIntSetting(ini, kSection, "DataImportFmode", s.fmode);
  WriteIntSetting(ini, kSection, "DataImportqthjudge", s.qthJudge);
  WriteIntSetting(ini, kSection, "QSL_Nset", s.qslNset);
  WriteIntSetting(ini, kSection, "QSL_mobileJset", s.qslMobileJset);
  WriteIntSetting(ini, kSection, "QSL_Jset", s.qslJset);
  // Cut again on saving, because the strings in the struct can hold more than one byte.
  for (int i = 0; i < 3; ++i)
    WriteTextSetting(ini, kSection, "QSL_NoReceive" + std::to_string(i), FirstChar(s.noReceive[i]));
  WriteIntSetting(ini, kSection, "QSL_N_Exclude", s.qslNExclude);
  for (int i = 0; i < 6; ++i)
    WriteTextSetting(ini, kSection, "QSL_N_ExcludeChar" + std::to_string(i), FirstChar(s.excludeChars[i]));
  WriteIntSetting(ini, kSection, "DataImportNtoJ", s.nToJ);
}

// The texts are taken as stored; HamlogQslCharsProblem is not applied here.
HamlogQslChars LoadHamlogQslChars(const IniStore& ini) {
  HamlogQslChars c;
  c.nJa = ReadTextSetting(ini, kSection, "QSL_N_char");
  c.nDx = ReadTextSetting(ini, kSection, "QSL_NDX_char");
  c.jJa = ReadTextSetting(ini, kSection, "QSL_JJA_char");
  c.jDx = ReadTextSetting(ini, kSection, "QSL_JDX_char");
  return c;
}

void SaveHamlogQslChars(IniStore& ini, const HamlogQslChars& c) {
  WriteTextSetting(ini, kSection, "QSL_N_char", c.nJa);
  WriteTextSetting(ini, kSection, "QSL_NDX_char", c.nDx);
  WriteTextSetting(ini, kSection, "QSL_JJA_char", c.jJa);
  WriteTextSetting(ini, kSection, "QSL_JDX_char", c.jDx);
}

// All four lengths are checked before any content, so a text that is too long is reported first.
// size() counts bytes: two double-byte CP932 characters make 4 and already fail the limit of 3.
// Empty texts pass.
std::string HamlogQslCharsProblem(const HamlogQslChars& c) {
  const std::string* texts[] = {&c.nJa, &c.nDx, &c.jJa, &c.jDx};
  for (const std::string* t : texts)
    if (t->size() > 3) return J("3文字以内にしてください");
  for (const std::string* t : texts)
    for (char ch : *t) {
      // Plain char may be signed, and the cast makes bytes from 128 up compare as such. Accepted
      // are 32 to 127, so a tab (9) gets the same message as a Japanese character.
      const auto u = static_cast<unsigned char>(ch);
      if (u < 32 || u >= 128) return J("日本語は使用しないでください");
    }
  return {};
}

}  // namespace qbx
