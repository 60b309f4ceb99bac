// The main operator's window ("Main operator"): the eight call slots the sub
// operator filled (a click takes the call into the entry form), the chat box and its input,
// "待受" with the port, the listening address and the allowed peers, and the call bar it creates and destroys with itself.
#pragma once

#include <QFont>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "net/ui/DlgSubOPmainCallRST.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"

class QLineEdit;
class QPushButton;
class QTextEdit;

namespace qbx {

class IFontChooser;
class IniStore;
class NetworkComponent;
class SubOpRoles;
class SubOpTextBox;

struct SubOpServerWindowLinks {
  IniStore* ini = nullptr;
  ChildWindows* windows = nullptr;
  SubOpRoles* roles = nullptr;
  NetworkComponent* network = nullptr;
  IFontChooser* fontChooser = nullptr;  // the Font button (nothing without)
  const SubOpTextBox* chat = nullptr;   // the chat box's text
  std::function<void()> clearChat;
  std::function<double()> screenScaleY;
  // A slot's call taken: into the entry form's Call box, the focus to the received box; an
  // empty slot only focuses the Call box.
  std::function<void(const std::string&)> takeCall;
  std::function<void()> focusCallBox;
  SubOpCallBarLinks bar;
};

class CDlgSubOPserver : public ReportingChildWindow {
 public:
  CDlgSubOPserver(SubOpServerWindowLinks links, const ChildWindowRequest& request);
  // The links the program handed the window.
  const SubOpServerWindowLinks& Links() const { return links_; }
  ~CDlgSubOPserver() override;

  void ReportDestroyed() override;
  void Detach() override;
  // The link's texts, slots or state changed.
  void Refresh();

  QPushButton* SlotButton(int i) const { return slots_[static_cast<std::size_t>(i)]; }
  QTextEdit* ChatBox() const { return chat_; }
  QLineEdit* ChatInput() const { return input_; }
  QLineEdit* PortEdit() const { return port_; }
  // The listening address and the allowed peer addresses.
  QLineEdit* AddressEdit() const { return address_; }
  QLineEdit* AllowEdit() const { return allow_; }
  QPushButton* ListenButton() const { return listen_; }
  QPushButton* RogerButton() const { return roger_; }
  QPushButton* PurgeButton() const { return purge_; }
  QPushButton* ClearButton() const { return clear_; }
  CDlgSubOPmainCallRST* CallBar() const { return bar_; }
  bool HandleKey(QObject* target, int key);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyFonts();
  void ShowChat();
  void OnListen();
  void SendText(const std::string& text);

  SubOpServerWindowLinks links_;
  std::array<QPushButton*, 8> slots_{};
  QTextEdit* chat_ = nullptr;
  QLineEdit* input_ = nullptr;
  QLineEdit* port_ = nullptr;
  QLineEdit* address_ = nullptr;
  QLineEdit* allow_ = nullptr;
  QPushButton* listen_ = nullptr;
  QPushButton* roger_ = nullptr;
  QPushButton* purge_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* font_ = nullptr;
  QPointer<CDlgSubOPmainCallRST> bar_;
  std::uint64_t shownChat_ = ~std::uint64_t{0};
  bool reported_ = false;
};

}  // namespace qbx
