/*
 * Runs OpenInViewer once for each row of a table against a fake launcher and a scripted message
 * box, then compares what was started and what was shown. Mode 1 goes to the text editor and mode
 * 2 to the file association, while 0, 3 and -1 start nothing. The launcher's return value decides
 * the rest: a message box appears just when a launch was tried and reported failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "platform/ProgramLauncher.h"
#include "platform/WindowServices.h"
#include "view/OpenInViewer.h"

namespace qbx {
namespace {

class RecordingLauncher : public IProgramLauncher {
 public:
  bool starts = true;
  std::vector<std::string> calls;
  bool StartTextEditor(const std::string& path) override {
    calls.push_back("editor " + path);
    return starts;
  }
  bool OpenWithAssociation(const std::string& path) override {
    calls.push_back("open " + path);
    return starts;
  }
};

TEST(OpenInViewer, ByNotepadMode) {
  struct Case { int mode; bool starts; std::string call; std::string message; };
  const Case cases[] = {
      {0, true, "", ""},
      {1, true, "editor /a b/x.txt", ""},
      {1, false, "editor /a b/x.txt", "notepadの起動に失敗しました"},
      {2, true, "open /a b/x.txt", ""},
      {2, false, "open /a b/x.txt", "拡張子関連付けAPの起動に失敗しました"},
      {3, true, "", ""},
      {-1, true, "", ""},
  };
  for (const auto& c : cases) {
    RecordingLauncher launcher;
    launcher.starts = c.starts;
    ScriptedMessageBox box;
    OpenInViewer(c.mode, "/a b/x.txt", launcher, box);
    // Comparing the whole call list also catches a second launch, such as the association being
    // tried after the editor failed.
    EXPECT_EQ(launcher.calls, c.call.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call})
        << c.mode;
    if (c.message.empty()) {
      EXPECT_TRUE(box.shown().empty()) << c.mode;
    } else {
      ASSERT_EQ(box.shown().size(), 1u) << c.mode;
      EXPECT_EQ(Cp932ToUtf8(box.shown()[0].text), c.message);
      EXPECT_EQ(box.shown()[0].flags, MB_OK | MB_ICONEXCLAMATION);
    }
  }
}

}  // namespace
}  // namespace qbx
