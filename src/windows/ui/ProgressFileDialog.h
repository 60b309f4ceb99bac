// The file-progress window CDlgProgressFile: a captioned pop-up with only the smooth
// progress bar 1159. Esc closes it; QtProgressWindowFactory makes the windows the progress
// holder (view/ProgressWindow.h) keeps.
#pragma once

#include <functional>
#include <memory>

#include <QDialog>
#include <QPointer>

#include "windows/ProgressWindow.h"

class QProgressBar;

namespace qbx {

class CDlgProgressFile : public QDialog {
  Q_OBJECT
 public:
  explicit CDlgProgressFile(QWidget* parent = nullptr);
  QProgressBar* Progress() const { return progress_; }
  // Runs once when Esc closes the window.
  void SetEscClosed(std::function<void()> f) { escClosed_ = std::move(f); }

 protected:
  void reject() override;

 private:
  QProgressBar* progress_;
  std::function<void()> escClosed_;
};

class QtProgressWindowFactory : public IProgressWindowFactory {
 public:
  explicit QtProgressWindowFactory(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  std::unique_ptr<IProgressWindow> Create(std::function<void()> escClosed) override;

 private:
  QWidget* parent_;
};

}  // namespace qbx
