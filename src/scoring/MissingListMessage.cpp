/*
 * Shows the warning for a list file that could not be read, and decides whether the contest
 * survives it. Callers come in through a report that says silent, reset or keep. The reset path
 * also clears the contest number, so code that needs to know the contest must ask before
 * reporting.
 */
#include "scoring/MissingListMessage.h"

#include <cerrno>

#include "app/ContestIds.h"
#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {
namespace {

void ShowWarning(IListFileHost& host, const std::string& text) {
  host.MessageBox().Show(text, std::string(), MB_OK | MB_ICONEXCLAMATION);
  if (host.BeepMode()) host.WarningBeep();
}

// The reason shown for a file that is there but refused unread (no regular file, too large);
// other failures keep the plain text.
int ShownReason(int error) { return error == ENODEV || error == EFBIG ? error : 0; }

}  // namespace

void MissingListMessage(IListFileHost& host, std::string_view label, const std::string& path, int error) {
  if (host.ContestNumber() != kContestNoMultiCheck) {
    ShowWarning(host, WithSystemReason(std::string(label) + PathForMessage(path) + J("が開けません"), ShownReason(error)));
  }
  // Stands outside the test, so the number is set even when no box was shown.
  host.SetContestNumber(0);
}

void ShowListFileWarning(IListFileHost& host, const std::string& text) { ShowWarning(host, text); }

void ReportMissingList(IListFileHost& host, const MissingListReport& report,
                       const std::string& path, int error) {
  switch (report.kind) {
    case MissingListReport::Kind::Silent:
      return;
    case MissingListReport::Kind::ResetContest:
      MissingListMessage(host, report.text, path, error);
      return;
    case MissingListReport::Kind::KeepContest: {
      std::string text = report.text;
      const auto at = text.find("%s");
      // Plain replacement of the first "%s" and no printf formatting, so percent signs in the path
      // are harmless.
      if (at != std::string::npos) text.replace(at, 2, PathForMessage(path));
      ShowListFileWarning(host, WithSystemReason(text, ShownReason(error)));
      return;
    }
  }
}

}  // namespace qbx
