// A stand-in for Hamlog's database library, for korvemat's end-to-end tests. It exports the
// four functions korvemat looks up and reads a text database instead of a Hamlog one: the
// first line "FAKEHDB 1", then one record per line of eight tab-separated CP932 fields (call,
// code, grid locator, QSL marks, frequency, mode, name, QTH).
//
// The record buffer is filled in the layout korvemat reads (korvemat/HamlogLibrary.h): texts
// at 0, 37, 44 and 51; at 825, 829, 833 and 837 the 32-bit offset of a NUL-terminated text
// kept in the buffer from byte 900 on. The version comes from FAKE_HAMLOG_VERSION (hex,
// default 50300). Built a second time without THW_read (FAKE_HAMLOG_NO_READ).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

#ifndef FAKE_HAMLOG_NO_READ
constexpr std::size_t kBufferSize = 7854;
constexpr std::size_t kTextsAt = 900;
#endif

using Record = std::vector<std::string>;  // the eight fields in file order
std::map<void*, std::vector<Record>> g_open;

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == '\t') out.emplace_back();
    else if (c != '\r' && c != '\n') out.back() += c;
  }
  out.resize(8);
  return out;
}

[[maybe_unused]] void PutText(unsigned char* buffer, std::size_t at, std::size_t room, const std::string& text) {
  if (room == 0) return;
  const std::size_t n = std::min(text.size(), room - 1);
  std::memcpy(buffer + at, text.data(), n);
  buffer[at + n] = 0;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) std::int32_t GetThdllVersion() {
  const char* text = std::getenv("FAKE_HAMLOG_VERSION");
  return text != nullptr && *text != '\0' ? static_cast<std::int32_t>(std::strtol(text, nullptr, 16)) : 0x50300;
}

__attribute__((visibility("default"))) std::int32_t HamlogOpen(std::int32_t, void* buffer, const char* path,
                                                               std::int32_t) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line)) return 40;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line != "FAKEHDB 1") return 40;
  std::vector<Record> records;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) records.push_back(SplitTabs(line));
  }
  g_open[buffer] = std::move(records);
  return 0;
}

#ifndef FAKE_HAMLOG_NO_READ
__attribute__((visibility("default"))) std::int32_t THW_read(void* buffer, std::int32_t n, std::int32_t) {
  const auto it = g_open.find(buffer);
  if (it == g_open.end() || n < 1 || static_cast<std::size_t>(n) > it->second.size()) return 1;
  const Record& r = it->second[static_cast<std::size_t>(n) - 1];
  auto* b = static_cast<unsigned char*>(buffer);
  std::memset(b, 0, kBufferSize);
  PutText(b, 0, 37, r[0]);
  PutText(b, 37, 7, r[1]);
  PutText(b, 44, 7, r[2]);
  PutText(b, 51, 20, r[3]);
  std::size_t at = kTextsAt;
  const std::size_t slots[4] = {825, 829, 833, 837};
  for (int i = 0; i < 4; ++i) {
    const std::string& text = r[static_cast<std::size_t>(4 + i)];
    const std::size_t room = std::min<std::size_t>(text.size() + 1, kBufferSize - at);
    PutText(b, at, room, text);
    const std::uint32_t offset = static_cast<std::uint32_t>(at);
    std::memcpy(b + slots[i], &offset, sizeof offset);
    at += room;
  }
  return 0;
}
#endif

__attribute__((visibility("default"))) std::int32_t HamlogClose(void* buffer, std::int32_t) {
  g_open.erase(buffer);
  return 0;
}

}  // extern "C"
