// What the text-log commands ask of the operator and the program: the time-base question
// (CDlgJstUtcSel), the comment dialog of the TXT log (DlgComment),
// the bad-line box of the imports, the contest, and the grid-locator store's lookup.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "logio/ZlogImporters.h"

namespace qbx {

class ITxtFileErrorBox;

struct TxtCommentChoice {
  std::string comment;  // CP932, at most 128 bytes
  bool zeroPadDate = false;
};

class ITextLogDialogs {
 public:
  virtual ~ITextLogDialogs() = default;
  // "JST/UTC選択": 0 JST, 1 UTC; nullopt on cancel.
  virtual std::optional<int> AskJstUtc(int preset) = 0;
  // "TXT形式設定": the comment and the zero-padded-date option; nullopt on cancel.
  virtual std::optional<TxtCommentChoice> AskComment(bool zeroPadDate) = 0;
  // "コンテストの年・時間を入力してください"; OK only, so always an answer.
  virtual ZlogYearChoice AskZlogYear(ZlogYearChoice preset) { return preset; }
  // "zLog all形式インポート"; its values whichever way it closes.
  virtual ZlogAllOptions AskZlogAllOptions(ZlogAllOptions preset) { return preset; }
};

struct TextLogLinks {
  ITextLogDialogs* dialogs = nullptr;
  ITxtFileErrorBox* badLines = nullptr;
  std::function<int()> contest;
  // The grid-locator store: true when it holds a locator for the call.
  std::function<bool(std::string_view call)> hasLocator;
  // The operator combo filled again after the club list grew.
  std::function<void()> refillOperators;
  // This year (local date), the year the zLog text import proposes.
  std::function<int()> thisYear;
};

}  // namespace qbx
