/*
 * Each of the three sent texts is cut to one limit and stripped with its own mode before any
 * comparison, so equality is judged on what remains, and the question quotes those stripped texts
 * too.
 */
#include "view/QsoEditChecks.h"

#include "contest/ExchangeText.h"
#include "platform/Cp932.h"

namespace qbx {

std::optional<std::string> SentNumberQuestion(const SentNumberCheck& c) {
  if (c.serialMode == 1) return std::nullopt;
  const std::size_t kBox = 29;
  std::string a = CutCp932(c.sentNow, kBox);
  StripReportFromExchange(a, c.modeNow);
  std::string b = CutCp932(c.sentAtOpen, kBox);
  StripReportFromExchange(b, c.modeAtOpen);
  if (a == b) return std::nullopt;
  std::string entry = CutCp932(c.entrySent, kBox);
  StripReportFromExchange(entry, c.entryMode);
  if (entry == a) return std::nullopt;
  return J("修正したUrRST欄のナンバーが") + a + J("で、メイン画面(") + entry +
         J(")と異なっています。\r\n修正したナンバーで確定しますか?");
}

}  // namespace qbx
