// The new-multipliers-per-hour count over any log-sheet text (arbitrary lines and word
// lengths) against a small log: no line is read outside its bounds, a QSO without a line
// counts nothing, and one line never counts more words than it has characters.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/QsoList.h"
#include "tools/MultiAnalysis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  qbx::QsoList log;
  for (int i = 0; i < 4; ++i) {
    qbx::CQsoData q;
    q.SetCall("JA1ABC");
    q.SetBand(static_cast<qbx::BandCode>(i * 7));  // the last one ends the count
    q.SetTime(1710039600 + i * 3600);
    log.push_back(q);
  }
  const qbx::AnalysisHourTable t = qbx::CountNewMultipliers(log, text);
  if (t.counter < 0 || t.counter > static_cast<std::int64_t>(size)) std::abort();
  if (t.hourColumns < 0 || t.hourColumns > 96) std::abort();
  if (qbx::CountMultiplierWords(text) > static_cast<int>(size)) std::abort();
  return 0;
}
