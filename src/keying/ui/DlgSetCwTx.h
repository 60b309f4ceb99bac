// The CW abbreviation dialog ("CW略語送信設定"): twelve rows of a key and its text. It is
// filled from [CWTX] (the defaults where the file has none); OK checks the keys row by row and
// stays open on the first refused one, else writes the twelve pairs and closes. Enter and Esc
// do not close it: only its buttons do.
#pragma once

#include <QDialog>
#include <array>

#include "keying/CwAbbreviations.h"

class QLineEdit;

namespace qbx {

class CwKeyer;
class IMessageBox;
class IniStore;

class CDlgSetCWTX : public QDialog {
  Q_OBJECT
 public:
  // The ids of row 1-12's key box and of its text box.
  static int KeyBoxId(int row) { return 1620 + 2 * row; }
  static int TextBoxId(int row) { return 1621 + 2 * row; }

  CDlgSetCWTX(IniStore& ini, IMessageBox& box, QWidget* parent = nullptr);

  QLineEdit* KeyBox(int row) const { return keys_[static_cast<std::size_t>(row - 1)]; }
  QLineEdit* TextBox(int row) const { return texts_[static_cast<std::size_t>(row - 1)]; }
  // The table as written by OK (the caller hands it to the keyer).
  const CwAbbreviationTable& Stored() const { return stored_; }

  void accept() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  IniStore& ini_;
  IMessageBox& box_;
  std::array<QLineEdit*, kCwAbbreviationCount> keys_{};
  std::array<QLineEdit*, kCwAbbreviationCount> texts_{};
  CwAbbreviationTable stored_;
};

// Opens the dialog modally (from the CW settings dialog); after OK the keyer sends the new
// abbreviations at once. True when OK closed it.
bool RunCwAbbreviationDialog(QWidget* parent, IniStore& ini, IMessageBox& box, CwKeyer& keyer);

}  // namespace qbx
