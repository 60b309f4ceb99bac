/*
 * Lets the user assign a program mode name to each of eight data modes reported by a rig. The
 * eight texts travel as an array in one fixed order, from the view's settings into editable lists
 * and, after OK, back to the view and the settings file. Key names, labels and struct members are
 * tied together by their position in that order alone.
 */
#include "rig/ui/DlgRigDigiModeSet.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ModeCode.h"
#include "platform/Cp932.h"
#include "platform/ui/QtConvert.h"
#include "rig/RigSettingsChecks.h"
#include "settings/catalogue/SettingsLoad.h"
#include "contest/ui/OkCancelButtons.h"

namespace qbx {
namespace {

// These keys, kLabels, Member() and ViewDigiModeTexts() must keep the same order. Changing one
// alone would store a text under another mode's key.
constexpr const char* kKeys[8] = {"KmodeLSBD1", "KmodeLSBD2", "KmodeLSBD3", "KmodeUSBD1",
                                  "KmodeUSBD2", "KmodeUSBD3", "YmodeLSBD1", "YmodeUSBD1"};
constexpr const char* kLabels[8] = {"LSB-D1", "LSB-D2", "LSB-D3", "USB-D1", "USB-D2", "USB-D3", "DATA-LSB", "DATA-USB"};

// Returns a pointer into r, so writing through it changes the caller's settings. The index must be
// 0 to 7.
std::string* Member(StationSettings::RigCtl& r, int i) {
  std::string* members[8] = {&r.KmodeLSBD1, &r.KmodeLSBD2, &r.KmodeLSBD3, &r.KmodeUSBD1,
                             &r.KmodeUSBD2, &r.KmodeUSBD3, &r.YmodeLSBD1, &r.YmodeUSBD1};
  return members[i];
}

}  // namespace

CDlgRigDigiModeSet::CDlgRigDigiModeSet(const RigDigiModeTexts& texts, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlg346"));
  setWindowTitle(QString::fromUtf8("リグデジタルモード設定"));
  auto* layout = new QVBoxLayout(this);
  auto* kenwood = new QGroupBox(QString::fromUtf8("TS-990から送られてくるモードとQUELBRIXのモード対応"), this);
  auto* yaesu = new QGroupBox(QString::fromUtf8("Yaesuリグから送られてくるモードとQUELBRIXのモード対応"), this);
  auto* kg = new QGridLayout(kenwood);
  auto* yg = new QGridLayout(yaesu);
  for (int i = 0; i < 8; ++i) {
    QGroupBox* box = i < 6 ? kenwood : yaesu;
    QGridLayout* g = i < 6 ? kg : yg;
    auto* combo = new QComboBox(box);
    combo->setEditable(true);
    combo->setObjectName(QStringLiteral("ctl%1").arg(1785 + i));
    for (int m = 0; m < 26; ++m) combo->addItem(FromCp932(ModeText(static_cast<ModeCode>(m))));
    // After sorting, a row number no longer equals the mode code, so the current choice is looked
    // up by its text.
    combo->model()->sort(0);
    // The row whose name equals the text (on 16 characters), else the text alone.
    const QString text = FromCp932(texts[static_cast<std::size_t>(i)]);
    const int row = combo->findText(text.left(16));
    if (row >= 0) {
      combo->setCurrentIndex(row);
    } else {
      // Clearing the selection also clears the edit text, so it has to come before the stored text
      // is put in.
      combo->setCurrentIndex(-1);
      combo->setEditText(text);
    }
    combos_[static_cast<std::size_t>(i)] = combo;
    // The first six entries fill two label-and-list column pairs of three rows: i = 4 gives row 1
    // and column 2, with its list in column 3. The last two share row 0 of the other box.
    const int r = i < 6 ? i % 3 : 0;
    const int c = i < 6 ? (i / 3) * 2 : (i - 6) * 2;
    g->addWidget(new QLabel(QString::fromUtf8(kLabels[i]), box), r, c);
    g->addWidget(combo, r, c + 1);
  }
  layout->addWidget(kenwood);
  layout->addWidget(yaesu);
  AddOkCancelRow(this, layout);
}

RigDigiModeTexts CDlgRigDigiModeSet::Texts() const {
  RigDigiModeTexts t;
  // currentText() returns a typed text as well as a chosen one, so names outside the list are
  // kept.
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = ToCp932(combos_[i]->currentText());
  return t;
}

RigDigiModeTexts ViewDigiModeTexts(const StationSettings::RigCtl& rigctl) {
  return {rigctl.KmodeLSBD1, rigctl.KmodeLSBD2, rigctl.KmodeLSBD3, rigctl.KmodeUSBD1,
          rigctl.KmodeUSBD2, rigctl.KmodeUSBD3, rigctl.YmodeLSBD1, rigctl.YmodeUSBD1};
}

void StoreDigiModeTexts(IniStore& ini, StationSettings::RigCtl& rigctl, const RigDigiModeTexts& texts) {
  for (int i = 0; i < 8; ++i) {
    // The text is cut once, before both writes, so the view and the file hold the same value.
    const std::string text = CutCp932(texts[static_cast<std::size_t>(i)], kDigitalModeTextChars);
    *Member(rigctl, i) = text;
    WriteTextSetting(ini, "RIGCTL", kKeys[i], text);
  }
}

bool RunRigDigiModeDialog(IniStore& ini, StationSettings::RigCtl& rigctl, QWidget* parent) {
  CDlgRigDigiModeSet dialog(ViewDigiModeTexts(rigctl), parent);
  // Cancelling leaves both the view and the store untouched.
  if (dialog.exec() != QDialog::Accepted) return false;
  StoreDigiModeTexts(ini, rigctl, dialog.Texts());
  return true;
}

}  // namespace qbx
