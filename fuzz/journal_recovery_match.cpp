// The start-up's matching of a journal's QSOs against a log: two journals from the bytes (split
// at the first byte's share), the second standing for the log. The QSOs missing from the log
// are the journal's own, in its order, as many as it lacks; a log never lacks its own QSOs.
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "keeper/LogJournal.h"
#include "keeper/CrashRecovery.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t cut = bytes.size() * data[0] / 255;
  const qbx::QsoList journal = qbx::ReadJournal(bytes.substr(0, cut));
  const qbx::QsoList log = qbx::ReadJournal(bytes.substr(cut));
  const qbx::QsoList missing = qbx::QsosMissingFrom(journal, log);
  if (static_cast<std::int64_t>(missing.size()) != qbx::QsosLacking(journal, log)) std::abort();
  auto at = journal.begin();
  for (const qbx::CQsoData& q : missing) {
    while (at != journal.end() && !(*at == q)) ++at;
    if (at == journal.end()) std::abort();  // not the journal's, or out of its order
    ++at;
  }
  if (!qbx::QsosMissingFrom(journal, journal).empty() || qbx::QsosLacking(log, log) != 0) std::abort();
  if (qbx::QsosLacking(journal, qbx::QsoList{}) != static_cast<std::int64_t>(journal.size())) std::abort();
  qbx::QsoList both = log;
  both.insert(both.end(), journal.begin(), journal.end());
  if (!qbx::QsosMissingFrom(journal, both).empty()) std::abort();
  return 0;
}
