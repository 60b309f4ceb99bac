// The multiplier windows as the openers make them on Qt: the check-list windows in their
// slots, the JCC/JCG windows in the open-window list and the modal prefecture chooser.
#pragma once

#include <functional>

#include "scoring/windows/MultiWindowHost.h"
#include "scoring/windows/MultiWindowOpeners.h"

namespace qbx {

class QtMultiWindowOpeners : public IMultiWindowOpeners {
 public:
  // focusCallBox: the entry view's; chooser: runs the prefecture chooser (null: the Qt dialog).
  QtMultiWindowOpeners(IMultiWindowHost& host, std::function<void()> focusCallBox,
                       std::function<int(int&)> chooser = nullptr);
  void Open(MultiWindowKind kind) override;
  void OpenJcc(const std::string& path, const std::string& selectorCp932, bool areaWindow) override;
  int RunPrefectureChooser(int& prefecture) override;
  void FocusCallBox() override {
    if (focusCallBox_) focusCallBox_();
  }
  void SetChooser(std::function<int(int&)> chooser) { chooser_ = std::move(chooser); }

 private:
  IMultiWindowHost& host_;
  std::function<void()> focusCallBox_;
  std::function<int(int&)> chooser_;
};

}  // namespace qbx
