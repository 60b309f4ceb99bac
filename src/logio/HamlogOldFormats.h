// The Hamlog K3 and Hamlog TXT files of Hamlog version 4 and earlier, and the LOGCSW CSV file:
// one line per QSO in log order, CR LF line ends, texts as stored (no quote doubled, as
// those readers take them).
#pragma once

#include <string>
#include <string_view>

#include "app/QsoList.h"
#include "logio/HamlogExportOptions.h"

namespace qbx {

class NoQslList;

struct HamlogOldFormatOptions {
  HamlogDialogValues dialog;
  // The QSL rules as the Hamlog CSV export last stored them.
  int noQslN = 1;            // NoQSL_N
  int findNoQslStation = 0;  // FindNoQSLstation
  int qslJIfRem = 1;         // QSL_J_ifREM
  const NoQslList* noQsl = nullptr;
  int contest = 0;
  bool show18 = false;
};

// The part before the first slash into before, the part after it (up to a second slash)
// into after; 1 when before does not end in a digit (also when it is empty), else 0.
int SplitCallAtSlash(std::string& before, std::string& after, std::string_view call);

// LOGCSW's prefix, call and suffix columns.
struct LogcswCallParts {
  std::string prefix, call, suffix;
  bool operator==(const LogcswCallParts&) const = default;
};
LogcswCallParts SplitLogcswCall(std::string_view call);

// The QSL mark of K3 and LOGCSW: by the QSL radio (0 J, 1 N) and the no-QSL and QSL-request
// rules.
char HamlogOldQslMark(const HamlogOldFormatOptions& o, std::string_view remarks, std::string_view call);

std::string HamlogK3Line(const HamlogOldFormatOptions& o, const CQsoData& q);
std::string HamlogTxtLine(const HamlogOldFormatOptions& o, const CQsoData& q);
std::string LogcswLine(const HamlogOldFormatOptions& o, const CQsoData& q);

// Every line of the log.
std::string HamlogK3Text(const HamlogOldFormatOptions& o, const QsoList& log);
std::string HamlogTxtText(const HamlogOldFormatOptions& o, const QsoList& log);
std::string LogcswText(const HamlogOldFormatOptions& o, const QsoList& log);

}  // namespace qbx
