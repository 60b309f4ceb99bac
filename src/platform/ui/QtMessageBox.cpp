#include "platform/ui/QtMessageBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include "platform/ui/QtConvert.h"

namespace qbx {
namespace {

QMessageBox::Icon IconOf(unsigned flags) {
  switch (flags & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

int QtMessageBox::Show(const std::string& text, const std::string& caption, unsigned flags) {
  QMessageBox box(IconOf(flags), FromCp932(caption), FromCp932(text), QMessageBox::NoButton, parent_);
  struct Choice { QMessageBox::StandardButton button; int result; };
  std::vector<Choice> choices;
  int closedResult = IDOK;  // the answer when the box is closed without a button
  switch (flags & 0x0F) {
    case MB_OKCANCEL:
      choices = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
      closedResult = IDCANCEL;
      break;
    case MB_YESNO:
      choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
      closedResult = IDNO;
      break;
    case MB_YESNOCANCEL:
      choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
      closedResult = IDCANCEL;
      break;
    default:
      choices = {{QMessageBox::Ok, IDOK}};
      break;
  }
  std::vector<QPushButton*> buttons;
  for (const auto& c : choices) buttons.push_back(box.addButton(c.button));
  const std::size_t defaultIndex = (flags & MB_DEFBUTTON2) && choices.size() > 1 ? 1 : 0;
  box.setDefaultButton(buttons[defaultIndex]);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i] == clicked) return choices[i].result;
  return closedResult;
}

}  // namespace qbx
