// The menu commands that grow the grid-locator store: the shipped quelbr.gl added, a chosen
// GL file added, and the locators of the current log added. Reads of the view: the contest
// number and whether its exchange carries a report.
#pragma once

#include <functional>

#include "app/QsoList.h"

namespace qbx {

class GridLocatorStore;
class IFileDialog;
class IMessageBox;
class IniStore;

namespace grid_cmd {
constexpr int kAddShipped = 33396;  // "QUELBRIX付属のGLデータを追加"
constexpr int kAddFile = 33328;     // "GLファイルを読込んで追加"
constexpr int kFromLog = 33324;     // "現データからGLを抽出して追加"
// The commands GridLocatorCommands::OnCommand carries out.
inline constexpr int kCommands[] = {kAddShipped, kAddFile, kFromLog};
}  // namespace grid_cmd

struct GridLocatorCommandLinks {
  std::function<const QsoList&()> log;
  std::function<int()> contest;
  std::function<bool()> noReport;
  std::function<void()> beep;  // the warning sound
  IniStore* ini = nullptr;     // [Fpath] InGL: the folder of the last GL file read
};

class GridLocatorCommands {
 public:
  // The links as the program has set them.
  const GridLocatorCommandLinks& Links() const { return l_; }
  GridLocatorCommands(GridLocatorStore& store, IFileDialog& files, IMessageBox& box, GridLocatorCommandLinks links)
      : store_(store), files_(files), box_(box), l_(std::move(links)) {}

  // True when the command is one of the three.
  bool OnCommand(int command);
  void OnExtractGlFromLog();

 private:
  GridLocatorStore& store_;
  IFileDialog& files_;
  IMessageBox& box_;
  GridLocatorCommandLinks l_;
};

}  // namespace qbx
