// The ADIF export command's options: the eight [ADIF] flags that persist, the fields that
// start empty on every export, and the dialog that edits them (CDlgADIF; its
// fixed-frequency dialog CDlgADIFFSet writes the 46 frequency keys itself).
#pragma once

#include "logio/AdifWriter.h"

namespace qbx {

class IniStore;

// The stored flags into the options; CONTEST ID, QSL message and the non-RST mode start empty.
AdifOptions LoadAdifOptions(const IniStore& ini);
// MYNUM, URNUM, REM, TIMEMIN, FREQOUT, OP, ADD599 and NoQTCpnly.
void SaveAdifOptions(IniStore& ini, const AdifOptions& o);

class IAdifDialog {
 public:
  virtual ~IAdifDialog() = default;
  // True on OK (the options then hold the dialog's values). The QSL-message check of OK
  // ("QSLMSG欄に全角文字が含まれているので削除してください(全角スペースも不可)") is the dialog's.
  virtual bool Run(AdifOptions& options) = 0;
};

// The message of the QSL-message check; empty when the text may go into the file.
std::string AdifQslMessageProblem(std::string_view message);

}  // namespace qbx
