// Whether a number (a contest number, most often) is one of a short list.
#pragma once

#include <initializer_list>

namespace qbx {

inline bool OneOf(int v, std::initializer_list<int> list) {
  for (int x : list)
    if (x == v) return true;
  return false;
}

}  // namespace qbx
