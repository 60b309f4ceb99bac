// How a list file that cannot be opened is reported.
#pragma once

#include <string>
#include <string_view>

#include "scoring/ListFileHost.h"

namespace qbx {

// The report of a missing contest list: only while a contest is selected, a warning box with
// the label (CP932), the full path and "が開けません" joined without separators, then the
// warning beep when BeepMode is on; in every case the contest number becomes 0.
void MissingListMessage(IListFileHost& host, std::string_view label, const std::string& path,
                        int error = 0);
// The same report under the name the per-contest evaluators use.
inline void ReportMissingListFile(IListFileHost& host, std::string_view label, const std::string& path) {
  MissingListMessage(host, label, path);
}

// A warning box with a fixed text (CP932) and the beep when on; the contest number stays.
void ShowListFileWarning(IListFileHost& host, const std::string& text);

// What a reader does when its file is missing.
struct MissingListReport {
  enum class Kind { Silent, ResetContest, KeepContest };
  Kind kind = Kind::Silent;
  // ResetContest: the label before the path. KeepContest: the whole text; a "%s" in it is
  // replaced by the path.
  std::string text;

  static MissingListReport Silent() { return {}; }
  static MissingListReport Label(std::string labelCp932) {
    return {Kind::ResetContest, std::move(labelCp932)};
  }
  static MissingListReport Fixed(std::string textCp932) {
    return {Kind::KeepContest, std::move(textCp932)};
  }
};

// Reports a missing file (path UTF-8) as the report says. error: why it could not be read (an
// errno value, 0 when not known); a file that is there but refused unread (a device, a FIFO,
// one too large) has the reason added to the text, other failures keep the plain text.
void ReportMissingList(IListFileHost& host, const MissingListReport& report,
                       const std::string& path, int error = 0);

}  // namespace qbx
