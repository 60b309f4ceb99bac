// The dialog of the kana conversion command, as the command sees it.
#pragma once

#include <string>

namespace qbx {

// "ローマ字 -> カナ変換": the QSO line, the stored text and the offered text (editable, at most
// 30 characters). Texts are CP932.
class IKanaDialog {
 public:
  enum Answer { kApply = 4, kSkip = 1, kStop = 2 };
  virtual ~IKanaDialog() = default;
  virtual int Show(const std::string& qsoLine, const std::string& before, std::string& after) = 0;
};

}  // namespace qbx
