/*
 * Offers five start-up choices as buttons and passes the decisions to the model. A click asks the
 * model for the result and closes the dialog with it, while Enter and cancel close it with fixed
 * codes. Right clicks reach the dialog through an event filter on the buttons, which opens a
 * delete menu where the model allows one.
 */
#include "app/ui/DlgSelinifile.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"

namespace qbx {

CDlgSelinifile::CDlgSelinifile(IniChoiceDialogModel& model, IMessageBox& box, QWidget* parent)
    : QDialog(parent), model_(model), box_(box) {
  setWindowTitle(U("起動時の初期値選択"));
  setObjectName("dialog351");
  auto* layout = new QVBoxLayout(this);
  const char* captions[5] = {"標準設定で起動(quelbrix.ini)", "２番目の初期値で起動",
                             "３番目の初期値で起動", "４番目の初期値で起動",
                             "５番目の初期値で起動"};
  for (int i = 0; i < 5; ++i) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString("button%1").arg(1814 + i));
    // Enter closes the dialog as Enter does, not as a press of the focused button.
    button->setAutoDefault(false);
    button->setText(i == 0 ? U(captions[0]) : QString::fromUtf8(model_.Caption(i).c_str()));
    if (i > 0 && model_.Caption(i).empty()) button->setText(QString());
    button->setToolTip(FromCp932(model_.TimeText(i)));
    button->setMinimumWidth(260);
    // A context-menu event goes to the button first, so the dialog can only see it by filtering.
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, [this, i] { done(model_.PressChoice(i)); });
    layout->addWidget(button);
    buttons_[i] = button;
  }
  cancel_ = new QPushButton(U("キャンセル"), this);
  cancel_->setObjectName("button2");
  cancel_->setAutoDefault(false);
  connect(cancel_, &QPushButton::clicked, this, &CDlgSelinifile::reject);
  layout->addWidget(cancel_);
}

// Esc and the window's close box also arrive here, so they give the same result as the cancel
// button.
void CDlgSelinifile::reject() { done(IniChoiceDialogModel::kCancelResult); }

void CDlgSelinifile::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    done(IniChoiceDialogModel::kEnterResult);
    return;
  }
  QDialog::keyPressEvent(event);
}

bool CDlgSelinifile::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu) {
    for (int i = 0; i < 5; ++i) {
      if (watched != buttons_[i]) continue;
      // The dialog is the menu's parent, so without this delete one menu would pile up for each
      // right click. Clearing the pointer keeps LastMenu null when the model refuses a menu.
      delete lastMenu_;
      lastMenu_ = nullptr;
      if (!model_.ContextMenuOn(i)) return true;
      const int file = i;
      lastMenu_ = new QMenu(U("iniファイル修正"), this);
      lastMenu_->addAction(U("削除"), this, [this, file] { DeleteFromMenu(file); });
      lastMenu_->addAction(U("キャンセル"));
      // popup() returns at once and the action fires later, so the menu is on the heap and the
      // action holds its own copy of the file number.
      lastMenu_->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void CDlgSelinifile::DeleteFromMenu(int file) {
  // Asked again right before the delete, since DeleteIniFile itself is given no file number.
  if (!model_.ContextMenuOn(file)) return;
  int result = model_.DeleteIniFile(box_);
  // With another result the dialog stays open for a new choice.
  if (result == IniChoiceDialogModel::kDeleteResult) done(result);
}

// The returned function keeps a reference to box, which must outlive it; each run builds a fresh
// dialog.
IniChoiceDialogRunner QtIniChoiceDialogRunner(IMessageBox& box) {
  return [&box](IniChoiceDialogModel& model) {
    CDlgSelinifile dialog(model, box);
    return dialog.exec();
  };
}

}  // namespace qbx
