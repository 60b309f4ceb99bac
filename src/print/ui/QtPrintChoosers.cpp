#include "print/ui/QtPrintChoosers.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/WindowServices.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/ColorRef.h"

namespace qbx {

std::optional<ColorRef> QtPrintChoosers::ChooseColour(ColorRef current, const std::array<ColorRef, 16>& custom) {
  for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, QColorOfColorRef(custom[static_cast<std::size_t>(i)]));
  const QColor chosen = QColorDialog::getColor(QColorOfColorRef(current), Parent());
  if (!chosen.isValid()) return std::nullopt;
  return MakeColorRef(static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
                      static_cast<std::uint8_t>(chosen.blue()));
}

std::optional<PrintFont> QtPrintChoosers::ChooseFont(const PrintFont& initial) {
  QFont start(InstalledFontFamily(initial.face));
  start.setPointSize(initial.height > 0 ? initial.height : 10);
  start.setItalic(initial.italic != 0);
  if (initial.weight > 0) start.setWeight(static_cast<QFont::Weight>(std::clamp(initial.weight, 1, 1000)));
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, start, Parent());
  if (!ok) return std::nullopt;
  PrintFont font;
  font.face = StoredFontFace(chosen.family());
  font.height = chosen.pointSize() > 0 ? chosen.pointSize() : initial.height;
  font.italic = chosen.italic() ? 1 : 0;
  font.weight = static_cast<int>(chosen.weight());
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
  return box.clickedButton() == phone ? IDOK : IDCANCEL;
}

}  // namespace qbx
