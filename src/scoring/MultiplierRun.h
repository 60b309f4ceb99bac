// The two run lists of a walk over the log in log order (the rebuild of the new-multiplier
// lists, the log-sheet writer, printing): the first texts (text 1, and text 3 where counted
// with it) and the second texts the walk has met. The caller owns them and clears them
// before the walk. Each keeps a hash set beside its entries.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "view/services/IScoring.h"

namespace qbx {

class RunTextList {
 public:
  void Clear() {
    texts_.clear();
    set_.clear();
  }
  int Count() const { return static_cast<int>(texts_.size()); }
  bool Holds(std::string_view text) const { return set_.find(std::string(text)) != set_.end(); }
  void Append(std::string_view text) {
    texts_.emplace_back(text);
    set_.emplace(text);
  }
  // The last entry, or the one n places before it; empty when there is none.
  const std::string& Last(int back = 0) const {
    static const std::string none;
    const int i = Count() - 1 - back;
    return i >= 0 ? texts_[static_cast<std::size_t>(i)] : none;
  }
  const std::vector<std::string>& Texts() const { return texts_; }

 private:
  std::vector<std::string> texts_;
  std::unordered_set<std::string> set_;
};

struct MultiplierRun {
  RunTextList first;
  RunTextList second;
  // The rebuild's room for first texts: a text 1 that would go beyond it is dropped (0: no
  // limit). The second texts, and text 3, always find room.
  int firstLimit = 0;
  void Clear() {
    first.Clear();
    second.Clear();
  }
};

// One QSO of a walk.
struct RunStep {
  MultiplierTexts texts;
  int anyNew = 0;     // the QSO added a first text
  int secondNew = 0;  // the QSO added a second text (42: its text 2 is "HS")
  int newCount = 0;   // first texts added
  bool firstDropped = false;  // text 1 found no room in the run list
};

}  // namespace qbx
