#include "windows/ProgressWindow.h"

namespace qbx {

IProgressWindow* ProgressWindowHolder::Open(const std::string& captionCp932) {
  Close();
  if (!factory_) return nullptr;
  const unsigned generation = ++generation_;
  window_ = factory_->Create([this, generation] {
    // An Esc of a window that was replaced meanwhile leaves the new one alone.
    if (generation == generation_) window_.reset();
  });
  if (window_) window_->SetCaption(captionCp932);
  return window_.get();
}

void ProgressWindowHolder::SetRange(int low, int high) {
  if (window_) window_->SetRange(low, high);
}

void ProgressWindowHolder::SetPosition(int position) {
  if (window_) window_->SetPosition(position);
}

void ProgressWindowHolder::Hide() {
  if (window_) window_->Hide();
}

}  // namespace qbx
