// The per-band lists of the multiplier texts the log has produced (index 0-22 the band, 23
// every band together), asked whether a spotted or typed station would be a new multiplier.
// Each list keeps its texts in the order stored, with an index beside them so a check does
// not scan the list. GUI thread only.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/IndexedTexts.h"

namespace qbx {

class BandMultiLists {
 public:
  static constexpr int kListCount = 24;
  static constexpr int kAllBands = 23;
  static constexpr int kCapacity = 3200;

  // Every list freed (none allocated, counts 0).
  void FreeAll();
  // The list started empty (a list that has never been started answers every text as new).
  void Start(int list);
  bool Started(int list) const { return Valid(list) && lists_[static_cast<std::size_t>(list)].started; }
  int Count(int list) const;
  // 1 when the text is an entry of the list (byte for byte).
  bool Holds(int list, std::string_view text) const;
  // 1 when the text is not empty and not an entry of the list; every non-empty text is new
  // on a list never started.
  int IsNew(int list, std::string_view text) const;
  // The text appended (the list started if need be); a full list takes no more: false.
  bool Append(int list, std::string_view text);
  // The entries in the order stored.
  const std::vector<std::string>& Texts(int list) const;

 private:
  struct List {
    bool started = false;
    IndexedTexts texts;
  };
  static bool Valid(int list) { return list >= 0 && list < kListCount; }
  std::array<List, kListCount> lists_;
};

}  // namespace qbx
