// The QSO list popup's recordings: the selected QSO's recording played, the playback stopped.
#include "view/EntryView.h"
#include "view/LogEdit.h"
#include "ports/ILogDocument.h"

namespace qbx {

void CEntryView::PlayQsoRecording() {
  const std::optional<QsoPos> pos = QsoAtNumber(s_.doc->Log(), window_->FirstSelectedQsoNumber());
  if (pos) s_.keyer->PlayQsoRecording(true, (*pos)->GetCall(), (*pos)->GetTime());
  else s_.keyer->PlayQsoRecording(false, "", 0);
  FocusCallBox();
}

void CEntryView::StopQsoPlayback() { s_.keyer->StopQsoPlayback(); }

}  // namespace qbx
