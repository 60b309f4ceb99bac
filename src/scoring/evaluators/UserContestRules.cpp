#include "scoring/evaluators/UserContestRules.h"

#include <vector>

#include "contest/TextChecks.h"
#include "dupe/DupeSearchCall.h"
#include "platform/Cp932.h"
#include "scoring/ListFileReaders.h"
#include "scoring/ListFileTable.h"
#include "scoring/MultiKey.h"
#include "scoring/ScoringHost.h"
#include "scoring/UserContestList.h"

namespace qbx {

namespace {

MissingListReport UserFileReport(const char* row) {
  const ListFileRow* r = FindListFile(row);
  return r ? ReportOf(*r) : MissingListReport::Silent();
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
  const std::string received = exchange;
  name.clear();
  points = 0;
  const auto text = files.ReadListAt(path, UserFileReport("<user-points>"));
  if (!text) return;

  bool special = false, matched = false;
  int specialPoints = 0;
  std::vector<Alternative> alternatives;
  std::string lastPattern;
  // "%s%s%d" entries: a missing second or third word reads as empty and 0.
  WordScanner words(*text);
  std::string_view first, second, third;
  while (words.Next(first)) {
    if (!words.Next(second)) second = {};
    if (second.empty() || !words.Next(third)) third = {};
    lastPattern = Code(first);
    name = Name(second);
    points = LeadingNumber(third).value_or(0);
    const char kind = lastPattern.empty() ? '\0' : lastPattern[0];
    if (kind == '$') {
      if (CompareCall(name, call) == 0) {
        special = true;
        specialPoints = points;
      }
    } else if (kind == '&') {
      if (alternatives.size() < kUserAltCodeCount) {
        std::string code(second);
        TruncateSjis(code, kUserAltCodeMax);
        alternatives.push_back({std::move(code), points});
      }
    } else if (kind == '%') {
      break;  // the end of the code list
    } else if (CompareUserPattern(lastPattern, exchange) == 0) {
      if (CompactToHashPositions(lastPattern, exchange) == 0) ApplyUserPatternMask(lastPattern, exchange);
      matched = true;
      break;
    }
  }
  if (!matched) name.clear();  // a special station that fits no code has no name either
  if (special) {
    points = specialPoints;
    return;
  }
  if (!matched) {
    points = 0;
    return;
  }
  std::string tail;
  if (!alternatives.empty() && UserPatternTail(lastPattern, received, tail) == 1) {
    for (const Alternative& alt : alternatives) {
      if (alt.code == tail) {
        points = alt.points;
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
  if (!out.mainText.empty()) out.secondText = in.rcvd;
}

int LookupUserContestMulti(MultiListFiles& files, const std::string& path, std::string& exchange,
                           std::string& name) {
  name.clear();
  const auto text = files.ReadListAt(path, UserFileReport("<user>"));
  if (!text) return -1;
  WordScanner words(*text);
  std::string_view first, second;
  while (words.Next(first)) {
    if (!words.Next(second)) second = {};
    const std::string code = Code(first);
    if (CompareMultiKey(code, exchange) != 0) continue;
    ApplyWildcardMask(code, exchange);
    name = Name(second);
    return 1;
  }
  return 0;
}

}  // namespace qbx
