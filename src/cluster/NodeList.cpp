/*
 * Reads and writes the list of cluster nodes, one per line as name, host with an optional port,
 * and remarks. Reading prefers the user's own list over the standard one; saving goes to the own
 * list, which the next read then finds first. The parser accepts any run of blanks between name
 * and host, while the writer puts single tabs.
 */
#include "cluster/NodeList.h"

#include <cerrno>

#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {
namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The word starting at or after pos; pos ends just after it.
std::string_view NextWord(std::string_view line, std::size_t& pos) {
  while (pos < line.size() && IsSeparator(line[pos])) ++pos;
  const std::size_t start = pos;
  while (pos < line.size() && !IsSeparator(line[pos])) ++pos;
  // At the end of the line this is an empty view, which callers take as a missing word.
  return line.substr(start, pos - start);
}

std::string_view TrimLineEnd(std::string_view text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
  return text;
}

}  // namespace

int ParseNodePort(std::string_view hostWord) {
  const std::size_t colon = hostWord.find(':');
  if (colon == std::string_view::npos) return kDefaultTelnetPort;
  int port = 0;
  for (char c : hostWord.substr(colon + 1)) {
    // Characters that are not digits are skipped, so "h:7x3" gives 73, and "h:" gives 0.
    if (c < '0' || c > '9') continue;
    port = port * 10 + (c - '0');
    // 65536 stands for any port that is too large; returning at once also keeps a long run of
    // digits from overflowing the int.
    if (port > 65535) return 65536;
  }
  return port;
}

bool ParseNodeLine(std::string_view line, ClusterNode& node) {
  // The remarks run to the end of the line, so a line break left on would become part of them.
  line = TrimLineEnd(line);
  std::size_t pos = 0;
  const std::string_view name = NextWord(line, pos);
  const std::string_view hostWord = NextWord(line, pos);
  const std::string_view host = hostWord.substr(0, hostWord.find(':'));
  if (name.empty() || host.empty()) return false;
  ClusterNode parsed;
  parsed.name = std::string(name);
  parsed.host = std::string(host);
  parsed.port = ParseNodePort(hostWord);
  // Remarks: everything after the single separator that follows the host word, when a third
  // word exists; blanks inside and at the start of the remarks are kept.
  std::size_t third = pos;
  // The separate position third only tests for a further word, leaving pos just after the host.
  // For "N h", two tabs and "x y", the remarks are a tab and "x y".
  if (!NextWord(line, third).empty() && pos < line.size()) parsed.remarks = std::string(line.substr(pos + 1));
  node = std::move(parsed);
  return true;
}

std::vector<ClusterNode> ParseNodeList(std::string_view text) {
  std::vector<ClusterNode> nodes;
  for (const std::string& line : SplitLines(text)) {
    ClusterNode node;
    // Lines without both a name and a host are dropped, so they are missing when the list is saved
    // again.
    if (ParseNodeLine(line, node)) nodes.push_back(std::move(node));
  }
  return nodes;
}

std::string FormatNodeList(const std::vector<ClusterNode>& nodes) {
  std::string out;
  for (const ClusterNode& node : nodes) {
    std::string hostWord = node.host;
    // The default port is left out because ParseNodePort supplies it when there is no colon.
    if (node.port != kDefaultTelnetPort) hostWord += ":" + std::to_string(node.port);
    out += CutCp932(node.name, kNodeFieldMaxBytes);
    out += '\t';
    out += CutCp932(hostWord, kNodeFieldMaxBytes);
    out += '\t';
    // A line break inside the remarks would split the node over two lines.
    std::string remarks = node.remarks;
    for (char& c : remarks) {
      if (c == '\r' || c == '\n') c = ' ';
    }
    out += CutCp932(remarks, kNodeFieldMaxBytes);
    out += "\r\n";
  }
  return out;
}

NodeListResult ReadNodeList(const std::string& folder, std::vector<ClusterNode>& nodes) {
  nodes.clear();
  // Presence alone decides: if the own list exists but cannot be read, the result is a failure,
  // not the standard list. On failure nodes stays empty.
  std::optional<std::string> path = FindFileNoCase(folder, kMyNodeListFileName);
  if (!path) path = FindFileNoCase(folder, kNodeListFileName);
  std::optional<std::string> text;
  if (path) text = ReadWholeFile(*path);
  if (!text) return {false, J("ノードリストnode.txtが見つかりませんでした")};
  nodes = ParseNodeList(*text);
  return {};
}

NodeListResult SaveNodeList(const std::string& folder, const std::vector<ClusterNode>& nodes) {
  // An existing file keeps its own spelling, so a name differing only in case does not produce a
  // second file.
  const std::optional<std::string> existing = FindFileNoCase(folder, kMyNodeListFileName);
  const std::string path = existing ? *existing : JoinPath(folder, kMyNodeListFileName);
  // Cleared so that the message cannot show a reason left over from an earlier call.
  errno = 0;
  if (!WriteFileAtomic(path, FormatNodeList(nodes))) {
    return {false, WithSystemReason(J("ノードリストnodeMy.txtを保存できませんでした"), errno)};
  }
  return {};
}

}  // namespace qbx
