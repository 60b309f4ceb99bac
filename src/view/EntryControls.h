// The entry form's control ids, the boxes' sizes and the texts of one QSO-list row.
#pragma once


namespace qbx {

enum EntryControl : int {
  kCtlRegister = 101,   // "登録(F1)"
  kCtlCheck = 102,      // "ﾃﾞｭﾌﾟﾁｪｯｸ(Ent)"
  kCtlCallBox = 104,
  kCtlBand = 105,
  kCtlMode = 106,
  kCtlNumberBox = 108,  // received exchange
  kCtlStatus = 109,
  kCtlSentBox = 110,
  kCtlCancel = 134,     // "取消(F3)"
  kCtlStatus2 = 298,
  kCtlDirection = 1678, // the direction picture (the arrow of the shown bearing)
  kCtlMultiBox = 299,   // small box: the multipliers
  kCtlEndTimerField = 316,
  kCtlCount = 300,      // "%d局"
  kCtlCq = 347,         // CQ / UR / DE
  kCtlPartialFileBox = 486,  // small box: the partial-check file (green in run mode)
  kCtlSmallBox487 = 487,
  kCtlSentNumberBox = 488,   // small box: the per-band sent numbers
  kCtlRemarkSetBox = 489,    // small box: the remark-button settings
  kCtlQsoList = 495,
  kCtlContestName = 556,
  kCtlOperator = 683,
  kCtlRemarks = 832,
  // The remark buttons, in the order of their [REM] keys (QSL, JARL, QRP, 移動, Call?, Mul?).
  kCtlRemarkQsl = 834,
  kCtlRemarkJarl = 777,
  kCtlRemarkQrp = 778,
  kCtlRemarkMobile = 779,
  kCtlRemarkCallQuery = 780,
  kCtlRemarkMultiQuery = 782,
};
inline constexpr int kRemarkButtons[6] = {kCtlRemarkQsl,    kCtlRemarkJarl,      kCtlRemarkQrp,
                                          kCtlRemarkMobile, kCtlRemarkCallQuery, kCtlRemarkMultiQuery};

// Which entry box has the cursor.
enum EntryBox : int { kBoxCall = 0, kBoxNumber = 1, kBoxSent = 2 };

// Bytes of each box that a record keeps (CP932: a double-byte character counts two).
constexpr int kCallBoxChars = 19;
constexpr int kNumberBoxChars = 29;
constexpr int kSentBoxChars = 29;
constexpr int kRemarksChars = 49;

// MultiError: the text of the multiplier status box in the error colour.
enum class StatusColour { Normal, Dupe, NewMulti, MultiError };

}  // namespace qbx
