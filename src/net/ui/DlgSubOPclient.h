// The sub operator's window ("Sub Operator"): the Call box whose Enter sends the
// copied call to the main station and lists it with its id, the MyRST box, the list of calls
// sent (delete, edit, send again), the chat input and the receive box, the memo with its file,
// and the connection's address, port and buttons.
#pragma once

#include <QPointer>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "net/SubOpClientCalls.h"
#include "settings/catalogue/ColorRef.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace qbx {

class IClock;
class ICommonDialogs;
class IFontChooser;
class IMessageBox;
class IniStore;
class NetworkComponent;
class SubOpRoles;
class SubOpTextBox;

// The width a line edit needs to show the text whole in its font.
int BoxWidthFor(const QLineEdit* box, const QString& text);

struct SubOpClientWindowLinks {
  IniStore* ini = nullptr;
  ChildWindows* windows = nullptr;
  SubOpRoles* roles = nullptr;
  NetworkComponent* network = nullptr;
  IFontChooser* fontChooser = nullptr;
  ICommonDialogs* dialogs = nullptr;  // "編集"
  IMessageBox* box = nullptr;
  const IClock* clock = nullptr;  // the memo file's name
  std::string folder;             // the program folder (the memo file)
  const SubOpTextBox* receive = nullptr;
  std::function<void()> clearReceive;
  std::function<bool()> connected;
  std::function<bool()> phoneMode;
  std::function<double()> screenScaleY;
  // The call list's background: the system window colour when [QSOWinColor] System is 1, else
  // [QSOWinColor] Dialog.
  std::function<bool()> systemColours;
  std::function<ColorRef()> dialogColour;
  // The partial-check window: open; filled from the Call box; its selected call; the arrows.
  std::function<bool()> partialOpen;
  std::function<void(const std::string&)> fillPartial;
  std::function<std::optional<std::string>()> selectedPartialCall;
  std::function<void()> prevPartial, nextPartial;
};

class CDlgSubOPclient : public ReportingChildWindow {
 public:
  CDlgSubOPclient(SubOpClientWindowLinks links, const ChildWindowRequest& request);
  // The links the program handed the window.
  const SubOpClientWindowLinks& Links() const { return links_; }
  ~CDlgSubOPclient() override;

  void ReportDestroyed() override;
  void Detach() override { links_.windows = nullptr; }
  // The link's texts or state changed.
  void Refresh();
  // A text at the memo's end (a QSO line of the log's menu); the focus goes to the memo with
  // the caret at its end.
  void AppendMemo(const std::string& text);
  void FocusMemoEnd();
  // "メモ保存": the path written, or empty.
  std::string SaveMemo();

  QLineEdit* CallBox() const { return call_; }
  QLineEdit* MyRstBox() const { return myRst_; }
  QTreeWidget* CallList() const { return list_; }
  QPlainTextEdit* ReceiveBox() const { return receive_; }
  QLineEdit* ChatInput() const { return chat_; }
  QPushButton* HighlightButton() const { return highlight_; }
  QPlainTextEdit* MemoBox() const { return memo_; }
  QPushButton* ConnectButton() const { return connect_; }
  QPushButton* RequestButton() const { return request_; }
  QLineEdit* AddressEdit() const { return address_; }
  QLineEdit* PortEdit() const { return port_; }
  SubOpClientCalls& Calls() { return *calls_; }
  // The list menu's commands on the selected rows.
  void DeleteSelected();
  void EditSelected();
  void ResendSelected();
  bool HandleKey(QObject* target, int key);
  // The widest usual text of the Call, MyRST, IP and port boxes (empty for another widget).
  QString BoxSample(const QLineEdit* box) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyFonts();
  // Each box at least as wide as its widest usual text in its font.
  void FitBoxes();
  void ShowRows();
  void ShowReceive();
  void ResetMyRst();
  void ShowHighlight();
  int FirstSelectedRow() const;

  SubOpClientWindowLinks links_;
  std::optional<SubOpClientCalls> calls_;
  QLineEdit* call_ = nullptr;
  QLineEdit* myRst_ = nullptr;
  QTreeWidget* list_ = nullptr;
  QPlainTextEdit* receive_ = nullptr;
  QLineEdit* chat_ = nullptr;
  QPushButton* highlight_ = nullptr;
  QPlainTextEdit* memo_ = nullptr;
  QPushButton* connect_ = nullptr;
  QPushButton* request_ = nullptr;
  QLineEdit* address_ = nullptr;
  QLineEdit* port_ = nullptr;
  std::uint64_t shownReceive_ = ~std::uint64_t{0};
  bool reported_ = false;
};

}  // namespace qbx
