/*
 * Hands out a file's bytes line by line by moving pos, with the LF kept or without it.
 */
#include "logio/LineReaders.h"

namespace qbx {

int ReadFileLine(FileBytes* file, std::string& out, std::size_t size) {
  if (file == nullptr) {
    out.clear();
    return 0;
  }
  if (file->AtEnd() || size < 2) return 0;
  const std::string_view rest = file->data.substr(file->pos);
  const std::size_t lf = rest.find('\n');
  std::size_t take = lf == std::string_view::npos ? rest.size() : lf + 1;
  // A longer line comes in pieces: with size 5, "abcdefg\n" gives "abcd" and then "efg\n".
  if (take > size - 1) take = size - 1;
  out.assign(rest.substr(0, take));
  file->pos += take;
  return 1;
}

int ReadFileLineByChar(FileBytes* file, std::string& out) {
  out.clear();
  if (file == nullptr) return 0;
  const std::string_view rest = file->data.substr(file->pos);
  const std::size_t lf = rest.find('\n');
  const std::size_t lineLength = lf == std::string_view::npos ? rest.size() : lf;
  if (lineLength < kMaxCharLine) {
    out.assign(rest.substr(0, lineLength));
    if (lf == std::string_view::npos) {
      file->pos = file->data.size();
      return 0;
    }
    file->pos += lf + 1;
    return 1;
  }
  // A full line: the byte after it is read and dropped (an LF or not).
  out.assign(rest.substr(0, kMaxCharLine));
  if (rest.size() <= kMaxCharLine) {
    file->pos = file->data.size();
    return 0;
  }
  // For a line of exactly 1024 bytes the dropped byte is its LF. A 1030-byte line loses its byte
  // 1025, and the last 5 come as the next line.
  file->pos += kMaxCharLine + 1;
  return 1;
}

}  // namespace qbx
