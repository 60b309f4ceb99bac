#include "scoring/MissingListMessage.h"

#include "app/ContestIds.h"
#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {
namespace {

void ShowWarning(IListFileHost& host, const std::string& text) {
  host.MessageBox().Show(text, std::string(), MB_OK | MB_ICONEXCLAMATION);
  if (host.BeepMode()) host.WarningBeep();
}

}  // namespace

void MissingListMessage(IListFileHost& host, std::string_view label, const std::string& path) {
  if (host.ContestNumber() != kContestNoMultiCheck) {
    ShowWarning(host, std::string(label) + PathForMessage(path) + J("が開けません"));
  }
  host.SetContestNumber(0);
}

void ShowListFileWarning(IListFileHost& host, const std::string& text) { ShowWarning(host, text); }

void ReportMissingList(IListFileHost& host, const MissingListReport& report,
                       const std::string& path) {
  switch (report.kind) {
    case MissingListReport::Kind::Silent:
      return;
    case MissingListReport::Kind::ResetContest:
      MissingListMessage(host, report.text, path);
      return;
    case MissingListReport::Kind::KeepContest: {
      std::string text = report.text;
      const auto at = text.find("%s");
      if (at != std::string::npos) text.replace(at, 2, PathForMessage(path));
      ShowListFileWarning(host, text);
      return;
    }
  }
}

}  // namespace qbx
