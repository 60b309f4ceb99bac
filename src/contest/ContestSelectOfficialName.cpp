/*
 * Picks one name from a list, asking the chooser when there are at least two and taking the first
 * for a missing answer or an index out of range.
 */
#include "contest/ContestSelectOfficialName.h"

namespace qbx {

std::string ChooseOfficialContestName(
    const std::vector<std::string>& candidates,
    const std::function<std::optional<int>(const std::vector<std::string>&)>& chooser) {
  if (candidates.empty()) return {};
  if (candidates.size() == 1 || !chooser) return candidates.front();
  const std::optional<int> index = chooser(candidates);
  if (!index || *index < 0 || *index >= static_cast<int>(candidates.size())) {
    return candidates.front();
  }
  return candidates[static_cast<std::size_t>(*index)];
}

}  // namespace qbx
