// The telnet window of one session ("Main" or "Sub1".."Sub9"): the command buttons, the output
// view on the session's output text, eleven macro buttons, the Skimmer Scan button and the
// input line. A left click on a line of the output hands the line to the entry view through
// the message queue; the right click offers the forced adds and the copies. Exit and the close
// box hide the window; the session keeps its text.
#pragma once

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPointer>
#include <array>
#include <functional>
#include <string>

#include "cluster/TelnetSession.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"

class QLineEdit;
class QPushButton;
class QTimer;

namespace qbx {

class IniStore;
class IMessageBox;

// What the window asks of the program around it.
struct TelnetWindowServices {
  IniStore* ini = nullptr;
  IMessageBox* box = nullptr;
  double scaleY = 1.0;             // the view's vertical font factor
  unsigned scanColour = 9895830;   // [MainColor] BtnSel
  // A left click on a line: the line (at most 511 bytes) to the entry view.
  std::function<void(int session, const std::string& line)> lineClicked;
  // The node list dialog, preset with the stored node name: true on OK with the chosen node's
  // name, host and port text.
  std::function<bool(QWidget* parent, std::string& name, std::string& host, std::string& port)> chooseNode;
  // "制限", "モード検出" and "設定" (session); settings: true on OK.
  std::function<void(QWidget* parent)> limitBandMode;
  std::function<void(QWidget* parent)> modeDecision;
  std::function<bool(QWidget* parent, int session)> settings;
  // The focus back into the entry form's current box.
  std::function<void()> focusEntry;
  // The popup's forced add: TakeSpotLine(line, 1, rig, session).
  std::function<void(const std::string& line, int rig, int session)> forceSpot;
  // The popup's "フォント": the program's telnet font command.
  std::function<void()> fontCommand;
  // The skimmer scan of a session: running, start/stop, and the count of scan bands when the
  // session switches antennas by one band (-1 when it does not).
  std::function<bool(int session)> scanRunning;
  std::function<void(int session, bool on)> setScan;
  std::function<int(int session)> oneBandScanCount;
  // Runs `step` after ms milliseconds on the event loop (the waits after a QUIT); null: a
  // Qt single-shot timer.
  std::function<void(int ms, QObject* context, std::function<void()> step)> later;
};

// The shortest time between two updates of a telnet window's output box.
inline constexpr int kTelnetFrameMs = 100;

// The output box: shows the session's text, reads the line under a click. However many
// changes arrive, the box takes them at most once a frame (kTelnetFrameMs), in one piece; the
// first change after a quiet frame as soon as the event loop is back.
class TelnetEdit : public QPlainTextEdit {
 public:
  explicit TelnetEdit(QWidget* parent);
  // The text of the line under the point (at most 511 bytes); empty where no character lies.
  std::string LineAt(const QPoint& point) const;
  // Mirrors a change of the session's output text (see ITelnetWindowPart) at the next frame.
  void ShowChange(const TelnetOutput& output, std::string_view appended, std::size_t trimmed);
  // Shows the changes waiting for the frame now.
  void ShowPending();

  std::function<void(const std::string& line)> onLeftClick;
  std::function<void(const std::string& line, const QPoint& global)> onRightClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  bool afterCr_ = false;  // the last shown character was a CR: a LF next is the same line end
  std::string shownBytes_;  // the output's text as the box shows it
  // What waits for the frame: the output it belongs to, the bytes appended since the last
  // update, whether the whole text is shown anew.
  const TelnetOutput* pendingOutput_ = nullptr;
  std::string pending_;
  bool pendingReset_ = false;
  QTimer* frame_ = nullptr;
  QElapsedTimer sinceShown_;
};

class CDlgTelnetMain : public ReportingChildWindow, public ITelnetWindowPart {
 public:
  // Control ids of the window.
  enum Control {
    kConnect = 1098, kClear = 1099, kLimit = 1100, kModeDecision = 1101, kSettings = 1102, kExit = 2,
    kOutput = 1103, kInput = 1109, kSend = 1110, kScan = 1685,
  };
  // The output box's right-click menu.
  enum PopupCommand { kAddRig1 = 33038, kAddRig2 = 33040, kFont = 33039, kCopyLine = 33041, kCopyAll = 33042 };

  CDlgTelnetMain(ChildWindows* windows, const ChildWindowRequest& request, TelnetSession& session,
                 TelnetWindowServices services);
  // The services the program handed the window.
  const TelnetWindowServices& Services() const { return s_; }
  ~CDlgTelnetMain() override;

  int session() const { return number_; }
  TelnetEdit* Output() const { return output_; }
  QLineEdit* Input() const { return input_; }
  // Btn1-Btn11 (k = 1..11) and the command, send and scan buttons by control id.
  QPushButton* MacroButton(int k) const;
  QPushButton* Button(int id) const;

  // The button handlers.
  void OnConnect();
  void OnClearScreen();
  void OnSend();
  void OnMacroButton(int k);
  void OnSkimmerScan();
  void OnSettings();
  void OnExit();
  // A popup command on the given line.
  void OnPopupCommand(int command, const std::string& line);

  void ApplyFonts();
  void LayoutControls();
  void UpdateSkimmerScanButton();
  void AddToolTips();
  void SetCaptionText(const std::string& text);
  // The macro buttons' captions from [TelnetSendBtnName].
  void LoadButtonCaptions();

  // ITelnetWindowPart
  void SetTelnetCaption(const std::string& caption) override;
  void TelnetOutputChanged(std::string_view appended, std::size_t trimmed) override;

  // IReportingChildWindow
  void ReportDestroyed() override;
  void Detach() override { windows_ = nullptr; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Later(int ms, std::function<void()> step);
  void SendText(const std::string& text);
  void FocusEntry();
  void HideWindow();

  ChildWindows* windows_;
  TelnetSession& session_;
  TelnetWindowServices s_;
  int number_;
  bool reported_ = false;
  bool layoutEnabled_ = false;
  int generation_ = 0;  // a pending step after a QUIT belongs to this generation
  QSize client_;
  TelnetEdit* output_ = nullptr;
  QLineEdit* input_ = nullptr;
  std::array<QPushButton*, 6> commands_{};
  std::array<QPushButton*, 11> macros_{};
  QPushButton* send_ = nullptr;
  QPushButton* scan_ = nullptr;
};

}  // namespace qbx
