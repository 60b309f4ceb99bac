// The cty.dat commands: the choice dialog, the two file dialogs with their folders, and what
// reaches the output.
#include <gtest/gtest.h>

#include "dupe/CtyDatCommands.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

constexpr char kCtyDat[] = "/usr/share/hamradio-files/cty.dat";

// Stands in for the choice dialog: Ask records the mode it was called with and hands back the same
// answer until a test changes it. An answer of nullopt plays a cancelled dialog.
class ScriptedChoice : public ICtyDatChoiceDialog {
 public:
  std::optional<CtyDatChoiceAnswer> Ask(bool partialCheckMode) override {
    modes.push_back(partialCheckMode);
    return answer;
  }
  std::optional<CtyDatChoiceAnswer> answer = CtyDatChoiceAnswer{};
  std::vector<bool> modes;
};

// Member order matters here, since C++ builds members in declaration order: folder must exist
// before ini opens a file in it, and commands comes last because it is built from the members
// above. The focus callback captures this, so a Fixture must stay where it was built.
struct Fixture {
  Fixture() : ini(folder.File("q.ini")), commands(ini, dialog, box, choice, {{}, [this] { ++focused; }}) {}
  TempFolder folder;
  IniStore ini;
  ScriptedFileDialog dialog;
  ScriptedMessageBox box;
  ScriptedChoice choice;
  int focused = 0;
  CtyDatCommands commands;
};

TEST(CtyDatCommands, PartialCheckFileWithCqZonesFromDebiansCtyDat) {
  if (!FileExists(kCtyDat)) GTEST_SKIP() << "no cty.dat";
  Fixture f;
  WritePathSetting(f.ini, "Fpath", "ctydat", "/usr/share");
  WritePathSetting(f.ini, "Fpath", "partoutcty", f.folder.path());
  f.choice.answer = CtyDatChoiceAnswer{kPckWithCqZone, false};
  const std::string out = f.folder.File("cty.pck");
  // Answers are used in the order they are queued: the cty.dat question first, then the output
  // name.
  f.dialog.Answer(std::string(kCtyDat));
  f.dialog.Answer(out);
  EXPECT_TRUE(f.commands.OnCommand(ctydat_cmd::kBuildPck));
  EXPECT_EQ(f.choice.modes, std::vector<bool>{true});
  ASSERT_EQ(f.dialog.requests.size(), 2u);
  EXPECT_EQ(f.dialog.requests[0].title, J("cty.datファイルを指定してください"));
  EXPECT_EQ(f.dialog.requests[0].initialFolder, "/usr/share");
  EXPECT_EQ(f.dialog.requests[1].title, J("パーシャルチェック保存のファイル名を入力してください"));
  EXPECT_EQ(f.dialog.requests[1].initialFolder, f.folder.path());
  const std::optional<std::string> text = ReadWholeFile(out);
  ASSERT_TRUE(text.has_value());
  // The text is cut at the line feed, so the carriage return stays in the comparison and shows
  // that the lines end in CRLF.
  EXPECT_EQ(text->substr(0, text->find('\n')), "9M2/PG5M\t26\r");
  // The setting began as /usr/share; a finished run replaces it with the folder of the file that
  // was picked.
  EXPECT_EQ(ReadPathSetting(f.ini, "Fpath", "ctydat"), FolderOf(kCtyDat));
  EXPECT_EQ(f.focused, 1);
}

TEST(CtyDatCommands, CancelsWriteNothing) {
  Fixture f;
  f.choice.answer = std::nullopt;
  // A cancelled choice still counts as a handled command, hence true with no file dialog opened.
  EXPECT_TRUE(f.commands.OnCommand(ctydat_cmd::kBuildPck));
  EXPECT_TRUE(f.dialog.requests.empty());
  f.choice.answer = CtyDatChoiceAnswer{};
  EXPECT_TRUE(f.commands.OnCommand(ctydat_cmd::kConvertChoose));
  EXPECT_EQ(f.choice.modes, (std::vector<bool>{true, false}));
  ASSERT_EQ(f.dialog.requests.size(), 1u);  // the cty.dat question, cancelled
  // An identifier that is not one of these commands gives false, so a caller can tell it was not
  // handled.
  EXPECT_FALSE(f.commands.OnCommand(33503));
}

TEST(CtyDatCommands, AMissingCtyDatIsSaidAndAsksForNoOutput) {
  Fixture f;
  f.dialog.Answer(f.folder.File("missing.dat"));
  f.commands.OnCommand(ctydat_cmd::kConvert);
  EXPECT_TRUE(f.choice.modes.empty());  // 33504 converts without the dialog
  // The single request is the cty.dat question. The file is tried before an output name is asked
  // for, so a failed open ends the command there.
  EXPECT_EQ(f.dialog.requests.size(), 1u);
  ASSERT_EQ(f.box.shown().size(), 1u);
  EXPECT_EQ(f.box.shown()[0].text, J("cty.datファイルがオープンできません"));
}

}  // namespace
}  // namespace qbx
