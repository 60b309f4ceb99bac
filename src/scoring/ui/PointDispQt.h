// The score window (CPointDisp) on Qt: draws the running contest's score sheet with the
// target line, the contest notes and the output-limit warning, keeps the plain-text copy of
// its last paint, and offers the popup of the font, point settings, target, colour, copy and
// contest-name commands. Placed and reported like every child window of the view.
#pragma once

#include <QTimer>

#include "scoring/windows/PointDispHost.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"
#include "windows/ui/SizeMoveEnd.h"

class QMenu;

namespace qbx {

// Commands of the window's popup.
namespace point_cmd {
inline constexpr int kFont = 32876;
inline constexpr int kPointSettings = 32897;
inline constexpr int kClearTarget = 32896;
inline constexpr int kColours = 32899;
inline constexpr int kCopyImage = 32918;
inline constexpr int kCopyText = 32919;
inline constexpr int kCopyTextWithHeading = 33189;
inline constexpr int kShowContestName = 33309;
}  // namespace point_cmd

class CPointDisp : public ReportingChildWindow {
 public:
  CPointDisp(IPointDispHost& host, ChildWindows* windows);
  ~CPointDisp() override;

  void ReportDestroyed() override;
  void Detach() override { windows_ = nullptr; }

  // Builds what the next paint draws (and keeps its text as the copy).
  PointDispPaint Render();
  // The plain text of the last paint (CP932).
  const std::string& Text() const { return text_; }
  int LineHeight() const { return lineHeight_; }
  ColorRef NormalColour() const { return normal_; }
  ColorRef PointColour() const { return point_; }
  // A command of the popup.
  void OnCommand(int command);
  // The popup (the caller owns it).
  QMenu* BuildPopupMenu();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CopyText(const std::string& cp932);

  IPointDispHost& host_;
  ChildWindows* windows_;
  std::string text_;
  bool painted_ = false;
  int lineHeight_ = 13;
  ColorRef normal_ = 0;
  ColorRef point_ = 0;
  SizeMoveEnd* exitSizeMove_ = nullptr;
  bool reported_ = false;
};

}  // namespace qbx
