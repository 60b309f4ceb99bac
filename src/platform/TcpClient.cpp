/*
 * Checks network data without any I/O: one test on a list of interface states, and a strict parser
 * for dotted IPv4 text.
 */
#include "platform/TcpClient.h"

namespace qbx {

bool AnyEthernetRunning(const std::vector<NetworkInterfaceState>& interfaces) {
  for (const NetworkInterfaceState& i : interfaces) {
    if (i.kind == NetworkInterfaceKind::kEthernet && i.up && i.running) return true;
  }
  return false;
}

std::optional<unsigned> ParseDottedIpv4(std::string_view text) {
  unsigned address = 0;
  int parts = 0;
  std::size_t pos = 0;
  while (parts < 4) {
    unsigned value = 0;
    std::size_t digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      value = value * 10 + static_cast<unsigned>(text[pos] - '0');
      // Tested at each digit, so value cannot overflow; "0001" fails at its fourth digit although
      // its value is small.
      if (++digits > 3 || value > 255) return std::nullopt;
      ++pos;
    }
    if (digits == 0) return std::nullopt;
    address = (address << 8) | value;
    ++parts;
    if (parts < 4) {
      if (pos >= text.size() || text[pos] != '.') return std::nullopt;
      ++pos;
    }
  }
  if (pos != text.size()) return std::nullopt;
  return address;
}

}  // namespace qbx
