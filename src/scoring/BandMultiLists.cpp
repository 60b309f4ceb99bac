/*
 * Keeps a list of multiplier texts per band and answers whether a text is new; a list number
 * outside 0-23 stores nothing and reads as an empty list never started.
 */
#include "scoring/BandMultiLists.h"

namespace qbx {

void BandMultiLists::FreeAll() {
  for (List& l : lists_) l = List{};
}

void BandMultiLists::Start(int list) {
  if (!Valid(list)) return;
  List& l = lists_[static_cast<std::size_t>(list)];
  l = List{};
  l.started = true;
}

int BandMultiLists::Count(int list) const {
  return Valid(list) ? static_cast<int>(lists_[static_cast<std::size_t>(list)].texts.Size()) : 0;
}

bool BandMultiLists::Holds(int list, std::string_view text) const {
  if (!Valid(list)) return false;
  const List& l = lists_[static_cast<std::size_t>(list)];
  return l.texts.Contains(text);
}

int BandMultiLists::IsNew(int list, std::string_view text) const {
  // Tested first, so an empty text is not new even on a list never started.
  if (text.empty()) return 0;
  if (!Started(list)) return 1;
  return Holds(list, text) ? 0 : 1;
}

bool BandMultiLists::Append(int list, std::string_view text) {
  if (!Valid(list)) return false;
  List& l = lists_[static_cast<std::size_t>(list)];
  l.started = true;
  if (l.texts.Size() >= static_cast<std::size_t>(kCapacity)) return false;
  l.texts.Add(text);
  return true;
}

const std::vector<std::string>& BandMultiLists::Texts(int list) const {
  // Static, so the reference handed out for a bad number stays valid after the return.
  static const std::vector<std::string> none;
  return Valid(list) ? lists_[static_cast<std::size_t>(list)].texts.Texts() : none;
}

}  // namespace qbx
