// The dialogs of the TXT log: "JST/UTC選択" (CDlgJstUtcSel) and "TXT形式設定"
// (DlgComment); of the zLog imports: the year and time base (CDlgZlogYear)
// and the .all options (CDlgJstUtc).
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
  ZlogYearChoice AskZlogYear(ZlogYearChoice preset) override;
  ZlogAllOptions AskZlogAllOptions(ZlogAllOptions preset) override;

 private:
  std::function<QWidget*()> parent_;
};

}  // namespace qbx
