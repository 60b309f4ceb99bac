// The QSO-rate graph in the running program: the window as the maker of its child-window slot,
// its opener (toolbar and menu), its repaints with the other windows and with the score
// window, and the output-limit flag the graph reads.
#pragma once

#include <span>

#include <QPointer>

#include "tools/ui/DlgGraph.h"

namespace qbx {

struct ProgramParts;
class ScoringWiring;

class GraphWiring {
 public:
  // Registers the window with the child-window factory and its repaint with the view's.
  GraphWiring(ProgramParts& parts, ScoringWiring& scoring);
  ~GraphWiring();
  GraphWiring(const GraphWiring&) = delete;
  GraphWiring& operator=(const GraphWiring&) = delete;

  // The opener ("QSOレートグラフ表示") and the place reset; false for any other command.
  bool OnCommand(int command);
  // The commands OnCommand carries out.
  static std::span<const int> Commands();
  // Repaints the window when it is there.
  void Repaint();
  // The view's first update: the graph counts every QSO again.
  void ResetOutputLimit() { limitFlag_ = 0; }
  int OutputLimitFlag() const { return limitFlag_; }

  // The window while it exists (else null).
  CDlgGraph* Window() const { return window_.data(); }
  // Test seam: the title dialog answered by the test.
  void SetTitleRunner(GraphTitleRunner run) { titleRun_ = std::move(run); }

 private:
  ProgramParts& p_;
  ScoringWiring& scoring_;
  QPointer<CDlgGraph> window_;
  int limitFlag_ = 0;
  GraphTitleRunner titleRun_;
};

}  // namespace qbx
