// The two run lists of a walk over the log in log order (the rebuild of the new-multiplier
// lists, the log-sheet writer, printing): the first texts (text 1, and text 3 where counted
// with it) and the second texts the walk has met. The caller owns them and clears them
// before the walk. Each keeps an index beside its entries.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/IndexedTexts.h"
#include "ports/IScoring.h"

namespace qbx {

class RunTextList {
 public:
  void Clear() { texts_.Clear(); }
  int Count() const { return static_cast<int>(texts_.Size()); }
  bool Holds(std::string_view text) const { return texts_.Contains(text); }
  void Append(std::string_view text) { texts_.Add(text); }
  // The last entry, or the one n places before it; empty when there is none.
  const std::string& Last(int back = 0) const {
    static const std::string none;
    const int i = Count() - 1 - back;
    return i >= 0 ? texts_.Texts()[static_cast<std::size_t>(i)] : none;
  }
  const std::vector<std::string>& Texts() const { return texts_.Texts(); }

 private:
  IndexedTexts texts_;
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
