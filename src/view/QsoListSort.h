// Sort keys of the QSO list's cells and the stable sort of its rows.
// Keys: column 0 the row number, column 4 the band code of the band text (136 kHz after
// 248 GHz), column 1 the date key, every other column the text itself compared as bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>


namespace qbx {

struct QsoSortKey {
  long long number = 0;  // columns 0 and 4
  std::string text;      // the other columns
  bool numeric = false;
};

QsoSortKey MakeQsoSortKey(const std::string& cell, int column, int yearDisp);
// Negative, 0 or positive; texts compare as unsigned bytes.
int CompareQsoSortKeys(const QsoSortKey& a, const QsoSortKey& b);
// "/" read as a blank; kind 0: "%02d%02d" of month and day; kinds 1, 2: "%04d%02d%02d".
std::string MakeDateSortKey(const std::string& dateText, int yearDisp);
// Sorts the shown order of the rows (entry numbers) by each entry's key. Stable: rows with
// equal keys keep their order (in both directions). An order that is sorted already is left
// as it is.
void SortQsoRowOrder(std::vector<std::uint32_t>& order, const std::function<QsoSortKey(std::uint32_t)>& keyOf,
                     bool ascending);

}  // namespace qbx
