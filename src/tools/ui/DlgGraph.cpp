/*
 * Counts the log's QSOs into time buckets and draws them as a graph, next to an optional past
 * model read from a file. Controls, menu and pop-up change settings, the model or the shared limit
 * flag and then ask the canvas to repaint; they do no counting of their own. The canvas hands its
 * painter to Paint, which recounts the log, computes the layout from the counts and draws axes,
 * series, totals and legend in that order. The series, layout and texts of the last paint stay in
 * members, where the legend, the default model title and the accessors find them.
 */
#include "tools/ui/DlgGraph.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>
#include <vector>

#include "contest/ContestCatalogue.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/ui/WindowFonts.h"
#include "tools/RefQsoData.h"
#include "tools/ui/DlgGraphTitle.h"

namespace qbx {

namespace {

// The plot: the window's client area below its menu and controls.
class RateGraphCanvas : public QWidget {
 public:
  // The owner is also the Qt parent, so it deletes the canvas and owner_ stays valid for the
  // canvas's life.
  explicit RateGraphCanvas(CDlgGraph* owner) : QWidget(owner), owner_(owner) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(50, 50);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    owner_->Paint(painter, width(), height());
  }
  void contextMenuEvent(QContextMenuEvent* event) override {
    owner_->raise();
    owner_->activateWindow();
    QMenu* menu = owner_->BuildPopup();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
  }

 private:
  CDlgGraph* owner_;
};

// A rectangle drawn as the system draws one: the pen inside left..right-1, top..bottom-1;
// nothing when it has no height or width.
void DrawBar(QPainter& p, const RateRect& r) {
  // QPainter::drawRect with a one-pixel pen covers one pixel more than the width it is given,
  // hence the extra -1. For left 10 and right 15 it gets width 4 and covers pixels 10 to 14.
  if (r.right - r.left < 1 || r.bottom - r.top < 1) return;
  p.drawRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1);
}

// Dots come after the lines so that they lie on top, filled with the current brush. A single point
// gives a dot without a line. A point at x 50 gets a dot from 48 to 52.
void DrawLineWithDots(QPainter& p, const std::vector<RatePoint>& points) {
  for (std::size_t i = 1; i < points.size(); ++i)
    p.drawLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
  for (const RatePoint& pt : points) p.drawEllipse(pt.x - 2, pt.y - 2, 4, 4);
}

}  // namespace

// The order matters: ReloadAppearance and ReadRateModel use canvas_ and offsetBox_, so the
// controls are built first, and the signals are connected after the stored values are in the
// boxes.
CDlgGraph::CDlgGraph(ChildWindows* windows, GraphWindowLinks links)
    : ReportingChildWindow(nullptr, Qt::Window), windows_(windows), l_(std::move(links)) {
  setWindowTitle(U("QSOレートグラフ"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  menuBar_ = new QMenuBar(this);
  // Keeps the menu inside the window on platforms that would otherwise move it to a global menu
  // bar.
  menuBar_->setNativeMenuBar(false);
  // Takes a QWidget so that the same lambda can add an action to a drop-down menu or straight to
  // the menu bar.
  const auto add = [this](QWidget* menu, int command, const char* text) {
    auto* action = new QAction(U(text), menu);
    action->setData(command);
    connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
    menu->addAction(action);
  };
  QMenu* model = menuBar_->addMenu(U("過去のモデル"));
  add(model, graph_cmd::kReadModel, "読込");
  add(model, graph_cmd::kWriteModel, "過去のﾓﾃﾞﾙとして登録");
  add(model, graph_cmd::kClearModel, "画面消去");
  add(menuBar_, graph_cmd::kFont, "フォント指定");
  add(menuBar_, graph_cmd::kColours, "色変更");
  add(menuBar_, graph_cmd::kCopy, "クリップボードへコピー");
  add(menuBar_, graph_cmd::kContestName, "コンテスト名表示");
  layout->setMenuBar(menuBar_);

  auto* row = new QHBoxLayout;
  row->setContentsMargins(4, 2, 4, 2);
  pitchBox_ = new QComboBox(this);
  pitchBox_->addItems({U("30分"), U("1時間"), U("2時間"), U("1日")});
  offsetBox_ = new QSpinBox(this);
  offsetBox_->setRange(kRateOffsetMin, kRateOffsetMax);
  offsetBox_->setValue(0);
  styleBox_ = new QComboBox(this);
  styleBox_->addItems({U("棒"), U("折線")});
  row->addWidget(pitchBox_);
  row->addWidget(offsetBox_);
  row->addWidget(new QLabel(U("Hr "), this));
  row->addWidget(styleBox_);
  row->addStretch(1);
  layout->addLayout(row);
  canvas_ = new RateGraphCanvas(this);
  layout->addWidget(canvas_, 1);

  // The settings, the font and colours; the model when the last window had one.
  if (l_.ini) {
    pitch_ = ReadIntSetting(*l_.ini, "CurrentData", "GraphTimepitch");
    style_ = ReadIntSetting(*l_.ini, "CurrentData", "GraphSel");
  }
  pitchBox_->setCurrentIndex(pitch_);
  styleBox_->setCurrentIndex(style_);
  ReloadAppearance();
  // The hour offset is open to the operator once a model is loaded. Disabling must come before the
  // read below, which enables the box again on success. A stored GraphRef of 0 asks for that read,
  // and ClearRateModel stores 1 to prevent it.
  offsetBox_->setEnabled(false);
  if (l_.ini && ReadIntSetting(*l_.ini, "CurrentData", "GraphRef") == 0) ReadRateModel();

  // activated reports the operator's choice and not setCurrentIndex, so SetPitch and SetStyle can
  // set their boxes without being called again.
  connect(pitchBox_, qOverload<int>(&QComboBox::activated), this, [this](int i) { SetPitch(i); });
  connect(styleBox_, qOverload<int>(&QComboBox::activated), this, [this](int i) { SetStyle(i); });
  // valueChanged also fires for setValue, so SetHourOffset takes this same path to offset_ and the
  // repaint.
  connect(offsetBox_, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
    offset_ = static_cast<std::int16_t>(v);
    canvas_->update();
  });
  UpdateCaption();
}

CDlgGraph::~CDlgGraph() { ReportDestroyed(); }

void CDlgGraph::SaveControls() {
  if (!l_.ini) return;
  WriteIntSetting(*l_.ini, "CurrentData", "GraphTimepitch", pitch_);
  WriteIntSetting(*l_.ini, "CurrentData", "GraphSel", style_);
}

// Runs once, from the close or the destructor, whichever comes first. The controls are saved even
// after Detach, which just suppresses the report to windows_.
void CDlgGraph::ReportDestroyed() {
  if (reported_) return;
  reported_ = true;
  SaveControls();
  if (windows_) windows_->OnChildWindowDestroyed(ChildWindowId::kGraph, 0, WindowRectOf(this), isMinimized());
}

void CDlgGraph::closeEvent(QCloseEvent* event) {
  if (windows_) windows_->OnChildWindowClosed(ChildWindowId::kGraph, 0);
  event->accept();
  ReportDestroyed();
}

// Needs canvas_ to exist. Without settings the fonts and colours keep their initial values.
void CDlgGraph::ReloadAppearance() {
  if (l_.ini) {
    font_ = WindowFont(*l_.ini, "Multi", l_.scaleY);
    font8_ = WindowCompanionFont(*l_.ini, "Multi", 8, l_.scaleY);
    font9_ = WindowCompanionFont(*l_.ini, "Multi", 9, l_.scaleY);
  }
  ReadColours();
  canvas_->update();
}

// Paint calls this as well, so a colour changed in the settings shows at the next repaint without
// a reload.
void CDlgGraph::ReadColours() {
  if (!l_.ini) return;
  const auto colour = [this](const char* key) {
    return static_cast<ColorRef>(ReadIntSetting(*l_.ini, "GraphColor", key));
  };
  timeColour_ = colour("Time");
  totalColour_ = colour("Total");
  modelColour_ = colour("Ref");
  normalColour_ = colour("Nor");
}

// A pitch outside the known range falls back to one hour. The box is set too, for callers other
// than the box itself. Nothing is regrouped here; the repaint recounts with the new pitch.
void CDlgGraph::SetPitch(int pitch) {
  pitch_ = pitch >= kRatePitch30Min && pitch <= kRatePitchDay ? pitch : kRatePitch1Hour;
  pitchBox_->setCurrentIndex(pitch_);
  if (l_.ini) WriteIntSetting(*l_.ini, "CurrentData", "GraphTimepitch", pitch_);
  canvas_->update();
}

// A style other than 1 becomes 0, the bars.
void CDlgGraph::SetStyle(int style) {
  style_ = style == 1 ? 1 : 0;
  styleBox_->setCurrentIndex(style_);
  if (l_.ini) WriteIntSetting(*l_.ini, "CurrentData", "GraphSel", style_);
  canvas_->update();
}

// Goes through the box, which clamps the value to its range and passes it to offset_. Setting the
// number the box already shows sends no signal and leaves offset_ alone.
void CDlgGraph::SetHourOffset(int hours) { offsetBox_->setValue(hours); }

// Menu and pop-up use different command numbers for the same action, so both share a case here.
// Commands whose link is not set skip the call but still refresh the view.
void CDlgGraph::OnCommand(int command) {
  using namespace graph_cmd;
  switch (command) {
    case kReadModel:
    case kPopupReadModel: ReadRateModel(); break;
    case kWriteModel:
    case kPopupWriteModel: WriteRateModel(); break;
    case kClearModel:
    case kPopupClearModel: ClearRateModel(); break;
    case kFont:
    case kPopupFont:
      if (l_.fontCommand) l_.fontCommand();
      ReloadAppearance();
      break;
    case kColours:
    case kPopupColours:
      if (l_.colourCommand) l_.colourCommand();
      ReloadAppearance();
      break;
    case kCopy:
    case kPopupCopy: CopyGraphToClipboard(); break;
    case kContestName:
      if (l_.contestName) l_.contestName();
      canvas_->update();
      break;
    case kOutputLimit:
      if (l_.limitFlag) {
        // The link returns a reference, so this flips the caller's own flag: 1 becomes 0, and
        // another value becomes 1. CountQsoRate reads it at the next paint.
        int& flag = l_.limitFlag();
        flag = flag != 1 ? 1 : 0;
      }
      canvas_->update();
      break;
    default: break;
  }
}

// Built afresh for each right-click, so the check mark on the limit entry shows the flag as it is
// now. The flag is changed by OnCommand, not by the mark.
QMenu* CDlgGraph::BuildPopup() {
  auto* menu = new QMenu(this);
  const auto add = [this, menu](int command, const char* text) {
    QAction* action = menu->addAction(U(text));
    action->setData(command);
    connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
    return action;
  };
  add(graph_cmd::kPopupReadModel, "過去のﾓﾃﾞﾙ読込");
  add(graph_cmd::kPopupWriteModel, "過去のﾓﾃﾞﾙとして登録");
  add(graph_cmd::kPopupClearModel, "過去のﾓﾃﾞﾙ画面消去");
  menu->addSeparator();
  add(graph_cmd::kPopupFont, "ﾌｫﾝﾄ変更");
  add(graph_cmd::kPopupColours, "色変更");
  add(graph_cmd::kPopupCopy, "グラフ画像コピー");
  menu->addSeparator();
  QAction* limit = add(graph_cmd::kOutputLimit, "ログ出力モード周波数限定に従い制限");
  limit->setCheckable(true);
  limit->setChecked(l_.limitFlag && l_.limitFlag() == 1);
  return menu;
}

// The offset box is enabled just on success; a failure shows a message and leaves the box as it
// was. The graph is redrawn in both cases.
void CDlgGraph::ReadRateModel() {
  const RateModelFileResult result = ReadRateModelFile(l_.programFolder, model_);
  if (result != RateModelFileResult::kOk) {
    if (l_.box) l_.box->Show(J("file refqsodata.datが開けません"), "", MB_OK | MB_ICONEXCLAMATION);
  } else {
    offsetBox_->setEnabled(true);
  }
  canvas_->update();
  // Also after a failure: the next window tries again.
  if (l_.ini) WriteIntSetting(*l_.ini, "CurrentData", "GraphRef", 0);
}

// The saved model is counted from the log alone, without the output limit or hour offset the graph
// may be using. The suggested title joins the contest name and the first year of the last count.
// Cancel leaves both the file and the shown model untouched.
void CDlgGraph::WriteRateModel() {
  static const QsoList kEmpty;
  const QsoList& log = l_.log && l_.log() ? *l_.log() : kEmpty;
  RateModel saved = CountRateModel(log);
  const int contest = l_.contest ? l_.contest() : 0;
  const std::string defaultTitle = GetContestName(contest) + " " + std::to_string(series_.firstYear);
  const std::optional<std::string> title =
      l_.askTitle ? l_.askTitle(defaultTitle) : CDlgGraphTitle::Ask(defaultTitle, this);
  if (!title) return;
  // The model on show takes just the new title, cut to the byte limit first so that it matches the
  // saved one. The new counts go to the file and reach the graph through ReadRateModel.
  model_.title = CutCp932(*title, kRateTitleBytes);
  saved.title = model_.title;
  if (!WriteRateModelFile(l_.programFolder, saved) && l_.box)
    l_.box->Show(J("file refqsodata.datが開けません"), "", MB_OK | MB_ICONEXCLAMATION);
  canvas_->update();
}

void CDlgGraph::ClearRateModel() {
  model_.Clear();
  // Has to be emptied here, because CountQsoRate returns early when no model is loaded and would
  // leave the old values for the next layout.
  regrouped_ = {};
  if (l_.ini) WriteIntSetting(*l_.ini, "CurrentData", "GraphRef", 1);
  offsetBox_->setEnabled(false);
  canvas_->update();
}

// grab() renders the whole window, so the picture includes the menu bar and controls as well as
// the plot.
void CDlgGraph::CopyGraphToClipboard() {
  if (QClipboard* clipboard = QApplication::clipboard()) clipboard->setImage(grab().toImage());
}

// Fills series_ and regrouped_ for the layout with the same pitch and offset, so the log and the
// model share their buckets.
void CDlgGraph::CountQsoRate() {
  static const QsoList kEmpty;
  // Both branches are lvalues of the same type, so this binds to the program's list without a
  // copy, or to an empty list that outlives the call.
  const QsoList& log = l_.log && l_.log() ? *l_.log() : kEmpty;
  const bool limited = l_.limitFlag && l_.limitFlag() == 1;
  // The qualifier is needed because the member of the same name hides the free function. Unless
  // the flag is 1, an empty exclusion is passed and no limit applies.
  series_ = qbx::CountQsoRate(log, pitch_, offset_, limited ? l_.excluded : RateExclusion{});
  if (!model_.Loaded()) return;  // the regrouped values keep their state
  regrouped_ = RegroupRateModel(model_, pitch_, offset_);
  // At the 2-hour pitch a log moved earlier is moved once: the offset goes back to 0 here
  // while the box keeps its number.
  if (pitch_ == kRatePitch2Hours && offset_ < 0) offset_ = 0;
}

// Here y is the top of the text, while QPainter wants the baseline, so the ascent of the current
// font is added: y 100 with ascent 11 draws at 111. Set the font before calling. The text is also
// kept for PaintedTexts.
void CDlgGraph::DrawText(QPainter& painter, int x, int y, const QString& text) {
  texts_.push_back(text);
  painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

// Counting must come before the layout, which is computed from series_ and regrouped_. The whole
// area is filled first because the canvas is opaque to Qt.
void CDlgGraph::Paint(QPainter& p, int w, int h) {
  ++paints_;
  texts_.clear();
  ReadColours();
  p.fillRect(0, 0, w, h, QColorOfColorRef(l_.background ? l_.background() : kSystemWindowColour));
  p.setFont(font_);
  CountQsoRate();
  layout_ = LayoutRateGraph(w, h, series_, regrouped_, model_.total);
  const QColor time = QColorOfColorRef(timeColour_);
  const QColor total = QColorOfColorRef(totalColour_);
  const QColor model = QColorOfColorRef(modelColour_);
  const QColor normal = QColorOfColorRef(normalColour_);
  // Leaves before the frame and legend are drawn, but still refreshes the caption, as the full
  // path does at its end.
  if (layout_.noData) {
    p.setPen(normal);
    DrawText(p, w / 3, h / 2, U("表示データがありません"));
    UpdateCaption();
    return;
  }
  const RateGraphLayout& g = layout_;
  // The frame.
  p.setPen(QPen(time, 1));
  // The plot runs from x 100 to w - 40 and from y 15 to h - 50; the margins hold the labels. At
  // 640 by 400 the axes stand at x 100 and 600 and the base line at y 350.
  p.drawLine(100, 15, 100, h - 50);
  p.drawLine(100, h - 50, w - 40, h - 50);
  p.drawLine(w - 40, h - 50, w - 40, 15);

  p.setFont(font8_);
  // Left axis, grid and right axis.
  p.setPen(time);
  for (const RateAxisLabel& l : g.left) {
    // Ticks reach 4 pixels to either side of the axis at x 100. A value of 0 gets a label but no
    // tick.
    if (l.value > 0) p.drawLine(96, l.y, 104, l.y);
    DrawText(p, g.leftLabelX, l.y - 7, QString::asprintf("%3lld", static_cast<long long>(l.value)));
  }
  p.setPen(QPen(normal, 1, Qt::DotLine));
  for (int y : g.grid) p.drawLine(104, y, w - 40, y);
  p.setPen(total);
  for (const RateAxisLabel& l : g.right) {
    if (l.value > 0) p.drawLine(w - 44, l.y, w - 36, l.y);
    DrawText(p, w - 36, l.y - 7, QString::asprintf("%lld", static_cast<long long>(l.value)));
  }
  // Bottom axis.
  p.setFont(font9_);
  p.setPen(QPen(time, 1));
  for (std::size_t i = 0; i < g.bucketX.size(); ++i) {
    const int x = g.bucketX[i];
    // The tick is drawn for every bucket, even where the label is empty and its text is left out.
    p.drawLine(x, h - 54, x, h - 46);
    const std::string label = RateBucketLabel(series_, static_cast<int>(i));
    if (!label.empty()) DrawText(p, x - 10, h - 44, QString::fromStdString(label));
  }

  // The log's and the model's counts, bars or line.
  const auto series = [&](const std::vector<RateRect>& bars, const std::vector<RatePoint>& points,
                          const QColor& colour, Qt::BrushStyle hatch) {
    p.setPen(QPen(colour, 1));
    if (style_ == 0) {
      p.setBrush(QBrush(colour, hatch));
      for (const RateRect& r : bars) DrawBar(p, r);
    } else {
      p.setBrush(QBrush(colour));
      DrawLineWithDots(p, points);
    }
  };
  series(g.logBars, g.logPoints, time, Qt::BDiagPattern);
  series(g.modelBars, g.modelPoints, model, Qt::FDiagPattern);
  // Running totals.
  p.setPen(QPen(total, 1));
  // A solid brush fills the dots. The running totals are drawn as lines in both styles.
  p.setBrush(QBrush(total));
  DrawLineWithDots(p, g.logTotalPoints);
  p.setPen(QPen(model, 1));
  p.setBrush(QBrush(model));
  DrawLineWithDots(p, g.modelTotalPoints);
  p.setBrush(Qt::NoBrush);

  DrawLegend(p, w, h);
  UpdateCaption();
}

// Relies on the layout_ and series_ of the current paint. Positions scale with the window but the
// line step is fixed at 15 pixels: at h 300 the two left captions stand at 20 and 35, the model's
// title at 50, and the totals start at 15.
void CDlgGraph::DrawLegend(QPainter& p, int w, int h) {
  p.setFont(font_);
  p.setPen(QColorOfColorRef(normalColour_));
  DrawText(p, 7, h / 2, U("QSO局数"));
  p.setFont(font8_);
  p.setPen(QColorOfColorRef(timeColour_));
  DrawText(p, w / 4, h / 15, U("時間毎局数"));
  p.setPen(QColorOfColorRef(totalColour_));
  DrawText(p, w / 4, h / 15 + 15, U("累積局数"));
  if (layout_.modelShown) {
    p.setPen(QColorOfColorRef(modelColour_));
    DrawText(p, w / 4, h / 15 + 30, U("過去のモデル ") + QString::fromStdString(Cp932ToUtf8(model_.title)));
  }
  p.setPen(QColorOfColorRef(normalColour_));
  int y = h / 20;
  for (const std::string& line : RateLegendTotals(series_)) {
    DrawText(p, 5 * w / 8, y, QString::fromStdString(line));
    y += 15;
  }
  p.setFont(font_);
  DrawText(p, w / 2, h - 20, pitch_ == kRatePitchDay ? U("QSO日") : U("QSO時刻(JST)"));
}

// Paint calls this, so the title follows a changed contest name at the next repaint; comparing
// first avoids setting the same title again and again. The caption arrives in CP932 and is
// converted for Qt.
void CDlgGraph::UpdateCaption() {
  const std::string caption = l_.caption ? l_.caption() : std::string();
  const QString title = caption.empty() ? U("QSOレートグラフ") : QString::fromStdString(Cp932ToUtf8(caption));
  if (windowTitle() != title) setWindowTitle(title);
}

}  // namespace qbx
