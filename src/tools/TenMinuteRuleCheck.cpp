#include "tools/TenMinuteRuleCheck.h"

#include <cstdint>
#include <optional>
#include <string>

#include "app/AppStartup.h"
#include "logio/FileCommandGate.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"

namespace qbx {

namespace {

constexpr std::int64_t kPeriodSeconds = 600;
constexpr std::size_t kMarkedRemarkBytes = 49;

bool Contains(const CQsoData& q, const std::string& marker) {
  return std::string_view(q.GetRemarks()).find(marker) != std::string_view::npos;
}

}  // namespace

TenMinuteCheckResult MarkTenMinuteViolations(QsoList& log) {
  TenMinuteCheckResult result;
  const std::string markers[2] = {"TX:0", "TX:1"};
  const std::string violation = J("10分ルール違反");
  const std::string appended = " " + violation;
  for (const std::string& marker : markers) {
    // The reference QSO of the running period: its band and time.
    std::optional<std::pair<BandCode, std::int64_t>> ref;
    for (CQsoData& q : log) {
      if (!Contains(q, markers[0]) && !Contains(q, markers[1])) {
        result.stopped = true;
        return result;
      }
      if (!Contains(q, marker)) continue;
      if (!ref) {
        ref.emplace(q.GetBand(), q.GetTime());
        continue;
      }
      // A damaged time at an end of the 64-bit range is as far from the reference as can be.
      std::int64_t d = 0;
      if (__builtin_sub_overflow(q.GetTime(), ref->second, &d))
        d = q.GetTime() > ref->second ? INT64_MAX : INT64_MIN;
      if (q.GetBand() == ref->first) continue;
      if (d >= kPeriodSeconds) {
        ref.emplace(q.GetBand(), q.GetTime());
        continue;
      }
      q.SetDupeFlag(1);
      const std::string remarks = q.GetRemarks();
      if (remarks.find(violation) == std::string::npos) q.SetRemarks(CutCp932(remarks + appended, kMarkedRemarkBytes));
      ref.emplace(q.GetBand(), q.GetTime());
      result.changed = true;
    }
  }
  return result;
}

void CheckTenMinuteRule(IMessageBox& box, const TenMinuteCheckLinks& links) {
  std::optional<FileCommandGate::Hold> hold;
  if (links.gate) hold.emplace(*links.gate);
  const TenMinuteCheckResult r = MarkTenMinuteViolations(links.log());
  // Marks made before a stop are changes to the log too: they must reach the modified mark.
  if (r.changed && links.logEdited) links.logEdited();
  if (r.stopped) {
    box.Show(J("2波種目のリグを示すTX:0またはTX:1が無いデータがあったので処理を中断しました"), kAppCaption,
             MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (!r.changed) return;
  box.Show(J("10分ルール違反のデータが変更されました\r\n備考を確認してください"), kAppCaption,
           MB_OK | MB_ICONEXCLAMATION);
  if (links.rerunInitialUpdate) links.rerunInitialUpdate();
  if (links.showLastRow) links.showLastRow();
}

}  // namespace qbx
