// The file-progress window's holder: one window at a time, Esc empties it, later steps and the
// shut-down skip a closed window; and the texts of the shared dialogs.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "windows/CommonDialogs.h"
#include "windows/ProgressWindow.h"

namespace qbx {
namespace {

struct FakeProgressFactory : IProgressWindowFactory {
  struct Window : IProgressWindow {
    Window(FakeProgressFactory& f, int id) : f(f), id(id) {}
    ~Window() override { f.log.push_back("close" + std::to_string(id)); }
    void SetCaption(const std::string& c) override { f.log.push_back("caption" + std::to_string(id) + ":" + c); }
    void SetRange(int lo, int hi) override {
      f.log.push_back("range" + std::to_string(id) + ":" + std::to_string(lo) + "-" + std::to_string(hi));
    }
    void SetPosition(int p) override { f.log.push_back("pos" + std::to_string(id) + ":" + std::to_string(p)); }
    void Hide() override { f.log.push_back("hide" + std::to_string(id)); }
    FakeProgressFactory& f;
    int id;
  };
  std::unique_ptr<IProgressWindow> Create(std::function<void()> escClosed) override {
    esc.push_back(std::move(escClosed));
    return std::make_unique<Window>(*this, static_cast<int>(esc.size()));
  }
  std::vector<std::function<void()>> esc;  // the operator's Esc, window by window
  std::vector<std::string> log;
};

TEST(ProgressWindowTest, OneWindowEscAndShutDown) {
  FakeProgressFactory f;
  ProgressWindowHolder holder(&f);
  EXPECT_EQ(holder.Window(), nullptr);
  holder.SetPosition(1);  // nothing to show yet
  ASSERT_NE(holder.Open("read"), nullptr);
  holder.SetRange(0, 10);
  holder.SetPosition(3);
  // A new window first closes the old.
  holder.Open("write");
  EXPECT_EQ(f.log, (std::vector<std::string>{"caption1:read", "range1:0-10", "pos1:3", "close1", "caption2:write"}));
  f.log.clear();
  // Esc of the replaced window leaves the new one alone; Esc of the new one empties the holder.
  f.esc[0]();
  EXPECT_NE(holder.Window(), nullptr);
  f.esc[1]();
  EXPECT_EQ(holder.Window(), nullptr);
  holder.SetPosition(5);
  holder.Hide();
  holder.Close();  // the shut-down's DeleteProgressWindow
  EXPECT_EQ(f.log, (std::vector<std::string>{"close2"}));
}

TEST(ProgressWindowTest, ShutDownClosesAWindowStillThere) {
  FakeProgressFactory f;
  {
    ProgressWindowHolder holder(&f);
    holder.Open("x");
    holder.Close();
    EXPECT_EQ(holder.Window(), nullptr);
    holder.Close();
  }
  EXPECT_EQ(f.log, (std::vector<std::string>{"caption1:x", "close1"}));
  ProgressWindowHolder none(nullptr);
  EXPECT_EQ(none.Open("x"), nullptr);
}

TEST(CommonDialogTextsTest, YesTextAndFolderPrompts) {
  EXPECT_EQ(YesNoReturnedText(std::string(300, 'a')), std::string(255, 'a'));
  // 254 single bytes and a double-byte character: the character does not fit whole.
  const std::string tail = std::string(254, 'a') + J("あ");
  EXPECT_EQ(YesNoReturnedText(tail), std::string(254, 'a'));
  EXPECT_EQ(YesNoReturnedText("abc"), "abc");
  EXPECT_EQ(Cp932ToUtf8(BrowseForFolderPrompt(1)), "その他の国内コンテスト(ユーザ定義)のフォルダを選択してください");
  EXPECT_EQ(Cp932ToUtf8(BrowseForFolderPrompt(kBrowseHamlogFolder)), "HAMLOGのﾌｫﾙﾀﾞを選択してください");
  for (int kind : {0, -1, 3})
    EXPECT_EQ(Cp932ToUtf8(BrowseForFolderPrompt(kind)), "フォルダを選択してください(Backupというフォルダーを自動作成します)");
}

}  // namespace
}  // namespace qbx
