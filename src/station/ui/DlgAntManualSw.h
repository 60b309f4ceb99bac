// The manual window of one antenna switch (one per switch): eight buttons SW1-SW8,
// the current antenna's in the highlight colour, disabled buttons left out of the layout, each
// renamable with a right click. A button puts its antenna out at once.
#pragma once

#include <QFont>
#include <QPushButton>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "windows/ui/ChildWindowQt.h"

namespace qbx {

class AntennaSwitches;
class IniStore;

struct AntennaWindowLinks {
  AntennaSwitches* switches = nullptr;
  std::function<bool()> rigControlOn;
  std::function<std::string(int rig)> rigCaption;  // CP932
  std::function<std::uint32_t()> highlight;        // [MainColor] BtnSel
  // The ANTsw font family (face, italic, weight; the height follows the buttons).
  std::function<QFont()> font;
  // The rename dialog: the new name, or nothing when cancelled (CP932).
  std::function<std::optional<std::string>(QWidget* parent, const std::string& caption, const std::string& prompt,
                                           const std::string& current)>
      askName;
  std::function<void()> refocusEntry;  // back to the entry form's current box
  // [Settings] ANTswwsizex<n> / ANTswwsizey<n>: the client size read at opening and stored on
  // every size change (null: not kept).
  IniStore* ini = nullptr;
};

class CDlgANTmanualSW : public ReportingChildWindow {
 public:
  CDlgANTmanualSW(ChildWindows* windows, AntennaWindowLinks links, const ChildWindowRequest& request);
  // The links the program handed the window.
  const AntennaWindowLinks& Links() const { return links_; }
  ~CDlgANTmanualSW() override;

  void ReportDestroyed() override;
  void Detach() override { windows_ = nullptr; }

  int Switch() const { return sw_; }
  // Button states, names, colours, layout and title from the switch as it stands.
  void Refresh();
  void RefreshTitle();
  QPushButton* Button(int n) const { return buttons_[static_cast<std::size_t>(n - 1)]; }
  void Press(int n);
  void Rename(int n);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Layout();
  void Colour();

  ChildWindows* windows_;
  AntennaWindowLinks links_;
  int sw_;
  std::array<QPushButton*, 8> buttons_{};
  bool reported_ = false;
  bool laidOut_ = false;  // the stored size was taken: later sizes are stored
};

}  // namespace qbx
