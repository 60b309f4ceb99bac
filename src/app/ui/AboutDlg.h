// "QUELBRIX のバージョン情報": version, country list, system and settings file; two links
// (the home page and the contact address).
#pragma once

#include <functional>

#include <QDialog>

#include "app/AboutBox.h"

class QLabel;

namespace qbx {

class CAboutDlg : public QDialog {
  Q_OBJECT
 public:
  // onNews / onMail: what the links do (the home page and the mail link with their messages).
  CAboutDlg(const AboutBoxTexts& texts, std::function<void()> onNews, std::function<void()> onMail,
            QWidget* parent = nullptr);
  QLabel* Box(int id) const;

 private:
  QLabel* version_ = nullptr;
  QLabel* dxcc_ = nullptr;
  QLabel* os_ = nullptr;
  QLabel* settings_ = nullptr;
  QLabel* news_ = nullptr;
  QLabel* mail_ = nullptr;
};

}  // namespace qbx
