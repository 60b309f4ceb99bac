// The settings store reading any file: every getter, the binary values, and (for some inputs)
// a write that must read back.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/IniStore.h"

// Writes the input to a file, opens a store on it and asks for every pair from a small grid of
// section and key names, including empty and syntax characters. Getters are checked against each
// other, not against expected values.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The process id keeps parallel fuzz processes off each other's file.
  static const std::string path = "/tmp/qbx-fuzz-ini-" + std::to_string(::getpid()) + ".ini";
  {
    // The block closes the stream, so all bytes are flushed before the store opens the path.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  qbx::IniStore store(path);
  const char* sections[] = {"CurrentData", "Window", "A", "", "[", "\x83\x5D"};
  const char* keys[] = {"Mode", "Place", "k", "", "=", "\x83\x5B"};
  for (const char* s : sections) {
    for (const char* k : keys) {
      (void)store.GetString(s, k, "d");
      (void)store.GetInt(s, k, 3);
      std::vector<std::uint8_t> bytes;
      // Binary values take two characters per byte: 3 bytes need a string of 6.
      if (store.GetBinary(s, k, bytes) && bytes.size() * 2 != store.GetString(s, k).size()) std::abort();
    }
    for (const std::string& k : store.Keys(s))
      if (!store.HasKey(s, k)) std::abort();
  }
  if (size > 0 && data[0] == 'W') {
    if (!store.WriteString("Window", "Place", "v1")) std::abort();
    // Read through a second store, so the value can't come from the first object's memory.
    if (qbx::IniStore(path).GetString("Window", "Place") != "v1") std::abort();
  }
  return 0;
}
