// Choosing among the official names that cname.txt lists for the running contest: one is
// taken at once; with more the chooser lists them all with the first selected, OK takes the
// selected one and Cancel the first.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qbx {

// chooser: shows the candidates and gives the chosen index after OK, nothing after Cancel.
// Returns the chosen name (CP932), empty when there is no candidate.
std::string ChooseOfficialContestName(
    const std::vector<std::string>& candidates,
    const std::function<std::optional<int>(const std::vector<std::string>&)>& chooser);

}  // namespace qbx
