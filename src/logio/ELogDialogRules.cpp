/*
 * Decides which extra boxes the summary-sheet dialog enables and whether its OK may close it.
 * ELogDialogAccepts drives the rest: it works out the enabled boxes from the state's format,
 * contest and category code, hands them to ELogValidationMessage and shows the joined complaints
 * in one box. An empty category code is judged after those checks, because some formats allow it
 * once the user has been asked.
 */
#include "logio/ELogDialogRules.h"

#include "app/AppStartup.h"
#include "app/ContestIds.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"

namespace qbx {

// Formats other than 3 leave both boxes disabled. The newcomer contest returns before the general
// codes are looked at, so PN or XS enables nothing there.
ELogAgeLicenseFields UpdateAgeAndLicenseDateFields(int format, int contest, const std::string& codeText) {
  ELogAgeLicenseFields f;
  if (format != 3) return f;
  const std::string code = codeText.substr(0, 31);
  if (contest == kContestNewcomerHamtteWelcome) {
    if (code == "HN" || code == "N") {
      f.licenseEnabled = true;
      f.licenseLabel = J("局免許年月日(ニューカマー)");
    } else if (code == "HC" || code == "C") {
      f.licenseEnabled = true;
      f.licenseLabel = J("QRT期間(カムバック局)");
    }
    return f;
  }
  // In kContestJarlWwRtty the age box is enabled whatever the code is, so PN must not take the
  // licence branch there.
  if (code == "PN" && contest != kContestJarlWwRtty) {
    f.licenseEnabled = true;
  } else if (contest == kContestJarlWwRtty || code == "XS" || code == "CS" || code == "SOSV" ||
             code == "SOJR") {
    f.ageEnabled = true;
  }
  return f;
}

std::string ELogValidationMessage(const ELogDialogState& s, const ELogAgeLicenseFields& fields) {
  const bool old = s.format == 0 || s.format == 1;
  const bool fieldDayFactor = s.contest == kContestFieldDay && s.figures.scoreFactor > 1;
  std::string m;
  const auto need = [&m](bool failed, const char* utf8) {
    if (failed) m += J(utf8);
  };
  need(s.contestName.empty(), "コンテスト名称を入力してください\n");
  need(old && s.catName.empty(), "参加部門種目名称を入力してください\n");
  need(s.call.empty(), "コールサインを入力してください\n");
  need(s.address.empty(), "住所を入力してください\n");
  need(s.name.empty(), "氏名を入力してください\n");
  need(old && s.license.empty(), "無線従事者資格を入力してください\n");
  need(s.power.empty(), "最大空中線電力を入力してください\n");
  need(s.oath.empty(), "宣誓文を入力してください\n");
  need(s.date.empty(), "日付を入力してください\n");
  need(s.sign.empty(), "署名を入力してください\n");
  need(fieldDayFactor && s.powerSupply.empty(), "使用電源を入力してください\n");
  need(fieldDayFactor && s.place.empty(), "運用地を入力してください\n");
  if (s.format == 3) {
    // The RTTY contest enables the age box but accepts it empty.
    need(fields.ageEnabled && s.age.empty() && s.contest != kContestJarlWwRtty,
         "年齢を入力してください\n");
    if (fields.licenseEnabled) {
      if (s.contest == kContestNewcomerHamtteWelcome) {
        if (s.licenseDate.empty()) {
          const std::string code = s.catCode.substr(0, 31);
          need(true, code == "HN" || code == "N" ? "免許された年月日を記入してください"
                                                 : "QRT 期間を記入してください(記載例：2010～2025)");
        }
      } else {
        // The test is for the presence of the three date characters, in CP932 like the field:
        // 2022年2月18日 passes, while 2022/2/18 or an empty box brings the message.
        const bool western = s.licenseDate.find(J("年")) != std::string::npos &&
                             s.licenseDate.find(J("月")) != std::string::npos &&
                             s.licenseDate.find(J("日")) != std::string::npos;
        need(!western, "免許された年月日を西暦で記入してください(例:2022年2月18日)\n");
      }
    }
  }
  return m;
}

bool ELogDialogAccepts(ELogDialogState& s, IMessageBox& box) {
  const ELogAgeLicenseFields fields = UpdateAgeAndLicenseDateFields(s.format, s.contest, s.catCode);
  const std::string message = ELogValidationMessage(s, fields);
  if (!message.empty()) {
    box.Show(CutCp932(message, 1024), "Input Error", MB_OK | MB_ICONERROR);
    return false;
  }
  // A single space counts as a code and passes; SummarySheetText then writes no CATEGORYCODE tag.
  // Formats 2 and 3 refuse an empty code. The others ask, and Yes keeps the dialog open so that
  // the code can be entered.
  if (s.catCode.empty()) {
    if (s.format == 2 || s.format == 3) {
      box.Show(J("参加部門種目コードが入力されていません\r\n新フォーマットR2.0/R2.1では、参加部門種目コードが入力が必要です\r\n"
                 "種目コードをどうしても入れたくない場合は、半角スペースを入れてください\n\n"),
               kAppCaption, MB_OK | MB_ICONERROR);
      return false;
    }
    return box.Show(J("参加部門種目コードが入力されていません\r\n参加部門種目コードを入力しますか?\n"), kAppCaption,
                    MB_YESNO | MB_ICONQUESTION) != IDYES;
  }
  // SummarySheetText writes AGE and LICENSEDATE for format 3 whenever the fields hold text,
  // without asking whether the boxes were enabled, so text left in a disabled box has to go here.
  if (!fields.ageEnabled) s.age.clear();
  if (!fields.licenseEnabled) s.licenseDate.clear();
  return true;
}

std::string ELogDialogTitle(int format) {
  switch (format) {
    case 0: return J("旧フォーマット(zLog)");
    case 2: return J("JARL推奨旧フォーマット(R2.0)");
    case 3: return J("JARL推奨新フォーマット(R2.1)");
    default: return J("JARL推奨旧フォーマット(R1.0)");
  }
}

}  // namespace qbx
