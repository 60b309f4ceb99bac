/*
 * Moves the RTTY QTC settings between the [RTTY] section of the ini store and a form in memory.
 * Index i of the key list is index i of the form's texts, and loading, saving and lookup by key
 * all rest on that shared order. Single reads go to the store without a form.
 */
#include "tools/RttyQtcSettingsForm.h"

#include <algorithm>

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

// A key that is not in the list gives 0, the same index as NQTC.
std::size_t IndexOf(std::string_view key) {
  const auto it = std::find(kRttyQtcTextKeys.begin(), kRttyQtcTextKeys.end(), key);
  return it == kRttyQtcTextKeys.end() ? 0 : static_cast<std::size_t>(it - kRttyQtcTextKeys.begin());
}

}  // namespace

std::string& RttyQtcSettingsForm::Text(std::string_view key) { return texts[IndexOf(key)]; }
const std::string& RttyQtcSettingsForm::Text(std::string_view key) const { return texts[IndexOf(key)]; }

std::string ReadRttyQtcText(const IniStore& ini, std::string_view key) { return ReadTextSetting(ini, "RTTY", key); }
int ReadRttyQtcOption(const IniStore& ini, std::string_view key) { return ReadIntSetting(ini, "RTTY", key); }

RttyQtcSettingsForm LoadRttyQtcSettingsForm(const IniStore& ini) {
  RttyQtcSettingsForm f;
  for (std::size_t i = 0; i < kRttyQtcTextKeys.size(); ++i) f.texts[i] = ReadRttyQtcText(ini, kRttyQtcTextKeys[i]);
  // Any value but 0 becomes 1 here, while the repeat options are on only for exactly 1: a stored 2
  // gives separator 1 but doubleSend false.
  f.separator = ReadRttyQtcOption(ini, "SEPA_CHAR") == 0 ? 0 : 1;
  f.doubleSend = ReadRttyQtcOption(ini, "QTC_DSEND") == 1;
  f.doubleGroup = ReadRttyQtcOption(ini, "QTC_DSEND_GRP") == 1;
  return f;
}

void SaveRttyQtcSettingsForm(IniStore& ini, const RttyQtcSettingsForm& form) {
  for (std::size_t i = 0; i < kRttyQtcTextKeys.size(); ++i)
    WriteTextSetting(ini, "RTTY", kRttyQtcTextKeys[i], CutCp932(form.texts[i], kRttyQtcTextMax));
  WriteIntSetting(ini, "RTTY", "SEPA_CHAR", form.separator == 0 ? 0 : 1);
  WriteIntSetting(ini, "RTTY", "QTC_DSEND", form.doubleSend ? 1 : 0);
  WriteIntSetting(ini, "RTTY", "QTC_DSEND_GRP", form.doubleGroup ? 1 : 0);
}

}  // namespace qbx
