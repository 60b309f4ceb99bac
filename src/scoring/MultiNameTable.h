// The multiplier names of the contests whose set comes from a word list (the Russian oblasts
// of contests 43 and 146, the UK areas of 147): position i indexes nameWorked of
// WorkedMultiFlags. Empty until a user loads it; the contest setup empties it whenever one of
// those contests is selected.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qbx {

class IListFileHost;

class MultiNameTable {
 public:
  static constexpr int kCapacity = 200;
  static constexpr std::size_t kMaxName = 23;

  int Count() const { return static_cast<int>(names_.size()); }
  const std::string& Name(int i) const { return names_[static_cast<std::size_t>(i)]; }
  // The position of a name compared exactly, -1 when none.
  int Find(std::string_view name) const;
  void Clear() { names_.clear(); }
  // The table filled directly (tests, and the checks that read it).
  void Add(std::string_view name);

  // "ukrtty.md" of the program folder: every blank-separated word is a name. A missing file
  // is reported ("UK DX RTTY File " + path + "が開けません") and the contest switched off.
  void LoadUkRttyAreaList(IListFileHost& host);
  // "Russia.md": each line is a name, its first word (a line without one: an empty name).
  void LoadRussianOblastList(IListFileHost& host);

 private:
  std::vector<std::string> names_;  // at most 200, each at most 23 bytes
};

}  // namespace qbx
