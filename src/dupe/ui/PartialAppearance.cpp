/*
 * Carries the font and the row colours between the ini and the dialogs that change them.
 * OnFontPart and OnPartialColours follow the same path: read the current settings, let the
 * operator choose, write only on acceptance, and return true only when they wrote. A chooser or
 * run callback takes the place of the matching Qt dialog, and the reading and writing around it
 * stay the same.
 */
#include "dupe/ui/PartialAppearance.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <map>
#include <string>

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

QFont PartialFontFromSettings(const IniStore& ini) {
  QFont font;
  font.setFamily(FromCp932(ReadTextSetting(ini, "Font", "FontPart")));
  // QFont does not accept a pixel size of 0 or less, so such a setting becomes 1.
  font.setPixelSize(std::max(1, ReadIntSetting(ini, "Font", "SizePart")));
  font.setItalic(ReadIntSetting(ini, "Font", "ItalicPart") != 0);
  // Kept within the 1 to 1000 that QFont allows: 0 becomes 1 and 1200 becomes 1000.
  font.setWeight(static_cast<QFont::Weight>(std::clamp(ReadIntSetting(ini, "Font", "WeightPart"), 1, 1000)));
  return font;
}

void WritePartialFont(IniStore& ini, const QFont& font) {
  WriteTextSetting(ini, "Font", "FontPart", ToCp932(font.family()));
  // pixelSize is -1 for a font set in points, so the size is then converted at 96 dpi and rounded:
  // 10 pt gives 13.33, plus 0.5 is 13.83, stored as 13.
  const int size = font.pixelSize() > 0 ? font.pixelSize() : static_cast<int>(font.pointSizeF() * 96.0 / 72.0 + 0.5);
  WriteIntSetting(ini, "Font", "SizePart", std::max(1, size));
  WriteIntSetting(ini, "Font", "ItalicPart", font.italic() ? 1 : 0);
  WriteIntSetting(ini, "Font", "WeightPart", static_cast<int>(font.weight()));
}

bool OnFontPart(IniStore& ini, QWidget* parent, const FontChooser& chooser) {
  const QFont initial = PartialFontFromSettings(ini);
  std::optional<QFont> chosen;
  if (chooser) {
    chosen = chooser(initial);
  } else {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, initial, parent, QString::fromUtf8("ﾌｫﾝﾄ変更"));
    if (ok) chosen = f;
  }
  if (!chosen) return false;
  WritePartialFont(ini, *chosen);
  return true;
}

// Each key serves both as the entry name in [PartColor] and as the object name of its button, and
// the order here is the order of the rows.
const std::array<PartialColourKey, 6>& PartialColourKeys() {
  static const std::array<PartialColourKey, 6> keys{{{"Char", "QSO済み(現バンド) 文字"},
                                                     {"Back", "QSO済み(現バンド) 背景"},
                                                     {"CharOBand", "QSO済み(他バンド) 文字"},
                                                     {"BackOBand", "QSO済み(他バンド) 背景"},
                                                     {"CharSimilar", "1文字違い局 文字"},
                                                     {"PckBack", "選択行 背景"}}};
  return keys;
}

namespace {

void ShowSwatch(QPushButton* button, ColorRef colour) {
  button->setStyleSheet(QStringLiteral("background-color: %1").arg(QColorOfColorRef(colour).name()));
  // Keeps the exact value on the button, where it can be read without parsing the style sheet.
  button->setProperty("colour", static_cast<qulonglong>(colour));
}

}  // namespace

bool OnPartialColours(IniStore& ini, QWidget* parent, const ColourChooser& chooser,
                      const std::function<bool(QWidget*)>& run) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QString::fromUtf8("文字色変更"));
  auto* grid = new QGridLayout(&dialog);
  // The working copy: picks change this map and the swatches, and the ini is written only after
  // OK, so Cancel drops them all.
  std::map<std::string, ColorRef> colours;
  int row = 0;
  for (const PartialColourKey& k : PartialColourKeys()) {
    colours[k.key] = static_cast<ColorRef>(ReadIntSetting(ini, "PartColor", k.key));
    grid->addWidget(new QLabel(QString::fromUtf8(k.label), &dialog), row, 0);
    auto* button = new QPushButton(&dialog);
    button->setObjectName(QString::fromUtf8(k.key));
    ShowSwatch(button, colours[k.key]);
    const std::string key = k.key;
    // key and button are copied because they end with each turn of the loop. colours and chooser
    // are held by reference, which works because the dialog lives and ends inside this function.
    QObject::connect(button, &QPushButton::clicked, &dialog, [&, key, button] {
      std::optional<ColorRef> picked;
      if (chooser) {
        picked = chooser(colours[key], key.c_str());
      } else {
        const QColor c = QColorDialog::getColor(QColorOfColorRef(colours[key]), &dialog);
        // getColor returns an invalid colour on Cancel, which leaves picked empty and the old
        // colour in place.
        if (c.isValid()) picked = MakeColorRef(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()), static_cast<std::uint8_t>(c.blue()));
      }
      if (!picked) return;
      colours[key] = *picked;
      ShowSwatch(button, *picked);
    });
    grid->addWidget(button, row++, 1);
  }
  auto* user = new QCheckBox(QString::fromUtf8("選択行を背景色で表示する"), &dialog);
  user->setObjectName(QStringLiteral("User"));
  // Only a stored 1 ticks the box; another value shows as unticked and is written back as 0 on OK.
  user->setChecked(ReadIntSetting(ini, "PartColor", "User") == 1);
  grid->addWidget(user, row++, 0, 1, 2);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  grid->addWidget(buttons, row, 0, 1, 2);

  // run must not return until the operator has finished, since the map and the check box are read
  // straight afterwards and the dialog ends with this function.
  const bool ok = run ? run(&dialog) : dialog.exec() == QDialog::Accepted;
  if (!ok) return false;
  for (const PartialColourKey& k : PartialColourKeys())
    WriteIntSetting(ini, "PartColor", k.key, static_cast<int>(colours[k.key]));
  WriteIntSetting(ini, "PartColor", "User", user->isChecked() ? 1 : 0);
  return true;
}

}  // namespace qbx
