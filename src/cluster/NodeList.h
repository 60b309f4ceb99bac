// The cluster node list: node.txt shipped with the program, nodeMy.txt the user's own copy,
// one node per line: name, host word (host, optionally ':' and a port) and remarks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qbx {

inline constexpr char kNodeListFileName[] = "node.txt";
inline constexpr char kMyNodeListFileName[] = "nodeMy.txt";
inline constexpr int kDefaultTelnetPort = 23;
// Each field is written with at most this many bytes.
inline constexpr std::size_t kNodeFieldMaxBytes = 63;

struct ClusterNode {
  std::string name;     // CP932
  std::string host;     // the host word before its first ':'
  int port = kDefaultTelnetPort;
  std::string remarks;  // CP932, blanks kept
  bool operator==(const ClusterNode&) const = default;
};

// The port of a host word: the digits after its first ':' (other characters skipped), 0 when
// there are none; 23 without ':'. Values beyond 65535 stop growing at 65536 (no overflow).
int ParseNodePort(std::string_view hostWord);

// One line of the file; false (node untouched) when the line has no name or no host.
bool ParseNodeLine(std::string_view line, ClusterNode& node);
// The nodes of a file's text (CR LF or LF, last line with or without newline).
std::vector<ClusterNode> ParseNodeList(std::string_view text);
// The file's text: name TAB host[:port] TAB remarks CR LF, ":port" only when not 23.
std::string FormatNodeList(const std::vector<ClusterNode>& nodes);

struct NodeListResult {
  bool ok = true;
  std::string message;  // CP932; empty when nothing is to be said
};

// Reads nodeMy.txt from the folder when it exists, else node.txt; neither → not ok with
// "ノードリストnode.txtが見つかりませんでした" and an empty list.
NodeListResult ReadNodeList(const std::string& folder, std::vector<ClusterNode>& nodes);
// Writes nodeMy.txt through a temporary file; a failure leaves the old file and tells
// "ノードリストnodeMy.txtを保存できませんでした" with the system's reason.
NodeListResult SaveNodeList(const std::string& folder, const std::vector<ClusterNode>& nodes);

}  // namespace qbx
