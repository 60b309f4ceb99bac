/*
 * Collects the remark texts from the REM section of the settings into one structure, key by key.
 */
#include "view/RemarkTexts.h"

#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

RemarkTexts ReadRemarkTexts(const IniStore& ini) {
  // Both tables share one index: entry 3 pairs the caption MOB_BT with the text MOB_CONT, so
  // reorder them together.
  static constexpr const char* kCaptions[] = {"QSL_BT", "JARL_BT", "QRP_BT", "MOB_BT", "CALL_Q_BT", "MUL_Q_BT"};
  static constexpr const char* kTexts[] = {"QSL_CONT", "JARL_CONT", "QRP_CONT", "MOB_CONT", "CALL_Q_CONT", "MUL_Q_CONT"};
  RemarkTexts r;
  for (std::size_t i = 0; i < r.captions.size(); ++i) {
    r.captions[i] = ReadTextSetting(ini, "REM", kCaptions[i]);
    r.texts[i] = ReadTextSetting(ini, "REM", kTexts[i]);
  }
  r.kyoseiCtrl = ReadTextSetting(ini, "REM", "KYOSEI_CTRL");
  r.kyoseiShift = ReadTextSetting(ini, "REM", "KYOSEI_SHIFT");
  return r;
}

}  // namespace qbx
