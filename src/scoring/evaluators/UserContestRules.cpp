/*
 * Scores a QSO, or finds its multiplier, from a list file the operator wrote. For contest 16 the
 * entries are read in file order: special stations and alternative codes are gathered until a code
 * pattern fits the exchange, which is then reduced to the key in place. Contest 14 reads the raw
 * text as pairs of words and stops at the first code that fits. In both, the exchange is input and
 * output at once, so a caller that still needs the received text must copy it first.
 */
#include "scoring/evaluators/UserContestRules.h"

#include <vector>

#include "contest/MultiKey.h"
#include "contest/TextChecks.h"
#include "dupe/DupeSearchCall.h"
#include "platform/Cp932.h"
#include "scoring/ListFileReaders.h"
#include "scoring/ListFileTable.h"
#include "scoring/ScoringHost.h"
#include "scoring/UserContestList.h"

namespace qbx {

namespace {

MissingListReport UserFileReport(const char* row) {
  // A row name absent from the list-file table gives the silent report.
  const ListFileRow* r = FindListFile(row);
  return r ? ReportOf(*r) : MissingListReport::Silent();
}

// The reports of the two user files, made once (they only hold their labels).
const MissingListReport& PointsFileReport() {
  static const MissingListReport report = UserFileReport("<user-points>");
  return report;
}
const MissingListReport& CodesFileReport() {
  static const MissingListReport report = UserFileReport("<user>");
  return report;
}

struct Alternative {
  std::string code;
  int points = 0;
};

bool IsScanSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The words of the file one by one, as "%s" reads them.
class WordScanner {
 public:
  explicit WordScanner(std::string_view text) : text_(text) {}
  // The word is a view into the scanned text, which must outlive it; at the end of the text it is
  // left as it was.
  bool Next(std::string_view& word) {
    while (at_ < text_.size() && IsScanSpace(text_[at_])) ++at_;
    if (at_ >= text_.size()) return false;
    const std::size_t start = at_;
    while (at_ < text_.size() && !IsScanSpace(text_[at_])) ++at_;
    word = text_.substr(start, at_ - start);
    return true;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// A code of the file as its 32-byte buffer holds it; a name cut to the user lists' limit
// (the list readers' shorter word limit would cut names the format allows).
std::string Code(std::string_view word) { return CutCp932(word, kListWordMax); }
std::string Name(std::string_view word) {
  std::string name(word);
  TruncateSjis(name, kUserListNameMax);
  return name;
}

}  // namespace

int CompactToHashPositions(std::string_view pattern, std::string& exchange) {
  if (pattern.find('#') == std::string_view::npos) return 0;
  std::string kept;
  // Pattern "#?#" on "1A2" keeps "12"; an exchange shorter than the pattern simply gives fewer
  // characters.
  for (std::size_t k = 0; k < pattern.size() && k < exchange.size(); ++k)
    if (pattern[k] == '#') kept += exchange[k];
  exchange = std::move(kept);
  return 1;
}

int UserPatternTail(std::string_view pattern, std::string_view exchange, std::string& tail) {
  tail.clear();
  bool marked = false;
  std::size_t written = 0;
  for (std::size_t k = 0; k < pattern.size() && k < exchange.size(); ++k) {
    if (pattern[k] == '?') {
      if (written < tail.size()) tail[written] = exchange[k];
      else if (written == tail.size()) tail += exchange[k];
      ++written;
    } else if (pattern[k] == '*' || pattern[k] == '%') {
      tail = std::string(exchange.substr(k));
      marked = true;
    }
  }
  return marked ? 1 : 0;
}

void ScoreQsoUserContest(MultiListFiles& files, const std::string& path, std::string& exchange,
                         std::string& name, int& points, std::string_view call) {
  name.clear();
  points = 0;
  const std::vector<ListTriple>* entries = files.UserPointsEntriesAt(path, PointsFileReport());
  if (!entries) return;

  // A match rewrites the exchange, while the alternatives are compared with the text as received.
  const std::string received = exchange;
  bool special = false;
  int specialPoints = 0;
  const ListTriple* matched = nullptr;
  Alternative alternatives[kUserAltCodeCount];
  std::size_t alternativeCount = 0;
  std::string_view lastPattern;
  for (const ListTriple& entry : *entries) {
    lastPattern = entry.code;
    const char kind = entry.code.empty() ? '\0' : entry.code[0];
    if (kind == '$') {
      const bool longWord = entry.name.size() > kUserListNameMax;
      const std::string cut = longWord ? Name(entry.name) : std::string();
      if (CompareCall(longWord ? std::string_view(cut) : std::string_view(entry.name), call) == 0) {
        // No break here: a code must still be found for the name and key, and a later '$' line
        // with the same call replaces these points.
        special = true;
        specialPoints = entry.points;
      }
    } else if (kind == '&') {
      // Lines beyond the table's size are ignored.
      if (alternativeCount < kUserAltCodeCount) {
        Alternative& alt = alternatives[alternativeCount++];
        alt.code = entry.name;
        TruncateSjis(alt.code, kUserAltCodeMax);
        alt.points = entry.points;
      }
    } else if (kind == '%') {
      break;  // the end of the code list
    } else if (CompareUserPattern(entry.code, exchange) == 0) {
      // A '#' in the pattern alone decides the key's characters; the mask is applied only to
      // patterns without one.
      if (CompactToHashPositions(entry.code, exchange) == 0) ApplyUserPatternMask(entry.code, exchange);
      matched = &entry;
      break;
    }
  }
  // A special station that fits no code gets no name either.
  if (matched) name = Name(matched->name);
  // Special points go before those of the code and of the alternatives.
  if (special) {
    points = specialPoints;
    return;
  }
  if (!matched) return;
  points = matched->points;
  std::string tail;
  // The loop stopped at the match, so lastPattern is the matched code. With "##*" worth 1, an
  // alternative "AB" worth 5 and "12AB" received, the QSO gets 5.
  if (alternativeCount > 0 && UserPatternTail(lastPattern, received, tail) == 1) {
    for (std::size_t i = 0; i < alternativeCount; ++i) {
      if (alternatives[i].code == tail) {
        points = alternatives[i].points;
        break;
      }
    }
  }
}

std::string UserContestFilePath(ScoringContext& ctx) {
  return Cp932ToUtf8(ctx.host.LoadedSettings().currentData.MultiUSERTEST);
}

void ScoreQsoUserContest(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  int points = 0;
  ScoreQsoUserContest(ctx.lists, UserContestFilePath(ctx), in.rcvd, out.mainText, points, in.call);
  out.points = points;
  // By now in.rcvd holds the key, no longer the received text.
  if (!out.mainText.empty()) out.secondText = in.rcvd;
}

int LookupUserContestMulti(MultiListFiles& files, const std::string& path, std::string& exchange,
                           std::string& name) {
  name.clear();
  const auto text = files.ReadListAt(path, CodesFileReport());
  if (!text) return -1;
  WordScanner words(*text);
  std::string_view first, second;
  while (words.Next(first)) {
    // Line ends count as blanks, so words pair up by position, not by line; a last code without a
    // name gets an empty one.
    if (!words.Next(second)) second = {};
    const std::string code = Code(first);
    // The exchange changes only after a fit, so results 0 and -1 leave it as received.
    if (CompareMultiKey(code, exchange) != 0) continue;
    ApplyWildcardMask(code, exchange);
    name = Name(second);
    return 1;
  }
  return 0;
}

}  // namespace qbx
