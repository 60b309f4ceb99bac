// The RTTY settings dialogs: the 4-button window's captions and texts, and the RTTY settings
// with the engine, the message file commands and the PTT lines.
#include "digital/ui/QtRttyShortHands.h"
#include "digital/ui/QtRttyWindows.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include "digital/DigitalComponent.h"
#include "digital/RttyTerminal.h"
#include "digital/RttyMessages.h"
#include "digital/RttySettings.h"
#include "digital/RttyWindowLayout.h"
#include "digital/RttyWords.h"
#include "digital/RyFile.h"
#include "digital/RyMessageFileCommands.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "settings/appearance/FontFamilies.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"
#include "windows/ui/WindowPlacementQt.h"

namespace qbx {

namespace {

using rtty_ui::Q;

// The limit here counts characters as typed; the tighter stored limits are applied when the dialog
// is accepted.
QLineEdit* Edit(QWidget* parent, const std::string& text, int maxChars) {
  auto* e = new QLineEdit(Q(text), parent);
  e->setMaxLength(maxChars);
  return e;
}

}  // namespace

// Fills the widgets from s, runs the dialog and writes s only after OK, so a false result leaves s
// untouched. The font callback is separate: it runs at the click, whatever button closes the
// dialog afterwards. beforeExec sees the finished dialog just before it is shown.
bool RunRttyButtonSettingsDialog(RttyButtonSettings& s, QWidget* parent, std::function<void(QDialog&)> beforeExec,
                                 std::function<void()> chooseFont) {
  QDialog d(parent);
  d.setObjectName("DlgRTTYbtSet");
  d.setWindowTitle(U("RTTY ボタン設定"));
  auto* grid = new QGridLayout(&d);
  std::array<QLineEdit*, 4> captions{};
  std::array<QLineEdit*, 8> texts{};
  const char* rowNames[4] = {"1 (S&P)", "2 (S&P)", "2 (Run)", "3 (Run)"};
  // Maps a row and its left or right field to the index in s.texts: row 2 holds texts 4 and 5.
  const int textOf[4][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}};
  for (int r = 0; r < 4; ++r) {
    grid->addWidget(new QLabel(U(rowNames[r]), &d), r, 0);
    captions[static_cast<std::size_t>(r)] = Edit(&d, s.captions[static_cast<std::size_t>(r)], 1000);
    grid->addWidget(captions[static_cast<std::size_t>(r)], r, 1);
    for (int k = 0; k < 2; ++k) {
      const int t = textOf[r][k];
      texts[static_cast<std::size_t>(t)] = Edit(&d, s.texts[static_cast<std::size_t>(t)], 1000);
      grid->addWidget(texts[static_cast<std::size_t>(t)], r, 2 + k);
    }
  }
  auto* qtc = new QCheckBox(U("WAERTTY用 3番目のボタンをRunとし、 QTC有無を聞く"), &d);
  // Only 1 means on. Another stored value shows as unchecked and becomes 0 on OK.
  qtc->setChecked(s.qtcOption == 1);
  grid->addWidget(qtc, 4, 0, 1, 4);
  // Enables the fourth row's three fields only while the box is checked. Disabled fields keep
  // their text and are still stored on OK. The reference captures are valid because the dialog
  // runs inside this function.
  auto follow = [&] {
    for (QLineEdit* e : {captions[3], texts[6], texts[7]}) e->setEnabled(qtc->isChecked());
  };
  QObject::connect(qtc, &QCheckBox::clicked, &d, follow);
  // clicked does not fire for setChecked, so the initial state needs this direct call.
  follow();
  auto* slider = new QSlider(Qt::Horizontal, &d);
  // The range must come before the value: with the slider's default maximum of 99, a stored 200
  // would be clamped to 99. With the range set, a stored value under 96 shows as 96 and is saved
  // as 96 on OK.
  slider->setRange(96, 255);
  slider->setTickInterval(32);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setValue(s.transparency);
  grid->addWidget(new QLabel(U("透明度"), &d), 5, 0);
  grid->addWidget(slider, 5, 1, 1, 3);
  auto* tips = new QCheckBox(U("ツールチップを表示する"), &d);
  tips->setChecked(s.tooltip == 1);
  grid->addWidget(tips, 6, 0, 1, 3);
  auto* font = new QPushButton("Font", &d);
  font->setObjectName("font");
  QObject::connect(font, &QPushButton::clicked, &d, [chooseFont] {
    if (chooseFont) chooseFont();
  });
  grid->addWidget(font, 6, 3);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  grid->addWidget(buttons, 7, 0, 1, 4);
  if (beforeExec) beforeExec(d);
  if (d.exec() != QDialog::Accepted) return false;
  // The limits 31 and 255 are applied after conversion to CP932, where a full-width character
  // takes two bytes, so they cannot be expressed as the edit's character limit.
  for (int i = 0; i < 4; ++i) s.captions[static_cast<std::size_t>(i)] = CutCp932(ToCp932(captions[static_cast<std::size_t>(i)]->text()), 31);
  for (int i = 0; i < 8; ++i) s.texts[static_cast<std::size_t>(i)] = CutCp932(ToCp932(texts[static_cast<std::size_t>(i)]->text()), 255);
  s.qtcOption = qtc->isChecked() ? 1 : 0;
  s.transparency = slider->value();
  s.tooltip = tips->isChecked() ? 1 : 0;
  return true;
}

// Edits form directly. Check boxes, radios and engine fields are written only after OK, but texts
// and captions are also written by the save and open buttons, and those changes stay in form even
// if the dialog is then cancelled.
bool RunRttySettingsDialog(RttySettingsForm& form, const FileCommandEnv& files, QWidget* parent,
                           std::function<void(QDialog&)> beforeExec, std::function<void()> chooseFont) {
  QDialog d(parent);
  d.setObjectName("DlgRTTYset");
  d.setWindowTitle(U("RTTY設定"));
  auto* grid = new QGridLayout(&d);
  // The first ten rows, the function keys, have a text and a caption; the last three have a text
  // only. The order must match form.texts.
  const char* labels[13] = {"F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "F13", "F14", "Now", "Call?", "$e"};
  std::array<QLineEdit*, 13> texts{};
  std::array<QLineEdit*, 10> captions{};
  // fill copies form to the edits and take copies the edits back. Whoever changes form.texts or
  // form.captions while the dialog is open must call fill afterwards, or the next take overwrites
  // the change with the old edits.
  auto fill = [&] {
    for (int i = 0; i < 13; ++i) texts[static_cast<std::size_t>(i)]->setText(Q(form.texts[static_cast<std::size_t>(i)]));
    for (int i = 0; i < 10; ++i) captions[static_cast<std::size_t>(i)]->setText(Q(form.captions[static_cast<std::size_t>(i)]));
  };
  auto take = [&] {
    for (int i = 0; i < 13; ++i) form.texts[static_cast<std::size_t>(i)] = CutCp932(ToCp932(texts[static_cast<std::size_t>(i)]->text()), 255);
    for (int i = 0; i < 10; ++i) form.captions[static_cast<std::size_t>(i)] = CutCp932(ToCp932(captions[static_cast<std::size_t>(i)]->text()), 31);
  };
  for (int i = 0; i < 13; ++i) {
    grid->addWidget(new QLabel(U(labels[i]), &d), i, 0);
    texts[static_cast<std::size_t>(i)] = new QLineEdit(&d);
    texts[static_cast<std::size_t>(i)]->setObjectName(QString("text%1").arg(i));
    grid->addWidget(texts[static_cast<std::size_t>(i)], i, 1);
    if (i < 10) {
      captions[static_cast<std::size_t>(i)] = new QLineEdit(&d);
      captions[static_cast<std::size_t>(i)]->setObjectName(QString("caption%1").arg(i));
      grid->addWidget(captions[static_cast<std::size_t>(i)], i, 2);
    }
  }
  // Runs only now because fill dereferences every edit created in the loop above.
  fill();
  // Ties a caption to the setting it shows. The pointers lead into form, so one loop can load the
  // boxes and another can store them; a new check box needs only a line in the table.
  struct Check {
    const char* caption;
    int* value;
  };
  const Check checks[] = {{"時刻表示", &form.timeStamp},
                          {"自動dupe check", &form.autoDupe},
                          {"ログ記録", &form.rttyLog},
                          {"CQ繰返中受信データクリックで送信中断", &form.stopWhileCq},
                          {"COPYボタンでメモ帳起動", &form.copyNotepad},
                          {"ﾎﾞｰﾚｰﾄを備考に記録", &form.remBps},
                          {"無変換でrun", &form.xferRun},
                          {"Xボタン有効", &form.xBtn},
                          {"4ボタン表示", &form.buttonsOn},
                          {"送信前delay(CW同値)", &form.txDelay},
                          {"送信Font縮小", &form.txFontReduce},
                          {"受信データを上に表示", &form.rxTopDisp},
                          {"受信データに色付", &form.view.autoColor},
                          {"ｱﾝﾀﾞｰﾗｲﾝ", &form.view.autoUline},
                          {"Now Call List表示", &form.view.callListOn},
                          {"最下行のキー入力メッセージを一括送信する", &form.view.keySendTogether}};
  std::vector<std::pair<QCheckBox*, int*>> boxes;
  int row = 0;
  for (const Check& c : checks) {
    auto* b = new QCheckBox(U(c.caption), &d);
    b->setChecked(*c.value == 1);
    grid->addWidget(b, row++, 3);
    boxes.emplace_back(b, c.value);
  }
  // Builds an exclusive group whose ids are the item positions, and these are the values stored. A
  // value outside the list leaves all its radios unchecked. The group belongs to its box and so
  // lives as long as the dialog. Each box spans four grid rows, hence the starts at 0, 4 and 8.
  auto radios = [&](const char* title, std::initializer_list<const char*> items, int value, int at) {
    auto* g = new QGroupBox(U(title), &d);
    auto* l = new QVBoxLayout(g);
    auto* group = new QButtonGroup(g);
    int i = 0;
    for (const char* item : items) {
      auto* r = new QRadioButton(U(item), g);
      group->addButton(r, i);
      r->setChecked(i == value);
      l->addWidget(r);
      ++i;
    }
    grid->addWidget(g, at, 4, 4, 1);
    return group;
  };
  QButtonGroup* rst = radios("RST-Nr間($u)", {"スペース無", "スペース有", "ハイフン"}, form.rstSpacing, 0);
  QButtonGroup* ptt = radios("PTT(送受切替)", {"MMTTY/MMVARI ｴﾝｼﾞﾝ設定に従う", "CWのPTT共用", "ﾘｸﾞｺﾝﾄﾛｰﾙの ｺﾏﾝﾄﾞで切替"},
                             form.pttCw, 4);
  ptt->setObjectName("ptt");
  QButtonGroup* kenwood = radios("Kenwood", {"0:ﾏｲｸ音声", "1:ﾃﾞｰﾀ", "2:Tune"}, form.pttKenwood, 8);
  // The engine behind the MMTTY button: the engine link, or fldigi over its XML-RPC port.
  auto* engineBox = new QGroupBox(U("RTTYエンジン"), &d);
  auto* engineGrid = new QGridLayout(engineBox);
  auto* engine = new QButtonGroup(engineBox);
  engine->setObjectName("engine");
  auto* viaLink = new QRadioButton("MMTTY", engineBox);
  auto* viaFldigi = new QRadioButton("fldigi (XML-RPC)", engineBox);
  engine->addButton(viaLink, 0);
  engine->addButton(viaFldigi, 1);
  (form.fldigi == 1 ? viaFldigi : viaLink)->setChecked(true);
  auto* fldigiHost = new QLineEdit(Q(form.fldigiHost), engineBox);
  fldigiHost->setObjectName("fldigiHost");
  auto* fldigiPort = new QLineEdit(QString::number(form.fldigiPort), engineBox);
  fldigiPort->setObjectName("fldigiPort");
  // The validator limits typing but still lets an unfinished entry, such as an empty field, stand,
  // and OK does not check it. The port is therefore tested again when it is read.
  fldigiPort->setValidator(new QIntValidator(1, 65535, fldigiPort));
  auto* fldigiPath = new QLineEdit(Q(form.fldigiPath), engineBox);
  fldigiPath->setObjectName("fldigiPath");
  engineGrid->addWidget(viaLink, 0, 0);
  engineGrid->addWidget(viaFldigi, 0, 1);
  engineGrid->addWidget(new QLabel("Host", engineBox), 1, 0);
  engineGrid->addWidget(fldigiHost, 1, 1);
  engineGrid->addWidget(new QLabel("Port", engineBox), 2, 0);
  engineGrid->addWidget(fldigiPort, 2, 1);
  engineGrid->addWidget(new QLabel(U("起動するfldigi"), engineBox), 3, 0);
  engineGrid->addWidget(fldigiPath, 3, 1);
  grid->addWidget(engineBox, 12, 4, 2, 1);
  auto* save = new QPushButton(U("保存"), &d);
  auto* open = new QPushButton(U("開く"), &d);
  auto* font = new QPushButton("Font", &d);
  font->setObjectName("font");
  grid->addWidget(save, 13, 0);
  grid->addWidget(open, 13, 1);
  grid->addWidget(font, 13, 2);
  QObject::connect(font, &QPushButton::clicked, &d, [chooseFont] {
    if (chooseFont) chooseFont();
  });
  // Takes the edits first, so that the file gets what is on screen and not what form held when the
  // dialog opened.
  QObject::connect(save, &QPushButton::clicked, &d, [&] {
    take();
    WriteRyMessageFile(files, RyTextsOf(form));
  });
  QObject::connect(open, &QPushButton::clicked, &d, [&] {
    take();
    // Starts from the current texts. If reading fails, the handler returns before form or the
    // edits are touched, so the typed text remains. After a successful read ApplyRyTexts changes
    // form, and fill brings the edits into line.
    RyTexts lines = RyTextsOf(form);
    if (!ReadRyMessageFile(files, lines)) return;
    ApplyRyTexts(form, lines);
    fill();
  });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  grid->addWidget(buttons, 14, 0, 1, 5);
  // Called when all widgets exist and hold their values, so the callback can find them by object
  // name and change them before the user sees the dialog.
  if (beforeExec) beforeExec(d);
  if (d.exec() != QDialog::Accepted) return false;
  // Needed even after a save or open, since the edits may have changed again since then.
  take();
  for (auto& [box, value] : boxes) *value = box->isChecked() ? 1 : 0;
  // checkedId gives -1 when no radio is checked, and that becomes the first choice: a stored 7
  // checks nothing and is saved as 0 unless the user picks an item. The next two groups work the
  // same way.
  form.rstSpacing = std::max(0, rst->checkedId());
  form.pttCw = std::max(0, ptt->checkedId());
  form.pttKenwood = std::max(0, kenwood->checkedId());
  form.fldigi = engine->checkedId() == 1 ? 1 : 0;
  form.fldigiHost = ToCp932(fldigiHost->text().trimmed());
  // A host left blank, or made of spaces only, falls back to this machine.
  if (form.fldigiHost.empty()) form.fldigiHost = "127.0.0.1";
  bool portOk = false;
  const int port = fldigiPort->text().toInt(&portOk);
  // An empty or out-of-range entry keeps the previous port: a cleared field fails to parse, and 0
  // parses but fails the range test. The other settings are still stored and the dialog still
  // returns true.
  if (portOk && port >= 1 && port <= 65535) form.fldigiPort = port;
  form.fldigiPath = ToCp932(fldigiPath->text().trimmed());
  return true;
}

}  // namespace qbx
