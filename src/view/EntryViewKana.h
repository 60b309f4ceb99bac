// The kana conversion command: QSO by QSO, the exchange with its romaji turned into kana is
// offered to the operator, who applies, skips or stops; a stopped run can be undone from the
// temporary copy written before the first offer.
#pragma once

#include <functional>
#include <string>

#include "app/KanaDialog.h"
#include "keeper/LogBackup.h"
#include "app/MenuCommandIds.h"
#include "app/QuelbrixDoc.h"
#include "platform/WindowServices.h"
#include "view/QsoListModel.h"

namespace qbx {


// Contests whose QSOs with a call having "Y" or "Z" as fourth character are offered.
bool KanaConversionContest(int contest);

struct KanaConversionContext {
  CQuelbrixDoc& doc;
  LogBackup& backup;
  QsoListModel& list;
  IMessageBox& box;
  IKanaDialog& dialog;
  int contest = 0;      // the contest number
  bool show18 = false;  // [CurrentData] 1R8MHz
  // Repaints the view and runs its initial update (after a revert that read nothing).
  std::function<void()> reinitialise;
};

void OnKanaConversion(KanaConversionContext& c);

}  // namespace qbx
