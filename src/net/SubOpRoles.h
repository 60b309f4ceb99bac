// The two roles a station plays on the Sub OP link, chosen from the menu: the main operator
// (the server window) or the sub operator (the client window), never both at once. The
// commands are offered only while [CurrentData] mqzr@pw81tx@ is not 0 (read once, when the
// program starts). The role is running while its window exists; the windows say when.
#pragma once

#include "app/MenuCommandIds.h"

#include <functional>

namespace qbx {

class IMessageBox;

// The commands SubOpRoles::OnCommand carries out.
inline constexpr int kSubOpCommands[] = {kCmdSubOpServer, kCmdSubOpClient};

enum class SubOpRole { kServer, kClient };

class SubOpRoles {
 public:
  struct Links {
    std::function<void()> initSubOp;                // the link module starts
    std::function<void(SubOpRole)> openWindow;      // (re)creates the role's window, [Window] key 1
    std::function<void()> focusCallBox;
  };
  // The links as the program has set them.
  const Links& CurrentLinks() const { return links_; }
  SubOpRoles(IMessageBox& box, bool enabled, Links links) : box_(box), enabled_(enabled), links_(std::move(links)) {}

  bool CommandsEnabled() const { return enabled_; }
  // The menu commands: refused with a box while the other role runs.
  void OnSubOpServer();
  void OnSubOpClient();
  // A command of this class: handled (true) or not one of them.
  bool OnCommand(int command);

  bool Running(SubOpRole role) const { return role == SubOpRole::kServer ? server_ : client_; }
  // The role windows: created and gone.
  void SetRunning(SubOpRole role, bool running) { (role == SubOpRole::kServer ? server_ : client_) = running; }

 private:
  void Open(SubOpRole role);

  IMessageBox& box_;
  bool enabled_;
  Links links_;
  bool server_ = false;
  bool client_ = false;
};

}  // namespace qbx
