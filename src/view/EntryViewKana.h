// The kana conversion command: QSO by QSO, the exchange with its romaji turned into kana is
// offered to the operator, who applies, skips or stops. Each conversion applied is an edit of
// the log (the keeper journals it); a stopped run can be undone: the command keeps each
// exchange's text before it was converted and puts it back, as one more edit.
#pragma once

#include <string>

#include "app/KanaDialog.h"
#include "app/MenuCommandIds.h"
#include "app/QuelbrixDoc.h"
#include "platform/WindowServices.h"
#include "view/QsoListModel.h"

namespace qbx {


// Contests whose QSOs with a call having "Y" or "Z" as fourth character are offered.
bool KanaConversionContest(int contest);

struct KanaConversionContext {
  CQuelbrixDoc& doc;
  QsoListModel& list;
  IMessageBox& box;
  IKanaDialog& dialog;
  int contest = 0;      // the contest number
  bool show18 = false;  // [CurrentData] 1R8MHz
};

void OnKanaConversion(KanaConversionContext& c);

}  // namespace qbx
