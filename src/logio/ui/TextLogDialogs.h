// The dialogs of the TXT log: "JST/UTC選択" (CDlgJstUtcSel, dialog 264) and "TXT形式設定"
// (DlgComment, dialog 151).
#pragma once

#include <functional>

#include <QWidget>

#include "logio/TextLogCommands.h"

namespace qbx {

class QtTextLogDialogs : public ITextLogDialogs {
 public:
  explicit QtTextLogDialogs(std::function<QWidget*()> parent) : parent_(std::move(parent)) {}
  std::optional<int> AskJstUtc(int preset) override;
  std::optional<TxtCommentChoice> AskComment(bool zeroPadDate) override;

 private:
  std::function<QWidget*()> parent_;
};

}  // namespace qbx
