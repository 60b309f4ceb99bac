/*
 * Compares two registration specs member by member, down to the name and field bits of each call,
 * to tell whether two contests register alike.
 */
#include "contest/rules/RegistrationSpec.h"

#include <algorithm>
#include <cstring>

namespace qbx {

namespace {

bool SameCall(const RuleCall& a, const RuleCall& b) {
  if (a.fields != b.fields) return false;
  // strcmp must not be given a null pointer, so an unnamed call, such as a default evaluator,
  // equals only another unnamed one.
  if (a.name == nullptr || b.name == nullptr) return a.name == b.name;
  return std::strcmp(a.name, b.name) == 0;
}

bool SameCalls(const std::vector<RuleCall>& a, const std::vector<RuleCall>& b) {
  // Passing both ends makes lists of different length unequal.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameCall);
}

}  // namespace

bool SameRegistration(const RegistrationSpec& a, const RegistrationSpec& b) {
  return a.rule == b.rule && SameCalls(a.steps, b.steps) && a.tally == b.tally &&
         SameCalls(a.secondPass, b.secondPass) && a.points == b.points &&
         SameCall(a.evaluator, b.evaluator) && a.after == b.after && a.splitBand == b.splitBand;
}

}  // namespace qbx
