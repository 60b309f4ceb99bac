/*
 * Finds QSL wishes in remarks, keeps the set of stations that want no card, and writes the QSL
 * column from both. The searches run on a folded copy of the remark, so case does not matter and
 * double-byte text cannot match by accident. The station set is stored in upper case but compared
 * with the call as given, so the call must be in upper case too.
 */
#include "logio/HamlogQsl.h"

#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

namespace {

// The text with ASCII letters in upper case; the bytes of a double-byte character become
// 0xFF so that their trail bytes never pass for letters.
std::string FoldForSearch(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto u = static_cast<unsigned char>(out[i]);
    // A lead byte at the very end has no partner and stays as it is.
    if (IsSjisLeadByte(u) && i + 1 < out.size()) {
      out[i] = out[i + 1] = '\xFF';
      ++i;
    } else if (u >= 'a' && u <= 'z') {
      out[i] = static_cast<char>(u - 'a' + 'A');
    }
  }
  return out;
}

std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace

int HasNoQslMark(std::string_view text) {
  // The shorter mark, NOQSL, has five bytes.
  if (text.size() <= 4) return 0;
  const std::string folded = FoldForSearch(text);
  return folded.find("NOQSL") != std::string::npos || folded.find("NO QSL") != std::string::npos ? 1 : 0;
}

int HasQslRequestMark(std::string_view text) {
  // The no-QSL test comes first because "NO QSL" also contains "QSL".
  if (HasNoQslMark(text) == 1 || text.size() <= 2) return 0;
  const std::string folded = FoldForSearch(text);
  return folded.find("QSL") != std::string::npos || folded.find("JARL") != std::string::npos ? 1 : 0;
}

NoQslList NoQslList::Load(const std::string& programFolder) {
  const std::optional<std::string> path = FindFileNoCase(programFolder, "NoQSL.txt");
  if (!path) return {};
  // A missing or unreadable file gives an empty list, which matches no station.
  return FromText(ReadWholeFile(*path).value_or(""));
}

NoQslList NoQslList::FromText(std::string_view text) {
  NoQslList list;
  for (const std::string& line : SplitLines(text)) {
    const std::vector<std::string> words = SplitWords(line);
    if (!words.empty()) list.calls_.insert(UpperAscii(words[0]));
  }
  return list;
}

int NoQslList::IsNoQslStation(std::string_view call) const {
  // "JA1ABC/1" is looked up as JA1ABC, but "JA1ABC/MM" is looked up whole.
  if (call.size() >= 2 && call[call.size() - 2] == '/') call.remove_suffix(2);
  return calls_.count(std::string(call)) != 0 ? 1 : 0;
}

std::string WriteHamlogQslField(const HamlogQslRules& rules, char c, bool foreign, std::string_view remark,
                                std::string_view call) {
  // Both overrides come before the replacement, so an N set here is also exchanged for the
  // configured N text.
  if (rules.noQslN == 1 && HasNoQslMark(remark) == 1) c = 'N';
  if (rules.findNoQslStation == 1 && rules.noQsl != nullptr && rules.noQsl->IsNoQslStation(call) == 1) c = 'N';
  if (c == 'N') return rules.jnChange == 1 ? (foreign ? rules.chars.nDx : rules.chars.nJa) : "N";
  if (c == 'J') return rules.jnChange == 1 ? (foreign ? rules.chars.jDx : rules.chars.jJa) : "J";
  if (c == 0) return {};
  return std::string(1, c);
}

}  // namespace qbx
