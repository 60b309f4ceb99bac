/*
 * Lets the user pick one of 17 layout modes, a scale ratio and the button font. Mode and ratio
 * stay in the controls until the caller reads them, so Cancel drops them. The font takes another
 * path: OnChangeFont reads it from the settings store and writes it back there at once, so a later
 * Cancel of this dialog does not undo it.
 */
#include "rig/ui/DlgBandSelDisp.h"

#include <QButtonGroup>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "platform/IniStore.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/QtChoosers.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"
#include "contest/ui/OkCancelButtons.h"

namespace qbx {
namespace {

// The index is the layout mode: 0-7 are vertical with 3 to 10 rows, 8-15 horizontal with 3 to 10
// columns, 16 vertical by mode. Mode 10, for example, is five columns.
constexpr const char* kModeLabels[17] = {
    "縦方向３行", "縦方向４行", "縦方向５行", "縦方向６行", "縦方向７行", "縦方向８行",
    "縦方向９行", "縦方向１０行", "横方向３列", "横方向４列", "横方向５列", "横方向６列",
    "横方向７列", "横方向８列", "横方向９列", "横方向１０列", "縦方向モード別"};

}  // namespace

CDlgBandSelDisp::CDlgBandSelDisp(IniStore& ini, int layoutMode, int ratio, QWidget* parent)
    : QDialog(parent), ini_(ini) {
  setObjectName(QStringLiteral("dlg219"));
  setWindowTitle(QString::fromUtf8("表示設定"));
  auto* grid = new QGridLayout;
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 17; ++i) {
    auto* b = new QRadioButton(QString::fromUtf8(kModeLabels[i]), this);
    b->setObjectName(QStringLiteral("c%1").arg(967 + i));
    group->addButton(b, i);
    // Modes 0-7 fill the left column and 8-15 the right one; 16 goes below the left column. Mode
    // 10 lands in row 2, column 1.
    grid->addWidget(b, i < 8 ? i : (i < 16 ? i - 8 : 8), i < 8 ? 0 : (i < 16 ? 1 : 0));
    modes_[static_cast<std::size_t>(i)] = b;
  }
  // A mode outside 0-16 checks no button, and LayoutMode then answers 16.
  if (layoutMode >= 0 && layoutMode <= 16) modes_[static_cast<std::size_t>(layoutMode)]->setChecked(true);
  ratio_ = new QSpinBox(this);
  ratio_->setObjectName(QStringLiteral("c985"));
  // The arrows step within 50-200; a typed value is taken as it is.
  ratio_->setRange(1, 100000);
  ratio_->setValue(ratio);
  auto* ratioRow = new QHBoxLayout;
  ratioRow->addWidget(ratio_);
  ratioRow->addWidget(new QLabel(QStringLiteral("%"), this));
  auto* font = new QPushButton(QString::fromUtf8("フォント変更"), this);
  font->setObjectName(QStringLiteral("c984"));
  // Push buttons in a QDialog are auto-default, so without this Enter could open the font dialog.
  font->setAutoDefault(false);
  connect(font, &QPushButton::clicked, this, &CDlgBandSelDisp::OnChangeFont);
  ratioRow->addStretch();
  ratioRow->addWidget(font);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(ratioRow);
  AddOkCancelRow(this, layout);
}

int CDlgBandSelDisp::LayoutMode() const {
  for (int i = 0; i < 17; ++i) {
    if (modes_[static_cast<std::size_t>(i)]->isChecked()) return i;
  }
  return 16;
}

int CDlgBandSelDisp::Ratio() const { return ratio_->value(); }

void CDlgBandSelDisp::OnChangeFont() {
  QFont font(InstalledFontFamily(ReadTextSetting(ini_, "Font", "FontBandButton")));
  // The stored size may be negative, and Qt wants a pixel size above 0: -16 becomes 16 and 0
  // becomes 1.
  font.setPixelSize(std::max(1, std::abs(ReadIntSetting(ini_, "Font", "SizeBandButton"))));
  font.setItalic(ReadIntSetting(ini_, "Font", "ItalicBandButton") != 0);
  font.setWeight(static_cast<QFont::Weight>(std::clamp(ReadIntSetting(ini_, "Font", "WeightBandButton"), 1, 1000)));
  bool ok = false;
  if (fontHook_) {
    ok = fontHook_(font);
  } else {
    font = QFontDialog::getFont(&ok, font, this, QString::fromUtf8("フォント"));
  }
  // A cancelled choice leaves all four font keys as they were.
  if (!ok) return;
  // The stored face name and the pixel height (a point size taken at 96 dots per inch).
  const ChooserFont chosen = ChooserFontOfQFont(font);
  WriteTextSetting(ini_, "Font", "FontBandButton", chosen.face);
  WriteIntSetting(ini_, "Font", "SizeBandButton", std::max(1, chosen.height));
  WriteIntSetting(ini_, "Font", "ItalicBandButton", font.italic() ? 1 : 0);
  WriteIntSetting(ini_, "Font", "WeightBandButton", std::abs(static_cast<int>(font.weight())));
}

}  // namespace qbx
