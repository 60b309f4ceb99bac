/*
 * Checks when the e-log dialog accepts its form, which message it shows otherwise, and which extra
 * fields a category code opens. Filled gives a form with the basic boxes set, and the tests then
 * empty or change single ones. The scripted message box records what was shown and returns answers
 * queued beforehand. Messages are held in code page 932, so they are converted to UTF-8 before
 * they are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logio/ELogDialogRules.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"

namespace qbx {
namespace {

ELogDialogState Filled(int format, int contest) {
  ELogDialogState s;
  s.format = format;
  s.contest = contest;
  s.contestName = "X";
  s.catName = "X";
  s.catCode = "C50M";
  s.call = "JA1ZZZ";
  s.address = "X";
  s.name = "X";
  s.license = "X";
  s.power = "100";
  s.oath = "X";
  s.date = "X";
  s.sign = "X";
  return s;
}

TEST(ELogDialogRules, EmptyFormListsTheTenMessagesInOrder) {
  ELogDialogState s;
  s.format = 1;
  ScriptedMessageBox box;
  EXPECT_FALSE(ELogDialogAccepts(s, box));
  // All ten faults come in one box, one line each, not in ten boxes.
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].caption, "Input Error");
  EXPECT_EQ(Cp932ToUtf8(box.shown()[0].text),
            "コンテスト名称を入力してください\n参加部門種目名称を入力してください\nコールサインを入力してください\n"
            "住所を入力してください\n氏名を入力してください\n無線従事者資格を入力してください\n"
            "最大空中線電力を入力してください\n宣誓文を入力してください\n日付を入力してください\n署名を入力してください\n");
  // Under R2.x the category name and licence class are not asked.
  s.format = 2;
  EXPECT_EQ(ELogValidationMessage(s, {}).find(J("参加部門種目名称")), std::string::npos);
  // The field day with a factor asks for the power supply and the place.
  ELogDialogState fd = Filled(1, 64);
  fd.figures.scoreFactor = 2;
  fd.powerSupply.clear();
  fd.place.clear();
  EXPECT_EQ(Cp932ToUtf8(ELogValidationMessage(fd, {})), "使用電源を入力してください\n運用地を入力してください\n");
}

TEST(ELogDialogRules, AgeAndLicenceDateFields) {
  struct Case {
    int format, contest;
    const char* code;
    bool license, age;
    const char* label;
  };
  // The same code can act differently by format and contest: PN opens the licence date in contest
  // 1 but the age in contest 97, and HN does nothing under format 1. Case counts, as "sojr" shows.
  const Case cases[] = {
      {1, 250, "HN", false, false, ""},
      {3, 250, "HN", true, false, "局免許年月日(ニューカマー)"},
      {3, 250, "C", true, false, "QRT期間(カムバック局)"},
      {3, 250, "XS", false, false, ""},
      {3, 1, "PN", true, false, ""},
      {3, 97, "PN", false, true, ""},
      {3, 1, "SOJR", false, true, ""},
      {3, 1, "sojr", false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const ELogAgeLicenseFields f = UpdateAgeAndLicenseDateFields(c.format, c.contest, c.code);
    EXPECT_EQ(f.licenseEnabled, c.license);
    EXPECT_EQ(f.ageEnabled, c.age);
    EXPECT_EQ(Cp932ToUtf8(f.licenseLabel), c.label);
  }
}

TEST(ELogDialogRules, LicenceDateAndCodeChecks) {
  ScriptedMessageBox box;
  ELogDialogState s = Filled(3, 250);
  // Filled leaves the licence date empty, which this code in contest 250 does not allow.
  s.catCode = "HC";
  EXPECT_FALSE(ELogDialogAccepts(s, box));
  EXPECT_EQ(Cp932ToUtf8(box.shown().back().text), "QRT 期間を記入してください(記載例：2010～2025)");
  s = Filled(3, 1);
  s.catCode = "PN";
  s.licenseDate = "2022/2/18";
  EXPECT_FALSE(ELogDialogAccepts(s, box));
  EXPECT_EQ(Cp932ToUtf8(box.shown().back().text), "免許された年月日を西暦で記入してください(例:2022年2月18日)\n");
  s.licenseDate = J("2022年2月18日");
  s.age = "40";  // a disabled age box empties the age
  EXPECT_TRUE(ELogDialogAccepts(s, box));
  EXPECT_TRUE(s.age.empty());
  EXPECT_EQ(Cp932ToUtf8(s.licenseDate), "2022年2月18日");

  // An empty code: R1.0 asks, No accepts, Yes stays; R2.x refuses.
  box.Clear();
  s = Filled(1, 0);
  s.catCode.clear();
  // The answer must be queued before the call that shows the box.
  box.Answer(IDNO);
  EXPECT_TRUE(ELogDialogAccepts(s, box));
  box.Answer(IDYES);
  EXPECT_FALSE(ELogDialogAccepts(s, box));
  // The low four bits of the flags hold the button set, so the mask removes icon and
  // default-button bits.
  EXPECT_EQ(box.shown().back().flags & 0xF, static_cast<unsigned>(MB_YESNO));
  s.format = 3;
  EXPECT_FALSE(ELogDialogAccepts(s, box));
  // Six characters of three UTF-8 bytes each.
  EXPECT_EQ(Cp932ToUtf8(box.shown().back().text).substr(0, 18), "参加部門種目");
}

}  // namespace
}  // namespace qbx
