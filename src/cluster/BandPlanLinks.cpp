#include "cluster/BandPlanLinks.h"

#include <cerrno>
#include <charconv>
#include <cstdio>

#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t'; }

std::string IndexLine(std::string_view number, std::string_view path) {
  std::string line(number);
  line += '\t';
  line += path;
  line += "\r\n";
  return line;
}

std::string NumberText(int contest) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%03d", contest);
  return buffer;
}

}  // namespace

std::optional<BandPlanLink> ParseBandPlanLink(std::string_view line) {
  std::size_t at = 0;
  while (at < line.size() && !IsSeparator(line[at])) ++at;
  BandPlanLink link;
  link.numberText = std::string(line.substr(0, at));
  if (link.numberText.empty()) return std::nullopt;
  for (char c : link.numberText) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  const char* first = link.numberText.data();
  const auto parsed = std::from_chars(first, first + link.numberText.size(), link.number);
  if (parsed.ec != std::errc()) return std::nullopt;
  while (at < line.size() && IsSeparator(line[at])) ++at;
  std::size_t end = line.size();
  while (end > at && (IsSeparator(line[end - 1]) || line[end - 1] == '\r')) --end;
  if (end == at) return std::nullopt;
  link.path = std::string(line.substr(at, end - at));
  return link;
}

std::string FindContestBandPlan(const std::string& folder, int contest) {
  const std::optional<std::string> index = FindFileNoCase(folder, kBandPlanIndexName);
  if (!index) return {};
  const std::optional<std::string> text = ReadWholeFile(*index);
  if (!text) return {};
  for (const std::string& line : SplitLines(*text)) {
    const std::optional<BandPlanLink> link = ParseBandPlanLink(line);
    if (link && link->number == contest) return Cp932ToUtf8(link->path);
  }
  return {};
}

bool LinkBandPlanToContest(const std::string& folder, int contest, const std::string& planPath, int& error) {
  error = 0;
  // A path the index cannot hold as CP932 text would come back as another path.
  const std::string path = Utf8ToCp932(planPath);
  if (Cp932ToUtf8(path) != planPath) {
    error = EILSEQ;
    return false;
  }
  const std::string number = NumberText(contest);

  const std::optional<std::string> index = FindFileNoCase(folder, kBandPlanIndexName);
  std::string text;
  std::string target = JoinPath(folder, kBandPlanIndexName);
  if (index) {
    target = *index;
    const std::optional<std::string> old = ReadWholeFile(*index);
    if (!old) {
      error = errno;
      return false;
    }
    bool linked = false;
    std::string copy;
    for (const std::string& line : SplitLines(*old)) {
      const std::optional<BandPlanLink> link = ParseBandPlanLink(line);
      if (!link) {
        if (!line.empty()) copy += line + "\r\n";  // kept as it was
        continue;
      }
      const bool mine = link->number == contest;
      linked = linked || mine;
      copy += IndexLine(link->numberText, mine ? path : link->path);
    }
    if (linked) {
      text = std::move(copy);
    } else {
      text = *old;
      if (!text.empty() && text.back() != '\n') text += "\r\n";
      text += IndexLine(number, path);
    }
  } else {
    text = IndexLine(number, path);
  }
  if (!WriteFileAtomic(target, text)) {
    error = errno;
    return false;
  }
  return true;
}

}  // namespace qbx
