/*
 * Runs the sent-number editor and reloads the sent exchange only when it returns true; the focus
 * moves to the Call box in either case.
 */
#include "view/ui/SentNumbersCommand.h"

#include "contest/ui/DlgUr.h"
#include "view/EntryView.h"
#include "ports/IContestService.h"

namespace qbx {

void OnSetSentNumbers(CEntryView& view, IContestService& contest, IniStore& ini, IFileDialog& files,
                      IMessageBox& box, const std::string& logTitle, QWidget* parent) {
  if (RunDlgUr(ini, view.Settings().band18MHz != 0, files, box, logTitle, parent)) contest.ReloadSentExchange();
  view.FocusCallBox();
}

}  // namespace qbx
