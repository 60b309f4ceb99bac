// The S-meter settings file (.sm): one rig's settings as ten lines of one word each, every
// line ending in CR LF, in this order: full scale, needle width, bar at 0, bar at full scale,
// bar picture, swing angle, ellipse width, ellipse height, analog picture, ellipse offset.
// The words are the settings dialog's texts. The reader takes white-space separated words, so
// LF, CR LF and CR CR LF line ends read the same.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qbx {

inline constexpr int kSmeterFileLines = 10;
enum SmeterFileLine {
  kSmFullScale = 0, kSmNeedleWidth, kSmBarMin, kSmBarMax, kSmBarPicture,
  kSmSwingAngle, kSmEllipseWidth, kSmEllipseHeight, kSmAnalogPicture, kSmEllipseOffset,
};
inline constexpr std::size_t kSmeterFileValueBytes = 127;  // longest value written
inline constexpr std::size_t kSmeterFileWordBytes = 259;   // longest word read

using SmeterFileWords = std::array<std::string, kSmeterFileLines>;

// The file's bytes. A picture line without a name repeats the line before it, so that the
// file keeps its ten words, and an empty number is written 0; each value is cut at 127 bytes, and a blank inside a value (which
// would put the reader out of step) ends it.
std::string FormatSmeterFile(const SmeterFileWords& lines);

struct SmeterFileContent {
  SmeterFileWords words;
  int count = 0;  // words found (at most ten); lines from count on were missing
};
// The first ten words, each cut at 259 bytes (never inside a double-byte character).
SmeterFileContent ParseSmeterFile(std::string_view bytes);

}  // namespace qbx
