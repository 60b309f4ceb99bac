/*
 * Builds the point settings dialog in code and moves its values between the edits and a
 * PointSetValues. One function fills the edits and one reads and checks them; the buttons and OK
 * all go through these two. The accepted values are held apart from what is typed: setting all
 * bands changes only the edits, reading the user-defined contest also changes the held points and
 * coefficient, and OK takes over everything once each check has passed.
 */
#include "scoring/ui/DlgPSet.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <charconv>

#include "app/BandCode.h"
#include "app/ContestIds.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"

namespace qbx {

namespace {

// Indexed by band code, in the same order as the other two tables. The ids do not rise with the
// band: band 7 has 390 and band 8 has 366, so an id cannot be computed from the band.
constexpr int kPhoneIds[kBandCount] = {383, 384, 385, 386, 387, 388, 389, 390, 366, 367, 368, 369,
                                       370, 371, 372, 373, 382, 394, 396, 398, 400, 402, 404};
constexpr int kOtherIds[kBandCount] = {358, 359, 360, 361, 362, 363, 364, 365, 374, 375, 376, 377,
                                       378, 379, 380, 381, 393, 395, 397, 399, 401, 403, 405};
const char* const kBandLabels[kBandCount] = {"1.9MHz", "3.5MHz", "7MHz",    "10MHz",   "14MHz", "18MHz",
                                             "21MHz",  "24MHz",  "28MHz",   "50MHz",   "144MHz", "430MHz",
                                             "1200MHz", "2400MHz", "5600MHz", "10GHz", "24GHz", "47GHz",
                                             "75GHz",  "77GHz",  "135GHz",  "248GHz",  "136kHz"};

QLineEdit* MakeEdit(QWidget* parent, int id) {
  auto* edit = new QLineEdit(parent);
  // The name made from the id is what Edit() searches for, so the two formats must stay the same.
  edit->setObjectName(QStringLiteral("c%1").arg(id));
  edit->setMaximumWidth(60);
  return edit;
}

// A signed 32-bit integer as the whole text (blanks around it allowed).
std::optional<int> ParseInt(const QString& text) {
  const std::string s = text.trimmed().toStdString();
  if (s.empty()) return std::nullopt;
  int value = 0;
  const char* begin = s.data();
  // std::from_chars takes a minus sign but no plus, so a leading plus is skipped by hand.
  if (*begin == '+') ++begin;
  const auto [end, ec] = std::from_chars(begin, s.data() + s.size(), value);
  // Both checks are needed: "12a" reads as 12 but stops before the end, and "3000000000" does not
  // fit an int. Either gives no value.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace

// Gives 0 for a band outside the table.
int CDlgPSet::PhoneEditId(int band) { return band >= 0 && band < kBandCount ? kPhoneIds[band] : 0; }

CDlgPSet::CDlgPSet(const PointSetValues& values, int contest, IMessageBox& box,
                   std::function<PointSetValues()> readUserContest, QWidget* parent)
    : QDialog(parent), values_(values), box_(box), readUserContest_(std::move(readUserContest)) {
  setWindowTitle(U("点数セット"));
  auto* top = new QVBoxLayout(this);
  auto* bands = new QGridLayout;
  // Left half bands 0-10, right half 11-22.
  for (int half = 0; half < 2; ++half) {
    // Each half takes three columns of its four: 0 to 2 on the left, 4 to 6 on the right. Column 3
    // is left for the note beside the left heading.
    const int col = half * 4;
    bands->addWidget(new QLabel(U("Phone\nAsia"), this), 0, col + 1);
    bands->addWidget(new QLabel(U("CW/RY\nNon Asia"), this), 0, col + 2);
  }
  bands->addWidget(new QLabel(U("←AA DX時"), this), 0, 3);
  for (int b = 0; b < kBandCount; ++b) {
    const int half = b <= 10 ? 0 : 1;
    // Row 0 holds the headings. Band 12 falls in the right half at row 1 + 12 - 11 = 2, column 4.
    const int row = 1 + (half == 0 ? b : b - 11);
    const int col = half * 4;
    bands->addWidget(new QLabel(QString::fromLatin1(kBandLabels[b]), this), row, col);
    phone_[b] = MakeEdit(this, kPhoneIds[b]);
    other_[b] = MakeEdit(this, kOtherIds[b]);
    bands->addWidget(phone_[b], row, col + 1);
    bands->addWidget(other_[b], row, col + 2);
  }
  top->addLayout(bands);

  auto* all = new QHBoxLayout;
  all->addWidget(new QLabel(U("Phone  CW/RY"), this));
  allPhone_ = MakeEdit(this, 391);
  allOther_ = MakeEdit(this, 392);
  all->addWidget(allPhone_);
  all->addWidget(allOther_);
  all->addWidget(new QLabel(U("←AA DX/WPX時"), this));
  auto* setAll = new QPushButton(U("右の点数を全周波数にｾｯﾄ"), this);
  setAll->setObjectName("c515");
  // Push buttons in a dialog are auto-default, so Enter would press this one when it has the
  // focus. Switched off here and on the other side buttons, Enter goes to OK.
  setAll->setAutoDefault(false);
  connect(setAll, &QPushButton::clicked, this, &CDlgPSet::OnSetAllBands);
  all->addWidget(setAll);
  top->addLayout(all);

  auto* coef = new QHBoxLayout;
  coef->addWidget(new QLabel(U("係数"), this));
  coefficient_ = MakeEdit(this, 521);
  coef->addWidget(coefficient_);
  coef->addWidget(new QLabel(U("１：一般コンテスト\n２：フィールドデー移動局\n10 or 13：CW王座決定戦\n"
                               "12～25：京都ニューカマー(1/10倍されます)"),
                             this));
  coef->addWidget(new QLabel(U("目標点数"), this));
  target_ = MakeEdit(this, 793);
  target_->setMaximumWidth(100);
  coef->addWidget(target_);
  top->addLayout(coef);

  auto* buttons = new QHBoxLayout;
  auto* user = new QPushButton(U("ユーザ定義コンテストの設定を読む"), this);
  user->setObjectName("c1897");
  user->setAutoDefault(false);
  user->setEnabled(contest == kContestUserDefined);
  connect(user, &QPushButton::clicked, this, &CDlgPSet::OnReadUserContest);
  buttons->addWidget(user);
  buttons->addStretch();
  auto* ok = new QPushButton(U("OK"), this);
  ok->setObjectName("c1");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &CDlgPSet::accept);
  auto* cancel = new QPushButton(U("ｷｬﾝｾﾙ"), this);
  cancel->setObjectName("c2");
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &CDlgPSet::reject);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  top->addLayout(buttons);

  // Comes after all edits are made, because PutValues writes through their pointers.
  PutValues(values_, true);
  // The set-all edits start at 0.
  allPhone_->setText("0");
  allOther_->setText("0");
}

// Returns null when no edit has that id.
QLineEdit* CDlgPSet::Edit(int id) const { return findChild<QLineEdit*>(QStringLiteral("c%1").arg(id)); }

// Without withTarget the target edit keeps what the user has typed, which the two side buttons
// rely on.
void CDlgPSet::PutValues(const PointSetValues& v, bool withTarget) {
  for (int b = 0; b < kBandCount; ++b) {
    phone_[b]->setText(QString::number(v.points.phone[b]));
    other_[b]->setText(QString::number(v.points.other[b]));
  }
  coefficient_->setText(QString::number(v.coefficient));
  if (withTarget) target_->setText(QString::number(v.target));
}

// Reads on after a failure, so `out` is filled as far as possible even when the result is false.
// Text that is no integer leaves the old value in `out`, but a number out of range is still
// stored: a coefficient of 95 is written and then refused. Callers therefore pass a copy, not the
// held values.
bool CDlgPSet::ReadControls(PointSetValues& out, int& allPhone, int& allOther, QLineEdit** failed,
                            std::string* message) {
  bool ok = true;
  const auto fail = [&](QLineEdit* edit, const char* text) {
    // Later failures are dropped, so the message and the edit belong to the first one in reading
    // order.
    if (!ok) return;
    ok = false;
    if (failed) *failed = edit;
    if (message) *message = J(text);
  };
  const auto read = [&](QLineEdit* edit, int& value, int low, int high, const char* rangeText) {
    const std::optional<int> v = ParseInt(edit->text());
    if (!v) {
      fail(edit, "整数を入力してください。");
      return;
    }
    value = *v;
    // A null rangeText means no range check; low and high are then unused.
    if (rangeText && (*v < low || *v > high)) fail(edit, rangeText);
  };
  for (int b = 0; b < kBandCount; ++b) {
    read(phone_[b], out.points.phone[b], 0, 0, nullptr);
    read(other_[b], out.points.other[b], 0, 0, nullptr);
  }
  read(allPhone_, allPhone, 0, 10000, "0 から 10000 までの整数を入力してください。");
  read(allOther_, allOther, 0, 1000, "0 から 1000 までの整数を入力してください。");
  read(coefficient_, out.coefficient, 1, 90, "1 から 90 までの整数を入力してください。");
  read(target_, out.target, 0, 0, nullptr);
  return ok;
}

void CDlgPSet::OnSetAllBands() {
  // The values are taken as far as they read; the handler goes on after a failed check.
  PointSetValues v = values_;
  // A set-all edit that cannot be read counts as 0: "abc" for phone and "3" for CW/RY put 0 and 3
  // on every band.
  int allPhone = 0, allOther = 0;
  ReadControls(v, allPhone, allOther, nullptr, nullptr);
  if (const std::optional<int> p = ParseInt(allPhone_->text())) allPhone = *p;
  if (const std::optional<int> o = ParseInt(allOther_->text())) allOther = *o;
  for (int b = 0; b < kBandCount; ++b) {
    v.points.phone[b] = allPhone;
    v.points.other[b] = allOther;
  }
  PutValues(v, false);
}

void CDlgPSet::OnReadUserContest() {
  // Calling an empty std::function would throw, so a dialog made without a reader does nothing
  // here.
  if (!readUserContest_) return;
  const PointSetValues read = readUserContest_();
  // What the file set stays even when the dialog is cancelled; the target is the dialog's.
  values_.points = read.points;
  values_.coefficient = read.coefficient;
  PutValues(read, false);
}

void CDlgPSet::accept() {
  PointSetValues v = values_;
  int allPhone = 0, allOther = 0;
  QLineEdit* failed = nullptr;
  std::string message;
  // Reading went into the copy, so a refused value leaves values_ as it was. Returning without
  // QDialog::accept keeps the dialog open, with the refused text selected for retyping.
  if (!ReadControls(v, allPhone, allOther, &failed, &message)) {
    box_.Show(message, "", MB_OK | MB_ICONEXCLAMATION);
    if (failed) {
      failed->setFocus();
      failed->selectAll();
    }
    return;
  }
  // Stored before QDialog::accept, so a slot on its accepted signal already gets the new values
  // from Values().
  values_ = v;
  QDialog::accept();
}

}  // namespace qbx
