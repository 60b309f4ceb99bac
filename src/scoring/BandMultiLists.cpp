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
  return Valid(list) ? static_cast<int>(lists_[static_cast<std::size_t>(list)].texts.size()) : 0;
}

bool BandMultiLists::Holds(int list, std::string_view text) const {
  if (!Valid(list)) return false;
  const List& l = lists_[static_cast<std::size_t>(list)];
  return l.set.find(std::string(text)) != l.set.end();
}

int BandMultiLists::IsNew(int list, std::string_view text) const {
  if (text.empty()) return 0;
  if (!Started(list)) return 1;
  return Holds(list, text) ? 0 : 1;
}

bool BandMultiLists::Append(int list, std::string_view text) {
  if (!Valid(list)) return false;
  List& l = lists_[static_cast<std::size_t>(list)];
  l.started = true;
  if (l.texts.size() >= static_cast<std::size_t>(kCapacity)) return false;
  l.texts.emplace_back(text);
  l.set.emplace(text);
  return true;
}

const std::vector<std::string>& BandMultiLists::Texts(int list) const {
  static const std::vector<std::string> none;
  return Valid(list) ? lists_[static_cast<std::size_t>(list)].texts : none;
}

}  // namespace qbx
