#include <gtest/gtest.h>

#include <string>

#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "logio/ExportText.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

TEST(ExportText, LineEndsBecomeCrLf) {
  struct Case { std::string text; std::string bytes; };
  const Case cases[] = {
      {"L1\nL2\n", "\x4C\x31\x0D\x0A\x4C\x32\x0D\x0A"},
      {"no end", "no end"},
      {"\n\n", "\r\n\r\n"},
      {J("全市全郡コンテスト\n"), J("全市全郡コンテスト") + "\r\n"},
      // As the classic text mode writes it: a CR already there stays in front of the new one.
      {"a\r\n", "a\r\r\n"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TextModeBytes(c.text), c.bytes) << c.text;
}

TEST(ExportText, WritesThroughTheDocumentWriterAndKeepsTheOldFileOnFailure) {
  TempFolder dir;
  IniStore ini(dir.File("quelbrix.ini"));
  FakeLogHost host;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ManualClock clock{1709629620};
  CQuelbrixDoc doc(host, ini, box, dialog, clock, dir.path());
  const ExportFileWriter writer = [&doc](const std::string& path, std::string_view data) {
    return doc.WriteWholeFile(path, data);
  };

  const std::string path = dir.File("out.txt");
  ASSERT_TRUE(WriteExportText(writer, path, J("全市全郡コンテスト\n")));
  EXPECT_EQ(ReadWholeFile(path), J("全市全郡コンテスト") + "\r\n");

  // A writer that fails (a full disk): reported, and the file on disk is the old one.
  doc.SetFileWriter([](const std::string&, std::string_view) { return false; });
  EXPECT_FALSE(WriteExportText(writer, path, "new\n"));
  EXPECT_EQ(ReadWholeFile(path), J("全市全郡コンテスト") + "\r\n");

  // The real writer into a folder that does not exist.
  doc.SetFileWriter([](const std::string& p, std::string_view data) { return WriteFileAtomic(p, data); });
  EXPECT_FALSE(WriteExportText(writer, dir.File("missing/out.txt"), "x\n"));
  EXPECT_FALSE(FileExists(dir.File("missing/out.txt")));
}

}  // namespace
}  // namespace qbx
