// The QSO-rate graph window: the log's QSOs per bucket (30 minutes, 1 or 2 hours, a day) as
// hatched bars or a line with dots, the running total, and a past model in grey beside them,
// with axes, grid, bucket labels and a legend. Its menu and pop-up load, save and clear the
// model (refqsodata.dat), change the font and colours, copy the picture, choose the official
// contest name and limit the count to the bands and modes switched on for log output.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "app/QsoList.h"
#include "settings/catalogue/ColorRef.h"
#include "tools/RateCounts.h"
#include "tools/RateCountsAxes.h"
#include "windows/ui/ChildWindowQt.h"

class QComboBox;
class QMenu;
class QMenuBar;
class QPainter;
class QSpinBox;

namespace qbx {

class IMessageBox;
class IniStore;

namespace graph_cmd {
// The graph window's menu and its right-click menu.
inline constexpr int kReadModel = 32887;
inline constexpr int kPopupReadModel = 32867;
inline constexpr int kWriteModel = 32888;
inline constexpr int kPopupWriteModel = 32868;
inline constexpr int kClearModel = 32889;
inline constexpr int kPopupClearModel = 32869;
inline constexpr int kFont = 32890;
inline constexpr int kPopupFont = 32884;
inline constexpr int kColours = 32911;
inline constexpr int kPopupColours = 32910;
inline constexpr int kCopy = 32891;
inline constexpr int kPopupCopy = 32866;
inline constexpr int kContestName = 33306;
inline constexpr int kOutputLimit = 33318;
}  // namespace graph_cmd

// The model's title dialog: the default text in, the entered text out (CP932), nothing after
// Cancel.
using GraphTitleRunner = std::function<std::optional<std::string>(const std::string& defaultTitle)>;

struct GraphWindowLinks {
  IniStore* ini = nullptr;
  IMessageBox* box = nullptr;
  std::string programFolder;                 // refqsodata.dat lies here
  std::function<const QsoList*()> log;
  std::function<int()> contest;
  RateExclusion excluded;                    // the output-limit switches, applied while the flag is 1
  std::function<int&()> limitFlag;           // the view's output-limit flag for the graph
  std::function<std::string()> caption;      // official contest name and year (CP932), or empty
  std::function<void()> contestName;         // "コンテスト名表示": the shared chooser, then the repaints
  std::function<void()> fontCommand;         // the Multi font command
  std::function<void()> colourCommand;       // the colour dialog
  std::function<ColorRef()> background;
  GraphTitleRunner askTitle;                 // null: the title dialog
  double scaleY = 1.0;
};

class CDlgGraph : public ReportingChildWindow {
 public:
  CDlgGraph(ChildWindows* windows, GraphWindowLinks links);
  // The links the program handed the window.
  const GraphWindowLinks& Links() const { return l_; }
  ~CDlgGraph() override;

  void ReportDestroyed() override;
  void Detach() override { windows_ = nullptr; }

  // The commands of the menu and the pop-up.
  void OnCommand(int command);
  void ReadRateModel();
  void WriteRateModel();
  void ClearRateModel();
  void CopyGraphToClipboard();
  // The font and colours read again (after their commands).
  void ReloadAppearance();

  // The controls: pitch, style and hour offset as the operator sets them.
  void SetPitch(int pitch);
  void SetStyle(int style);
  void SetHourOffset(int hours);

  // Counts the log and regroups the model (the first step of every paint).
  void CountQsoRate();

  QMenu* BuildPopup();
  QMenuBar* MenuBar() const { return menuBar_; }
  QWidget* Canvas() const { return canvas_; }
  QSpinBox* OffsetBox() const { return offsetBox_; }

  int Pitch() const { return pitch_; }
  int Style() const { return style_; }
  int HourOffset() const { return offset_; }
  const RateModel& Model() const { return model_; }
  const QsoRateSeries& Series() const { return series_; }
  const RegroupedRateModel& Regrouped() const { return regrouped_; }
  // What the last paint drew: its layout and texts.
  const RateGraphLayout& PaintedLayout() const { return layout_; }
  const QStringList& PaintedTexts() const { return texts_; }
  int PaintCount() const { return paints_; }

  // Draws the graph on a canvas of that size.
  void Paint(QPainter& painter, int w, int h);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ReadColours();
  void DrawText(QPainter& painter, int x, int y, const QString& text);
  void DrawLegend(QPainter& painter, int w, int h);
  void UpdateCaption();
  void SaveControls();

  ChildWindows* windows_;
  GraphWindowLinks l_;
  QMenuBar* menuBar_ = nullptr;
  QWidget* canvas_ = nullptr;
  QComboBox* pitchBox_ = nullptr;
  QComboBox* styleBox_ = nullptr;
  QSpinBox* offsetBox_ = nullptr;
  QFont font_;
  QFont font8_, font9_;  // at 8/10 and 9/10 of the window font's height
  ColorRef timeColour_ = 0, totalColour_ = 0, modelColour_ = 0, normalColour_ = 0;
  int pitch_ = kRatePitch1Hour;
  int style_ = 0;
  int offset_ = 0;
  RateModel model_;
  QsoRateSeries series_;
  RegroupedRateModel regrouped_;
  RateGraphLayout layout_;
  QStringList texts_;
  int paints_ = 0;
  bool reported_ = false;
};

}  // namespace qbx
