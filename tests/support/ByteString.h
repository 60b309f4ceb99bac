// A string of raw bytes (frames on the wire, replies of a radio or keyer) written as numbers.
#pragma once

#include <initializer_list>
#include <string>

namespace qbx::test {

inline std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

}  // namespace qbx::test
