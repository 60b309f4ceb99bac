/*
 * Shows an empty centred label in the entry view's place and answers the log's questions from the
 * ini file and a few remembered values.
 */
#include "view/ui/MainFramePlaceholderView.h"

#include <QApplication>

#include "platform/IniStore.h"

namespace qbx {

MainFramePlaceholderView::MainFramePlaceholderView(IniStore& ini, QWidget* parent)
    : QLabel(parent), ini_(ini) {
  setObjectName("entryViewPlaceholder");
  setAlignment(Qt::AlignCenter);
  entry_.contest = ini_.GetInt("CurrentData", "Multi", 0);
  OnLogReplaced();
}

LogEntryValues MainFramePlaceholderView::GetEntryValues() const { return entry_; }

bool MainFramePlaceholderView::Show18MHz() const {
  return ini_.GetInt("CurrentData", "1R8MHz", 0) == 1;
}

void MainFramePlaceholderView::OnLogReplaced() {
  // The number already held is the fallback, so an ini file without the key leaves it unchanged.
  entry_.contest = ini_.GetInt("CurrentData", "Multi", entry_.contest);
}

void MainFramePlaceholderView::WarningBeep() { QApplication::beep(); }

}  // namespace qbx
