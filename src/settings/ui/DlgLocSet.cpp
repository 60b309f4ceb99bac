/*
 * Lets the user edit the own-location values, with the widgets holding the working state.
 * BoxValues collects them into a LocationValues, the logic object changes or checks that copy, and
 * ShowValues puts it back. The look-up and Japan buttons both make this round trip and then renew
 * the entity name, which ShowValues leaves alone. values_ keeps the opening values until accept
 * stores checked ones. Texts are CP932 on the logic's side and QString in the widgets, converted
 * at this border.
 */
#include "settings/ui/DlgLocSet.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"

namespace qbx {
namespace {

QLineEdit* MakeBox(QWidget* parent, int id) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QStringLiteral("ctl%1").arg(id));
  return edit;
}

// An edit box that turns what is typed into upper case.
void KeepUpperCase(QLineEdit* edit) {
  // textEdited reports the user's edits only, so the setText below does not call this again, and
  // texts set by ShowValues are not changed to upper case.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
    const QString upper = text.toUpper();
    if (upper == text) return;
    // setText moves the cursor to the end. Typing b after JA in JA1 leaves the cursor at 3, and it
    // has to return there for typing to go on in the middle.
    const int at = edit->cursorPosition();
    edit->setText(upper);
    edit->setCursorPosition(at);
  });
}

QLabel* Note(QWidget* parent, const char* utf8, int id, const QColor& colour) {
  auto* label = new QLabel(U(utf8), parent);
  label->setObjectName(QStringLiteral("ctl%1").arg(id));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

}  // namespace

CDlgLocSet::CDlgLocSet(LocationDialogLogic& logic, const LocationValues& values, QWidget* parent)
    : QDialog(parent), logic_(logic), values_(values) {
  setWindowTitle(U("自局の運用場所設定"));
  call_ = MakeBox(this, kCallBox);
  KeepUpperCase(call_);
  call_->setMaxLength(static_cast<int>(kLocationBoxMax));
  entity_ = MakeBox(this, kEntityBox);
  entity_->setMaxLength(static_cast<int>(kLocationBoxMax));
  name_ = MakeBox(this, kNameBox);
  // Shown for information: the text is derived from the entity, and BoxValues does not read it.
  name_->setReadOnly(true);
  continent_ = new QComboBox(this);
  continent_->setObjectName(QStringLiteral("ctl%1").arg(kContinentList));
  // The position in this list is the continent number stored in the values, so the order of
  // kLocationContinents matters.
  for (const char* c : kLocationContinents) continent_->addItem(QString::fromLatin1(c));
  // Limits typing to at most five digits and also allows an empty box. One validator serves both
  // zone boxes; whether a zone is acceptable is left to CheckOk.
  auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), this);
  itu_ = MakeBox(this, kItuBox);
  itu_->setValidator(digits);
  ww_ = MakeBox(this, kWwBox);
  ww_->setValidator(digits);
  grid_ = MakeBox(this, kGridBox);
  KeepUpperCase(grid_);
  grid_->setMaxLength(15);
  lookup_ = new QPushButton(U("Entity, 大陸, WW Zone設定"), this);
  lookup_->setObjectName(QStringLiteral("ctl%1").arg(kLookupButton));
  japan_ = new QPushButton(U("日本に設定"), this);
  japan_->setObjectName(QStringLiteral("ctl%1").arg(kJapanButton));
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("ctl1"));
  ok_->setDefault(true);
  cancel_ = new QPushButton(U("キャンセル"), this);
  cancel_->setObjectName(QStringLiteral("ctl2"));

  auto* grid = new QGridLayout;
  int row = 0;
  grid->addWidget(new QLabel(U("運用地 Call sign"), this), row, 0);
  grid->addWidget(call_, row, 1);
  grid->addWidget(lookup_, row++, 2);
  grid->addWidget(new QLabel(U("Entity"), this), row, 0);
  grid->addWidget(entity_, row, 1);
  grid->addWidget(name_, row++, 2);
  grid->addWidget(new QLabel(U("大陸"), this), row, 0);
  grid->addWidget(continent_, row++, 1);
  grid->addWidget(new QLabel(U("ITU Zone"), this), row, 0);
  grid->addWidget(itu_, row++, 1);
  grid->addWidget(new QLabel(U("WW Zone"), this), row, 0);
  grid->addWidget(ww_, row++, 1);
  grid->addWidget(new QLabel(U("Grid Locator"), this), row, 0);
  grid->addWidget(grid_, row, 1);
  grid->addWidget(japan_, row++, 2);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(Note(this, "注：本設定は以下のコンテストのみに有効", 1228, QColor(200, 30, 30)));
  layout->addWidget(Note(this,
                         "・IARU HF World Championship\n・WPX, WPX-RTTY\n・CQ WW DX, CQ WW RTTY\n"
                         "・All Asian DX\n・Japan International DX\n・Marconi Memorial",
                         1231, QColor(30, 30, 200)));
  layout->addLayout(buttons);

  connect(lookup_, &QPushButton::clicked, this, [this] { OnLookupCall(); });
  connect(japan_, &QPushButton::clicked, this, [this] { OnSetJapan(); });
  // Calls the override below, so a refused check keeps the dialog open.
  connect(ok_, &QPushButton::clicked, this, [this] { accept(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });

  ShowValues(values_);
  name_->setText(FromCp932(logic_.EntityNameText(values_.entity)));
}

// Gives null for an unknown id, and also for kContinentList, which is a combo box with its own
// accessor.
QLineEdit* CDlgLocSet::Box(int id) const {
  switch (id) {
    case kCallBox: return call_;
    case kEntityBox: return entity_;
    case kNameBox: return name_;
    case kItuBox: return itu_;
    case kWwBox: return ww_;
    case kGridBox: return grid_;
    default: return nullptr;
  }
}

QPushButton* CDlgLocSet::Button(int id) const {
  switch (id) {
    case kLookupButton: return lookup_;
    case kJapanButton: return japan_;
    // 1 and 2 are the ids in the object names ctl1 and ctl2.
    case 1: return ok_;
    case 2: return cancel_;
    default: return nullptr;
  }
}

LocationValues CDlgLocSet::BoxValues() const {
  LocationValues v;
  v.call = ToCp932(call_->text());
  v.entity = ToCp932(entity_->text());
  // A list without a selection has index -1, which is read as the first continent.
  v.continent = continent_->currentIndex() < 0 ? 0 : continent_->currentIndex();
  // An empty zone box becomes 0, since toInt returns 0 for text that is no number.
  v.ituZone = itu_->text().toInt();
  v.wwZone = ww_->text().toInt();
  v.grid = ToCp932(grid_->text());
  return v;
}

void CDlgLocSet::ShowValues(const LocationValues& v) {
  call_->setText(FromCp932(v.call));
  entity_->setText(FromCp932(v.entity));
  continent_->setCurrentIndex(v.continent);
  itu_->setText(QString::number(v.ituZone));
  ww_->setText(QString::number(v.wwZone));
  grid_->setText(FromCp932(v.grid));
}

void CDlgLocSet::OnLookupCall() {
  LocationValues v = BoxValues();
  // The logic works on a local copy, so a failed look-up leaves the boxes as typed.
  if (!logic_.LookupCall(v)) return;
  ShowValues(v);
  name_->setText(FromCp932(logic_.EntityNameText(v.entity)));
}

void CDlgLocSet::OnSetJapan() {
  LocationValues v = BoxValues();
  // SetJapan reports no failure, so the boxes are always refilled. Starting from BoxValues keeps
  // whatever fields it does not set.
  LocationDialogLogic::SetJapan(v);
  ShowValues(v);
  name_->setText(FromCp932(logic_.EntityNameText(v.entity)));
}

void CDlgLocSet::accept() {
  const LocationValues v = BoxValues();
  // values_ is assigned only after the check, so Values never returns a refused entry.
  if (!logic_.CheckOk(v)) return;
  values_ = v;
  QDialog::accept();
}

}  // namespace qbx
