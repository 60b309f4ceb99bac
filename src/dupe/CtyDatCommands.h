// The cty.dat commands of the menus: DXCC.md from cty.dat at once, with the choice dialog in
// DXCC.md mode, and a partial-check file of the exact calls (the dialog in partial-check
// mode). The file dialogs start in the folders of the last use, which
// are written back once a file is chosen; warnings go to the message box.
#pragma once

#include <functional>
#include <optional>

#include "app/FileDialog.h"
#include "dupe/CtyDatConvert.h"
#include "platform/WindowServices.h"

namespace qbx {

class IniStore;

namespace ctydat_cmd {
inline constexpr int kConvert = 33504;        // "cty.datからDXCC.MDファイル作成"
inline constexpr int kConvertChoose = 33502;  // "cty.dat→DXCC.md変換 (開発用)"
inline constexpr int kBuildPck = 33498;       // "cty.datからパーシャルチェック作成"
// The commands CtyDatCommands::OnCommand carries out.
inline constexpr int kCommands[] = {kConvert, kConvertChoose, kBuildPck};
}  // namespace ctydat_cmd

struct CtyDatChoiceAnswer {
  int choice = 0;
  bool csv = false;
};

// CDlgPartCtyDat: the content choice (and the CSV form in DXCC.md mode); nothing on cancel.
class ICtyDatChoiceDialog {
 public:
  virtual ~ICtyDatChoiceDialog() = default;
  virtual std::optional<CtyDatChoiceAnswer> Ask(bool partialCheckMode) = 0;
};

struct CtyDatCommandLinks {
  CallPredicate inPartialCheck;      // a call of the loaded partial-check database
  std::function<void()> focusCallBox;
};

class CtyDatCommands {
 public:
  // The links as the program has set them.
  const CtyDatCommandLinks& Links() const { return links_; }
  CtyDatCommands(IniStore& ini, IFileDialog& files, IMessageBox& box, ICtyDatChoiceDialog& choice,
                 CtyDatCommandLinks links)
      : ini_(ini), files_(files), box_(box), choice_(choice), links_(std::move(links)) {}

  // False for a command that is not one of these.
  bool OnCommand(int command);
  void ConvertCtyDat(int choice, bool csv);
  void BuildPckFromCtyDat();

 private:
  std::optional<std::string> AskCtyDat();
  void Warn(const std::string& cp932);
  void FocusCallBox();

  IniStore& ini_;
  IFileDialog& files_;
  IMessageBox& box_;
  ICtyDatChoiceDialog& choice_;
  CtyDatCommandLinks links_;
};

}  // namespace qbx
