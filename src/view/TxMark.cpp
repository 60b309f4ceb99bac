/*
 * Edits the transmitter mark as plain text inside the remarks, cutting to kRemarksChars as the
 * last step of each change.
 */
#include "view/TxMark.h"

#include "platform/Cp932.h"
#include "view/EntryControls.h"

namespace qbx {

// "599" with tx 1 gives "599 TX:1".
std::string AppendTxMark(const std::string& remarks, int tx) {
  std::string out = remarks;
  if (!out.empty() && out.back() != ' ') out += ' ';
  out += "TX:" + std::to_string(tx);
  return CutCp932(out, kRemarksChars);
}

void SetTxMarkInRemarks(CQsoData& qso, int tx) {
  if (tx != 0 && tx != 1) return;
  const std::string own = tx == 0 ? "TX:0" : "TX:1";
  const std::string other = tx == 0 ? "TX:1" : "TX:0";
  std::string remarks = qso.GetRemarks();
  if (remarks.find(own) != std::string::npos) return;
  const std::size_t at = remarks.find(other);
  if (at != std::string::npos) {
    // Swapping in place keeps the text around the mark: "TX:1 QRP" becomes "TX:0 QRP" for
    // transmitter 0.
    remarks.replace(at, other.size(), own);
  } else {
    if (!remarks.empty() && remarks.back() != ' ') remarks += ' ';
    remarks += own;
  }
  qso.SetRemarks(CutCp932(remarks, kRemarksChars));
}

}  // namespace qbx
