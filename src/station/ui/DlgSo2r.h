// The SO2R console ("SO2R Console", modeless, at most one): the transmitting rig
// and its switch, the SO2R mode buttons, the headphone buttons and the mix toggle, the
// sub-band dupe check with its hand-over to the entry form, the CQ-repeat count and interval
// and the countdown to the next CQ. The logic is So2rConsole's; this window shows it.
#pragma once

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "station/So2rConsole.h"
#include "windows/ui/ChildWindowQt.h"

class QGroupBox;

namespace qbx {

inline constexpr int kSo2rDesignWidth = 440;
inline constexpr int kSo2rDesignHeight = 248;

struct So2rWindowLinks {
  std::function<std::uint32_t(int which)> colour;  // So2rColour: the colour values of the settings
  std::function<QFont()> dispFont;                  // the Disp family (call, band, mode)
  std::function<QFont()> dupeFont;                  // the Dupe family (result)
  std::function<std::string(int band)> bandText;    // CP932
  std::function<std::string(int mode)> modeText;
  std::function<int(QWidget* parent, int band)> pickBand;  // -1: cancelled
  std::function<int(QWidget* parent, int mode)> pickMode;
  std::function<std::string()> countdown;           // the countdown box now
  std::function<bool()> runModeCw;                  // the entry form is in run mode on CW
  std::function<bool()> rigControlOn;
  std::function<void()> toggleRunMode;              // Ctrl+R
  std::function<void()> stopAllSending;             // Esc
  std::function<std::string()> selectedPartialCall; // Enter: the partial list's chosen call
  std::function<void(const std::string& call)> fillPartial;
  std::function<void(int step)> partialRow;         // Up -1 / Down +1
  std::function<int()> cancelKey;                   // [CurrentData] TabCanMode
  std::function<void(int width, int height)> storeClientSize;  // SO2Rwsizex / SO2Rwsizey
  std::function<void(const std::string& text)> warn;            // the opening warning box
};

enum class So2rColour { kRig1, kRig2, kStereo, kBtnSel, kDupe, kCallBox };

class CDlgSO2R : public ReportingChildWindow, public ISo2rConsoleWindow {
 public:
  CDlgSO2R(ChildWindows* windows, So2rConsole& console, So2rWindowLinks links, const ChildWindowRequest& request,
           bool autoSelect, int clientWidth, int clientHeight);
  // The links the program handed the window.
  const So2rWindowLinks& Links() const { return links_; }
  ~CDlgSO2R() override;

  void ReportDestroyed() override;
  void Detach() override { windows_ = nullptr; }

  // ISo2rConsoleWindow.
  void ShowAll() override;
  void ShowCheck() override;
  void ShowCqRepeat() override;
  void RepaintRunLabel() override;
  void FocusCall() override;

  QWidget* Control(int id) const;
  QLineEdit* CallBox() const { return call_; }
  // The key handling of the console (true when taken).
  bool HandleKey(int key, Qt::KeyboardModifiers modifiers);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  template <typename W>
  W* Add(int id, W* widget);
  void Layout();
  void TakeCqEdits();
  void Paint(QWidget* w, std::uint32_t background, std::uint32_t text);
  std::uint32_t Colour(So2rColour which) const;

  ChildWindows* windows_;
  So2rConsole& console_;
  So2rWindowLinks links_;
  std::map<int, QWidget*> controls_;
  QPushButton* txRig_ = nullptr;
  std::array<QPushButton*, 4> modes_{};
  QLineEdit* side_ = nullptr;
  QPushButton* mix_ = nullptr;
  std::array<QPushButton*, 3> phones_{};
  QGroupBox* phoneGroup_ = nullptr;
  QLineEdit* call_ = nullptr;
  QLineEdit* band_ = nullptr;
  QLineEdit* mode_ = nullptr;
  QLineEdit* result_ = nullptr;
  QLabel* callLabel_ = nullptr;
  QLineEdit* interval_ = nullptr;
  QLineEdit* count_ = nullptr;
  QLineEdit* countdown_ = nullptr;
  QTimer blink_;
  QTimer tick_;
  bool laidOut_ = false;
  bool reported_ = false;
  bool showing_ = false;
};

}  // namespace qbx
