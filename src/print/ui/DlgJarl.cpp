/*
 * Shows the log-sheet header dialog and carries its answers back to the caller. The constructor
 * fills the controls from a JarlDialogValues held by reference, and TakeControls copies them back
 * in one sweep just before the dialog ends, on the cancel path as well as on printing. Both print
 * buttons end with the same result code, so the caller's all-band flag tells them apart. The check
 * box for renaming governs four slots, each a mode list paired with a name box, and their enabled
 * state has to be refreshed whenever the check box or a list changes.
 */
#include "print/ui/DlgJarl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ModeCode.h"
#include "platform/Cp932.h"
#include "platform/ui/QtConvert.h"

namespace qbx {

namespace {

// The limit counts characters here, while BoxText cuts to the same number of CP932 bytes later.
// Full-width text can therefore be longer on screen than what is kept: 46 kanji fit the contest
// name box, but only 23 of them survive as 46 bytes.
QLineEdit* Edit(QWidget* parent, int id, const std::string& text, int limit) {
  auto* e = new QLineEdit(FromCp932(text), parent);
  e->setObjectName(QString("edit%1").arg(id));
  e->setMaxLength(limit);
  return e;
}

QPushButton* Button(QWidget* parent, int id, const char* text) {
  auto* b = new QPushButton(U(text), parent);
  b->setObjectName(QString("button%1").arg(id));
  // Push buttons in a dialog are auto-default unless told otherwise; without this, Enter could
  // press one of them and start a print.
  b->setAutoDefault(false);
  return b;
}

// The text of a box in CP932, cut to the box's limit in bytes.
std::string BoxText(const QLineEdit* e, std::size_t limit) { return CutCp932(ToCp932(e->text()), limit); }

}  // namespace

CDlgJarl::CDlgJarl(JarlDialogValues& values, int contest, int& allBandLogSheet, DlgJarlLinks links, QWidget* parent)
    : QDialog(parent), values_(values), allBand_(allBandLogSheet), links_(std::move(links)) {
  setObjectName("CDlgJarl");
  setWindowTitle(U("JARLログシート印刷指示"));
  auto* top = new QVBoxLayout(this);
  auto* grid = new QGridLayout();
  top->addLayout(grid);
  call_ = Edit(this, 313, values.call, 20);
  name_ = Edit(this, 309, values.contestName, 46);
  year_ = Edit(this, 312, values.year, 10);
  grid->addWidget(new QLabel(U("ｺｰﾙｻｲﾝ"), this), 0, 0);
  grid->addWidget(call_, 0, 1);
  grid->addWidget(new QLabel(U("ｺﾝﾃｽﾄ名"), this), 1, 0);
  grid->addWidget(name_, 1, 1);
  auto* fetch = Button(this, 1584, "コンテスト名取得");
  grid->addWidget(fetch, 1, 2);
  grid->addWidget(new QLabel(U("年(西暦)"), this), 2, 0);
  grid->addWidget(year_, 2, 1);

  auto* timeBox = new QGroupBox(U("Time"), this);
  auto* timeLayout = new QHBoxLayout(timeBox);
  jst_ = new QRadioButton(U("JST"), timeBox);
  jst_->setObjectName("radio305");
  utc_ = new QRadioButton(U("UTC"), timeBox);
  utc_->setObjectName("radio306");
  auto* zone = new QButtonGroup(this);
  zone->addButton(jst_, 0);
  zone->addButton(utc_, 1);
  timeLayout->addWidget(jst_);
  timeLayout->addWidget(utc_);
  // Any value other than 0 or 1 leaves both buttons unchecked, and TakeControls turns that state
  // into -1 again.
  if (values.utc == 0) jst_->setChecked(true);
  else if (values.utc == 1) utc_->setChecked(true);
  top->addWidget(timeBox);

  colon_ = new QCheckBox(U("時刻に：を入れる"), this);
  colon_->setObjectName("check925");
  colon_->setChecked(values.colon == 1);
  operator_ = new QCheckBox(U("オペレータを備考に入れる"), this);
  operator_->setObjectName("check926");
  operator_->setChecked(values.operatorInRemarks == 1);
  renaming_ = new QCheckBox(U("モード表記を変更する"), this);
  renaming_->setObjectName("check927");
  renaming_->setChecked(values.modeRenaming == 1);
  top->addWidget(colon_);
  top->addWidget(operator_);
  top->addWidget(renaming_);

  auto* slotBox = new QGroupBox(U("変更するモード表記"), this);
  auto* slotLayout = new QGridLayout(slotBox);
  for (int i = 0; i < 4; ++i) {
    auto* list = new QComboBox(slotBox);
    // Each slot uses two neighbouring numbers, even for the list and odd for the name: slot 2
    // gives list1776 and edit1777.
    list->setObjectName(QString("list%1").arg(1772 + 2 * i));
    // The first entry means no renaming, so a list index is the mode code plus one: code 0 sits at
    // index 1 and code 25 at index 26. A stored index outside 0 to 26 falls back to this entry.
    list->addItem(U("指定無し"));
    for (ModeCode m = 0; m <= 25; ++m) list->addItem(FromCp932(ModeText(m)));
    const int index = values.modeIndex[static_cast<std::size_t>(i)];
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : 0);
    lists_[i] = list;
    names_[i] = Edit(slotBox, 1773 + 2 * i, values.modeName[static_cast<std::size_t>(i)], 32);
    slotLayout->addWidget(list, i, 0);
    slotLayout->addWidget(names_[i], i, 1);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex. The
    // slot number is captured by value because the loop variable is gone when the signal arrives.
    connect(list, qOverload<int>(&QComboBox::activated), this, [this, i](int) { OnModeListCloseup(i); });
  }
  top->addWidget(slotBox);

  auto* buttons = new QHBoxLayout();
  auto* perBand = Button(this, 615, "バンド別ﾛｸﾞｼｰﾄ印刷");
  auto* allBands = Button(this, 616, "全バンドﾛｸﾞｼｰﾄ印刷");
  auto* cancel = Button(this, 3, "取消");
  buttons->addWidget(perBand);
  buttons->addWidget(allBands);
  buttons->addWidget(cancel);
  top->addLayout(buttons);
  allBands->setEnabled(JarlAllBandSheetAllowed(contest));

  connect(fetch, &QPushButton::clicked, this, [this] { OnGetContestName(); });
  connect(renaming_, &QCheckBox::clicked, this, [this] { OnModeAssign(); });
  connect(perBand, &QPushButton::clicked, this, [this] { OnPrintBand(); });
  connect(allBands, &QPushButton::clicked, this, [this] { OnPrintAllBands(); });
  connect(cancel, &QPushButton::clicked, this, [this] { OnCancelPrint(); });
  // Has to come after the slots are built, since it reads and sets all four lists and name boxes.
  // It gives them their opening state, which no signal has set so far.
  UpdateModeAssignControls();
}

// Tries each kind of prefix in turn, so a caller needs only the number: 925 finds check925 after
// the edit, button and list names have failed. An unknown number gives null.
QWidget* CDlgJarl::Control(int id) const {
  for (const char* kind : {"edit", "button", "list", "check", "radio"})
    if (auto* w = findChild<QWidget*>(QString("%1%2").arg(kind).arg(id))) return w;
  return nullptr;
}

void CDlgJarl::UpdateModeAssignControls() {
  const bool on = renaming_->isChecked();
  for (int i = 0; i < 4; ++i) {
    lists_[i]->setEnabled(on);
    // A name box needs both the check box and a chosen mode. With renaming on and the list at
    // index 0, the list can be used but its name box stays disabled.
    names_[i]->setEnabled(on && lists_[i]->currentIndex() > 0);
  }
}

void CDlgJarl::OnModeAssign() {
  // This option goes to the caller's values at once; the other controls wait for TakeControls,
  // which also stores this one again.
  values_.modeRenaming = renaming_->isChecked() ? 1 : 0;
  UpdateModeAssignControls();
}

void CDlgJarl::OnModeListCloseup(int slot) {
  if (slot < 0 || slot > 3) return;
  names_[slot]->setEnabled(renaming_->isChecked() && lists_[slot]->currentIndex() > 0);
}

// No names means no change at all. A single name is taken without asking; with several, the picker
// decides, and the first name stands when the picker is absent, gives nothing or gives an index
// outside the list.
void CDlgJarl::OnGetContestName() {
  const std::vector<std::string> names = links_.officialNames ? links_.officialNames() : std::vector<std::string>{};
  if (names.empty()) return;
  std::size_t chosen = 0;
  if (names.size() > 1 && links_.chooseName) {
    const std::optional<int> index = links_.chooseName(names);
    if (index && *index >= 0 && static_cast<std::size_t>(*index) < names.size()) chosen = static_cast<std::size_t>(*index);
  }
  // The box shortens a long name to its 46 characters, whereas the link below receives the whole
  // name.
  name_->setText(FromCp932(names[chosen]));
  if (links_.setOfficialName) links_.setOfficialName(names[chosen]);
  // Comes after the name is set, so that the redraw can already use it.
  if (links_.redrawScore) links_.redrawScore();
}

void CDlgJarl::TakeControls() {
  values_.call = BoxText(call_, 20);
  values_.contestName = BoxText(name_, 46);
  values_.year = BoxText(year_, 10);
  values_.utc = utc_->isChecked() ? 1 : jst_->isChecked() ? 0 : -1;
  values_.colon = colon_->isChecked() ? 1 : 0;
  values_.operatorInRemarks = operator_->isChecked() ? 1 : 0;
  values_.modeRenaming = renaming_->isChecked() ? 1 : 0;
  for (int i = 0; i < 4; ++i) {
    // Lists and names are stored even when renaming is off or a box is disabled, so the slots keep
    // their contents for the next time.
    values_.modeIndex[static_cast<std::size_t>(i)] = lists_[i]->currentIndex();
    values_.modeName[static_cast<std::size_t>(i)] = BoxText(names_[i], 32);
  }
}

void CDlgJarl::OnPrintBand() {
  // Writes straight into the caller's variable. It is set only by the two print buttons, so
  // cancelling leaves the previous choice in place.
  allBand_ = 0;
  TakeControls();
  done(kDlgJarlPrint);
}

void CDlgJarl::OnPrintAllBands() {
  allBand_ = 1;
  TakeControls();
  done(kDlgJarlPrint);
}

void CDlgJarl::OnCancelPrint() {
  // Cancelling keeps the edits: the caller's values are updated here too, and only the result code
  // says that nothing is to be printed. Escape and the close box arrive here through reject().
  TakeControls();
  done(kDlgJarlCancel);
}

int QtJarlSheetDialogs::RunJarlDialog(JarlDialogValues& values, int contest, int& allBandLogSheet) {
  CDlgJarl dialog(values, contest, allBandLogSheet, links_, parent_ ? parent_() : nullptr);
  const int result = dialog.exec();
  // Every ending other than a print button is reported as a cancel.
  return result == kDlgJarlPrint ? kDlgJarlPrint : kDlgJarlCancel;
}

}  // namespace qbx
