/*
 * Moves the export options between the [ADIF] section of the ini store and AdifOptions, and checks
 * the QSL message before it is used. Loading and saving name the same eight keys separately, so a
 * key changed in one function must change in the other.
 */
#include "logio/AdifExport.h"

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

AdifOptions LoadAdifOptions(const IniStore& ini) {
  AdifOptions o;
  // On only for a stored 1; any other number reads as off.
  const auto flag = [&](const char* key) { return ReadIntSetting(ini, "ADIF", key) == 1; };
  o.srx = flag("MYNUM");
  o.stx = flag("URNUM");
  o.comment = flag("REM");
  o.op = flag("OP");
  o.fixedFreq = flag("FREQOUT");
  o.noQtcOnly = flag("NoQTCpnly");
  o.add599 = flag("ADD599");
  // Loading forces 0 or 1, while saving writes timeMinutes as it stands.
  o.timeMinutes = ReadIntSetting(ini, "ADIF", "TIMEMIN") == 1 ? 1 : 0;
  return o;
}

void SaveAdifOptions(IniStore& ini, const AdifOptions& o) {
  WriteIntSetting(ini, "ADIF", "MYNUM", o.srx ? 1 : 0);
  WriteIntSetting(ini, "ADIF", "URNUM", o.stx ? 1 : 0);
  WriteIntSetting(ini, "ADIF", "REM", o.comment ? 1 : 0);
  WriteIntSetting(ini, "ADIF", "TIMEMIN", o.timeMinutes);
  WriteIntSetting(ini, "ADIF", "FREQOUT", o.fixedFreq ? 1 : 0);
  WriteIntSetting(ini, "ADIF", "OP", o.op ? 1 : 0);
  WriteIntSetting(ini, "ADIF", "ADD599", o.add599 ? 1 : 0);
  WriteIntSetting(ini, "ADIF", "NoQTCpnly", o.noQtcOnly ? 1 : 0);
}

std::string AdifQslMessageProblem(std::string_view message) {
  // Looks at the first 1023 bytes only; an empty message passes.
  if (ContainsNonAsciiChar(message.substr(0, std::min<std::size_t>(message.size(), 1023))) == 0) return {};
  return J("QSLMSG欄に全角文字が含まれているので削除してください(全角スペースも不可)");
}

}  // namespace qbx
