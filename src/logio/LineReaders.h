// Line reading over a file's bytes, as the importers read their files: the whole file is
// read first and these walk it. Lines keep their bytes (a CR before the LF stays).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qbx {

// The bytes of an open file and the read position.
struct FileBytes {
  std::string_view data;
  std::size_t pos = 0;
  bool AtEnd() const { return pos >= data.size(); }
};

// One line as the standard line read gives it: at most size - 1 bytes, the LF kept. 1 when
// something was read (also a last line without LF); 0 at the end, the output left as it was.
// Without a file the output becomes empty and the result is 0.
int ReadFileLine(FileBytes* file, std::string& out, std::size_t size);

// Longest line ReadFileLineByChar keeps.
constexpr std::size_t kMaxCharLine = 1024;
// One line up to its LF (not stored), at most kMaxCharLine bytes; of a longer line the next
// byte is read and dropped. 0 when the read hit the end of the file: the output then holds
// the bytes read before it, so a last line without LF comes back with 0 and must be taken.
int ReadFileLineByChar(FileBytes* file, std::string& out);

}  // namespace qbx
