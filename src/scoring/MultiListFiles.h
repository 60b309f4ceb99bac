// The multiplier list files (.md) of the program folder and the lookups shared by the
// contest rules. File names match case-insensitively. LookupMultiList keeps each list it has
// read, parsed, with the file's identity (size, modification time, file number): a lookup
// finds the file again and checks that identity, so an edited list gives its new answers at
// the next lookup; inside one Operation (one QSO's scoring, one recount) a file is found and
// checked once. The other lookups read their file through every time, except the two RTTY
// point tables (read once per run) and the kept lists.
// Reads the view's contest number, beep setting and message box through IListFileHost.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Files.h"

#include "scoring/ListFileHost.h"
#include "scoring/ListFileReaders.h"
#include "scoring/MissingListMessage.h"

namespace qbx {

class KeptListFile;

// "%s", "%s%s", "%s%s%d", and the line-based lists (code = the line's first word, name = the
// rest of the line as SplitListLine gives it; lines of up to 2047 bytes).
enum class ListForm { Words, Pairs, Triples, Lines };
// CompareMultiKey, byte equality, or the code as a prefix pattern of the key
// (MatchPrefixPattern).
enum class ListMatch { Wildcard, Exact, PrefixPattern };

struct ListLookup {
  ListForm form = ListForm::Pairs;
  ListMatch match = ListMatch::Wildcard;
  bool mask = false;  // ApplyWildcardMask of the matched code on the key
};

// 40 point values read once from a numbers list.
struct RttyPointTable {
  std::array<int, 40> values{};
  bool loaded = false;
};

class MultiListFiles {
 public:
  explicit MultiListFiles(IListFileHost& host) : host_(host) {}

  // While one lives, each list file is found and its identity checked once.
  class Operation {
   public:
    explicit Operation(MultiListFiles& files) : files_(files) {
      if (files_.operationDepth_++ == 0) ++files_.epoch_;
    }
    ~Operation() { --files_.operationDepth_; }
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

   private:
    MultiListFiles& files_;
  };

  // Full path (UTF-8) of a list file: the file as found in the program folder, or the name
  // joined to the folder when there is none.
  std::string ListPath(std::string_view fileName) const;
  // The file's text; nullopt, after the report, when it cannot be read.
  std::optional<std::string> ReadList(std::string_view fileName, const MissingListReport& onMissing);
  // The same for a file given by its full path (the user-defined contest file).
  std::optional<std::string> ReadListAt(const std::string& path, const MissingListReport& onMissing);

  // The user-defined contest file with points (full path) as ListUserTriples reads it, kept
  // like the lists of LookupMultiList: found and checked once per Operation, read again only
  // when it changed. nullptr, after the report, when it cannot be read.
  const std::vector<ListTriple>* UserPointsEntriesAt(const std::string& path, const MissingListReport& onMissing);

  // The standard lookup: the first entry whose code matches the key wins. 1 found (name and
  // points of the entry; key masked when asked), 0 not listed, -1 file missing (reported).
  // Not found and missing leave name empty and points 0.
  int LookupMultiList(std::string_view fileName, const ListLookup& how, std::string& key,
                      std::string& name, int& points, const MissingListReport& onMissing);

  // Special-station lists ("call points" per line): 1 with the line's points (1 when it has
  // none); 0 with number 1 when not listed or when the file is missing (silent). A call of
  // more than 4 characters ending '/' and a digit is also tried without those two.
  int ReadMdKeyNumber(std::string_view fileName, std::string_view key, int& number);

  // StateProvince.md: the first word of a line (lines of up to 1023 bytes) equal to the code
  // gives 1 and the rest of the line after that word, unchanged but for its line end; else 0
  // with an empty name. Only read when the file was there at the view's first update
  // (listPresent); a missing file is silent.
  int LookupStateProvinceName(std::string_view code, std::string& name, bool listPresent);
  int GetStateProvinceName(std::string_view code, std::string& name, bool listPresent) {
    return LookupStateProvinceName(code, name, listPresent);
  }

  // Points 1..40 from DRCGRTTY.md by the exchange's leading number; 0 out of range.
  int GetDrcgRttyPoints(std::string_view exchange);
  // Points from VoltaRTTY.md by the number after the exchange's first blank or '-'.
  int GetVoltaRttyPoints(std::string_view exchange);

  // Word lists, compared exactly: 1 listed, 0 not.
  int IsInEuDxList(std::string_view text);          // EUDX.md, 4-character texts only
  int IsInKanhamList(std::string_view text);        // kanham.md, optional
  int IsInSouthAmericaList(std::string_view text);  // sa.md
  int IsKanhamSpecialStation(std::string_view call) { return IsInKanhamList(call); }
  int IsSaListedEntity(std::string_view entity) { return IsInSouthAmericaList(entity); }

  // The kept list of a file (pref.md): opened on its first use and kept for the run.
  KeptListFile& Kept(std::string_view fileName, const MissingListReport& onMissing);

  IListFileHost& host() { return host_; }

 private:
  // A list as LookupMultiList reads it: entries in file order, the first entry of each code,
  // and the entries whose code holds a wildcard.
  struct ParsedList {
    std::string path;  // where the file was found
    FileIdentity identity;
    bool trusted = false;         // the file was older than its reading by a safe margin
    std::uint64_t checkedEpoch = 0;
    std::vector<ListTriple> entries;
    struct CodeHash {
      using is_transparent = void;
      std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::size_t, CodeHash, std::equal_to<>> firstByCode;
    // Entries whose code holds a wildcard, in file order: by the code's first byte, and those
    // that begin with '?' or '*' (they may match any key).
    std::array<std::vector<std::size_t>, 256> wildcardByFirst;
    std::vector<std::size_t> wildcardAny;
  };
  const ParsedList* CachedList(std::string_view fileName, ListForm form, const MissingListReport& onMissing);
  static std::size_t FindEntry(const ParsedList& list, ListMatch match, std::string_view key);

  int InWordList(std::string_view fileName, std::string_view text, const MissingListReport& onMissing);
  const RttyPointTable& LoadPointTable(RttyPointTable& table, std::string_view fileName,
                                       std::string_view labelUtf8);

  // The user-defined contest file of UserPointsEntriesAt.
  struct KeptUserFile {
    std::string path;   // as asked for
    std::string found;  // where the file was found
    FileIdentity identity;
    bool trusted = false;
    std::uint64_t checkedEpoch = 0;
    std::vector<ListTriple> entries;
  };
  std::optional<KeptUserFile> userFile_;

  IListFileHost& host_;
  RttyPointTable drcg_;
  RttyPointTable volta_;
  std::map<std::pair<std::string, ListForm>, ParsedList> cache_;  // by lower-case name and form
  // The list the last lookup found, by the name as asked (a recount asks for one list per QSO).
  std::string lastName_;
  ListForm lastForm_{};
  ParsedList* lastList_ = nullptr;
  std::uint64_t epoch_ = 0;
  int operationDepth_ = 0;
  std::map<std::string, std::shared_ptr<KeptListFile>> kept_;  // by lower-case name
};

// A list that is opened on its first use and kept for the run (pref.md, IARUHQ.md). While it
// cannot be read every use tries again and reports as told.
class KeptListFile {
 public:
  KeptListFile(std::string fileName, MissingListReport onMissing)
      : fileName_(std::move(fileName)), onMissing_(std::move(onMissing)) {}
  // The kept text, or nullptr while the file is missing.
  const std::string* Text(MultiListFiles& files);
  // Word n of the kept text counted from 0 (n below 0 or of 63 or more: word 0); empty when
  // the file is missing or has fewer words.
  std::string Word(MultiListFiles& files, int n);

 private:
  std::string fileName_;
  MissingListReport onMissing_;
  std::optional<std::string> text_;
};

}  // namespace qbx
