/*
 * Finds, reads, parses and searches the list files, and keeps parsed lists so that repeated
 * lookups need not read them again. A lookup first gets its list from the cache, which checks the
 * file at most once per epoch while an operation is open, and then searches it through indexes
 * built at parsing. Failed reads go to the missing-file report, which may reset the contest
 * number. Other questions read their file anew at each call or hold its text in a kept object.
 * Throughout, the first matching entry in file order wins.
 */
#include "scoring/MultiListFiles.h"

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "app/ContestIds.h"
#include "contest/LeadingNumber.h"
#include "contest/MultiKey.h"
#include "platform/Cp932.h"
#include "contest/ExchangeSplitters.h"
#include "dupe/EntityCallMatch.h"
#include "platform/Files.h"
#include "scoring/ListFileReaders.h"

namespace qbx {
namespace {

// The two helpers differ in both argument order and answer: MatchPrefixPattern takes the key first
// and gives 1 for a match, CompareMultiKey takes the code first and gives 0.
bool CodeMatches(ListMatch match, std::string_view code, std::string_view key) {
  switch (match) {
    case ListMatch::Exact: return code == key;
    case ListMatch::PrefixPattern: return MatchPrefixPattern(key, code) == 1;
    case ListMatch::Wildcard: break;
  }
  return CompareMultiKey(code, key) == 0;
}

}  // namespace

// When the folder holds no such file the joined path is returned all the same, so that the report
// can show where the file was expected.
std::string MultiListFiles::ListPath(std::string_view fileName) const {
  const std::string folder = host_.ListFolder();
  if (auto found = FindFileNoCase(folder, fileName)) return *found;
  return JoinPath(folder, fileName);
}

std::optional<std::string> MultiListFiles::ReadList(std::string_view fileName,
                                                    const MissingListReport& onMissing) {
  const std::string path = ListPath(fileName);
  if (auto text = ReadRegularFile(path, kListFileMaxBytes)) return text;
  ReportMissingList(host_, onMissing, path, errno);
  return std::nullopt;
}

// Opens the file under the spelling found on disk, but reports a failure with the path the caller
// gave.
std::optional<std::string> MultiListFiles::ReadListAt(const std::string& path,
                                                      const MissingListReport& onMissing) {
  const std::string found = FindFileNoCase(FolderOf(path), FileNameOf(path)).value_or(path);
  if (auto text = ReadRegularFile(found, kListFileMaxBytes)) return text;
  ReportMissingList(host_, onMissing, path, errno);
  return std::nullopt;
}

namespace {

// A file modified less than this before it was read may change again within the same
// timestamp: such a reading is not trusted and the file is read again at the next check.
constexpr std::int64_t kRacyMarginNs = 2'000'000'000;

// Wall-clock time, because it is compared with the modification times of files.
std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The text of a list file whose identity was just taken; errno holds the reason when there
// is none (a path that is no regular file has no identity).
std::optional<std::string> ReadIdentified(const std::string& path, const std::optional<FileIdentity>& identity) {
  if (!identity) {
    const int refusal = RegularFileRefusal(path, kListFileMaxBytes);
    // The fallback to ENOENT makes sure that a failed identity leaves a reason in errno, even if
    // the path looks fine by now.
    errno = refusal != 0 ? refusal : ENOENT;
    return std::nullopt;
  }
  return ReadRegularFile(path, kListFileMaxBytes);
}

// Brings the four forms to one entry type, so that searching need not know the form. Fields a form
// lacks stay empty or 0.
std::vector<ListTriple> ParseEntries(std::string_view text, ListForm form) {
  std::vector<ListTriple> entries;
  switch (form) {
    case ListForm::Words:
      for (auto& w : ListWords(text)) entries.push_back({std::move(w), {}, 0});
      break;
    case ListForm::Pairs:
      for (auto& p : ListWordPairs(text)) entries.push_back({std::move(p.code), std::move(p.name), 0});
      break;
    case ListForm::Triples:
      entries = ListWordTriples(text);
      break;
    case ListForm::Lines:
      for (const auto& line : ListLines(text)) {
        std::string code = SplitFirstWord(line).word;
        if (code.empty()) continue;  // a blank line holds no entry
        std::string name;
        SplitListLine(line, name);
        entries.push_back({std::move(code), std::move(name), 0});
      }
      break;
  }
  return entries;
}

}  // namespace

// Tries the cheapest answer first: the list used last, then a cached list already checked in this
// epoch, then a cached list whose file is unchanged, and finally a fresh reading. Null means the
// file could not be read and has been reported. The epoch shortcuts apply only while an operation
// is open; otherwise the file is checked at each call.
const MultiListFiles::ParsedList* MultiListFiles::CachedList(std::string_view fileName, ListForm form,
                                                             const MissingListReport& onMissing) {
  if (lastList_ && operationDepth_ > 0 && lastList_->checkedEpoch == epoch_ && form == lastForm_ &&
      fileName == lastName_)
    return lastList_;
  // The form is part of the key, since the same file read as words and as pairs gives different
  // entries.
  const auto cacheKey = std::make_pair(LowerFileName(fileName), form);
  auto it = cache_.find(cacheKey);
  auto remember = [&](ParsedList* list) {
    lastName_.assign(fileName);
    lastForm_ = form;
    lastList_ = list;
    return list;
  };
  if (it != cache_.end() && operationDepth_ > 0 && it->second.checkedEpoch == epoch_) return remember(&it->second);

  // An untrusted list skips this check and is read again, because an equal identity does not prove
  // equal content for it.
  if (it != cache_.end() && it->second.trusted) {
    // The file where it was found last time, unchanged: no search of the folder.
    const std::optional<FileIdentity> same = FileIdentityOf(it->second.path);
    if (same && *same == it->second.identity) {
      it->second.checkedEpoch = epoch_;
      return remember(&it->second);
    }
  }
  const std::string path = ListPath(fileName);
  // The identity is taken before the text is read. If the file changes in between, the stored
  // identity is the older one and the next check notices the difference.
  const std::optional<FileIdentity> identity = FileIdentityOf(path);
  const std::int64_t readAt = NowNs();
  const std::optional<std::string> text = ReadIdentified(path, identity);
  if (!text) {
    // Saved at once, as the clean-up below may change errno.
    const int error = errno;
    if (it != cache_.end()) {
      // lastList_ points into the cache, so it has to be dropped before its entry is erased.
      if (lastList_ == &it->second) lastList_ = nullptr;
      cache_.erase(it);
    }
    ReportMissingList(host_, onMissing, path, error);
    return nullptr;
  }
  ParsedList list;
  list.path = path;
  list.identity = *identity;
  // A file modified at second 10 and read at 11.5 is not trusted, since 12 is not below 11.5. Read
  // at second 13 it would be.
  list.trusted = identity->mtimeNs + kRacyMarginNs < readAt;
  list.checkedEpoch = epoch_;
  list.entries = ParseEntries(*text, form);
  for (std::size_t i = 0; i < list.entries.size(); ++i) {
    const std::string& code = list.entries[i].code;
    // emplace keeps an index that is already there, so a code listed twice answers with its first
    // entry.
    list.firstByCode.emplace(code, i);
    if (!HasMultiWildcard(code)) continue;
    // Wildcard codes are sorted by what their first byte can match. The indexes are added in
    // rising order, and the merge in FindEntry depends on that.
    if (code[0] == '?' || code[0] == '*') list.wildcardAny.push_back(i);
    else list.wildcardByFirst[static_cast<unsigned char>(code[0])].push_back(i);
  }
  ParsedList& stored = cache_[cacheKey];
  stored = std::move(list);
  return remember(&stored);
}

// Follows the same steps as CachedList, but keeps a single file: asking for another path replaces
// it. The returned pointer is good until a later call reads a file again or fails to.
const std::vector<ListTriple>* MultiListFiles::UserPointsEntriesAt(const std::string& path,
                                                                   const MissingListReport& onMissing) {
  if (userFile_ && userFile_->path == path) {
    if (operationDepth_ > 0 && userFile_->checkedEpoch == epoch_) return &userFile_->entries;
    if (userFile_->trusted) {
      const std::optional<FileIdentity> same = FileIdentityOf(userFile_->found);
      if (same && *same == userFile_->identity) {
        userFile_->checkedEpoch = epoch_;
        return &userFile_->entries;
      }
    }
  }
  const std::string found = FindFileNoCase(FolderOf(path), FileNameOf(path)).value_or(path);
  const std::optional<FileIdentity> identity = FileIdentityOf(found);
  const std::int64_t readAt = NowNs();
  const std::optional<std::string> text = ReadIdentified(found, identity);
  if (!text) {
    const int error = errno;
    userFile_.reset();
    ReportMissingList(host_, onMissing, path, error);
    return nullptr;
  }
  KeptUserFile kept;
  // Two paths are kept: the one asked for, which identifies the request, and the one found on
  // disk, whose identity is checked next time.
  kept.path = path;
  kept.found = found;
  kept.identity = *identity;
  kept.trusted = identity->mtimeNs + kRacyMarginNs < readAt;
  kept.checkedEpoch = epoch_;
  kept.entries = ListUserTriples(*text);
  userFile_ = std::move(kept);
  return &userFile_->entries;
}

// Returns the index of the earliest matching entry, or the largest size_t when there is none,
// which LookupMultiList tests for.
std::size_t MultiListFiles::FindEntry(const ParsedList& list, ListMatch match, std::string_view key) {
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  if (match == ListMatch::Exact) {
    auto it = list.firstByCode.find(key);
    return it == list.firstByCode.end() ? kNone : it->second;
  }
  // These cases cannot use the indexes and compare entry by entry. An empty key has no first byte
  // to look up, and a key with wildcards of its own may match codes that the indexes would not
  // offer.
  if (match == ListMatch::PrefixPattern || key.empty() || HasMultiWildcard(key) ||
      key.find('\0') != std::string_view::npos) {
    for (std::size_t i = 0; i < list.entries.size(); ++i)
      if (CodeMatches(match, list.entries[i].code, key)) return i;
    return kNone;
  }
  // A key without wildcards equals a code without them, or matches a wildcard code: the
  // earliest of the two in file order wins.
  auto exact = list.firstByCode.find(key);
  const std::size_t exactAt = exact == list.firstByCode.end() ? kNone : exact->second;
  // The wildcard codes that can match: those with the key's first byte, and those beginning
  // with a wildcard; walked together in file order.
  const std::vector<std::size_t>& same = list.wildcardByFirst[static_cast<unsigned char>(key[0])];
  const std::vector<std::size_t>& any = list.wildcardAny;
  std::size_t a = 0, b = 0;
  // Merges two rising index lists. With same = 2, 7, any = 4 and an exact hit at 5, entries 2 and
  // 4 are compared; 7 lies behind the exact hit, so the loop ends and 5 is returned.
  while (a < same.size() || b < any.size()) {
    const bool takeSame = b >= any.size() || (a < same.size() && same[a] < any[b]);
    const std::size_t i = takeSame ? same[a++] : any[b++];
    // Without an exact hit exactAt is the largest size_t, so this does not stop the walk early.
    if (i > exactAt) break;
    if (CompareMultiKey(list.entries[i].code, key) == 0) return i;
  }
  return exactAt;
}

// Name and points are cleared first, so they hold no old values after a miss or a failed read. The
// key changes only on a hit with the mask set.
int MultiListFiles::LookupMultiList(std::string_view fileName, const ListLookup& how,
                                    std::string& key, std::string& name, int& points,
                                    const MissingListReport& onMissing) {
  name.clear();
  points = 0;
  const ParsedList* list = CachedList(fileName, how.form, onMissing);
  if (!list) return -1;
  const std::size_t at = FindEntry(*list, how.match, key);
  if (at == static_cast<std::size_t>(-1)) return 0;
  const ListTriple& entry = list->entries[at];
  if (how.mask) ApplyWildcardMask(entry.code, key);
  name = entry.name;
  points = entry.points;
  return 1;
}

// Reads the file at each call and compares the first word of a line byte for byte. A missing file
// and an unlisted code both give 0 and an empty name.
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
    // The rest starts at the separator, not after it, so the name keeps its leading blank: the
    // line "AB Name" gives " Name".
    std::string_view rest = std::string_view(line).substr(i);
    while (!rest.empty() && (rest.back() == '\n' || rest.back() == '\r')) rest.remove_suffix(1);
    name = std::string(rest);
    return 1;
  }
  return 0;
}

// The first line that matches either spelling wins. If "QQ1ABC 5" stands before "QQ1ABC/3 2", the
// key QQ1ABC/3 gets 5. Without a match the number stays 1.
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

// Fills a table at most once; later calls return it as it is. If the file is missing while no
// contest is selected, loaded stays false and the next call tries again.
const RttyPointTable& MultiListFiles::LoadPointTable(RttyPointTable& table,
                                                     std::string_view fileName,
                                                     std::string_view labelUtf8) {
  if (table.loaded) return table;
  // Has to be asked before ReadList, because the report of a missing file sets the contest number
  // to 0.
  const bool contestSelected = host_.ContestNumber() != kContestNoMultiCheck;
  if (auto text = ReadList(fileName, MissingListReport::Label(J(labelUtf8)))) {
    table.values.fill(0);
    // No more numbers are read than the table holds, so the copy fits. Places beyond a shorter
    // list keep their 0.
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

// Numbers count from 1, so 1 reads values[0] and 40 reads values[39]. No number, 0 or 41 gives no
// points.
int PointAt(const RttyPointTable& table, std::optional<int> n) {
  if (!table.loaded || !n || *n < 1 || *n > 40) return 0;
  return table.values[static_cast<std::size_t>(*n - 1)];
}

}  // namespace

int MultiListFiles::GetDrcgRttyPoints(std::string_view exchange) {
  const RttyPointTable& table = LoadPointTable(drcg_, "DRCGRTTY.md", "DRCG RTTYｺﾝﾃｽﾄFile ");
  // Tested after loading, so a missing file is reported even while the exchange is empty.
  if (exchange.empty()) return 0;
  return PointAt(table, LeadingNumber(exchange));
}

int MultiListFiles::GetVoltaRttyPoints(std::string_view exchange) {
  const RttyPointTable& table = LoadPointTable(volta_, "VoltaRTTY.md", "Volta RTTYｺﾝﾃｽﾄFile ");
  // The number wanted follows the first blank or hyphen: "001-27" reads values[26]. An exchange
  // without a separator, or starting with one, gives 0.
  const std::size_t sep = exchange.find_first_of(" -");
  if (sep == std::string_view::npos || sep == 0) return 0;
  return PointAt(table, LeadingNumber(exchange.substr(sep + 1)));
}

// A missing file gives 0 like a word that is not listed; only the report tells them apart.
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
  // Other lengths leave before the file is touched, so they cannot cause a missing-file report.
  if (text.size() != 4) return 0;
  return InWordList("EUDX.md", text, MissingListReport::Label(J("EU DXｺﾝﾃｽﾄFile ")));
}

int MultiListFiles::IsInKanhamList(std::string_view text) {
  return InWordList("kanham.md", text, MissingListReport::Silent());
}

int MultiListFiles::IsInSouthAmericaList(std::string_view text) {
  return InWordList("sa.md", text, MissingListReport::Label(J("South America用File ")));
}

// Names that differ only in ASCII case share one object. It keeps the report given at the first
// call; later ones are ignored for that file.
KeptListFile& MultiListFiles::Kept(std::string_view fileName, const MissingListReport& onMissing) {
  std::string key(fileName);
  for (char& c : key)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  std::shared_ptr<KeptListFile>& kept = kept_[key];
  if (!kept) kept = std::make_shared<KeptListFile>(std::string(fileName), onMissing);
  return *kept;
}

const std::string* KeptListFile::Text(MultiListFiles& files) {
  // Only a successful reading is kept. After a failure the next call reads, and if need be
  // reports, again.
  if (!text_) text_ = files.ReadList(fileName_, onMissing_);
  return text_ ? &*text_ : nullptr;
}

std::string KeptListFile::Word(MultiListFiles& files, int n) {
  const std::string* text = Text(files);
  if (!text) return {};
  // Numbers outside 0 to 62 fall back to the first word, so 63 gives the same as 0. A valid number
  // beyond the end of a shorter list gives an empty string.
  if (n < 0 || n >= 63) n = 0;
  const std::vector<std::string> words = ListWords(*text);
  return static_cast<std::size_t>(n) < words.size() ? words[static_cast<std::size_t>(n)] : std::string();
}

}  // namespace qbx
