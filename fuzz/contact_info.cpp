// The contact-info datagram with arbitrary record texts, own call and modes: the output is
// always well-formed XML (valid UTF-8, no character XML cannot hold, every '<' starts one of
// the datagram's own tags, every '&' one of the five entities).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "net/ContactInfoDatagram.h"

namespace {

// Cuts up to n bytes off the front of in. Short input gives a shorter or empty view, never an
// error, and the view points into the fuzzer's buffer.
std::string_view Take(std::string_view& in, std::size_t n) {
  n = std::min(n, in.size());
  const std::string_view out = in.substr(0, n);
  in.remove_prefix(n);
  return out;
}

// The lead byte gives the sequence length: 0xE3 >> 4 is 14, so three bytes. A stray continuation
// byte such as 0x80 matches no pattern, gets length 0 and fails, as does a sequence cut off by the
// end.
bool ValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

bool WellFormed(const std::string& d) {
  if (!ValidUtf8(d)) return false;
  static const std::string_view kEntities[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
  for (std::size_t i = 0; i < d.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(d[i]);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
    if (c == '&') {
      bool known = false;
      // Near the end of the text compare() sees fewer characters than the entity has, so a cut-off
      // "&am" simply does not match.
      for (std::string_view e : kEntities) known = known || d.compare(i, e.size(), e) == 0;
      if (!known) return false;
    }
    if (c == '<') {
      // A tag: a name of letters (or the declaration), then '>'.
      std::size_t k = i + 1;
      if (k < d.size() && (d[k] == '/' || d[k] == '?')) ++k;
      const std::size_t nameStart = k;
      while (k < d.size() && ((d[k] >= 'a' && d[k] <= 'z') || (d[k] >= 'A' && d[k] <= 'Z'))) ++k;
      // A '<' with no letter after it, as in "<5", cannot be one of the datagram's tags, so it
      // must have been left unescaped.
      if (k == nameStart) return false;
      const std::size_t close = d.find('>', k);
      // Another '<' before the closing '>' fails. When no further '<' exists, find gives npos, the
      // largest value, and the test passes.
      if (close == std::string::npos || d.find('<', k) < close) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  std::string_view in(reinterpret_cast<const char*>(data), size);
  const std::string_view head = Take(in, 4);
  qbx::CQsoData q;
  q.SetMode(static_cast<unsigned char>(head[0]) % 32);
  q.SetBand(static_cast<unsigned char>(head[1]) % 32);
  // Widened before multiplying: 255 * 86400 * 200 is 4,406,400,000, too large for 32 bits.
  q.SetTime(static_cast<std::int64_t>(static_cast<unsigned char>(head[2])) * 86400 * 200);
  q.SetCall(Take(in, 24));
  q.SetSent(Take(in, 32));
  q.SetRcvd(Take(in, 32));
  qbx::ContactInfoContext c;
  c.ownCall = std::string(Take(in, 40));
  // The low three bits of the fourth byte are independent switches: 5 turns rig control on with no
  // frequency (-1) and sets noReportContest.
  c.rigControlOn = (head[3] & 1) != 0;
  c.rigMHz = (head[3] & 2) != 0 ? 14.025 : -1;
  c.noReportContest = (head[3] & 4) != 0;
  if (!WellFormed(qbx::ContactInfoDatagram(q, c))) std::abort();
  return 0;
}
