/*
 * Checks small lookups that read a call, an entity or an exchange: continent codes, British Isles
 * entities, the exchange of prefecture 23, the hours of a field day and the society list. Most
 * cases come in pairs, one just inside a rule and one just outside it.
 */
#include <gtest/gtest.h>

#include "contest/EntityCodes.h"
#include "contest/IaruHqList.h"
#include "contest/TextChecks.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

TEST(EntityCodes, Continents) {
  const char* codes[] = {"NA", "SA", "EU", "AF", "AS", "OC", "AN"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(ContinentCode(i), codes[i]);
    EXPECT_EQ(ContinentIndex(codes[i]), i);
  }
  EXPECT_EQ(ContinentCode(-1), "");
  EXPECT_EQ(ContinentCode(7), "");
  EXPECT_EQ(ContinentIndex("na"), -1);
  EXPECT_EQ(ContinentIndex(""), -1);
}

TEST(EntityCodes, BritishIslesAndShigaExchange) {
  for (const char* e : {"G", "GD", "GI", "GJ", "GM", "GM/s", "GU", "GW", "EI"}) {
    EXPECT_EQ(IsBritishIslesEntity(e), 1) << e;
  }
  // The match covers the whole text and its case: "GM/s" is listed, "GM/S" is not, and "EI7" is
  // more than the entity.
  for (const char* e : {"GM/S", "F", "", "EI7"}) EXPECT_EQ(IsBritishIslesEntity(e), 0) << e;

  EXPECT_EQ(IsPrefecture23Exchange("599230", kModeCW), 1);
  EXPECT_EQ(IsPrefecture23Exchange("5923M", kModeSSB), 1);
  // In SSB the report is two characters, so "923" is left and does not begin with 23.
  EXPECT_EQ(IsPrefecture23Exchange("59923", kModeSSB), 0);
  EXPECT_EQ(IsPrefecture23Exchange("59", kModeCW), 0);
}

TEST(EntityCodes, FieldDayMorningWindow) {
  // 2024-08-03 in Japan (TZ=Asia/Tokyo): local hour = UTC hour + 9.
  const std::int64_t localMidnight = 1722610800;  // 2024-08-03 00:00 JST
  struct Case { int hour; int contest; bool morning; int want; };
  const Case cases[] = {
      {5, 64, true, -1}, {6, 64, true, 1},  {11, 64, true, 1}, {12, 64, true, -1},
      {5, 64, false, 1}, {5, 12, true, 1},
  };
  for (const auto& c : cases) {
    // The 59 minutes show that only the hour counts: 11:59 is still inside the window.
    EXPECT_EQ(IsFieldDayTimeValid(localMidnight + c.hour * 3600 + 59 * 60, c.contest, c.morning), c.want)
        << c.hour << " " << c.contest;
  }
}

TEST(IaruHqList, LooksUpTheSocietyCodeAndRetriesAMissingFile) {
  TempFolder folder;
  IaruHqList list(folder.path());
  std::string code = "junk";
  // A failed lookup clears the old text, and the same object must find the file once it is
  // written.
  EXPECT_EQ(list.LookupIaruHqSociety("JA1RL", code), 0);
  EXPECT_EQ(code, "");

  // W1AW is listed twice; the first line wins.
  folder.Write("iaruhq.MD", "  JA1RL\tJARL extra\r\nW1AW ARRL\n\nDA0HQ DARC\nW1AW SECOND\n");
  EXPECT_EQ(list.LookupIaruHqSociety("JA1RL", code), 1);
  EXPECT_EQ(code, "JARL");
  EXPECT_EQ(list.LookupIaruHqSociety("W1AW", code), 1);
  EXPECT_EQ(code, "ARRL");
  EXPECT_EQ(list.LookupIaruHqSociety("w1aw", code), 0);
  EXPECT_EQ(code, "");
  EXPECT_EQ(list.LookupIaruHqSociety("", code), 0);
}

}  // namespace
}  // namespace qbx
