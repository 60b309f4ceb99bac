// The entry view's command "送信ﾅﾝﾊﾞｾｯﾄ": the per-band sent-number editor, then the sent box
// refreshed from the new texts.
#pragma once

#include <string>

class QWidget;

namespace qbx {

class CEntryView;
class IContestService;
class IFileDialog;
class IMessageBox;
class IniStore;

// Runs the editor; after OK the sent box is refreshed from the new texts. The focus goes back
// to the Call box.
void OnSetSentNumbers(CEntryView& view, IContestService& contest, IniStore& ini, IFileDialog& files,
                      IMessageBox& box, const std::string& logTitle, QWidget* parent);

}  // namespace qbx
