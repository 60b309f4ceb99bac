// The contest selection dialog (caption "コンテスト"): one radio button per current contest in
// the JARL, domestic and DX groups, the month highlighting, the buttons that lead to the
// user-defined contests (605), the digital-mode dialog (774) and the older-rule dialog (775),
// and the download page. It ends with the chosen contest number or one of those codes;
// Cancel, Esc and closing end it with 10000.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QDialog>

#include "app/ProgramAddresses.h"
#include "contest/SelectionDialogTable.h"

class QScrollArea;
class QPushButton;

namespace qbx {

class IClock;
class IniStore;
class IMessageBox;
class ContestRadioPanel;
class MonthButton;

struct ContestDialogServices {
  const IClock& clock;
  IniStore& ini;         // [URL] QQ7QQQ_DL
  IMessageBox& box;
  std::function<std::string()> ownEntity;  // [MYLOC] ENTITY
  std::uint32_t highlightColour = 13114910;  // [MainColor] thisMonth
  int windowAutoFit = 1;                     // [Settings] WindowAutoFit
  // Opens a web address; false when it could not be opened. Default: the desktop's browser.
  std::function<bool(const std::string&)> openUrl;
};

class CDlgContest : public QDialog {
  Q_OBJECT
 public:
  CDlgContest(int initialContest, ContestDialogServices services, QWidget* parent = nullptr);
  ~CDlgContest() override;

  SelectionDialogModel& Model() { return model_; }
  ContestRadioPanel& Panel() { return *panel_; }
  QPushButton* MonthButtonWidget() const;
  QScrollArea* ScrollArea() const { return scroll_; }

  void OnOK();
  void reject() override;  // 10000
  void OnDownloadPage();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ContestDialogServices services_;
  SelectionDialogModel model_;
  ContestRadioPanel* panel_ = nullptr;
  MonthButton* month_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QPushButton* userContest_ = nullptr;
};

}  // namespace qbx
