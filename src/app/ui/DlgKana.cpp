/*
 * Lets the operator accept, edit or refuse one kana conversion. The constructor ties each button
 * to done() with its own result code. Show fills the three fields, runs the modal loop and writes
 * the edited text back only on apply, so the caller's string is both input and output. Text
 * crosses the interface as CP932 and is converted on the way in and out.
 */
#include "app/ui/DlgKana.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"

namespace qbx {

CDlgKana::CDlgKana(QWidget* parent) : QDialog(parent) {
  setObjectName("dialog128");
  setWindowTitle(U("ローマ字 -> カナ変換"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  line_ = new QLineEdit(this);
  line_->setObjectName("edit336");
  line_->setReadOnly(true);
  line_->setMinimumWidth(480);
  form->addRow(line_);
  before_ = new QLineEdit(this);
  before_->setObjectName("edit337");
  before_->setReadOnly(true);
  form->addRow(U("変換前"), before_);
  after_ = new QLineEdit(this);
  after_->setObjectName("edit338");
  // The limit counts QString characters, not CP932 bytes, and it also cuts the text that Show
  // sets.
  after_->setMaxLength(30);
  form->addRow(U("変換後"), after_);
  layout->addLayout(form);
  auto* row = new QHBoxLayout;
  apply_ = new QPushButton(U("表示データに変換する"), this);
  skip_ = new QPushButton(U("表示データに変換しない"), this);
  stop_ = new QPushButton(U("中止"), this);
  skip_->setDefault(true);
  for (QPushButton* b : {apply_, skip_, stop_}) row->addWidget(b);
  layout->addLayout(row);
  connect(apply_, &QPushButton::clicked, this, [this] { done(kApply); });
  connect(skip_, &QPushButton::clicked, this, [this] { done(kSkip); });
  connect(stop_, &QPushButton::clicked, this, [this] { done(kStop); });
}

QPushButton* CDlgKana::Button(int id) const {
  return id == kApply ? apply_ : id == kSkip ? skip_ : id == kStop ? stop_ : nullptr;
}

int CDlgKana::Show(const std::string& qsoLine, const std::string& before, std::string& after) {
  line_->setText(FromCp932(qsoLine));
  before_->setText(FromCp932(before));
  after_->setText(FromCp932(after));
  // The same dialog can be shown repeatedly, so focus is put back here instead of staying on the
  // button used last.
  skip_->setFocus();
  const int result = exec();
  // Closing the window is a stop, as Esc is.
  if (result == kApply) after = ToCp932(after_->text());
  // exec() can also return QDialog's own reject code, which no button here uses.
  return result == kApply || result == kSkip ? result : kStop;
}

}  // namespace qbx
