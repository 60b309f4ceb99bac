/*
 * Checks that the server and client roles exclude each other and that a switch turns both commands
 * off. A command goes to OnCommand, which calls the fixture's hooks, and the recorded order of
 * those calls is compared with the expected one.
 */
#include <gtest/gtest.h>

#include "net/SubOpRoles.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"

namespace qbx {
namespace {

// The open hook marks the role as running, as an opened window would. It is a plain struct because
// its constructor takes the switch, and steps comes before roles so that it exists before the
// hooks can use it.
struct RolesFixture {
  ScriptedMessageBox box;
  std::vector<std::string> steps;
  SubOpRoles roles;
  explicit RolesFixture(bool enabled)
      : roles(box, enabled,
              {[this] { steps.push_back("init"); },
               [this](SubOpRole r) {
                 steps.push_back(r == SubOpRole::kServer ? "open server" : "open client");
                 roles.SetRunning(r, true);
               },
               [this] { steps.push_back("focus"); }}) {}
};

// Asking again for the role that runs goes through the whole opening sequence without a message.
// Asking for the other role shows the refusal and still moves the focus, and the command counts as
// handled either way.
TEST(SubOpRoles, OneRoleAtATime) {
  struct Case {
    int running;  // 0 none, else the command whose role already runs
    int command;
    std::vector<std::string> steps;
    const char* refusal;
  } cases[] = {
      {0, kCmdSubOpServer, {"init", "open server", "focus"}, nullptr},
      {0, kCmdSubOpClient, {"init", "open client", "focus"}, nullptr},
      {kCmdSubOpServer, kCmdSubOpServer, {"init", "open server", "focus"}, nullptr},
      {kCmdSubOpClient, kCmdSubOpServer, {"focus"}, "クライアントが動作中です。\r\nサーバーを同時に動作させることはできません"},
      {kCmdSubOpServer, kCmdSubOpClient, {"focus"}, "サーバーが動作中です。\r\nクライアントを同時に動作させることはできません"},
  };
  for (const Case& c : cases) {
    RolesFixture f(true);
    if (c.running) f.roles.SetRunning(c.running == kCmdSubOpServer ? SubOpRole::kServer : SubOpRole::kClient, true);
    EXPECT_TRUE(f.roles.OnCommand(c.command));
    EXPECT_EQ(f.steps, c.steps) << c.running << " " << c.command;
    if (c.refusal) {
      ASSERT_EQ(f.box.shown().size(), 1u);
      EXPECT_EQ(f.box.shown()[0].text, J(c.refusal));
    } else {
      EXPECT_TRUE(f.box.shown().empty());
    }
  }
}

TEST(SubOpRoles, WithoutTheSwitchTheCommandsAreOffAndDoNothing) {
  RolesFixture f(false);
  EXPECT_FALSE(f.roles.CommandsEnabled());
  // True means the command was recognised, not that it did something: it is returned here with no
  // steps taken, while an id that is not handled gives false.
  EXPECT_TRUE(f.roles.OnCommand(kCmdSubOpServer));
  EXPECT_TRUE(f.steps.empty());
  EXPECT_FALSE(f.roles.OnCommand(33381));
}

}  // namespace
}  // namespace qbx
