/*
 * Shows the summary sheet's form, filled from a SummaryFormData held by reference, and hands the
 * edited texts back through it. Nearly every control is registered under a number in one map,
 * which ReadBack and the button handlers use to find it again. The texts are copied back on OK and
 * also when the oath dialog is accepted, whereas the recount's figures are shown read-only and
 * never read back. The outcome is reduced to three results, which keep the cancel button apart
 * from Escape and the close box.
 */
#include "print/ui/DlgSummary.h"

#include <algorithm>
#include <initializer_list>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"
#include "print/SummaryOath.h"
#include "print/ui/DlgOathChange.h"

namespace qbx {

namespace {

// The three numbers belong to the QSO, points and multiplier boxes, in that order.
struct BandBoxes {
  const char* label;
  int ids[3];
};
// By band code.
constexpr BandBoxes kBandBoxes[kBandCount] = {
    {"1.9M", {620, 621, 622}}, {"3.5M", {623, 624, 625}}, {"7M", {626, 627, 628}},   {"10M", {896, 897, 898}},
    {"14M", {629, 630, 631}},  {"18M", {899, 900, 901}},  {"21M", {632, 633, 634}},  {"24M", {902, 903, 904}},
    {"28M", {635, 636, 637}},  {"50M", {638, 639, 640}},  {"144M", {641, 642, 643}}, {"430M", {644, 645, 646}},
    {"1.2G", {647, 648, 649}}, {"2.4G", {650, 651, 652}}, {"5.6G", {653, 654, 655}}, {"10G", {428, 429, 430}},
    {"24G", {431, 432, 433}},  {"47G", {434, 435, 436}},  {"75G", {437, 438, 439}},  {"77G", {440, 441, 442}},
    {"135G", {443, 444, 445}}, {"248G", {446, 447, 448}}, {"136k", {497, 498, 499}}};
// Three to a row, 136 kHz first.
constexpr int kBandOrder[kBandCount] = {22, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};

QString Number(std::int64_t n) { return QString::number(static_cast<qlonglong>(n)); }

std::string Text(QWidget* w) {
  // A missing control or one that is not a line edit gives an empty text. A wrong number in
  // ReadBack would therefore blank a member without any error.
  auto* e = qobject_cast<QLineEdit*>(w);
  return e ? ToCp932(e->text()) : std::string();
}

void UpperCaseWhileTyping(QLineEdit* edit) {
  // textEdited is sent for the user's typing only, so the setText inside does not call this again.
  // setText also moves the cursor to the end, hence the restore: typing x after the J of JA1
  // leaves the cursor at 2, not 4. A lower-case call loaded from the data stays as it is until
  // edited.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& t) {
    const int at = edit->cursorPosition();
    edit->setText(t.toUpper());
    edit->setCursorPosition(at);
  });
}

}  // namespace

// The box begins as a child of the dialog and is moved into the scrolled form by the layout that
// takes it. The map holds plain pointers; Qt's parent owns the widgets.
QLineEdit* CDlgSummary::Edit(int id, const std::string& text) {
  auto* e = new QLineEdit(FromCp932(text), this);
  e->setObjectName(QString::number(id));
  controls_[id] = e;
  return e;
}

CDlgSummary::CDlgSummary(SummaryFormData& data, SummaryDialogLinks links, QWidget* parent)
    : QDialog(parent), data_(data), links_(std::move(links)) {
  setWindowTitle(U("JARLサマリーシート（印刷用）"));
  setSizeGripEnabled(true);
  auto* outer = new QVBoxLayout(this);
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  // With no horizontal bar, anything too wide would be out of reach, so the opening width computed
  // at the end makes room for the vertical bar.
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* content = new QWidget(scroll);
  auto* grid = new QGridLayout(content);
  int row = 0;
  // Adds one row, a label and its widgets side by side, and moves row on. An empty label marks a
  // continuation of the row above.
  const auto line = [&](const char* label, std::initializer_list<QWidget*> widgets) {
    grid->addWidget(new QLabel(U(label), content), row, 0);
    auto* box = new QHBoxLayout;
    for (QWidget* w : widgets) box->addWidget(w);
    grid->addLayout(box, row, 1);
    ++row;
  };

  auto* name = Edit(615, data.cname1);
  auto* getName = new QPushButton(U("コンテスト名取得"), content);
  getName->setObjectName("button1585");
  controls_[1585] = getName;
  connect(getName, &QPushButton::clicked, this, &CDlgSummary::OnContestNameButton);
  line("コンテスト\n 名称", {name, getName});
  line("", {Edit(677, data.cname2)});
  line("参加部門", {Edit(616, data.catName1)});
  line("種目名称", {Edit(678, data.catName2)});
  line("参加部門種目コード", {Edit(618, data.catCode)});
  QLineEdit* call = Edit(617, data.catCall);
  UpperCaseWhileTyping(call);
  line("コールサイン", {call});
  QLineEdit* opCall = Edit(619, data.opCall);
  UpperCaseWhileTyping(opCall);
  line("ｹﾞｽﾄｵﾍﾟ運用者のｺｰﾙｻｲﾝ", {opCall});
  line("署名日付", {Edit(673, data.date)});
  line("連絡先\n住所", {Edit(661, data.adr1)});
  line("", {Edit(679, data.adr2)});
  line("氏名/社団名称", {Edit(662, data.name)});
  line("E-mail address", {Edit(663, data.email)});
  line("無線従事者資格", {Edit(664, data.license)});
  line("電話番号", {Edit(665, data.tel)});

  auto* power = new QGroupBox(U("最大空中線電力"), content);
  auto* powerRow = new QHBoxLayout(power);
  QLineEdit* pow = Edit(666, data.pow);
  pow->setAlignment(Qt::AlignRight);
  rated_ = new QRadioButton(U("定格出力"), power);
  measured_ = new QRadioButton(U("実測出力"), power);
  controls_[667] = rated_;
  controls_[668] = measured_;
  // A powType of -1 checks neither button, and ReadBack gives -1 back for that state.
  rated_->setChecked(data.powType == 0);
  measured_->setChecked(data.powType == 1);
  powerRow->addWidget(pow);
  powerRow->addWidget(new QLabel(U("W"), power));
  powerRow->addWidget(rated_);
  powerRow->addWidget(measured_);
  grid->addWidget(power, row++, 0, 1, 2);
  line("運用地", {Edit(669, data.place)});
  line("使用電源", {Edit(670, data.ps)});
  line("設備", {Edit(671, data.rig1)});
  line("", {Edit(680, data.rig2)});
  // The comments start empty every time.
  line("意見", {Edit(672, "")});
  line("", {Edit(681, "")});
  line("", {Edit(682, "")});
  auto* oath = new QPushButton(U("タイトル、宣誓文変更"), content);
  oath->setObjectName("button936");
  controls_[936] = oath;
  connect(oath, &QPushButton::clicked, this, &CDlgSummary::OnOathButton);
  grid->addWidget(oath, row++, 1);
  line("登録クラブ番号", {Edit(675, data.clubReg)});
  line("登録クラブ名称", {Edit(676, data.clubName)});
  line("", {Edit(683, data.clubName1)});
  line("局免許者(社団代表者)の署名", {Edit(452, data.sign)});

  // The recount's figures, read-only.
  auto* bands = new QGroupBox(U("周波数 [局数],[点数],[ﾏﾙﾁ]"), content);
  auto* table = new QGridLayout(bands);
  // These boxes are registered like the others, so Control finds them, but ReadBack leaves them
  // out.
  const auto readOnly = [&](int id, const QString& text, QWidget* owner) {
    auto* e = new QLineEdit(text, owner);
    e->setObjectName(QString::number(id));
    e->setReadOnly(true);
    e->setMaximumWidth(80);
    controls_[id] = e;
    return e;
  };
  for (int i = 0; i < kBandCount; ++i) {
    const int b = kBandOrder[i];
    const BandBoxes& boxes = kBandBoxes[b];
    const SummaryBandFigure& f = data.figures.bands[b];
    // Each band takes four grid columns, a label and three boxes. For i = 4 the order gives band
    // code 3, so the 10M boxes 896 to 898 go to row 1, starting at column 4.
    const int r = i / 3, c = (i % 3) * 4;
    table->addWidget(new QLabel(U(boxes.label), bands), r, c);
    table->addWidget(readOnly(boxes.ids[0], Number(f.qsos), bands), r, c + 1);
    table->addWidget(readOnly(boxes.ids[1], Number(f.points), bands), r, c + 2);
    table->addWidget(readOnly(boxes.ids[2], FromCp932(f.multi), bands), r, c + 3);
  }
  // The first row below the bands: 23 bands fill rows 0 to 7, and 23 / 3 + 1 is 8.
  const int totals = kBandCount / 3 + 1;
  table->addWidget(new QLabel(U("合計"), bands), totals, 0);
  table->addWidget(readOnly(657, Number(data.figures.allQso), bands), totals, 1);
  table->addWidget(readOnly(658, Number(data.figures.allPts), bands), totals, 2);
  table->addWidget(readOnly(659, FromCp932(data.figures.allMul), bands), totals, 3);
  table->addWidget(new QLabel(U("総得点"), bands), totals + 1, 0);
  table->addWidget(readOnly(660, Number(data.figures.score), bands), totals + 1, 1, 1, 2);
  auto* factor = new QGroupBox(U("局種係数(Field Day)"), bands);
  auto* factorRow = new QHBoxLayout(factor);
  factorRow->addWidget(readOnly(656, Number(data.figures.factor), factor));
  printFactor_ = new QCheckBox(U("1でも印刷"), factor);
  printFactor_->setChecked(data.printFactor != 0);
  controls_[925] = printFactor_;
  factorRow->addWidget(printFactor_);
  table->addWidget(factor, totals + 1, 4, 1, 6);
  grid->addWidget(bands, row++, 0, 1, 2);

  scroll->setWidget(content);
  outer->addWidget(scroll);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* ok = new QPushButton(U("OK"), this);
  // Enter in a text box presses this button, and so accepts the form.
  ok->setDefault(true);
  ok->setObjectName("button1");
  controls_[1] = ok;
  auto* cancel = new QPushButton(U("取消"), this);
  cancel->setObjectName("button3");
  controls_[3] = cancel;
  connect(ok, &QPushButton::clicked, this, &CDlgSummary::accept);
  connect(cancel, &QPushButton::clicked, this, &CDlgSummary::OnCancelButton);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  outer->addLayout(buttons);

  // The design size; shrunk to the screen when the form is to stay on it.
  const QSize design = content->sizeHint() + QSize(style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24, 60);
  // Must follow the filling of the form, as the size is taken from the finished content.
  resize(design);
  // Keeps the window from being pulled taller than the form needs; it can still be made smaller,
  // and the form then scrolls.
  setMaximumHeight(design.height());
  // Only the value 1 asks for the fit; with another value, or without the link, the design size
  // stays.
  if (links_.windowAutoFit && links_.windowAutoFit() == 1) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect avail = screen->availableVirtualGeometry();
      // Shrinks but never enlarges: a design of 900 by 1300 in an area of 1920 by 1040 becomes 900
      // by 1040.
      resize(std::min(width(), avail.width()), std::min(height(), avail.height()));
    }
  }
}

QWidget* CDlgSummary::Control(int id) const {
  const auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

// Each number must match the one its box got in the constructor. They do not follow the order on
// screen, since many second lines have numbers from 677 up. The oath texts are not touched here;
// only OnOathButton changes them.
void CDlgSummary::ReadBack() {
  const auto t = [this](int id) { return Text(Control(id)); };
  data_.cname1 = t(615);
  data_.cname2 = t(677);
  data_.catName1 = t(616);
  data_.catName2 = t(678);
  data_.catCode = t(618);
  data_.catCall = t(617);
  data_.opCall = t(619);
  data_.date = t(673);
  data_.adr1 = t(661);
  data_.adr2 = t(679);
  data_.name = t(662);
  data_.email = t(663);
  data_.license = t(664);
  data_.tel = t(665);
  data_.pow = t(666);
  data_.powType = rated_->isChecked() ? 0 : measured_->isChecked() ? 1 : -1;
  data_.place = t(669);
  data_.ps = t(670);
  data_.rig1 = t(671);
  data_.rig2 = t(680);
  // The boxes opened empty, so comments the caller passed in are replaced even if the user typed
  // nothing.
  data_.comment1 = t(672);
  data_.comment2 = t(681);
  data_.comment3 = t(682);
  data_.clubReg = t(675);
  data_.clubName = t(676);
  data_.clubName1 = t(683);
  data_.sign = t(452);
  data_.printFactor = printFactor_->isChecked() ? 1 : 0;
  // The figures' boxes are read-only: the members keep the recount's values.
}

void CDlgSummary::accept() {
  // Has to run before the dialog ends, so that the caller's data is complete when exec() returns.
  ReadBack();
  QDialog::accept();
}

// Uses its own code, 3, because Qt's rejected result already stands for Escape and the close box.
// The boxes are not read back.
void CDlgSummary::OnCancelButton() { done(kSummaryCancel); }

void CDlgSummary::OnOathButton() {
  // The oath dialog works on a copy, so cancelling it changes nothing. The prefix is not passed
  // in, as that dialog derives it from the organiser.
  SummaryOathFields fields;
  fields.organiser = data_.organiser;
  fields.oathBody = data_.oathBody;
  fields.oath2 = data_.oath2;
  CDlgOathChange dialog(fields, this);
  if (dialog.exec() != QDialog::Accepted) return;
  // Accepting the oath also takes every box of the form into the data at this moment, and a later
  // cancel of the form does not undo that.
  ReadBack();
  data_.organiser = fields.organiser;
  data_.oathBody = fields.oathBody;
  data_.oath2 = fields.oath2;
  data_.prefix = fields.prefix;
}

// Without names nothing happens. One name is used directly; among several the picker's index
// counts, and the first name is used if there is no picker or no valid index.
void CDlgSummary::OnContestNameButton() {
  const std::vector<std::string> names = links_.officialNames ? links_.officialNames() : std::vector<std::string>{};
  if (names.empty()) return;
  std::size_t chosen = 0;
  if (names.size() > 1 && links_.chooseName) {
    const std::optional<int> index = links_.chooseName(names);
    if (index && *index >= 0 && static_cast<std::size_t>(*index) < names.size()) chosen = static_cast<std::size_t>(*index);
  }
  // Only the first name line is replaced; the second, box 677, keeps its text. The data itself
  // follows at the next ReadBack.
  qobject_cast<QLineEdit*>(Control(615))->setText(FromCp932(names[chosen]));
  if (links_.setOfficialName) links_.setOfficialName(names[chosen]);
  if (links_.redrawScore) links_.redrawScore();
}

int QtSummaryDialog::Run(SummaryFormData& data) {
  CDlgSummary dialog(data, links_, parent_ ? parent_() : nullptr);
  const int result = dialog.exec();
  // Qt's accepted result is 1 and its rejected result 0. A 3 comes from the cancel button, and
  // anything else, such as the 0 of Escape, is reported as closed.
  if (result == QDialog::Accepted) return kSummaryOk;
  if (result == kSummaryCancel) return kSummaryCancel;
  return kSummaryClosed;
}

}  // namespace qbx
