/*
 * Shows the colour settings in a dialog that edits its own copy of the values, and writes them to
 * the ini store only once the dialog has been accepted. The table rows decide which groups,
 * buttons and swatches exist. A click on a colour button, a reset button or a flag changes values_
 * and then calls Refresh, which repaints the swatches and works out the enabled buttons again.
 * While the dialog is open the store is only read, for the custom colours.
 */
#include "settings/ui/DlgColorSet.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <string>

#include "platform/Choosers.h"
#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/ScreenFit.h"

namespace qbx {
namespace {

constexpr int kSwatchSize = 50;
constexpr int kGroupColumns = 4;

}  // namespace

CDlgColorSet::CDlgColorSet(const ColourDialogValues& values, const IniStore& ini, IColourChooser& chooser,
                           QWidget* parent)
    : QDialog(parent), values_(values), ini_(ini), chooser_(chooser) {
  setObjectName("DlgColorSet");
  setWindowTitle(U("色設定"));
  auto* top = new QVBoxLayout(this);
  // The colour groups scroll when the screen is too small for them; the switches and the
  // OK / Cancel row stay in view below them.
  auto* body = new QWidget(this);
  auto* groups = new QGridLayout(body);
  groups->setContentsMargins(0, 0, 0, 0);
  top->addWidget(ScrollingBody(body, this), 1);

  // One group box per group of the table, in the table's order, with its reset button.
  std::map<std::string, QGridLayout*> boxes;
  // Filled from the rows that name a reset button; where several rows name the same one, the last
  // row's grid is kept.
  std::map<int, QGridLayout*> resets;
  int placed = 0;
  for (const ColourKeyRow& row : ColourKeyRows()) {
    // A reference into the map: a group seen for the first time gives a null entry, and the
    // assignment below fills it for the group's later rows.
    QGridLayout*& grid = boxes[row.group];
    if (!grid) {
      auto* box = new QGroupBox(U(row.group), body);
      grid = new QGridLayout(box);
      // Groups fill four columns from left to right, so the fifth (placed = 4) starts row 1 at
      // column 0.
      groups->addWidget(box, placed / kGroupColumns, placed % kGroupColumns);
      ++placed;
    }
    // Read once before adding, because adding the button raises rowCount and the swatch would then
    // land one line lower.
    const int line = grid->rowCount();
    auto* button = new QPushButton(U(row.caption), body);
    button->setObjectName(QString("button%1").arg(row.button));
    connect(button, &QPushButton::clicked, this, [this, b = row.button] { OnColourButton(b); });
    auto* swatch = new QLabel(body);
    swatch->setObjectName(QString("swatch%1").arg(row.swatch));
    swatch->setFixedSize(kSwatchSize, kSwatchSize / 2);
    swatch->setAutoFillBackground(true);
    swatch->setFrameShape(QFrame::Box);
    grid->addWidget(button, line, 0);
    grid->addWidget(swatch, line, 1);
    buttons_[row.button] = button;
    swatches_[row.swatch] = swatch;
    if (row.resetButton != 0) resets[row.resetButton] = grid;
  }
  // Each reset button below its group's colours.
  for (int resetButton : ColourResetButtons()) {
    // An id that no row named yields a null grid here, and its button is left out.
    QGridLayout* grid = resets[resetButton];
    if (!grid) continue;
    auto* reset = new QPushButton(U("標準色に戻す"), body);
    reset->setObjectName(QString("reset%1").arg(resetButton));
    connect(reset, &QPushButton::clicked, this, [this, resetButton] { OnReset(resetButton); });
    // Reset buttons share the map with the colour buttons so that Refresh enables both kinds;
    // their ids must therefore differ.
    buttons_[resetButton] = reset;
    grid->addWidget(reset, grid->rowCount(), 0, 1, 2);
  }
  for (const ColourFlagRow& flag : ColourFlagRows()) {
    auto* check = new QCheckBox(U(flag.caption), this);
    check->setObjectName(QString("check%1").arg(flag.checkBox));
    // Set before the signal is connected, so filling the box does not run OnFlag. Only the value 1
    // shows as checked.
    check->setChecked(values_.Flag(flag.checkBox) == 1);
    connect(check, &QCheckBox::toggled, this, [this, id = flag.checkBox](bool on) { OnFlag(id, on); });
    top->addWidget(check);
  }
  auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(ok, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(ok, &QDialogButtonBox::rejected, this, &QDialog::reject);
  top->addWidget(ok);
  Refresh();
  FitToScreen(this);
}

ColorRef CDlgColorSet::Swatch(int swatch) const { return SwatchColour(values_, swatch); }

void CDlgColorSet::OnColourButton(int button) {
  // These come from the store, so a colour changed in this dialog but not yet written is not among
  // them.
  const std::array<ColorRef, 16> custom = CustomColoursOf(ini_, button);
  std::array<std::uint32_t, 16> offered{};
  for (std::size_t i = 0; i < custom.size(); ++i) offered[i] = custom[i];
  const std::optional<std::uint32_t> chosen = chooser_.ChooseColour(values_.Of(button), offered);
  if (!chosen) return;
  values_.Of(button) = *chosen;
  Refresh();
}

void CDlgColorSet::OnReset(int resetButton) {
  // A false result skips the repaint.
  if (ResetColourGroup(values_, resetButton)) Refresh();
}

void CDlgColorSet::OnFlag(int checkBox, bool on) {
  values_.Flag(checkBox) = on ? 1 : 0;
  Refresh();
}

void CDlgColorSet::Refresh() {
  for (auto& [id, swatch] : swatches_) {
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, QColorOfColorRef(SwatchColour(values_, id)));
    swatch->setPalette(p);
    // Keeps the raw ColorRef on the label, readable without converting back from the palette.
    swatch->setProperty("colour", static_cast<qulonglong>(SwatchColour(values_, id)));
  }
  for (auto& [id, button] : buttons_) button->setEnabled(ColourButtonEnabled(values_, id));
}

std::optional<ColourDialogValues> RunColorSettings(IniStore& ini, IColourChooser& chooser, QWidget* parent,
                                                   const std::function<bool(CDlgColorSet&)>& run) {
  CDlgColorSet dialog(ReadColourDialogValues(ini), ini, chooser, parent);
  // With run given, its result alone decides; the dialog's own result code is not consulted.
  const bool ok = run ? run(dialog) : dialog.exec() == QDialog::Accepted;
  if (!ok) return std::nullopt;
  WriteColourDialogValues(ini, dialog.Values());
  return dialog.Values();
}

}  // namespace qbx
