/*
 * Turns a received exchange or a call into the multiplier text that the DX rules compare. The list
 * lookups share one shape: copy the exchange into the key, search a list read through
 * MultiListFiles, and answer 1 for found, 0 for not listed or -1 for no list. They differ in what
 * a miss leaves behind: some keep the key, others empty it, and callers that ignore the answer
 * depend on that difference. The ARRL 10m text and the Seanet search work from the call as well,
 * through the entity lookup and prefix patterns.
 */
#include "scoring/DxCommonRules.h"

#include "contest/MultiKey.h"
#include "contest/StateTables.h"
#include "dupe/EntityCallMatch.h"
#include "platform/Cp932.h"
#include "scoring/ListFileReaders.h"
#include "scoring/ListFileTable.h"

namespace qbx {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The search gets a copy of the key, so key keeps the stripped exchange whatever the search does
// to its argument. After a miss only name is emptied; a caller must therefore test the answer or
// the name, not the key.
int LookupNamed(MultiListFiles& files, const char* fileName, const char* reader, std::string_view exchange,
                std::string& name, std::string& key) {
  key = WithoutLeadingDigits(exchange);
  std::string probe = key;
  int points = 0;
  const int found = LookupListFile(files, fileName, probe, name, points, reader);
  if (found != 1) name.clear();
  return found;
}

// For the lookups that read their file directly. A file without a row in the table gets the silent
// report, which also keeps a null row from being dereferenced.
MissingListReport ReportFor(const char* fileName, const char* reader = "") {
  const ListFileRow* row = FindListFile(fileName, reader);
  return row ? ReportOf(*row) : MissingListReport::Silent();
}

}  // namespace

std::string ModeSuffix(ModeSuffixSet set, ModeCode mode) {
  const bool cw = mode == kModeCW, rtty = mode == kModeRTTY, psk = mode == kModePSK, ssb = mode == kModeSSB;
  const bool fmAm = mode == kModeFM || mode == kModeAM;
  switch (set) {
    case ModeSuffixSet::kTriathlonEntity:
      return cw ? "_c" : (rtty || psk) ? "_r" : (ssb || fmAm) ? "_s" : "";
    case ModeSuffixSet::kRussianDigitalEntity:
      return cw ? "_c" : rtty ? "_r" : psk ? "_p" : ssb ? "_s" : "";
    case ModeSuffixSet::kRussianDigitalOblast:
      // The extra underscore keeps an oblast and an entity of the same text apart: in CW the one
      // ends in "__c", the other in "_c".
      return "_" + ModeSuffix(ModeSuffixSet::kRussianDigitalEntity, mode);
    case ModeSuffixSet::kArrl10mState:
      return cw ? "_cw" : (ssb || fmAm) ? "_ph" : "";
    case ModeSuffixSet::kArrl10mEntity:
      return cw ? "__cw" : (ssb || fmAm) ? "__ph" : "";
  }
  return {};
}

std::string GetArrl10mMultiplierText(const CQsoData& qso, IEntityLookup& entities) {
  std::string_view rcvd = qso.GetRcvd();
  rcvd = rcvd.substr(0, rcvd.find(' '));
  // The report is skipped by length, not read: "59CA" in a phone mode and "599CA" in CW both leave
  // "CA". An exchange no longer than its report leaves an empty state.
  const std::size_t report = IsPhoneMode(qso.GetMode()) ? 2 : 3;
  std::string state = rcvd.size() > report ? std::string(rcvd.substr(report)) : std::string();
  if (state.size() > 30) state.resize(30);

  const auto table = NaStateTable();
  for (const char* entry : table) {
    if (state == entry) return state + ModeSuffix(ModeSuffixSet::kArrl10mState, qso.GetMode());
  }
  int row = 0;
  // An alias answers with the table's own spelling, so a state and its alias give one key instead
  // of two. The row is checked against the table before it is used as an index.
  if (LookupNaStateAlias(state, row) == 1 && row >= 0 && static_cast<std::size_t>(row) < table.size()) {
    return std::string(table[static_cast<std::size_t>(row)]) + ModeSuffix(ModeSuffixSet::kArrl10mState, qso.GetMode());
  }
  EntityInfo info;
  entities.LookupEntity(qso.GetCall(), 1, info);
  // These entities count by state or province, so when none was recognised above they give no
  // multiplier rather than an entity one.
  if (info.prefix == "K" || info.prefix == "KH6" || info.prefix == "KL" || info.prefix == "VE" || info.prefix == "XE")
    return {};
  return info.prefix + ModeSuffix(ModeSuffixSet::kArrl10mEntity, qso.GetMode());
}

std::string WithoutLeadingDigits(std::string_view exchange) {
  std::size_t i = 0;
  while (i < exchange.size() && IsDigit(exchange[i])) ++i;
  // An exchange of digits alone gives an empty text.
  return std::string(exchange.substr(i));
}

int LookupEpcUkraineOblast(MultiListFiles& files, std::string_view exchange, std::string& name, std::string& key) {
  return LookupNamed(files, "EPC_UR.md", "LookupEpcUkraineOblast", exchange, name, key);
}
int LookupHelvetiaCanton(MultiListFiles& files, std::string_view exchange, std::string& name, std::string& key) {
  return LookupNamed(files, "HB9.md", "LookupHelvetiaCanton", exchange, name, key);
}
int LookupMexicoState(MultiListFiles& files, std::string_view exchange, std::string& name, std::string& key) {
  return LookupNamed(files, "mexico.md", "", exchange, name, key);
}
int LookupYuDistrict(MultiListFiles& files, std::string_view exchange, std::string& name, std::string& key) {
  return LookupNamed(files, "YUDX.md", "", exchange, name, key);
}

int LookupSpainProvince(MultiListFiles& files, std::string_view exchange, std::string& key) {
  key = WithoutLeadingDigits(exchange);
  const auto text = files.ReadList("spain.md", ReportFor("spain.md"));
  if (!text) {
    key.clear();
    return -1;
  }
  for (const std::string& word : ListWords(*text)) {
    // The empty test must come first because back() needs a character. The signed comparison also
    // skips words ending in a byte of 0x80 or above, which is negative here; a word ending in 'M'
    // (77, above '9' at 57) is kept.
    if (word.empty() || static_cast<signed char>(word.back()) <= '9') continue;
    if (CompareMultiKey(word, key) == 0) return 1;
  }
  key.clear();
  return 0;
}

// Unlike LookupNamed, leading digits stay in the key, and a miss empties the key too.
// CheckMultiSpDx ignores the answer and relies on that empty key.
int LookupSpDxProvince(MultiListFiles& files, std::string_view exchange, std::string& name, std::string& key) {
  key = std::string(exchange);
  std::string probe = key;
  int points = 0;
  const int found = LookupListFile(files, "SPDX.md", probe, name, points);
  if (found != 1) {
    name.clear();
    key.clear();
  }
  return found;
}

int LookupSpDxRttyProvince(MultiListFiles& files, std::string_view exchange, std::string& key) {
  key = std::string(exchange);
  std::string probe = key, name;
  int points = 0;
  const int found = LookupListFile(files, "SPDXRTTY.md", probe, name, points);
  if (found != 1) key.clear();
  return found;
}

int LookupUrcRegion(MultiListFiles& files, std::string_view exchange, std::string& name, std::string& key) {
  name.clear();
  key = std::string(exchange);
  const auto text = files.ReadList("URCDX_RTTY.md", ReportFor("URCDX_RTTY.md"));
  if (text) {
    for (const std::string& line : ListLines(*text, kShortListLineMax)) {
      const std::string code = SplitFirstWord(line).word;
      if (code.empty() || CompareMultiKey(code, key) != 0) continue;
      // The name starts at a fixed offset, whatever the length of the code: "XYZ Text" gives
      // "Text". A line of four bytes or fewer still matches, with an empty name.
      name = line.size() > 4 ? CutCp932(std::string_view(line).substr(4), 31) : std::string();
      for (char& c : name)
        if (c == '\t') c = ' ';
      return 1;
    }
  }
  key.clear();
  // An unlisted code and an unread list both end here with key and name empty; only the answer
  // tells them apart.
  return text ? 0 : -1;
}

int SearchSeanetList(MultiListFiles& files, std::string_view call, std::string& entity, int& entityClass) {
  entity.clear();
  entityClass = 0;
  const auto text = files.ReadList("dxccseanet.md", ReportFor("dxccseanet.md"));
  if (!text) return -1;
  const std::vector<ListTriple> entries = ListWordTriples(*text);
  // Takes the first match in file order, so the order of the list's lines decides between
  // overlapping patterns. Without a match the outputs keep the cleared values set above.
  auto first = [&](std::string_view target, bool onlyWithoutStar) {
    for (const ListTriple& e : entries) {
      if (onlyWithoutStar && !e.code.empty() && e.code.back() == '*') continue;
      if (MatchPrefixPattern(target, e.code) == 1) {
        entity = e.name;
        entityClass = e.points;
        return true;
      }
    }
    return false;
  };
  const std::size_t slash = call.rfind('/');
  // "JA1ABC/VK9" qualifies, with three characters after the slash and a final digit; "9M2AB/P"
  // does not and is searched whole. The npos test guards the subtraction after it.
  const bool portableArea =
      slash != std::string_view::npos && call.size() - slash - 1 >= 2 && static_cast<signed char>(call.back()) <= '9';
  if (portableArea) {
    // A starless pattern that fits the whole call wins over the part after the slash. If both
    // tries fail, the whole call is not tried against the starred patterns.
    if (first(call, true)) return 1;
    return first(call.substr(slash + 1), false) ? 1 : 0;
  }
  return first(call, false) ? 1 : 0;
}

}  // namespace qbx
