/*
 * Parses the code lists of a user-defined contest and looks a call up in the YBDXPI list. In the
 * list with points, the first character of an entry's first word sorts it into stations,
 * alternatives or codes, or ends the reading.
 */
#include "scoring/UserContestList.h"

#include "contest/TextChecks.h"
#include "scoring/ListFileReaders.h"

namespace qbx {

namespace {

std::string Cut(std::string text, std::size_t n) {
  TruncateSjis(text, n);
  return text;
}

}  // namespace

UserPointsList ParseUserPointsList(std::string_view text) {
  UserPointsList list;
  for (ListTriple& t : ListWordTriples(text)) {
    if (!t.code.empty() && t.code[0] == '%') break;  // the end of the code list
    if (!t.code.empty() && t.code[0] == '$') {
      // The second word goes into the code field, and the '$' mark itself is dropped.
      list.stations.push_back({Cut(std::move(t.name), kUserListCellMax), {}, t.points});
    } else if (!t.code.empty() && t.code[0] == '&') {
      // Entries past the 32nd are dropped, but reading goes on for the other kinds.
      if (list.alternatives.size() < kUserAltCodeCount)
        list.alternatives.push_back({Cut(std::move(t.name), kUserAltCodeMax), {}, t.points});
    } else {
      list.codes.push_back({std::move(t.code), Cut(std::move(t.name), kUserListNameMax), t.points});
    }
  }
  return list;
}

std::vector<UserListEntry> ParseUserPairsList(std::string_view text) {
  std::vector<UserListEntry> entries;
  for (ListPair& p : ListWordPairs(text)) entries.push_back({std::move(p.code), Cut(std::move(p.name), kUserListNameMax), 0});
  return entries;
}

int IsYbdxpiListed(MultiListFiles& files, std::string_view call) {
  const auto text = files.ReadList("YBDXPI_List.MD", MissingListReport::Silent());
  if (!text) return 0;
  for (const std::string& raw : ListLines(*text)) {
    std::string_view line = raw;
    if (line.size() < 2 || line[0] == '<') continue;
    const std::size_t before = line.size();
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    // Nothing was trimmed, so the line still has at least two characters and can lose one: ABC; is
    // compared as ABC.
    if (line.size() == before) line.remove_suffix(1);  // the one character the list puts after a call
    if (line == call) return 1;
  }
  return 0;
}

}  // namespace qbx
