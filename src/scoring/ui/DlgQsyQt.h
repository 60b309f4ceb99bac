// The other-band multiplier window (CDlgQsy) on Qt: the heading with the exchange last
// compared and one row per shown band, marked when the exchange was logged there. Its popup
// has the font and colour commands and the band settings. Placed and reported like every
// child window of the view.
#pragma once

#include <functional>
#include <vector>

#include "scoring/windows/ListWindowFrame.h"
#include "scoring/windows/OtherBandWindowModel.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"

class QMenu;

namespace qbx {

inline constexpr int kCmdOtherBandFont = 33138;
inline constexpr int kCmdOtherBandColours = 33139;
inline constexpr int kCmdOtherBandBands = 33143;

class CDlgQsy : public ReportingChildWindow {
 public:
  // bands: the list the view set up for it (may be empty).
  CDlgQsy(IOtherBandWindowHost& host, ChildWindows* windows, std::vector<BandCode> bands);
  ~CDlgQsy() override;

  void ReportDestroyed() override;
  void Detach() override {
    windows_ = nullptr;
    gone_ = nullptr;
  }
  // Told once when the window is closed or destroyed by the view (not after Detach).
  void SetOnGone(std::function<void()> f) { gone_ = std::move(f); }

  const std::vector<BandCode>& Bands() const { return bands_; }
  void SetBands(std::vector<BandCode> bands);
  // What the next paint draws.
  PaintModel CurrentModel() const;
  const MultiWindowLook& Look() const { return look_; }
  // The band settings command: OK takes the ticked bands in band order.
  void OnBandSettings();
  void OnCommand(int command);
  QMenu* BuildPopupMenu();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  IOtherBandWindowHost& host_;
  ChildWindows* windows_;
  std::vector<BandCode> bands_;
  MultiWindowLook look_;
  std::function<void()> gone_;
  bool reported_ = false;
};

}  // namespace qbx
