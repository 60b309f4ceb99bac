// The KCJ conversion table: JARL prefecture, Hokkaido area and city numbers and the two-letter
// codes the KCJ contests use for them, loaded once from KCJconv.md in the program folder
// (lines of the number, the code and a word not used). A failed load is reported and tried
// again at the next use. The Hokkaido list maps a city code to the area number (101-114) whose
// code it shares.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qbx {

class IMessageBox;

inline constexpr std::size_t kKcjTableMax = 256;
inline constexpr std::size_t kKcjHokkaidoMax = 255;

// Binary search of a key among strings in the order of a 1-based index (index[p] is the row of
// the p-th smallest string; element 0 not used), over rows 1..count of the index. 1 and the
// position (1..count) when found, else 0 and the position where the key would go.
int BinarySearchIndexed(std::span<const std::string> strings, std::span<const int> index, int count,
                        std::string_view key, int& position);

class KcjConvTable {
 public:
  // beep: the warning sound (BeepMode is the caller's business: an empty function is silent).
  KcjConvTable(std::string programFolder, IMessageBox* box, std::function<void()> beep)
      : folder_(std::move(programFolder)), box_(box), beep_(std::move(beep)) {}

  // Loads the table unless it is loaded; 1 when loaded. A missing file shows its message.
  int LoadKcjConvTable();
  bool Loaded() const { return loaded_; }
  // 1 and the code of a number of the table, else 0.
  int LookupKcjCode(std::string_view number, std::string& out) const;
  int BuildKcjHokkaidoList();
  // The area number of a Hokkaido city code, 99 when the list is not built or lacks it.
  int LookupKcjHokkaidoNumber(std::string_view cityCode) const;
  bool HokkaidoBuilt() const { return hokkaidoBuilt_; }
  // Forgets both tables (the next use loads them again).
  void Reset();

 private:
  std::string Path() const;

  std::string folder_;
  IMessageBox* box_;
  std::function<void()> beep_;
  std::vector<std::string> codes_, values_;
  std::vector<int> index_;  // 1-based
  bool loaded_ = false;
  std::vector<std::pair<std::string, int>> hokkaido_;  // city code, area number
  bool hokkaidoBuilt_ = false;
};

}  // namespace qbx
