// The print path and the JARL sheets: [Print], [PrintColor], [PrintJARL], [ELogJARL],
// [SummaryJARL].
#include "settings/catalogue/SettingsRows.h"

namespace qbx::settings_rows {

// Keys the print path reads and writes itself (print-selection dialog, print fonts, colours).
void AddPrintSettings(Builder& b) {
  b.Section("Print");
  b.Int("X_OFF", 8, nullptr).Range(-200, 200);
  b.Int("Y_OFF", 7, nullptr).Range(-200, 200);
  b.Text("PrintScale", "93", nullptr);
  for (const char* key : {"MultiScale", "ModeScale", "ExchgScale", "CategoryScale", "CategoryCodeScale",
                          "StateScale", "RemScale"})
    b.Text(key, "100", nullptr);
  b.Section("PrintJARL");
  b.Text("Footer", "", nullptr).Max(60);
  b.Int("form", 0, nullptr);
  b.Int("timeright", 1, nullptr);
  b.Section("PrintColor");
  b.Int("Nor", 8421504, nullptr);
  b.Int("QSO", 0, nullptr);
  b.Section("Font");
  for (const char* kind : {"Print", "PrePrint"}) {
    const std::string k = kind;
    b.Text("Font" + k, "ＭＳ ゴシック", nullptr).Max(30);
    b.Int("FontSize" + k, 10, nullptr);
    b.Int("FontItalic" + k, 0, nullptr);
    b.Int("FontWeight" + k, 400, nullptr);
  }
}

// The summary-sheet header of the JARL electronic log ([ELogJARL] beside the oath above, the
// contest name under [SummaryJARL]) and the folder of the electronic log and its field file.
void AddELogSettings(Builder& b) {
  b.Section("SummaryJARL");
  b.Text("CName1", "全市全郡コンテスト", nullptr);
  b.Section("ELogJARL");
  b.Text("CatName", "電信部門シングルオペ50MHzバンド・M", nullptr);
  b.Text("CatCode", "C50M", nullptr);
  b.Text("CatCall", "JA1???", nullptr);
  b.Text("OPCall", "", nullptr);
  b.Text("Adr", "東京都千代田区1-1", nullptr);
  b.Text("Tel", "123-456-789", nullptr);
  b.Text("Name", "山田太郎", nullptr);
  b.Text("Email", "someone@example.com", nullptr);
  b.Text("License", "第１級アマチュア無線技士", nullptr);
  b.Text("Pow", "200", nullptr);
  b.Text("PowType", "定格出力", nullptr);
  b.Text("Place", "東京都千代田区", nullptr);
  b.Text("PS", "発動発電機", nullptr);
  b.Text("Rig", "100W", nullptr);
  b.Text("MultiOp", "", nullptr);
  b.Text("ClubReg", "", nullptr);
  b.Text("ClubName", "", nullptr);
  b.Text("Date", "", nullptr);  // written only: the dialog opens on today's date
  b.Text("Sign", "山田太郎", nullptr);
  b.Text("LicenseDate", "", nullptr);
  b.Text("Age", "", nullptr);
  b.Section("Fpath");
  b.Text("JARLELog", "", nullptr);
}

// The JARL log sheet's header dialog: the colon in times and the four mode renaming slots.
void AddJarlSheetSettings(Builder& b) {
  b.Section("PrintJARL");
  b.Int("Colon", 0, nullptr);
  for (int i = 0; i < 4; ++i) b.Int("ModeAssignMode" + std::to_string(i), 0, nullptr);
  for (int i = 0; i < 4; ++i) b.Text("ModeAssignName" + std::to_string(i), "", nullptr).Max(32);
}

// The summary sheet's own keys: the second lines and fallbacks of the form, the power-type
// choice, the comments, and the figures of the last form as the print passes read them.
void AddSummarySheetSettings(Builder& b) {
  b.Section("SummaryJARL");
  for (const char* key : {"CName2", "CatName1", "CatName2", "Adr1", "Adr2"}) b.Text(key, "", nullptr);
  b.Int("PowTypeNum", 1, nullptr);
  for (const char* key : {"Rig1", "Rig2", "Comment1", "Comment2", "Comment3"}) b.Text(key, "", nullptr);
  b.Section("ELogJARL");
  b.Text("ClubName1", "", nullptr);
  for (const char* band : {"1R9", "3R5", "7", "10", "14", "18", "21", "24", "28", "50", "144", "430", "1200", "2400",
                           "5600", "10G", "24G", "47G", "75G", "77G", "135G", "248G", "136K"}) {
    const std::string k = band;
    b.Int(k + "_QSO", 0, nullptr);
    b.Int(k + "_PTS", 0, nullptr);
    b.Text(k + "_MUL", "", nullptr);
  }
  b.Int("ALL_QSO", 0, nullptr);
  b.Int("ALL_PTS", 0, nullptr);
  b.Text("ALL_MUL", "", nullptr);
  b.Int("FDCOE", 0, nullptr);
  b.Int("FDCOEPR", 0, nullptr);
  b.Int("TSCORE", 0, nullptr);
}

}  // namespace qbx::settings_rows
