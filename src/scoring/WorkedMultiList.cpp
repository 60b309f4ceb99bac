#include "scoring/WorkedMultiList.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/Cp932.h"
#include "scoring/MultiKey.h"

namespace qbx {
namespace {

// The key as an entry holds it: up to its first NUL, at most 23 bytes, never cut inside a
// double-byte character.
std::string_view StoredForm(std::string_view key) {
  const std::size_t nul = key.find('\0');
  if (nul != std::string_view::npos) key = key.substr(0, nul);
  return key.substr(0, SjisSafeCutLength(key, WorkedMultiList::kMaxKeyLength));
}

}  // namespace

WorkedMultiList::WorkedMultiList() : entries_(kCapacity) {
  for (auto& e : entries_) e.fill(0);
}

std::string_view WorkedMultiList::Key(int i) const {
  const Entry& e = entries_[static_cast<std::size_t>(i)];
  return std::string_view(e.data(), ::strnlen(e.data(), kEntrySize));
}

template <typename Compare>
int WorkedMultiList::Bisect(int& index, std::string_view key, Compare compare) const {
  int lo = -1;
  int hi = count_;
  if (count_ == 0) {
    index = 0;
    return 0;
  }
  for (;;) {
    const int mid = lo + (hi - lo) / 2;
    // The whole entry: the bytes after a stored key are all NUL, so the compares read the
    // same key as Key(mid) gives without measuring it first.
    const Entry& e = entries_[static_cast<std::size_t>(mid)];
    const int r = compare(key, std::string_view(e.data(), kEntrySize));
    if (r == 0) {
      index = mid;
      return -1;
    }
    if (r > 0) {
      lo = mid;
    } else {
      hi = mid;
    }
    if (hi - lo == 1) {
      index = lo + 1;
      return 0;
    }
  }
}

int WorkedMultiList::FindWorkedMulti(int& index, std::string_view key) const {
  if (!key.empty() && key[0] == '*') return 0;
  return Bisect(index, StoredForm(key), CompareMultiKey);
}

int WorkedMultiList::FindWorkedMultiPattern(int& index, std::string_view pattern) const {
  if (!pattern.empty() && (pattern[0] == '*' || pattern[0] == '%')) return 0;
  return Bisect(index, pattern, MatchUserPattern);
}

int WorkedMultiList::IsWorkedMultiSuffix(int& index, std::string_view code) const {
  index = 0;
  for (int i = 0; i < count_; ++i) {
    const std::string_view key = Key(i);
    const std::string_view tail = key.size() > 3 ? key.substr(3) : std::string_view();
    if (CompareMultiKey(code, tail) == 0) return -1;
  }
  return 0;
}

void WorkedMultiList::AddWorkedMulti(std::string_view key) {
  key = StoredForm(key);
  if (key.empty() || key[0] == '*' || HasMultiWildcard(key)) return;
  int index = 0;
  if (Bisect(index, key, CompareMultiKey) == -1) return;
  if (count_ >= kCapacity) return;
  MakeRoomInWorkedMultiList(index);
  Entry& e = entries_[static_cast<std::size_t>(index)];
  e.fill(0);
  std::memcpy(e.data(), key.data(), key.size());
  ++count_;
}

void WorkedMultiList::InsertWorkedMulti(std::string_view key, int contestNo) {
  if (contestNo == kUserContestWithPoints && !key.empty() && key[0] == '%') return;
  AddWorkedMulti(key);
}

void WorkedMultiList::MakeRoomInWorkedMultiList(int pos) {
  if (count_ <= 0 || pos >= count_ || count_ >= kCapacity) return;
  std::move_backward(entries_.begin() + pos, entries_.begin() + count_,
                     entries_.begin() + count_ + 1);
}

void WorkedMultiList::Reset() {
  ClearKeys();
  secondCount_ = 0;
}

void WorkedMultiList::ClearKeys() {
  for (auto& e : entries_) e[0] = 0;
  count_ = 0;
}

}  // namespace qbx
