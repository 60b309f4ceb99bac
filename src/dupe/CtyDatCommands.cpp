/*
 * Carries out the menu commands that ask for a cty.dat, ask for an output file, run the conversion
 * and then show its warnings one by one. OnCommand picks the command by number, and both
 * conversions get their input through AskCtyDat. A cancel at a dialog ends the command with
 * nothing written. The input folder and the output folder are remembered under separate settings.
 */
#include "dupe/CtyDatCommands.h"

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

bool CtyDatCommands::OnCommand(int command) {
  switch (command) {
    case ctydat_cmd::kConvert:
      // Choice 0 is kCtyAllEntries, so this command converts everything to the DXCC.md form
      // without the choice dialog.
      ConvertCtyDat(0, false);
      return true;
    case ctydat_cmd::kConvertChoose:
      if (const std::optional<CtyDatChoiceAnswer> a = choice_.Ask(false)) ConvertCtyDat(a->choice, a->csv);
      // The focus goes back to the call box even when the choice dialog was cancelled.
      FocusCallBox();
      return true;
    case ctydat_cmd::kBuildPck:
      BuildPckFromCtyDat();
      return true;
    default:
      return false;
  }
}

void CtyDatCommands::Warn(const std::string& cp932) { box_.Show(cp932, "Quelbrix", MB_OK | MB_ICONEXCLAMATION); }

void CtyDatCommands::FocusCallBox() {
  if (links_.focusCallBox) links_.focusCallBox();
}

std::optional<std::string> CtyDatCommands::AskCtyDat() {
  FileDialogRequest r;
  r.save = false;
  r.title = J("cty.datファイルを指定してください");
  r.filter = "cty data files(dta)|*.dat|All Files(*.*)|*.*||";
  r.initialFolder = ReadPathSetting(ini_, "Fpath", "ctydat");
  const std::optional<std::string> path = files_.Ask(r);
  if (!path) return std::nullopt;
  // The text is read only to prove that the file opens and is then dropped; the conversion reads
  // it again. A file that fails here leaves the remembered folder as it was.
  if (!ReadWholeFile(*path)) {
    Warn(J("cty.datファイルがオープンできません"));
    return std::nullopt;
  }
  WritePathSetting(ini_, "Fpath", "ctydat", FolderOf(*path));
  return path;
}

void CtyDatCommands::ConvertCtyDat(int choice, bool csv) {
  const std::optional<std::string> cty = AskCtyDat();
  if (!cty) return;
  FileDialogRequest r;
  r.save = true;
  r.title = J("保存するファイル名を入力してください");
  r.defaultExt = csv ? "csv" : "md";
  r.proposedName = csv ? "*.csv" : "*.md";
  r.filter = csv ? "CSV file(*.csv)|dxccww.csv|All Files(*.*)|*.*||" : "md file(*.md)|dxccww.md|All Files(*.*)|*.*||";
  r.initialFolder = ReadPathSetting(ini_, "Fpath", "partoutcty");
  const std::optional<std::string> out = files_.Ask(r);
  if (!out) return;
  WritePathSetting(ini_, "Fpath", "partoutcty", FolderOf(*out));
  CtyDatResult result;
  // The qbx:: is needed: inside the class the plain name finds the member with two parameters, not
  // the free function.
  qbx::ConvertCtyDat(*cty, *out, choice, csv, links_.inPartialCheck, result);
  for (const std::string& m : result.messages) Warn(m);
}

void CtyDatCommands::BuildPckFromCtyDat() {
  const std::optional<CtyDatChoiceAnswer> a = choice_.Ask(true);
  if (!a) return;
  if (const std::optional<std::string> cty = AskCtyDat()) {
    FileDialogRequest r;
    r.save = true;
    r.title = J("パーシャルチェック保存のファイル名を入力してください");
    r.defaultExt = "pck";
    r.proposedName = "*.pck";
    r.filter = "Partial check file(*.pck)|plist.pck|All Files(*.*)|*.*||";
    r.initialFolder = ReadPathSetting(ini_, "Fpath", "partoutcty");
    if (const std::optional<std::string> out = files_.Ask(r)) {
      WritePathSetting(ini_, "Fpath", "partoutcty", FolderOf(*out));
      CtyDatResult result;
      qbx::BuildPckFromCtyDat(*cty, *out, a->choice, result);
      for (const std::string& m : result.messages) Warn(m);
    }
  }
  FocusCallBox();
}

}  // namespace qbx
