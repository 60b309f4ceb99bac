// Adding the stations of the log to a partial-check file: the part of each received exchange
// worth recording (by option, or chosen per contest), the generated remark, and the merge
// into the file's entries that appends each QSO not yet in it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/ModeCode.h"
#include "app/QsoData.h"
#include "dupe/PartialCheckList.h"

namespace qbx {

// The number worth recording of a received exchange in a contest (at most 29 bytes). The
// call is not used. Returns out's length.
int ExtractRecordedNumber(int contestNo, std::string_view call, std::string_view received, ModeCode mode,
                          std::string& out);

// 1 for the contests whose recorded number is simply the exchange without its report (and
// contest 0 and numbers above 254): the automatic choice is not offered for them.
int IsPlainRecordedNumberContest(int contestNo);

// The recording options of the merge dialog.
struct PartialMergeOptions {
  int option = 5;            // 0 none, 1 all, 2 without the last char, 3 without the last 3,
                             // 4 without the first 3, 5 chosen per contest
  bool remark = true;        // generate a remark
  std::string contestName;   // used in the remark (CP932, at most 50 bytes)
  bool autoDisabled = false; // option 5 not offered
};
// The dialog's first values for a contest; name is the contest's display name (CP932).
PartialMergeOptions DefaultMergeOptions(int contestNo, std::string_view name);

struct PartialMergeContext {
  int contestNo = 0;
  bool noReport = false;  // the contest has no report
  bool show18 = false;    // the view's 1.8 MHz band text
};

// The recorded exchange and the remark of one QSO.
std::string RecordedExchange(const CQsoData& qso, const PartialMergeOptions& options,
                             const PartialMergeContext& context);
std::string GeneratedRemark(const CQsoData& qso, const PartialMergeOptions& options,
                            const PartialMergeContext& context);

// The entries of an existing file, in file order, read with the file's own line rules.
PartialEntries ReadPartialFileUnsorted(std::string_view text);

// Appends every QSO whose call and recorded exchange (and remark, when remarks are generated)
// are not yet among the entries; stops at the list's capacity. Returns the number appended.
std::size_t MergeLogIntoEntries(PartialEntries& entries, std::span<const CQsoData> log,
                                const PartialMergeOptions& options, const PartialMergeContext& context);

}  // namespace qbx
