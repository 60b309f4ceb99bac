/*
 * Tests saving the e-log boxes to a field file and reading them back, with real files in a
 * temporary folder. The fixture builds the command environment from a scripted file dialog and
 * message box, a beep counter and the real atomic writer. A test queues a path before each read or
 * write, then checks the boxes, the bytes on disk, the ini entry and the messages.
 */
#include <gtest/gtest.h>

#include <string>

#include "fakes/ScriptedFileDialog.h"
#include "logio/ELogFieldFile.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// The order of the members matters: dir must exist before ini takes a path from it, and env comes
// last because it points to the members above. On the way out ini is destroyed before its folder.
struct ELogFieldFileFixture : ::testing::Test {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  ScriptedMessageBox box;
  ScriptedFileDialog files;
  int beeps = 0;
  FileCommandEnv env = MakeEnv();
  FileCommandEnv MakeEnv() {
    FileCommandEnv e;
    e.ini = &ini;
    e.dialog = &files;
    e.box = &box;
    e.beep = [this] { ++beeps; };
    e.logPath = [this] { return dir.File("contest.lg8"); };
    e.writer = [](const std::string& path, std::string_view data) { return WriteFileAtomic(path, data); };
    return e;
  }
};

ELogDialogState EveryBoxFilled() {
  ELogDialogState s;
  std::string* boxes[] = {&s.contestName, &s.catCode,  &s.catName,  &s.call,    &s.opCall,      &s.address,
                          &s.name,        &s.email,    &s.license,  &s.tel,     &s.power,       &s.age,
                          &s.place,       &s.powerSupply, &s.equipment, &s.comments, &s.sign, &s.multiOp,
                          &s.clubReg,     &s.clubName};
  int n = 0;
  // Each box gets its own number, so two swapped lines cannot go unnoticed. The call is fourth in
  // the list, hence the "box4" expected further down.
  for (std::string* b : boxes) *b = "box" + std::to_string(++n);
  s.licenseDate = "LD";
  s.oath = "OATH";
  s.date = "DATE";
  s.powerMeasured = 1;
  return s;
}

TEST_F(ELogFieldFileFixture, WriteThenReadRestoresTheBoxes) {
  const ELogDialogState written = EveryBoxFilled();
  files.Answer(dir.File("fields.jel"));
  ASSERT_TRUE(WriteELogFieldFile(written, env));
  const std::string bytes = ReadWholeFile(dir.File("fields.jel")).value_or("");
  EXPECT_EQ(bytes.substr(0, 6), "box1\r\n");
  // The folder of the chosen file is remembered in the ini, with a slash at the end.
  EXPECT_EQ(ini.GetString("Fpath", "JARLELOG"), dir.path() + "/");
  EXPECT_EQ(files.requests[0].defaultExt, "jel");

  ELogDialogState read;
  // These values are set beforehand to show that reading leaves the three fields alone, although
  // the written form had other texts in them.
  read.licenseDate = "keep";
  read.oath = "keep";
  read.date = "keep";
  files.Answer(dir.File("fields.jel"));
  ASSERT_TRUE(ReadELogFieldFile(read, env));
  EXPECT_EQ(files.requests[1].proposedName, "*.jel");
  EXPECT_EQ(ELogFieldLinesOf(read), ELogFieldLinesOf(written));
  EXPECT_EQ(read.licenseDate, "keep");
  EXPECT_EQ(read.oath, "keep");
  EXPECT_EQ(read.date, "keep");
  // The written form had 1 here, so the file does not carry this flag.
  EXPECT_EQ(read.powerMeasured, 0);
  // Line 12 carries the licence class.
  EXPECT_EQ(ParseELogFieldFile(bytes)[11], written.license);
}

TEST_F(ELogFieldFileFixture, LongShortAndUnterminatedLines) {
  ELogFieldLines lines;
  lines[0] = std::string(200, 'a');
  // The double-byte character would fill bytes 127 and 128. Only its first half fits the limit of
  // 127, so it is dropped whole and 126 letters remain.
  lines[1] = std::string(126, 'b') + J("あ");  // a double-byte character across the cut
  const std::string text = ELogFieldFileText(lines);
  // The first line takes 127 characters and a line feed, so the second starts at offset 128.
  EXPECT_EQ(text.substr(0, 128), std::string(127, 'a') + "\n");
  EXPECT_EQ(text.substr(128, 127), std::string(126, 'b') + "\n");

  // A last line without a line feed keeps every character.
  std::string file;
  // Twenty complete lines put the unterminated one at index 20, the last box.
  for (int i = 0; i < 20; ++i) file += "x\r\n";
  file += "ClubX";
  EXPECT_EQ(ParseELogFieldFile(file)[20], "ClubX");
  // A file of 15 lines empties boxes 16-21.
  std::string fifteen;
  for (int i = 0; i < 15; ++i) fifteen += "L" + std::to_string(i + 1) + "\n";
  const ELogFieldLines short15 = ParseELogFieldFile(fifteen);
  EXPECT_EQ(short15[14], "L15");
  for (int i = 15; i < 21; ++i) EXPECT_EQ(short15[i], "") << i;
  // A line of 130 bytes: 127 of them, then the rest as the next line.
  const ELogFieldLines cut = ParseELogFieldFile(std::string(130, 'z') + "\nnext\n");
  EXPECT_EQ(cut[0], std::string(127, 'z'));
  EXPECT_EQ(cut[1], "zz");
  EXPECT_EQ(cut[2], "next");
}

TEST_F(ELogFieldFileFixture, FilesThatCannotBeOpened) {
  ELogDialogState s = EveryBoxFilled();
  // The folder "missing" does not exist, so the real writer fails.
  files.Answer(dir.File("missing/fields.jel"));
  EXPECT_FALSE(WriteELogFieldFile(s, env));
  // The 24 bytes are four letters, six characters of three bytes each and the number, 10 for
  // writing and 11 for reading.
  EXPECT_EQ(Cp932ToUtf8(box.shown().back().text).substr(0, 24), "fileが開けません10");
  files.Answer(dir.File("none.jel"));
  EXPECT_FALSE(ReadELogFieldFile(s, env));
  EXPECT_EQ(Cp932ToUtf8(box.shown().back().text).substr(0, 24), "fileが開けません11");
  EXPECT_EQ(beeps, 2);
  EXPECT_EQ(s.call, "box4");  // the boxes as they were
  // No path means the dialog was cancelled. The call returns false but does not beep, so the count
  // stays at 2.
  files.Answer(std::nullopt);
  EXPECT_FALSE(ReadELogFieldFile(s, env));
  EXPECT_EQ(beeps, 2);
}

}  // namespace
}  // namespace qbx
