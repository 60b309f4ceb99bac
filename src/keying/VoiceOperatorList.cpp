/*
 * Keeps the operators' sound files in one text list and finds them again by a key built from the
 * key number and the operator's name. Lookups and the rewrite share ParseOperatorVoiceList and
 * KeyForm, so a name is compared in the same form in which it was written. Nothing is cached: each
 * lookup reads the list from the program folder again.
 */
#include "keying/VoiceOperatorList.h"

#include <cstdio>

#include "app/AppStartup.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"

namespace qbx {

namespace {

// A space byte is never the second half of a CP932 character, so replacing byte by byte cannot
// damage a two-byte one. With a blank left in the name, the parser would end the key there.
std::string KeyForm(const std::string& op) {
  std::string name = CutCp932(op, 255);
  for (char& c : name)
    if (c == ' ') c = '_';
  return name;
}

std::optional<std::string> ReadList(const std::string& programFolder) {
  const auto path = FindFileNoCase(programFolder, kOperatorVoiceListName);
  if (!path) return std::nullopt;
  return ReadWholeFile(*path);
}

}  // namespace

std::string MakeOperatorVoiceKey(int number, const std::string& op) {
  char head[16];
  std::snprintf(head, sizeof head, "F%02d_", number);
  return head + KeyForm(op);
}

std::vector<OperatorVoiceRecord> ParseOperatorVoiceList(const std::string& text) {
  std::vector<OperatorVoiceRecord> out;
  for (std::string line : SplitLines(text)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    std::size_t start = 0;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
    if (start == line.size()) continue;
    const std::size_t sep = line.find_first_of(" \t", start);
    OperatorVoiceRecord r;
    r.line = line;
    r.key = line.substr(start, sep == std::string::npos ? std::string::npos : sep - start);
    // One separator is dropped and further blanks stay in the path; a line without a separator
    // gives a record with an empty path.
    if (sep != std::string::npos) r.path = line.substr(sep + 1);
    out.push_back(std::move(r));
  }
  return out;
}

std::optional<std::string> FindOperatorVoiceFile(const std::string& programFolder, int key, const std::string& op) {
  const auto text = ReadList(programFolder);
  if (!text) return std::nullopt;
  const std::string want = MakeOperatorVoiceKey(key == 0 ? 5 : key, op);
  for (const auto& r : ParseOperatorVoiceList(*text))
    if (r.key == want) return r.path;
  return std::nullopt;
}

std::array<std::string, kVoiceKeyCount> LoadOperatorVoiceFiles(const std::string& programFolder, const std::string& op) {
  std::array<std::string, kVoiceKeyCount> names;
  const auto text = ReadList(programFolder);
  if (!text) return names;
  for (const auto& r : ParseOperatorVoiceList(*text)) {
    if (r.key.size() < 3 || r.key[1] < '0' || r.key[1] > '9' || r.key[2] < '0' || r.key[2] > '9') continue;
    const int number = (r.key[1] - '0') * 10 + (r.key[2] - '0');
    if (number < 5 || number > 12) continue;
    // The digits only choose the slot, so "F12_ABC" gives 12 and index 7. Comparing with the
    // rebuilt key then checks the leading F, the underscore and the name.
    if (r.key == MakeOperatorVoiceKey(number, op)) names[static_cast<std::size_t>(number - 5)] = r.path;
  }
  return names;
}

bool RegisterOperatorVoiceFiles(const std::string& programFolder, const std::string& op,
                                const std::array<std::string, kVoiceKeyCount>& names, IMessageBox& box) {
  const auto found = FindFileNoCase(programFolder, kOperatorVoiceListName);
  const std::string path = found ? *found : JoinPath(programFolder, kOperatorVoiceListName);
  std::string out;
  const auto text = found ? ReadWholeFile(*found) : std::nullopt;
  if (!text) {
    box.Show(J("ファイルopwav.txtが開けませんでした"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
  } else {
    const std::string mine = KeyForm(op);
    for (const auto& r : ParseOperatorVoiceList(*text)) {
      // Offset 4 skips a prefix such as "F05_", and the whole rest must match: registering ABC
      // leaves the records of ABC_DEF alone.
      if (r.key.size() >= 4 && r.key.compare(4, std::string::npos, mine) == 0) continue;
      out += r.line + "\r\n";
    }
  }
  for (int i = 0; i < kVoiceKeyCount; ++i) {
    const std::string& name = names[static_cast<std::size_t>(i)];
    if (name.empty()) continue;
    out += MakeOperatorVoiceKey(i + 5, op) + "\t" + CutCp932(name, 259) + "\r\n";
  }
  return WriteFileAtomic(path, out);
}

}  // namespace qbx
