// The shared modal dialogs on screen: CDlgYesNo, CDlgInputGeneral,
// CDlgEditBoxGeneral and the folder picker, and QtCommonDialogs, which runs them for core
// code. Controls carry the object names "ctl<id>". Members hold CP932 texts.
#pragma once

#include <string>

#include <QDialog>

#include "windows/CommonDialogs.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qbx {

class CDlgYesNo : public QDialog {
  Q_OBJECT
 public:
  explicit CDlgYesNo(QWidget* parent = nullptr);
  // Set every member, then call exec(): 1 Yes, 0 No, -1 the Cancel button, 2 Esc or the close box.
  std::string Text;
  std::string YesCaption, NoCaption, CancelCaption;
  int NoEnabled = 1;
  int TextReadOnly = 0;
  std::string Title;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override { done(kYesNoClosed); }

 private:
  void OnYes();
  QPlainTextEdit* text_;
  QPushButton* yes_;
  QPushButton* no_;
  QPushButton* cancel_;
};

class CDlgInputGeneral : public QDialog {
  Q_OBJECT
 public:
  explicit CDlgInputGeneral(QWidget* parent = nullptr);
  // exec(): 1 OK with the input in Text, 2 otherwise.
  std::string Title, Prompt, Text;

 protected:
  void showEvent(QShowEvent* event) override;
  void accept() override;
  void reject() override { done(2); }

 private:
  QLineEdit* prompt_;
  QLineEdit* input_;
};

class CDlgEditBoxGeneral : public QDialog {
  Q_OBJECT
 public:
  explicit CDlgEditBoxGeneral(QWidget* parent = nullptr);
  // exec(): 1 OK with the edited text in Text, 2 otherwise.
  std::string Title, Text;

 protected:
  void showEvent(QShowEvent* event) override;
  void accept() override;
  void reject() override { done(2); }

 private:
  QLineEdit* edit_;
};

class QtCommonDialogs : public ICommonDialogs {
 public:
  explicit QtCommonDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  int YesNo(YesNoRequest& request) override;
  int InputGeneral(const std::string& title, const std::string& prompt, std::string& text) override;
  int EditBoxGeneral(const std::string& title, std::string& text) override;
  int BrowseForFolder(const std::string& initialFolder, std::string& path, int promptKind) override;

 private:
  QWidget* parent_;
};

}  // namespace qbx
