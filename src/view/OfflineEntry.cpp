/*
 * Works out the texts that carry over from one offline entry to the next: the report an entry
 * starts with, the sent text stepped after a registration, and the report adjusted when the mode
 * changes. The functions keep no state, so the caller holds the texts between entries.
 */
#include "view/OfflineEntry.h"

#include <initializer_list>

#include "app/ContestIds.h"
#include "contest/SerialNumberRules.h"
#include "contest/TextChecks.h"
#include "platform/Cp932.h"
#include "app/OneOf.h"

namespace qbx {
namespace {

constexpr std::size_t kSentChars = 30;

std::size_t ReportLength(ModeCode mode) { return IsPhoneMode(mode) ? 2 : 3; }

// The report, then the number after it plus one.
std::string PlainStep(const std::string& text, ModeCode mode) {
  // The three-character minimum also keeps substr within the text, since the report takes at most
  // 3. In CW "599001" splits into "599" and 1 and becomes "599002".
  if (text.size() < 3) return text;
  const std::size_t report = ReportLength(mode);
  const std::int64_t next = ReadLeadingSerial(std::string_view(text).substr(report)) + 1;
  return CutCp932(text.substr(0, report) + FormatSerial(next), kSentChars);
}

// The report and "X", then the number after the "X" plus one.
std::string XStep(const std::string& text, ModeCode mode) {
  const std::size_t report = ReportLength(mode);
  // In a phone mode "59X012" has its X at index 2 and becomes "59X013"; without an X there the
  // text stays as typed.
  if (text.size() < 3 || text.size() <= report || text[report] != 'X') return text;
  const std::int64_t next = ReadLeadingSerial(std::string_view(text).substr(report + 1)) + 1;
  return CutCp932(text.substr(0, report + 1) + FormatSerial(next), kSentChars);
}

bool TextIn(const std::string& text, std::initializer_list<const char*> list) {
  for (const char* t : list)
    if (text == t) return true;
  return false;
}

}  // namespace

std::string OfflineReport(ModeCode mode, bool noReportContest) {
  if (noReportContest || (mode >= kModeJT65 && mode <= kModeFT2)) return {};
  return IsPhoneMode(mode) ? "59" : "599";
}

std::string StepOfflineSent(const std::string& sent, ModeCode mode, int contest, int serialMode) {
  // The listed contests fall through to the contest rules below even when serialMode is 1.
  if (serialMode == 1 && !OneOf(contest, {15, 25, 38, 99, 145, 168, 222, 224})) return PlainStep(sent, mode);
  if (contest == kContestJag2021To2022 || contest == kContestJag2024To2025)
    return XStep(sent, mode);
  if (contest == kContestJag && IsAllDigits(sent) == 1) return PlainStep(sent, mode);
  return sent;
}

void ConvertOfflineReport(const std::string& oldModeText, ModeCode newMode, std::string& text) {
  const bool wasCwLike = TextIn(oldModeText, {"CW", "RTTY", "PSK", "SSTV", "ATV", "GMSK", "MFSK", "QPSK", "FSK"});
  const bool wasPhone = TextIn(oldModeText, {"SSB", "FM", "AM", "D-STAR", "C4FM"});
  if (wasCwLike && IsPhoneMode(newMode)) {
    // "599001" becomes "59001"; a text with another start, or a shorter one, fails the compare and
    // stays.
    if (text.compare(0, 3, "599") == 0) text.erase(2, 1);
  } else if (wasPhone && !IsPhoneMode(newMode)) {
    if (text.compare(0, 2, "59") == 0) text = CutCp932(text.insert(2, "9"), 29);
  }
}

}  // namespace qbx
