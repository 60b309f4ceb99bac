// The grid locators the program knows for bearings: the locators of single calls, loaded at
// start from the user's file quelbrMy.gl (first made as a copy of the shipped quelbr.gl) and
// grown by merges that rewrite that file; and one reference locator per entity prefix from
// Hamlog_dx_code.md. Both are kept sorted by call in byte order, one row per call (a call on
// several lines of a file keeps its last line's locator).
//
// Threads: loaded, merged and read on the GUI thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/QsoList.h"

namespace qbx {

class IMessageBox;

inline constexpr std::size_t kGridStoreMax = 500000;
inline constexpr std::size_t kEntityLocatorMax = 512;
inline constexpr std::size_t kGridCallMax = 19;
inline constexpr std::size_t kGridLocatorMax = 15;

struct GridLocatorRow {
  std::string call;
  std::string locator;
};
using GridLocatorRows = std::vector<GridLocatorRow>;

// The rows of a GL text (first two words of each line, call cut to 19 and locator to 15
// bytes), at most limit lines read; sorted by call with one row per call, the last line's.
GridLocatorRows ReadGridLocatorText(std::string_view text, std::size_t limit, int locatorWord = 1);

// What a lookup tells the other programs: the "G:" text for the call-lookup program and the
// locator for the rotator's bearing, each when its setting is on.
struct GridLocatorLinks {
  std::function<int()> qrzcom;                            // [CurrentData] qrzcom
  std::function<int()> rotator;                           // [CurrentData] rotator
  std::function<void(const std::string&)> sendLookupText;  // "G:" and the locator
  std::function<void(const std::string&)> sendBearing;     // bearing from the own position
};

class GridLocatorStore {
 public:
  // The links as the program has set them.
  const GridLocatorLinks& Links() const { return links_; }
  GridLocatorStore(std::string programFolder, IMessageBox& box)
      : folder_(std::move(programFolder)), box_(box) {}

  void SetLinks(GridLocatorLinks links) { links_ = std::move(links); }

  // quelbrMy.gl (copied from quelbr.gl when missing); missing files leave the store empty.
  void LoadGridLocatorDb();
  // Hamlog_dx_code.md: the first and third words of each line, at most 512 rows.
  void LoadEntityLocators();

  // 1 and the call's locator when the store holds the call; else 0 and the entity's locator
  // (empty when the prefix is "Unknown", empty or not listed).
  int LookupGridLocator(std::string_view prefix, std::string& out, std::string_view call);
  int LastResult() const { return lastResult_; }
  // True when the store holds the call itself (binary search; no entity fallback, nothing
  // told to the other programs).
  bool HasCall(std::string_view call) const { return Find(rows_, call) != nullptr; }
  // The call's own locator and an entity prefix's reference locator, or null (nothing told to
  // the other programs).
  const std::string* CallLocator(std::string_view call) const {
    const GridLocatorRow* row = Find(rows_, call);
    return row ? &row->locator : nullptr;
  }
  const std::string* EntityLocator(std::string_view prefix) const {
    const GridLocatorRow* row = Find(entities_, prefix);
    return row ? &row->locator : nullptr;
  }

  // Merges the pairs: a stored call gets the new locator unless that would put a 4-character
  // square over a 6-character locator; new calls are added up to the capacity (one message
  // when some are refused). quelbrMy.gl is rewritten. The number of locators replaced.
  int MergeGridLocators(const GridLocatorRows& pairs);

  std::size_t Count() const { return rows_.size(); }
  const GridLocatorRows& Rows() const { return rows_; }
  const GridLocatorRows& EntityRows() const { return entities_; }
  // Replaces the store's rows (sorted, one per call), as a load would leave them.
  void SetRows(GridLocatorRows rows) { rows_ = std::move(rows); }
  const std::string& Folder() const { return folder_; }

 private:
  static const GridLocatorRow* Find(const GridLocatorRows& rows, std::string_view key);
  void Tell(const std::string& locator);

  std::string folder_;
  IMessageBox& box_;
  GridLocatorLinks links_;
  GridLocatorRows rows_;
  GridLocatorRows entities_;
  int lastResult_ = 0;
};

// The pairs of the log's QSOs: the locator of the received exchange in the grid contests
// (after the report) and in contest 93 (its second word), and the first locator among the
// first six words of the remarks; one pair per call, the last one found.
GridLocatorRows ExtractGridLocators(const QsoList& log, int contest, bool noReport);

// The message of a merge: the store's growth, or that there was none, and the replacements.
std::string GridMergeMessage(std::size_t added, int replaced);

}  // namespace qbx
