/*
 * Shows one telnet session: its output, a line to type commands in, macro buttons and the start
 * and stop of the skimmer scan. Typed text and macros go to the session through SendText; received
 * text comes back through TelnetOutputChanged to the output box, which gathers it and redraws at
 * frame intervals. The window does not own the session: it attaches itself when built and detaches
 * when destroyed, while closing merely hides it. Delayed connects and disconnects carry a
 * generation number, so that a newer action cancels them. Optional callbacks link it to the rest
 * of the program.
 */
#include "cluster/ui/DlgTelnetMain.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>

#include "app/AppStartup.h"
#include "cluster/ClusterCommandText.h"
#include "cluster/TelnetSettings.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "platform/ui/FrameWait.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/ui/WindowFonts.h"
#include "windows/ui/WindowPlacementQt.h"

namespace qbx {
namespace {

// A limit in CP932 bytes, as is the one for the input line.
constexpr std::size_t kClickedLineMax = 511;
constexpr std::size_t kInputMax = 1023;
constexpr int kQuitWaitMs = 1000;
// The horizontal edges in LayoutControls are given on a scale of 208 units and stretched to the
// real width.
constexpr int kDesignWidth = 208;

// The output text as the view shows it: CR LF and a lone CR end a line as LF does; the bytes
// are CP932 text of whole characters.
QString ShownText(std::string_view text, bool& afterCr) {
  std::string bytes;
  bytes.reserve(text.size());
  for (char c : text) {
    // The line end was already written for the CR. Because afterCr belongs to the caller, a CR
    // that ends one piece and the LF that begins the next still make one line end: "A\r" followed
    // by "\nB" shows as two lines, not three.
    if (c == '\n' && afterCr) {
      afterCr = false;
      continue;
    }
    afterCr = c == '\r';
    bytes += c == '\r' ? '\n' : c;
  }
  return FromCp932(bytes);
}

// The windows' settings; every key at its default while the window has no settings file.
TelnetSettings Stored(const IniStore* ini) {
  // Made once and kept, as an empty store from which the loader takes its defaults.
  static const IniStore kNoFile;
  return LoadTelnetSettings(ini ? *ini : kNoFile);
}

// A window's place in the per-session settings (the windows are sessions 0-9).
std::size_t SessionIndex(int number) {
  // A number outside the range falls back to session 0's settings, so that the arrays are not
  // indexed past their ends.
  return static_cast<std::size_t>(number >= 0 && number < kTelnetSessionCount ? number : 0);
}

}  // namespace

// ---------------------------------------------------------------- the output box

TelnetEdit::TelnetEdit(QWidget* parent) : QPlainTextEdit(parent) {
  frame_ = new QTimer(this);
  frame_->setSingleShot(true);
  QObject::connect(frame_, &QTimer::timeout, this, [this] { ShowPending(); });
  setReadOnly(true);
  setUndoRedoEnabled(false);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  viewport()->setCursor(Qt::PointingHandCursor);
}

void TelnetEdit::ShowChange(const TelnetOutput& output, std::string_view appended, std::size_t trimmed) {
  // Just a pointer is kept and the text is read when the timer fires, so the output must still
  // exist by then.
  pendingOutput_ = &output;
  if (trimmed == std::string::npos) {
    // A new text (the window opened, the output cleared) is shown at once; only appends wait
    // for the frame.
    pendingReset_ = true;
    // Pending appends are dropped here, since the reset takes the whole text from the output and
    // would otherwise show them twice.
    pending_.clear();
    ShowPending();
    return;
  } else if (!pendingReset_) {
    pending_ += appended;
  }
  // A running timer is not restarted. Otherwise a steady stream of lines would keep putting the
  // redraw off.
  if (!frame_->isActive()) frame_->start(FrameWait(sinceShown_, kTelnetFrameMs));
}

void TelnetEdit::ShowPending() {
  frame_->stop();
  const TelnetOutput* output = pendingOutput_;
  if (!output) return;
  // Cleared before drawing, so a further call without a new change returns above.
  pendingOutput_ = nullptr;
  sinceShown_.restart();
  QScrollBar* bar = verticalScrollBar();
  const std::string& now = output->text();
  // The text now is what the box shows and what came since, less what the top lost.
  const std::size_t had = shownBytes_.size() + pending_.size();
  // If the output holds more bytes than the box's own count can explain, the increments cannot be
  // trusted and the whole text is loaded again.
  if (pendingReset_ || had < now.size()) {
    pendingReset_ = false;
    pending_.clear();
    afterCr_ = false;
    setPlainText(ShownText(now, afterCr_));
    shownBytes_ = now;
    // The view jumps to the newest line after each update, even if the user had scrolled up.
    bar->setValue(bar->maximum());
    return;
  }
  const QString add = ShownText(pending_, afterCr_);
  QTextCursor cursor(document());
  // One edit: the document lays out what changed once, at its end, not after every move.
  cursor.beginEditBlock();
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(add);
  // With 1000 bytes shown, 50 pending and 900 in the output now, 150 bytes were lost at the top
  // and go from the document too.
  if (const std::size_t trimmed = had - now.size(); trimmed > 0) {
    // The lost bytes went as the characters they were shown as; a CR among them whose LF
    // begins the text now was shown as the line end that LF stands for, and stays.
    std::string top = shownBytes_.substr(0, trimmed);
    // More can be lost than was on show when much text arrives within one frame; the rest then
    // comes from the pending part, which has just been inserted.
    if (trimmed > shownBytes_.size()) top += pending_.substr(0, trimmed - shownBytes_.size());
    bool afterCr = false;
    int remove = static_cast<int>(ShownText(top, afterCr).size());
    // For example, if "ab\r" was lost and the text now begins with LF, the lost part was shown as
    // three characters but two are removed, and the line end stays.
    if (top.back() == '\r' && !now.empty() && now.front() == '\n') --remove;
    // By position, not character by character.
    cursor.setPosition(0);
    // characterCount includes the closing paragraph mark, which cannot be selected, hence the
    // minus one.
    cursor.setPosition(std::clamp(remove, 0, std::max(0, document()->characterCount() - 1)), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  }
  cursor.endEditBlock();
  pending_.clear();
  shownBytes_ = now;
  bar->setValue(bar->maximum());
}

std::string TelnetEdit::LineAt(const QPoint& point) const {
  // From here on, an empty result means that the point hit no text.
  if (point.x() <= 0 || point.y() <= 0) return {};
  const QTextCursor cursor = cursorForPosition(point);
  const QTextBlock block = cursor.block();
  if (!block.isValid() || block.text().isEmpty()) return {};
  // The point must lie on the block's text, not beside or below it.
  const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
  if (!box.contains(QPointF(point))) return {};
  const QTextLayout* layout = block.layout();
  const QPointF inBlock = QPointF(point) - box.topLeft();
  bool onText = false;
  for (int i = 0; i < layout->lineCount(); ++i) {
    const QTextLine line = layout->lineAt(i);
    const QRectF r = line.naturalTextRect();
    // Tested against the width of the text itself, so a click to the right of a short line does
    // not count. A wrapped block has several such lines.
    if (inBlock.y() >= r.top() && inBlock.y() < r.bottom() && inBlock.x() <= r.right()) onText = true;
  }
  if (!onText) return {};
  // The whole block is returned, even if it is wrapped over several rows on screen.
  return CutCp932(ToCp932(block.text()), kClickedLineMax);
}

void TelnetEdit::mousePressEvent(QMouseEvent* event) {
  // Runs before the base class handles the click, which may move the cursor or start a selection.
  if (event->button() == Qt::LeftButton && onLeftClick) onLeftClick(LineAt(event->position().toPoint()));
  QPlainTextEdit::mousePressEvent(event);
}

void TelnetEdit::contextMenuEvent(QContextMenuEvent* event) {
  // Called with an empty line as well, because the font and copy-all commands need none. The base
  // class is not called, so its standard menu does not appear.
  if (onRightClick) onRightClick(LineAt(event->pos()), event->globalPos());
  event->accept();
}

// ---------------------------------------------------------------- the window

CDlgTelnetMain::CDlgTelnetMain(ChildWindows* windows, const ChildWindowRequest& request, TelnetSession& session,
                               TelnetWindowServices services)
    : ReportingChildWindow(nullptr, Qt::Tool), windows_(windows), session_(session), s_(std::move(services)),
      number_(request.number) {
  setWindowTitle(U("Telnet"));
  // The order here fixes the indices into commands_ that the connections below, Button,
  // AddToolTips and LayoutControls use.
  const std::array<std::pair<int, const char*>, 6> commands = {
      std::pair{kConnect, "接続"}, {kClear, "画面クリア"}, {kLimit, "制限"},
      {kModeDecision, "モード検出"}, {kSettings, "設定"}, {kExit, "終了"}};
  for (std::size_t i = 0; i < commands.size(); ++i) {
    commands_[i] = new QPushButton(U(commands[i].second), this);
    commands_[i]->setAutoDefault(false);
    // Without focus, a click on a button leaves the keyboard where it was, so typing in the input
    // line can go on.
    commands_[i]->setFocusPolicy(Qt::NoFocus);
  }
  connect(commands_[0], &QPushButton::clicked, this, [this] { OnConnect(); });
  connect(commands_[1], &QPushButton::clicked, this, [this] { OnClearScreen(); });
  connect(commands_[2], &QPushButton::clicked, this, [this] {
    if (s_.limitBandMode) s_.limitBandMode(this);
  });
  connect(commands_[3], &QPushButton::clicked, this, [this] {
    if (s_.modeDecision) s_.modeDecision(this);
  });
  connect(commands_[4], &QPushButton::clicked, this, [this] { OnSettings(); });
  connect(commands_[5], &QPushButton::clicked, this, [this] { OnExit(); });

  output_ = new TelnetEdit(this);
  // Enter pressed in the read-only output reaches eventFilter too, and sends the input line.
  output_->installEventFilter(this);
  // The output's background: the system's window colour, or the chosen dialog colour.
  const TelnetSettings stored = Stored(s_.ini);
  if (s_.ini && !stored.systemColours) {
    QPalette p = output_->palette();
    p.setColor(QPalette::Base, QColorOfColorRef(stored.dialogColour));
    output_->setPalette(p);
  }
  output_->onLeftClick = [this](const std::string& line) {
    if (!line.empty() && s_.lineClicked) s_.lineClicked(number_, line);
  };
  output_->onRightClick = [this](const std::string& line, const QPoint& global) {
    QMenu menu(output_);
    const std::array<std::pair<int, const char*>, 5> items = {
        std::pair{kAddRig1, "周波数リストへRig1として強制追加"}, {kAddRig2, "周波数リストへRig2として強制追加"},
        {kFont, "フォント"}, {kCopyLine, "クリップボードへ１行コピー"}, {kCopyAll, "クリップボードへ全てコピー"}};
    // The command id travels with the menu entry, so OnPopupCommand does not depend on the order
    // of the entries.
    for (const auto& [id, text] : items) menu.addAction(U(text))->setData(id);
    activateWindow();
    if (QAction* chosen = menu.exec(global)) OnPopupCommand(chosen->data().toInt(), line);
  };

  for (int k = 1; k <= 11; ++k) {
    auto* b = new QPushButton(this);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QPushButton::clicked, this, [this, k] { OnMacroButton(k); });
    macros_[static_cast<std::size_t>(k - 1)] = b;
  }
  scan_ = new QPushButton(U("Scan停止"), this);
  scan_->setAutoDefault(false);
  scan_->setFocusPolicy(Qt::NoFocus);
  connect(scan_, &QPushButton::clicked, this, [this] { OnSkimmerScan(); });
  input_ = new QLineEdit(this);
  input_->setMaxLength(static_cast<int>(kInputMax) + 77);  // longer text is cut when sent
  input_->installEventFilter(this);
  send_ = new QPushButton(U("送信"), this);
  send_->setAutoDefault(false);
  send_->setFocusPolicy(Qt::NoFocus);
  connect(send_, &QPushButton::clicked, this, [this] { OnSend(); });

  // Stored sizes below 40 by 60 are raised to that.
  client_ = QSize(std::max(stored.windowWidth, 40), std::max(stored.windowHeight, 60));
  resize(client_);
  // Set once the controls exist; resizeEvent does no layout without it. The first layout is
  // therefore called directly below.
  layoutEnabled_ = true;
  ApplyFonts();
  LayoutControls();
  LoadButtonCaptions();
  // Must come before AddToolTips, which looks at whether the scan button is enabled.
  UpdateSkimmerScanButton();
  AddToolTips();

  // Attached only now, because a report of new output goes straight to output_.
  session_.AttachWindow(this);
  session_.SetWindowOpen(true);
  session_.SetCaption(session_.CaptionPrefix());
}

CDlgTelnetMain::~CDlgTelnetMain() {
  // Detached first, so that the session no longer holds this window while it is being taken down.
  session_.DetachWindow(this);
  ReportDestroyed();
}

QPushButton* CDlgTelnetMain::MacroButton(int k) const {
  return k >= 1 && k <= 11 ? macros_[static_cast<std::size_t>(k - 1)] : nullptr;
}

QPushButton* CDlgTelnetMain::Button(int id) const {
  switch (id) {
    case kConnect: return commands_[0];
    case kClear: return commands_[1];
    case kLimit: return commands_[2];
    case kModeDecision: return commands_[3];
    case kSettings: return commands_[4];
    case kExit: return commands_[5];
    case kSend: return send_;
    case kScan: return scan_;
    default: return nullptr;
  }
}

void CDlgTelnetMain::Later(int ms, std::function<void()> step) {
  if (s_.later) {
    s_.later(ms, this, std::move(step));
    return;
  }
  // The window is the timer's context object, so a step still waiting when the window is destroyed
  // does not run.
  QTimer::singleShot(ms, this, std::move(step));
}

void CDlgTelnetMain::FocusEntry() {
  if (s_.focusEntry) s_.focusEntry();
}

void CDlgTelnetMain::SendText(const std::string& text) { session_.SendTelnetText(text); }

void CDlgTelnetMain::OnConnect() {
  const std::string key = TelnetHostKey(number_);
  // The stored name is handed to the node chooser as its starting value, and the chooser can
  // replace it.
  std::string name = Stored(s_.ini).hosts[SessionIndex(number_)];
  std::string host, port;
  // A chooser that reports success without a host or port changes nothing: no name is stored, and
  // an existing connection stays up.
  if (s_.chooseNode && s_.chooseNode(this, name, host, port) && !host.empty() && !port.empty()) {
    if (s_.ini) s_.ini->WriteString("TelnetSetting", key, name);
    const int generation = ++generation_;
    auto connectNow = [this, host, port, name, generation] {
      // If the counter stood at 4, this Connect takes 5. A second one within the wait takes 6, and
      // the first step then finds 5 against 6 and gives up.
      if (generation != generation_) return;
      session_.ConnectTelnet(host, port, name);
    };
    if (session_.connected()) {
      // The node gets a second to say goodbye before the new connection.
      SendText("QUIT\r\n");
      Later(kQuitWaitMs, connectNow);
    } else {
      connectNow();
    }
  }
  FocusEntry();
}

void CDlgTelnetMain::OnClearScreen() { session_.ClearOutput(); }

void CDlgTelnetMain::OnSend() {
  std::string text = CutCp932(ToCp932(input_->text()), kInputMax);
  input_->clear();
  // An empty input line is sent as a bare line end.
  SendText(text + "\r\n");
}

void CDlgTelnetMain::OnMacroButton(int k) {
  // Read from the settings at each click, so an edited command works at once. k must be 1 to 11.
  const std::string text = Stored(s_.ini).buttonCommands[static_cast<std::size_t>(k - 1)];
  SendText(text + "\r\n");
  // Buttons 1 to 3 also hand the focus to the entry; the others leave it alone.
  if (k <= 3) FocusEntry();
}

void CDlgTelnetMain::OnSkimmerScan() {
  // Asks for the real state instead of trusting the button's caption, then switches to the
  // opposite. A running scan can be stopped whatever the mode, but starting one needs a mode above
  // 0.
  const bool running = s_.scanRunning && s_.scanRunning(number_);
  const int mode = Stored(s_.ini).skimmerScanModes[SessionIndex(number_)];
  if (running) {
    if (s_.setScan) s_.setScan(number_, false);
  } else if (mode > 0) {
    if (s_.setScan) s_.setScan(number_, true);
  }
  UpdateSkimmerScanButton();
  // The state is asked again, since starting may not have worked. The band warnings below apply to
  // a scan that is now running, and they do not stop it.
  if (!(s_.scanRunning && s_.scanRunning(number_)) || !s_.oneBandScanCount || !s_.box) return;
  const int bands = s_.oneBandScanCount(number_);
  if (bands == 0) {
    s_.box->Show(J("スキャンするバンドが指定されていません"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
  } else if (bands > 1) {
    s_.box->Show(J("１バンドでアンテナ切替える設定であるにも関わらず、\r\nスキャンバンドが複数指定されています。\r\n"
                   "スキャンするバンドを１つにしてください"),
                 kAppCaption, MB_OK | MB_ICONEXCLAMATION);
  }
}

void CDlgTelnetMain::UpdateSkimmerScanButton() {
  const int mode = Stored(s_.ini).skimmerScanModes[SessionIndex(number_)];
  // The tooltip tells why the button is disabled, and AddToolTips repeats it.
  if (mode <= 0) {
    scan_->setEnabled(false);
    scan_->setToolTip(U("CW Skimmer Scanが無効に設定されています"));
    return;
  }
  scan_->setEnabled(true);
  if (s_.scanRunning && s_.scanRunning(number_)) {
    const QColor c = QColorOfColorRef(s_.scanColour);
    scan_->setStyleSheet(QString("background-color: %1;").arg(c.name()));
    scan_->setText(U("Scan中"));
    scan_->setToolTip(U("CW Skimmer Scan中"));
  } else {
    scan_->setStyleSheet({});
    scan_->setText(U("Scan停止"));
    scan_->setToolTip(U("CW Skimmer Scan停止中"));
  }
}

void CDlgTelnetMain::OnSettings() {
  // If the settings dialog returns false, nothing is reloaded.
  if (!s_.settings || !s_.settings(this, number_)) return;
  LoadButtonCaptions();
  ApplyFonts();
  UpdateSkimmerScanButton();
  AddToolTips();
  // Comes last because the row heights follow the font sizes, which may just have changed.
  LayoutControls();
}

void CDlgTelnetMain::HideWindow() {
  // The window object stays alive and attached, so output that arrives while it is hidden still
  // reaches the box.
  session_.SetWindowOpen(false);
  if (windows_) windows_->OnChildWindowClosed(ChildWindowId::kTelnet, number_);
  hide();
}

void CDlgTelnetMain::OnExit() {
  if (session_.connected()) {
    SendText("QUIT\r\n");
    // Shares the counter with OnConnect, so exiting also cancels a connect that is still waiting.
    const int generation = ++generation_;
    // After the node's second the connection goes; a Connect meanwhile keeps its own.
    Later(kQuitWaitMs, [this, generation] {
      if (generation != generation_) return;
      session_.CloseTelnetSession(false);
      session_.SetCaption(session_.CaptionPrefix() + session_.DisconnectedText());
    });
  }
  // Does not wait for the delayed disconnect: the window is gone from the screen while the node
  // still has its second.
  HideWindow();
}

void CDlgTelnetMain::OnPopupCommand(int command, const std::string& line) {
  switch (command) {
    case kAddRig1:
    case kAddRig2:
      // A right click beside the text gives an empty line, which is not added.
      if (s_.forceSpot && !line.empty()) s_.forceSpot(line, command == kAddRig1 ? 1 : 2, number_);
      break;
    case kFont:
      if (s_.fontCommand) s_.fontCommand();
      break;
    case kCopyLine:
      QApplication::clipboard()->setText(FromCp932(line));
      break;
    case kCopyAll:
      // Cuts the copy to 32767 bytes of CP932 text.
      QApplication::clipboard()->setText(FromCp932(CutCp932(session_.output().text(), 32767)));
      break;
    default:
      break;
  }
}

void CDlgTelnetMain::ApplyFonts() {
  // Without a settings file the fonts are looked up in an empty store.
  static const IniStore none;
  const IniStore& ini = s_.ini ? *s_.ini : none;
  const QFont text = WindowFont(ini, "Telnet", s_.scaleY);
  const QFont buttons = WindowFont(ini, "TelnetButton", s_.scaleY);
  output_->setFont(text);
  input_->setFont(text);
  for (QPushButton* b : commands_) b->setFont(buttons);
  for (QPushButton* b : macros_) b->setFont(buttons);
  send_->setFont(buttons);
  scan_->setFont(buttons);
}

void CDlgTelnetMain::LayoutControls() {
  const int W = client_.width();
  const int H = client_.height();
  const int dpi = logicalDpiY() > 0 ? logicalDpiY() : 96;
  const TelnetSettings stored = Stored(s_.ini);
  const int sizeButton = stored.buttonFontSize;
  const int sizeText = stored.textFontSize;
  // Points to pixels plus a margin of 2: a 9 point font at 96 dpi gives 9 * 96 / 72 + 2 = 14.
  const int hb = sizeButton * dpi / 72 + 2;
  const int ht = sizeText * dpi / 72 + 2;
  // Top of the input row, found from the bottom up by the taller of the two heights. With H = 300
  // and both heights 14, L is 286.
  const int L = H - std::max(hb, ht);
  const auto x = [W](int design) { return design * W / kDesignWidth; };
  const auto place = [&](QWidget* w, int left, int right, int top, int bottom) {
    // The width is the difference of two scaled edges, not a scaled width, so rounding does not
    // add up along a row. At W = 416, edges 4 and 37 become 8 and 74. In a tiny window the size is
    // held at 1 pixel or more.
    w->setGeometry(x(left), top, std::max(1, x(right) - x(left)), std::max(1, bottom - top));
  };
  const int commandEdges[6][2] = {{4, 37}, {38, 71}, {72, 105}, {106, 139}, {140, 173}, {174, 207}};
  for (int i = 0; i < 6; ++i) place(commands_[static_cast<std::size_t>(i)], commandEdges[i][0], commandEdges[i][1], 2, 2 + hb);
  // Takes the space left between the command row and the two macro rows: with the numbers above,
  // from 18 to 250.
  place(output_, 4, 207, hb + 4, L - 2 * hb - 8);
  const int rowEdges[6][2] = {{4, 36}, {38, 70}, {72, 104}, {106, 138}, {140, 172}, {174, 207}};
  // The upper row holds macros 1 to 5 and the scan button in sixth place; the lower row holds
  // macros 6 to 11. In the example they span 252 to 266 and 270 to 284.
  for (int i = 0; i < 5; ++i) place(macros_[static_cast<std::size_t>(i)], rowEdges[i][0], rowEdges[i][1], L - 2 * hb - 6, L - hb - 6);
  place(scan_, rowEdges[5][0], rowEdges[5][1], L - 2 * hb - 6, L - hb - 6);
  for (int i = 0; i < 6; ++i)
    place(macros_[static_cast<std::size_t>(5 + i)], rowEdges[i][0], rowEdges[i][1], L - hb - 2, L - 2);
  place(input_, 4, 168, L, H - 2);
  place(send_, 170, 206, H - hb, H - 2);
  // Every layout also stores the size, so a resize is kept without waiting for the window to
  // close. A minimised window is left out.
  if (!isMinimized() && s_.ini) {
    s_.ini->WriteInt("Settings", "Telnetwsizex", W);
    s_.ini->WriteInt("Settings", "Telnetwsizey", H);
  }
}

void CDlgTelnetMain::LoadButtonCaptions() {
  const TelnetSettings stored = Stored(s_.ini);
  for (std::size_t i = 0; i < macros_.size(); ++i) macros_[i]->setText(FromCp932(stored.buttonLabels[i]));
}

void CDlgTelnetMain::AddToolTips() {
  commands_[5]->setToolTip(U("終了"));
  commands_[0]->setToolTip(U("Telnetホスト局に接続"));
  commands_[1]->setToolTip(U("画面クリア"));
  commands_[2]->setToolTip(U("バンド、モードの制限設定"));
  commands_[3]->setToolTip(U("モード検出設定"));
  commands_[4]->setToolTip(U("設定"));
  send_->setToolTip(U("左のEdit boxのコマンドをホスト局に送る"));
  const TelnetSettings stored = Stored(s_.ini);
  for (std::size_t i = 0; i < macros_.size(); ++i) macros_[i]->setToolTip(FromCp932(stored.buttonCommands[i]));
  // The enabled button keeps the running or stopped text that UpdateSkimmerScanButton gave it.
  if (scan_->isEnabled()) return;  // the disabled button keeps its reason
  scan_->setToolTip(U("CW Skimmer Scanが無効に設定されています"));
}

void CDlgTelnetMain::SetCaptionText(const std::string& text) {
  // Puts the session's prefix before the text, whereas SetTelnetCaption takes a caption that is
  // already complete.
  setWindowTitle(FromCp932(session_.CaptionPrefix() + text));
}

void CDlgTelnetMain::SetTelnetCaption(const std::string& caption) { setWindowTitle(FromCp932(caption)); }

void CDlgTelnetMain::TelnetOutputChanged(std::string_view appended, std::size_t trimmed) {
  output_->ShowChange(session_.output(), appended, trimmed);
}

void CDlgTelnetMain::ReportDestroyed() {
  // Guards against a second report, as the destructor calls this too.
  if (reported_) return;
  reported_ = true;
  // A resize during the teardown must no longer place the controls or overwrite the stored size.
  layoutEnabled_ = false;
  if (windows_) windows_->OnChildWindowDestroyed(ChildWindowId::kTelnet, number_, WindowRectOf(this), isMinimized());
}

void CDlgTelnetMain::closeEvent(QCloseEvent* event) {
  // The close box: the session closes at once, the window only hides.
  event->ignore();
  // Voids a connect or disconnect step that is still waiting, so that it cannot act on the session
  // after this close.
  ++generation_;
  session_.CloseTelnetSession(false);
  session_.SetCaption(session_.CaptionPrefix() + session_.DisconnectedText());
  FocusEntry();
  HideWindow();
}

void CDlgTelnetMain::resizeEvent(QResizeEvent* event) {
  ReportingChildWindow::resizeEvent(event);
  SetTelnetCaption(session_.caption());
  // The size of a minimised window is not taken over, so client_ keeps the last real one.
  if (!layoutEnabled_ || isMinimized()) return;
  client_ = size();
  LayoutControls();
}

void CDlgTelnetMain::moveEvent(QMoveEvent* event) {
  ReportingChildWindow::moveEvent(event);
  // Moves before the window is shown or while it is minimised are not the user's placement and are
  // not stored.
  if (!windows_ || isMinimized() || !isVisible() || !s_.ini) return;
  const ChildWindowSlot& slot = ChildWindowSlotOf(ChildWindowId::kTelnet);
  WriteChildWindowRect(*s_.ini, ChildWindowPositionKeys(slot, number_), WindowRectOf(this), slot.resizable);
}

bool CDlgTelnetMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Sends the input line whichever of the two watched boxes has the focus.
      OnSend();
      return true;
    }
    // Escape is swallowed here and in keyPressEvent, so that neither the boxes nor the base class
    // can act on it.
    if (key->key() == Qt::Key_Escape) return true;
  }
  return ReportingChildWindow::eventFilter(watched, event);
}

void CDlgTelnetMain::keyPressEvent(QKeyEvent* event) {
  // Covers keys that arrive at the window itself and so do not pass through the event filter.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    OnSend();
    return;
  }
  if (event->key() == Qt::Key_Escape) return;
  ReportingChildWindow::keyPressEvent(event);
}

}  // namespace qbx
