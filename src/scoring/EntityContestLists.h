// The contest lists the multiplier walks and the sponsor rules share: the international
// contests that score by the worked station's entity and whose walks compare a second text,
// and what each use adds to them. The lists are memberships of the contest records.
#pragma once

namespace qbx {

// Whether the rebuild's walk compares text 2 with the second-text run list.
bool RunWalkTakesSecondText(int contest);
// Whether the writer's walk compares text 2.
bool ColumnWalkTakesSecondText(int contest);
// Whether the contest's evaluator or registrar looks the worked call's entity up (the domestic
// Miyazaki contests look it up only to tell Japan from abroad and are not among them).
bool IsEntityContest(int contest);

}  // namespace qbx
