/*
 * Runs the two Hamlog reference-data dialogs modally and reports whether OK was chosen; the second
 * also copies the caller's rules into the form and, on acceptance alone, back again.
 */
#include "logio/ui/HamlogReferenceDialogs.h"

#include "dupe/ui/HamlogDatabaseDialogs.h"

namespace qbx {

bool QtHamlogGlDialog::Run() {
  CDlgHamlogGL dialog(ini_, files_, parent_);
  return dialog.exec() == QDialog::Accepted;
}

bool QtHamlogPckDialog::Run(HamlogPckRules& rules) {
  CDlgHamlogPckSet dialog(ini_, files_, parent_);
  HamlogPckOptions o;
  o.stations = rules.ja;
  o.fixed = rules.fixLatest;
  o.portable = rules.mobLatest;
  // Only 1 counts as on here; OK writes back 0 or 1, whatever other number was held before.
  o.nameInRemark = rules.name == 1;
  o.gridInRemark = rules.gl == 1;
  dialog.SetOptions(o);
  if (dialog.exec() != QDialog::Accepted) return false;
  o = dialog.Options();
  rules.ja = o.stations;
  rules.fixLatest = o.fixed;
  rules.mobLatest = o.portable;
  rules.name = o.nameInRemark ? 1 : 0;
  rules.gl = o.gridInRemark ? 1 : 0;
  return true;
}

}  // namespace qbx
