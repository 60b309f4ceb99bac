/*
 * Checks paths kept in the settings file: UTF-8 towards the caller, CP932 in the file where that
 * can spell them. ReadIniPath also rewrites what it finds, so each case looks at the stored bytes
 * after reading.
 */
#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "platform/IniPaths.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

TEST(IniPaths, StoredAsCp932AndReadEitherWay) {
  TempFolder dir;
  IniStore ini(dir.File("quelbrix.ini"));
  struct Case { const char* name; std::string stored; std::string read; std::string after; };
  const std::string jp = "/home/op/東京ログ/";
  const Case cases[] = {
      {"CP932", Utf8ToCp932(jp), jp, Utf8ToCp932(jp)},
      {"ASCII", "/home/op/logs/", "/home/op/logs/", "/home/op/logs/"},
      {"UTF-8 of an older version: rewritten as CP932", jp, jp, Utf8ToCp932(jp)},
      {"UTF-8 CP932 can't spell: kept", "/home/op/café/", "/home/op/café/", "/home/op/café/"},
      {"absent", "", "", ""},
  };
  for (const auto& c : cases) {
    // The cases share one key, so the absent case has to remove what the case before it left.
    if (c.stored.empty()) ini.DeleteKey("Fpath", "Test");
    else ini.WriteString("Fpath", "Test", c.stored);
    // This read comes first because it is what turns stored UTF-8 into CP932.
    EXPECT_EQ(ReadIniPath(ini, "Fpath", "Test"), c.read) << c.name;
    EXPECT_EQ(ini.GetString("Fpath", "Test"), c.after) << c.name;
  }
  WriteIniPath(ini, "Fpath", "Test", jp);
  EXPECT_EQ(ini.GetString("Fpath", "Test"), Utf8ToCp932(jp));
  // CP932 has no é, so writing falls back to the UTF-8 bytes instead of losing the letter.
  WriteIniPath(ini, "Fpath", "Test", "/home/op/café/");
  EXPECT_EQ(ini.GetString("Fpath", "Test"), "/home/op/café/");
}

}  // namespace
}  // namespace qbx
