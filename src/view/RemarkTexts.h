// The one reader of the [REM] texts: the six remark buttons' captions and the texts they add
// (QSL, JARL, QRP, 移動, Call?, Multi?) and the remarks of a forced entry (Ctrl, Shift), with
// the catalogue's defaults. Every window with remark buttons reads them here. Texts CP932.
#pragma once

#include <array>
#include <string>

namespace qbx {

class IniStore;

struct RemarkTexts {
  std::array<std::string, 6> captions;  // QSL_BT, JARL_BT, QRP_BT, MOB_BT, CALL_Q_BT, MUL_Q_BT
  std::array<std::string, 6> texts;     // QSL_CONT ... MUL_Q_CONT
  std::string kyoseiCtrl;               // KYOSEI_CTRL
  std::string kyoseiShift;              // KYOSEI_SHIFT
};

RemarkTexts ReadRemarkTexts(const IniStore& ini);

}  // namespace qbx
