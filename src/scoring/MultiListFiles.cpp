#include "scoring/MultiListFiles.h"

#include <algorithm>

#include "platform/Cp932.h"
#include "contest/ExchangeSplitters.h"
#include "dupe/EntityCallMatch.h"
#include "platform/Files.h"
#include "scoring/ListFileReaders.h"
#include "scoring/MultiKey.h"

namespace qbx {
namespace {

bool CodeMatches(ListMatch match, std::string_view code, std::string_view key) {
  switch (match) {
    case ListMatch::Exact: return code == key;
    case ListMatch::PrefixPattern: return MatchPrefixPattern(key, code) == 1;
    case ListMatch::Wildcard: break;
  }
  return CompareMultiKey(code, key) == 0;
}

}  // namespace

std::string MultiListFiles::ListPath(std::string_view fileName) const {
  const std::string folder = host_.ListFolder();
  if (auto found = FindFileNoCase(folder, fileName)) return *found;
  return JoinPath(folder, fileName);
}

std::optional<std::string> MultiListFiles::ReadList(std::string_view fileName,
                                                    const MissingListReport& onMissing) {
  const std::string path = ListPath(fileName);
  if (auto text = ReadWholeFile(path)) return text;
  ReportMissingList(host_, onMissing, path);
  return std::nullopt;
}

std::optional<std::string> MultiListFiles::ReadListAt(const std::string& path,
                                                      const MissingListReport& onMissing) {
  const std::string found = FindFileNoCase(FolderOf(path), FileNameOf(path)).value_or(path);
  if (auto text = ReadWholeFile(found)) return text;
  ReportMissingList(host_, onMissing, path);
  return std::nullopt;
}

int MultiListFiles::LookupMultiList(std::string_view fileName, const ListLookup& how,
                                    std::string& key, std::string& name, int& points,
                                    const MissingListReport& onMissing) {
  name.clear();
  points = 0;
  const auto text = ReadList(fileName, onMissing);
  if (!text) return -1;
  auto hit = [&](const std::string& code) {
    if (!CodeMatches(how.match, code, key)) return false;
    if (how.mask) ApplyWildcardMask(code, key);
    return true;
  };
  switch (how.form) {
    case ListForm::Words:
      for (const auto& w : ListWords(*text)) {
        if (hit(w)) return 1;
      }
      return 0;
    case ListForm::Pairs:
      for (const auto& p : ListWordPairs(*text)) {
        if (hit(p.code)) {
          name = p.name;
          return 1;
        }
      }
      return 0;
    case ListForm::Triples:
      for (const auto& t : ListWordTriples(*text)) {
        if (hit(t.code)) {
          name = t.name;
          points = t.points;
          return 1;
        }
      }
      return 0;
    case ListForm::Lines:
      for (const auto& line : ListLines(*text)) {
        const std::string code = SplitFirstWord(line).word;
        if (code.empty()) continue;  // a blank line holds no entry
        if (hit(code)) {
          SplitListLine(line, name);
          return 1;
        }
      }
      return 0;
  }
  return 0;
}

int MultiListFiles::LookupStateProvinceName(std::string_view code, std::string& name, bool listPresent) {
  name.clear();
  if (!listPresent) return 0;
  const auto text = ReadList("StateProvince.md", MissingListReport::Silent());
  if (!text) return 0;
  for (const auto& line : ListLines(*text, kShortListLineMax)) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '\n') ++i;
    if (i == start || std::string_view(line).substr(start, i - start) != code) continue;
    std::string_view rest = std::string_view(line).substr(i);
    while (!rest.empty() && (rest.back() == '\n' || rest.back() == '\r')) rest.remove_suffix(1);
    name = std::string(rest);
    return 1;
  }
  return 0;
}

int MultiListFiles::ReadMdKeyNumber(std::string_view fileName, std::string_view key, int& number) {
  number = 1;
  const auto text = ReadList(fileName, MissingListReport::Silent());
  if (!text || key.empty()) return 0;
  // QQ1ABC/3 is also tried as QQ1ABC.
  std::string_view shortKey;
  const std::size_t n = key.size();
  if (n > 4 && key[n - 2] == '/' && key[n - 1] >= '0' && key[n - 1] <= '9') {
    shortKey = key.substr(0, n - 2);
  }
  for (const auto& line : ListLines(*text, kShortListLineMax)) {
    const LineKeyNumber entry = ParseKeyNumberLine(line);
    if (entry.key.empty()) continue;
    if (entry.key == key || (!shortKey.empty() && entry.key == shortKey)) {
      number = entry.number;
      return 1;
    }
  }
  return 0;
}

const RttyPointTable& MultiListFiles::LoadPointTable(RttyPointTable& table,
                                                     std::string_view fileName,
                                                     std::string_view labelUtf8) {
  if (table.loaded) return table;
  const bool contestSelected = host_.ContestNumber() != 0;
  if (auto text = ReadList(fileName, MissingListReport::Label(J(labelUtf8)))) {
    table.values.fill(0);
    const auto numbers = ListNumbers(*text, table.values.size());
    std::copy(numbers.begin(), numbers.end(), table.values.begin());
    table.loaded = true;
  } else if (contestSelected) {
    // Reported once: the table stays empty for the rest of the run.
    table.values.fill(0);
    table.loaded = true;
  }
  return table;
}

namespace {

int PointAt(const RttyPointTable& table, std::optional<int> n) {
  if (!table.loaded || !n || *n < 1 || *n > 40) return 0;
  return table.values[static_cast<std::size_t>(*n - 1)];
}

}  // namespace

int MultiListFiles::GetDrcgRttyPoints(std::string_view exchange) {
  const RttyPointTable& table = LoadPointTable(drcg_, "DRCGRTTY.md", "DRCG RTTYｺﾝﾃｽﾄFile ");
  if (exchange.empty()) return 0;
  return PointAt(table, LeadingNumber(exchange));
}

int MultiListFiles::GetVoltaRttyPoints(std::string_view exchange) {
  const RttyPointTable& table = LoadPointTable(volta_, "VoltaRTTY.md", "Volta RTTYｺﾝﾃｽﾄFile ");
  const std::size_t sep = exchange.find_first_of(" -");
  if (sep == std::string_view::npos || sep == 0) return 0;
  return PointAt(table, LeadingNumber(exchange.substr(sep + 1)));
}

int MultiListFiles::InWordList(std::string_view fileName, std::string_view text,
                               const MissingListReport& onMissing) {
  const auto content = ReadList(fileName, onMissing);
  if (!content) return 0;
  for (const auto& w : ListWords(*content)) {
    if (w == text) return 1;
  }
  return 0;
}

int MultiListFiles::IsInEuDxList(std::string_view text) {
  if (text.size() != 4) return 0;
  return InWordList("EUDX.md", text, MissingListReport::Label(J("EU DXｺﾝﾃｽﾄFile ")));
}

int MultiListFiles::IsInKanhamList(std::string_view text) {
  return InWordList("kanham.md", text, MissingListReport::Silent());
}

int MultiListFiles::IsInSouthAmericaList(std::string_view text) {
  return InWordList("sa.md", text, MissingListReport::Label(J("South America用File ")));
}

const std::string* KeptListFile::Text(MultiListFiles& files) {
  if (!text_) text_ = files.ReadList(fileName_, onMissing_);
  return text_ ? &*text_ : nullptr;
}

std::string KeptListFile::Word(MultiListFiles& files, int n) {
  const std::string* text = Text(files);
  if (!text) return {};
  if (n < 0 || n >= 63) n = 0;
  const std::vector<std::string> words = ListWords(*text);
  return static_cast<std::size_t>(n) < words.size() ? words[static_cast<std::size_t>(n)] : std::string();
}

}  // namespace qbx
