/*
 * Loads the stored CW monitor font, offers it for change through the given chooser or Qt's dialog,
 * and writes it back only on OK.
 */
#include "keying/ui/CwMonitorFont.h"

#include <QFont>
#include <QFontDialog>
#include <algorithm>

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "platform/ui/QtConvert.h"

namespace qbx {

bool ChooseCwMonitorFont(IniStore& ini, QWidget* parent, const std::function<bool(QFont&)>& choose) {
  QFont font(FromCp932(ReadTextSetting(ini, "Font", "FontCWmon")));
  const int points = ReadIntSetting(ini, "Font", "SizeCWmon");
  // Qt needs a positive size, so 0 keeps the font's default.
  if (points > 0) font.setPointSize(points);
  font.setItalic(ReadIntSetting(ini, "Font", "ItalicCWmon") != 0);
  font.setWeight(static_cast<QFont::Weight>(std::clamp(ReadIntSetting(ini, "Font", "WeightCWmon"), 100, 900)));
  bool ok = false;
  if (choose) ok = choose(font);
  else font = QFontDialog::getFont(&ok, font, parent);
  if (!ok) return false;
  WriteTextSetting(ini, "Font", "FontCWmon", CutCp932(ToCp932(font.family()), 30));
  // pointSize() is -1 for a font sized in pixels; it is stored as 0, which the load above skips.
  WriteIntSetting(ini, "Font", "SizeCWmon", std::max(0, font.pointSize()));
  WriteIntSetting(ini, "Font", "ItalicCWmon", font.italic() ? 1 : 0);
  WriteIntSetting(ini, "Font", "WeightCWmon", static_cast<int>(font.weight()));
  return true;
}

}  // namespace qbx
