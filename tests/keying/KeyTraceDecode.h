// Reads a key trace ("K+0 P+0 K-157 ...") back as text, for tests that key whole messages.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "keying/MorseTable.h"

namespace qbx {

// Reads a key trace back as text: a key-down longer than two dots is a dash; a gap of two
// dots or more ends the letter, of six or more is a word space. The dot is the shortest gap.
inline std::string DecodeKeyTrace(const std::string& trace) {
  std::vector<std::pair<int, int>> downs;  // key-down and key-up times
  std::istringstream in(trace);
  std::string event;
  while (in >> event) {
    if (event[0] != 'K') continue;
    const int t = std::stoi(event.substr(2));
    if (event[1] == '+') downs.push_back({t, t});
    else if (!downs.empty()) downs.back().second = t;
  }
  int dot = 1 << 30;
  for (std::size_t n = 1; n < downs.size(); ++n) dot = std::min(dot, downs[n].first - downs[n - 1].second);
  auto letterOf = [](const std::string& elements) {
    for (unsigned char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789?/")) {
      std::string code(MorseElementTable::Lookup(c));
      code.pop_back();  // the letter space
      if (code == elements) return std::string(1, static_cast<char>(c));
    }
    return std::string("#");
  };
  std::string text, letter;
  for (std::size_t n = 0; n < downs.size(); ++n) {
    letter += downs[n].second - downs[n].first > 2 * dot ? '3' : '1';
    const int gap = n + 1 < downs.size() ? downs[n + 1].first - downs[n].second : 1 << 30;
    if (gap >= 2 * dot) {
      text += letterOf(letter);
      letter.clear();
      if (gap >= 6 * dot && n + 1 < downs.size()) text += ' ';
    }
  }
  return text;
}

}  // namespace qbx
