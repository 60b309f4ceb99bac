/*
 * Shows a modeless progress window and ties its life to a handle. The handle creates and shows the
 * dialog, passes caption, range and position on to it, and disposes of it when destroyed. Esc
 * works the other way: the dialog hides itself and calls back, and the callback may drop the
 * handle.
 */
#include "windows/ui/ProgressFileDialog.h"

#include <QProgressBar>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"

namespace qbx {

CDlgProgressFile::CDlgProgressFile(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("CDlgProgressFile");
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* layout = new QVBoxLayout(this);
  progress_ = new QProgressBar(this);
  progress_->setObjectName("ctl1159");
  progress_->setTextVisible(false);
  layout->addWidget(progress_);
  resize(320, 60);
}

// The callback is moved to a local before it runs, because it may destroy the handle, whose
// destructor resets escClosed_; the running function must not be destroyed under itself.
void CDlgProgressFile::reject() {
  hide();
  // The holder lets go of the window; the window itself goes once its event is done.
  if (auto f = std::move(escClosed_)) f();
}

namespace {

// The holder's handle on one window: closing the handle closes the window.
class QtProgressWindow : public IProgressWindow {
 public:
  QtProgressWindow(QWidget* parent, std::function<void()> escClosed) : dialog_(new CDlgProgressFile(parent)) {
    dialog_->SetEscClosed(std::move(escClosed));
    dialog_->setModal(false);
    dialog_->show();
  }
  // Clears the callback, then defers the deletion with deleteLater(), since this may run inside
  // the dialog's own reject().
  ~QtProgressWindow() override {
    if (dialog_) {
      dialog_->SetEscClosed(nullptr);
      dialog_->hide();
      dialog_->deleteLater();
    }
  }
  void SetCaption(const std::string& cp932) override {
    if (dialog_) dialog_->setWindowTitle(FromCp932(cp932));
  }
  void SetRange(int low, int high) override {
    if (dialog_) dialog_->Progress()->setRange(low, high);
  }
  void SetPosition(int position) override {
    if (dialog_) dialog_->Progress()->setValue(position);
  }
  void Hide() override {
    if (dialog_) dialog_->hide();
  }

 private:
  // Becomes null when a parent deletes the dialog first, hence the check in each method.
  QPointer<CDlgProgressFile> dialog_;
};

}  // namespace

std::unique_ptr<IProgressWindow> QtProgressWindowFactory::Create(std::function<void()> escClosed) {
  return std::make_unique<QtProgressWindow>(parent_, std::move(escClosed));
}

}  // namespace qbx
