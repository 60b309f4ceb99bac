/*
 * Passes the print path's colour and font questions to the program's choosers, converting between
 * the two sets of types, and asks the phone or CW question itself. A cancelled chooser comes back
 * as an empty optional, so the caller can keep its current value.
 */
#include "print/ui/QtPrintChoosers.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/WindowServices.h"
#include "platform/Choosers.h"
#include "settings/catalogue/ColorRef.h"

namespace qbx {

std::optional<ColorRef> QtPrintChoosers::ChooseColour(ColorRef current, const std::array<ColorRef, 16>& custom) {
  std::array<std::uint32_t, 16> offered{};
  for (std::size_t i = 0; i < custom.size(); ++i) offered[i] = custom[i];
  const std::optional<std::uint32_t> chosen = colours_.ChooseColour(current, offered);
  if (!chosen) return std::nullopt;
  return static_cast<ColorRef>(*chosen);
}

std::optional<PrintFont> QtPrintChoosers::ChooseFont(const PrintFont& initial) {
  const ChooserFont start{initial.face, initial.height, initial.italic, initial.weight};
  // The height is handed over and taken back in points, without conversion here.
  const std::optional<ChooserFont> chosen = fonts_.ChooseFont(start, FontHeightUnit::kPoints);
  if (!chosen) return std::nullopt;
  PrintFont font;
  font.face = chosen->face;
  font.height = chosen->height;
  font.italic = chosen->italic;
  font.weight = chosen->weight;
  return font;
}

int QtPrintChoosers::AskPhoneOrCw() {
  QMessageBox box(Parent());
  box.setWindowTitle(QString::fromUtf8("モード選択"));
  box.setText(QString::fromUtf8("モードを選択してください"));
  QPushButton* phone = box.addButton("Phone", QMessageBox::AcceptRole);
  box.addButton("CW", QMessageBox::RejectRole);
  box.setDefaultButton(phone);
  box.exec();
  // CW is the reject button, so Esc gives IDCANCEL too: the caller cannot tell a dismissed box
  // from the choice of CW.
  return box.clickedButton() == phone ? IDOK : IDCANCEL;
}

}  // namespace qbx
