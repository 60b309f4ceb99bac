/*
 * Builds the main window's menus and toolbar and turns clicks, shortcuts and dropped files into
 * calls on the view, the document and the frame's logic object. Helper methods tie a command
 * number to an action or a button and record it in actions_ or buttons_, and the lookups, tooltips
 * and captions work from these two maps. Most commands go straight to view_.OnCommand; the file
 * menu's new, open and save commands run here and end in AfterLogChange, which renews the title,
 * the speed toggle and the button captions. The window's place is read from the settings at
 * construction and written back on closing.
 */
#include "view/ui/MainFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QUrl>

#include <tuple>

#include "app/MenuCommandIds.h"
#include "dupe/CtyDatCommands.h"
#include "logio/WsjtxImport.h"
#include "net/UdpContactOutput.h"
#include "rig/ui/DlgRigSet.h"
#include "view/GridLocatorCommands.h"
#include "view/ui/DlgOpName.h"
#include "view/ui/DlgRemSet.h"
#include "logio/HamlogBackup.h"
#include "logio/HamlogCommands.h"
#include "logio/ELogWriter.h"
#include "logio/LogIOCommands.h"
#include "print/PrintCommands.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/location/OwnLocation.h"
#include "station/RotatorCommands.h"
#include "station/StationCommands.h"
#include "view/PartialCheckView.h"
#include "view/ui/EntryForm.h"
#include "windows/ui/WindowPlacementQt.h"

namespace qbx {

// The frame keeps references to the settings, document, view and dialogs without owning them, so
// they must outlive it; closeEvent still uses several of them. The central widget is different:
// setCentralWidget hands its ownership to the window.
CMainFrame::CMainFrame(IniStore& ini, CQuelbrixDoc& doc, IFrameView& view, ITelnetStatus& telnet,
                       IMessageBox& box, IFileDialog& fileDialog, QWidget* central)
    : ini_(ini),
      doc_(doc),
      view_(view),
      box_(box),
      fileDialog_(fileDialog),
      logic_(ini, doc, view, telnet, box) {
  setObjectName("Quelbrix");
  // Without this Qt would not deliver dragEnterEvent and dropEvent to the frame.
  setAcceptDrops(true);
  if (central) setCentralWidget(central);
  // The order matters. BuildToolBar comes after BuildMenus, so its actions replace menu actions of
  // the same command in actions_. RestorePosition asks for sizeHint, which should count the menus,
  // the toolbar and the central widget. The two refresh calls need the buttons that BuildToolBar
  // creates.
  BuildMenus();
  BuildToolBar();
  RestorePosition();
  RefreshCwButtons();
  OnUpdateFrameTitle();
}

// Adds a toolbar action and records it under its command number. The map holds one action for each
// command, so a later registration replaces an earlier one: kMmtty and kRateGraph are first
// registered by their menu items and end up pointing at the toolbar's actions. toolBar_ must
// already exist.
QAction* CMainFrame::AddAction(int command, const QString& text) {
  QAction* action = toolBar_->addAction(text);
  action->setData(command);
  actions_[command] = action;
  connect(action, &QAction::triggered, this, [this, command] {
    // Open and save are carried out by the frame itself, as in the file menu, because the title
    // has to be renewed afterwards. The other commands are the view's business.
    switch (command) {
      case frame_cmd::kFileOpen: OnFileOpen(); break;
      case frame_cmd::kFileSave:
        doc_.OnFileSave();
        AfterLogChange();
        break;
      default: view_.OnCommand(command); break;
    }
  });
  return action;
}

// Puts a real push button on the toolbar, for commands whose caption, font or colour changes at
// run time. It gets no text here; RefreshCwButtons supplies that. The toolbar takes ownership of
// the widget, and buttons_ keeps a plain pointer to it.
QPushButton* CMainFrame::AddEmbeddedButton(int command, int width) {
  auto* button = new QPushButton(toolBar_);
  button->setObjectName(QString("button%1").arg(command));
  button->setFixedWidth(width);
  // A click must not take the keyboard focus away from the field the operator is typing in.
  button->setFocusPolicy(Qt::NoFocus);
  toolBar_->addWidget(button);
  buttons_[command] = button;
  // The filter lets the frame see the button's events first: eventFilter handles the right click
  // on the -1 button and renews the tooltips before one is shown.
  button->installEventFilter(this);
  connect(button, &QPushButton::clicked, this, [this, command] { view_.OnCommand(command); });
  return button;
}

// The menu counterpart of AddAction, with the view receiving every command. The number is also
// stored as the action's data, which the aboutToShow handlers read back to ask whether the command
// is enabled. The action is returned so that the caller can add a shortcut or disable it.
QAction* CMainFrame::AddMenuCommand(QMenu* menu, int command, const QString& text) {
  QAction* action = menu->addAction(text);
  action->setData(command);
  actions_[command] = action;
  connect(action, &QAction::triggered, this, [this, command] { view_.OnCommand(command); });
  return action;
}

// Builds the whole menu bar once, from the constructor. Items made with a plain addAction and no
// command number, such as new, save as and quit, are not in actions_, so MenuAction does not find
// them and they get no tooltip from RefreshToolTips.
void CMainFrame::BuildMenus() {
  QMenu* file = menuBar()->addMenu(U("ファイル(&F)"));
  QAction* newLog = file->addAction(U("新規作成(&N)"));
  newLog->setShortcut(QKeySequence::New);
  connect(newLog, &QAction::triggered, this, [this] {
    logic_.NewLog();
    AfterLogChange();
  });
  QAction* open = file->addAction(U("開く(&O)..."));
  open->setShortcut(QKeySequence::Open);
  connect(open, &QAction::triggered, this, &CMainFrame::OnFileOpen);
  QAction* save = file->addAction(U("上書き保存(&S)"));
  save->setShortcut(QKeySequence::Save);
  connect(save, &QAction::triggered, this, [this] {
    doc_.OnFileSave();
    AfterLogChange();
  });
  QAction* saveAs = file->addAction(U("名前を付けて保存(&A)..."));
  connect(saveAs, &QAction::triggered, this, [this] {
    doc_.OnFileSaveAs();
    AfterLogChange();
  });
  QAction* lg5 = file->addAction(U("LG5形式で保存する"));
  connect(lg5, &QAction::triggered, this, [this] {
    doc_.SaveAsLg5();
    AfterLogChange();
  });
  file->addSeparator();
  AddMenuCommand(file, print_cmd::kPrint, U("印刷(&P)..."))->setShortcut(QKeySequence::Print);
  AddMenuCommand(file, print_cmd::kPrintPreview, U("印刷プレビュー(&V)"));
  AddMenuCommand(file, print_cmd::kPrintSetup, U("プリンタの設定(&R)..."));
  AddMenuCommand(file, print_cmd::kPrintToPdf, U("PDFに出力"));
  AddMenuCommand(file, print_cmd::kPrintFontData, U("印刷書体(データ)"));
  AddMenuCommand(file, print_cmd::kPrintFontForm, U("印刷書体(様式)"));
  file->addSeparator();
  AddMenuCommand(file, frame_cmd::kMmtty, U("MMTTY"));
  AddMenuCommand(file, frame_cmd::kMmvari, U("MMVARI"));
  file->addSeparator();
  AddMenuCommand(file, help_cmd::kOpenProgramFolder, U("QUELBRIXのフォルダーを開く"));
  file->addSeparator();
  QAction* quit = file->addAction(U("アプリケーションの終了(&X)"));
  // Quitting goes through close and thus through closeEvent, so the same question is asked and the
  // same steps run as when the window's own close button is used.
  connect(quit, &QAction::triggered, this, &QWidget::close);

  QMenu* edit = menuBar()->addMenu(U("編集(&E)"));
  AddMenuCommand(edit, frame_cmd::kEditOneQso, U("１行編集"));
  AddMenuCommand(edit, frame_cmd::kEditSeveralQsos, U("複数行編集"));
  AddMenuCommand(edit, frame_cmd::kSelectAllQsos, U("全行選択"));
  AddMenuCommand(edit, frame_cmd::kDeselectAllQsos, U("選択解除"));

  // The file output menu: the log import and export commands.
  QMenu* output = menuBar()->addMenu(U("ﾌｧｲﾙ出力(&I)"));
  QMenu* cabrillo = output->addMenu(U("Cabrilloファイル出力"));
  AddMenuCommand(cabrillo, logio_cmd::kCabrilloV2, U("Cabrilloﾌｧｲﾙ出力 (V2.0)"));
  AddMenuCommand(cabrillo, logio_cmd::kCabrilloV3, U("Cabrilloﾌｧｲﾙ出力 (V3.0)"));
  QMenu* jarlELog = output->addMenu(U("JARL電子ﾛｸﾞｼｰﾄ出力"));
  AddMenuCommand(jarlELog, elog_cmd::kR10, U("JARL推奨旧フォーマット(R1.0)"));
  AddMenuCommand(jarlELog, elog_cmd::kR20, U("JARL推奨旧フォーマット(R2.0)"));
  AddMenuCommand(jarlELog, elog_cmd::kR21, U("JARL推奨新フォーマット(R2.1)"));
  QMenu* logText = output->addMenu(U("ログテキスト出力"));
  AddMenuCommand(logText, logio_cmd::kLogTextWithRemarks, U("備考付"));
  AddMenuCommand(logText, logio_cmd::kLogTextPlain, U("備考なし"));
  AddMenuCommand(output, logio_cmd::kTxtLog, U("TXT形式ファイル出力"));
  QMenu* checkList = output->addMenu(U("デュプチェックリスト出力"));
  AddMenuCommand(checkList, logio_cmd::kCheckListJst, U("JST"));
  AddMenuCommand(checkList, logio_cmd::kCheckListUtc, U("UTC"));
  AddMenuCommand(output, logio_cmd::kStationsWithoutGl, U("GLの無い局TXT 出力"));
  QMenu* gridFile = output->addMenu(U("Grid Locatorファイル作成"));
  AddMenuCommand(gridFile, grid_cmd::kAddShipped, U("QUELBRIX付属のGLデータを追加"));
  AddMenuCommand(gridFile, grid_cmd::kAddFile, U("GLファイルを読込んで追加"));
  AddMenuCommand(gridFile, grid_cmd::kFromLog, U("現データからGLを抽出して追加"));
  AddMenuCommand(gridFile, kHamlogGlExtractCommand, U("HAMLOGからGLを抽出して追加"));
  AddMenuCommand(output, logio_cmd::kAdifExport, U("ADIF形式ファイル出力"));
  AddMenuCommand(output, kHamlogCsvExportCommand, U("HAMLOG CSVﾌｧｲﾙ出力(V5)"));
  output->addSeparator();
  AddMenuCommand(output, logio_cmd::kImportTxtLog, U("TXT形式ﾛｸﾞﾌｧｲﾙを開く"));
  AddMenuCommand(output, logio_cmd::kImportCabrillo, U("Cabrilloファイを開く"));
  AddMenuCommand(output, logio_cmd::kImportOldLog, U("旧ﾊﾞｰｼﾞｮﾝﾌｧｲﾙを開く"));
  AddMenuCommand(output, logio_cmd::kImportJarlOrZlog, U("JARL電子ﾛｸﾞ/zLog TXT形式ﾌｧｲﾙを開く"));
  AddMenuCommand(output, logio_cmd::kImportZlogAll, U("zLog all形式ﾛｸﾞﾌｧｲﾙを開く"));
  AddMenuCommand(output, logio_cmd::kImportAdif, U("adifファイルを開く"));
  AddMenuCommand(output, logio_cmd::kImportHamlogCsv, U("HAMLOG CSVファイルを開く"));
  AddMenuCommand(output, kCmdWsjtxLogImport, U("WSJT-Xのログを取り込む"));
  AddMenuCommand(output, logio_cmd::kMergeLog, U("ﾛｸﾞﾌｧｲﾙを追加(結合)する"));
  output->addSeparator();
  AddMenuCommand(output, partial_cmd::kSaveData, U("現ﾊﾟｰｼｬﾙﾁｪｯｸﾃﾞｰﾀをﾌｧｲﾙ出力"));
  AddMenuCommand(output, partial_cmd::kAddLogToFile, U("ﾛｸﾞをﾊﾟｰｼｬﾙﾁｪｯｸﾌｧｲﾙに追加"));
  AddMenuCommand(output, kHamlogPartialCheckCommand, U("HAMLOGデータからパーシャルチェック作成"));
  QMenu* otherOutput = output->addMenu(U("その他ファイル出力"));
  AddMenuCommand(otherOutput, ctydat_cmd::kConvertChoose, U("cty.dat→DXCC.md変換 (開発用)"));
  QMenu* oldHamlog = otherOutput->addMenu(U("HAMLOG 旧バージョン用"));
  AddMenuCommand(oldHamlog, kHamlogK3Command, U("HAMLOG K3ﾌｧｲﾙ出力(V4以前)"));
  AddMenuCommand(oldHamlog, kHamlogTxtCommand, U("HAMLOG TXTﾌｧｲﾙ出力(V4以前)"));
  AddMenuCommand(otherOutput, kLogcswMenuCommand, U("LOGCSWファイル出力"));
  AddMenuCommand(otherOutput, logio_cmd::kExportAccess, U("AccessLogFile出力"));
  AddMenuCommand(otherOutput, elog_cmd::kOldFormat, U("旧フォーマット(zLog)"));

  QMenu* settings = menuBar()->addMenu(U("設定(&S)"));
  QAction* contest = settings->addAction(U("コンテスト選択(&C)..."));
  contest->setData(frame_cmd::kContestButton);
  actions_[frame_cmd::kContestButton] = contest;
  connect(contest, &QAction::triggered, this, [this] { view_.OnCommand(frame_cmd::kContestButton); });
  AddMenuCommand(settings, kCmdRigSettings, U("リグコントロール設定"));
  // These two get real shortcuts from the third field; the part of the text after the tab is only
  // what the menu displays. They are registered in actions_ by hand, as AddMenuCommand would do.
  for (auto [command, text, keys] : {std::tuple{frame_cmd::kModeSelect, "ﾓｰﾄﾞ\tCtrl+M", "Ctrl+M"},
                                     std::tuple{frame_cmd::kBandSelect, "周波数\tCtrl+F", "Ctrl+F"}}) {
    QAction* action = settings->addAction(U(text));
    action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
    action->setData(command);
    actions_[command] = action;
    // The capture copies the number out of the structured binding, because the lambda runs long
    // after the loop has ended.
    connect(action, &QAction::triggered, this, [this, command = command] { view_.OnCommand(command); });
  }
  QMenu* rigSelect = settings->addMenu(U("リグ選択"));
  // The Ctrl+T in the last text is a label in the menu's shortcut column. It binds no key, as no
  // shortcut is set on that action here.
  for (auto [command, text] : {std::pair{station_cmd::kRig1, "RIG1"}, {station_cmd::kRig2, "RIG2"},
                               {station_cmd::kRig3, "RIG3"}, {station_cmd::kRig4, "RIG4"},
                               {station_cmd::kRigNone, "RIG無\tCtrl+T"}})
    AddMenuCommand(rigSelect, command, U(text));
  // The enabled state is asked anew each time the menu opens, so a change in the view needs no
  // call to the frame. Each item here comes from AddMenuCommand and carries its command number as
  // data.
  connect(rigSelect, &QMenu::aboutToShow, this, [this, rigSelect] {
    for (QAction* a : rigSelect->actions()) a->setEnabled(view_.IsCommandEnabled(a->data().toInt()));
  });
  QMenu* antennaSettings = settings->addMenu(U("アンテナ切替設定"));
  // The table is indexed from 0 while the texts count from 1: index 0 is Rig1 and index 3 is Rig4.
  // The antenna window menu further down uses the same numbering.
  for (int sw = 0; sw < 4; ++sw)
    AddMenuCommand(antennaSettings, station_cmd::kAntennaSettings[sw], QStringLiteral("Rig%1").arg(sw + 1));
  AddMenuCommand(settings, kCmdClubOperatorNames, U("クラブ局OP名設定"));
  AddMenuCommand(settings, kCmdRemarkButtonSettings, U("備考ボタン、強制入力文字設定"));
  AddMenuCommand(settings, kCmdSetPoints, U("点数セット"));
  AddMenuCommand(settings, kCmdSetEndTime, U("コンテスト終了時刻設定"));
  AddMenuCommand(settings, frame_cmd::kSetSentNumbers, U("送信ﾅﾝﾊﾞｾｯﾄ"));
  AddMenuCommand(settings, kCmdCwSettings, U("CWﾊﾟﾗﾒｰﾀ設定"));
  AddMenuCommand(settings, kCmdKeyboardCw, U("キー入力でCW送信\tCtrl+K"));
  AddMenuCommand(settings, kCmdShowCwMonitor, U("CW送信文字モニタ"));
  AddMenuCommand(settings, kCmdVoiceFileSettings, U("ボイスメモリ WAV/MP3/WMA再生ファイル設定"));
  AddMenuCommand(settings, kCmdRecordingSettings, U("録音の設定"));
  AddMenuCommand(settings, kCmdSoundInput, U("サウンド入力設定"));
  AddMenuCommand(settings, kCmdSoundOutput, U("サウンド出力音量設定"));
  AddMenuCommand(settings, kCmdMyLocationSettings, U("自局Call/海外運用設定"));
  AddMenuCommand(settings, kCmdUdpOutputSettings, U("UDP出力設定"));
  // The general settings and the band and mode filters.
  AddMenuCommand(settings, kCmdGeneralSettings, U("各種設定"));
  AddMenuCommand(settings, kCmdFreqModeButtonSettings, U("周波数ﾓｰﾄﾞボタン設定"));
  AddMenuCommand(settings, kCmdOutputModeFreqLimit, U("ログ出力モード周波数限定"));
  QMenu* fkey = settings->addMenu(U("Fキー表示"));
  AddMenuCommand(fkey, kCmdShowFkeyEdit, U("編集モード"));
  AddMenuCommand(fkey, kCmdShowFkeyDisplay, U("表示モード"));

  // F4 is the CQ button and Ctrl+F4 CQ repeat: keys of the window with no menu item.
  for (auto [command, keys] : {std::pair{frame_cmd::kCqButton, "F4"}, std::pair{frame_cmd::kCqRepeat, "Ctrl+F4"}}) {
    // The action has to be added to the window itself, since an action that belongs to no widget
    // never reacts to its shortcut. It is not recorded in actions_, so Action does not return it
    // for these commands.
    auto* action = new QAction(this);
    action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, [this, command = command] { view_.OnCommand(command); });
  }

  QMenu* windows = menuBar()->addMenu(U("ｳｨﾝﾄﾞｳ(&W)"));
  AddMenuCommand(windows, partial_cmd::kShowPartial, U("ﾊﾟｰｼｬﾙﾁｪｯｸ表示"));
  AddMenuCommand(windows, frame_cmd::kShowMultiWindow, U("ﾏﾙﾁ表示"));
  AddMenuCommand(windows, kCmdViewPoints, U("点数表示"));
  AddMenuCommand(windows, kCmdShowOtherBandMulti, U("他バンド取得マルチ表示"));
  AddMenuCommand(windows, frame_cmd::kRateGraph, U("QSOレートグラフ表示"));
  QAction* freqList = AddMenuCommand(windows, kCmdShowFreqList, U("周波数リスト表示"));
  // Only this one item of the window menu is checked on opening; the others keep the state they
  // were created with.
  connect(windows, &QMenu::aboutToShow, this, [this, freqList] { freqList->setEnabled(view_.IsCommandEnabled(kCmdShowFreqList)); });
  AddMenuCommand(windows, kCmdShowRigBandSelect, U("リグバンド切替表示"));
  AddMenuCommand(windows, kCmdShowSubDupe, U("サブデュプ"));
  AddMenuCommand(windows, kCmdShowSoundPlay, U("音声メモ表示"));
  AddMenuCommand(windows, kCmdShowTenMinuteTimer, U("10分タイマー"));
  AddMenuCommand(windows, kCmdShowEndTimer, U("終了時間ﾀｲﾏｰ"));
  // The band maps: Main, and the Sub windows whose texts tell their stored band and mode.
  AddMenuCommand(windows, kCmdBandMapMain, U("Band Map（Main）"));
  QMenu* bandMapSubs = windows->addMenu(U("Band Map (Sub)"));
  // The Sub windows count from 1 and their command table from 0, so Sub1 uses entry 0.
  for (int n = 1; n <= kBandMapSubCount; ++n) {
    AddMenuCommand(bandMapSubs, kCmdBandMapSub[n - 1], QStringLiteral("Band Map (Sub%1)").arg(n));
  }
  AddMenuCommand(windows, kCmdShowCallCopyBar, U("BandmapのCall自動取込表示"));
  AddMenuCommand(windows, station_cmd::kShowSo2r, QStringLiteral("SO2R"));
  QMenu* antennaWindows = windows->addMenu(U("アンテナ切替(マニュアル)"));
  for (int sw = 0; sw < 4; ++sw)
    AddMenuCommand(antennaWindows, station_cmd::kAntennaWindow[sw], QStringLiteral("Rig%1").arg(sw + 1));
  AddMenuCommand(windows, kCmdShowTelnet, U("Telnet"));
  QMenu* telnetSub = windows->addMenu(U("Telnet (Sub)"));
  // The command numbers are computed, not looked up: Sub3 is kCmdShowTelnetSub1 + 2. The numbers
  // of the Sub windows must therefore stay consecutive, and kTelnetSubCount must not reach past
  // the last of them.
  for (int n = 1; n <= kTelnetSubCount; ++n) AddMenuCommand(telnetSub, kCmdShowTelnetSub1 + n - 1, QString("Telnet Sub%1").arg(n));
  // The Sub OP link's two roles, offered only with the hand-set switch.
  QMenu* assist = windows->addMenu(U("アシスト機能"));
  AddMenuCommand(assist, kCmdSubOpServer, U("メインOP(server)"));
  AddMenuCommand(assist, kCmdSubOpClient, U("サブOP(client)"));
  connect(assist, &QMenu::aboutToShow, this, [this, assist] {
    for (QAction* a : assist->actions()) a->setEnabled(view_.IsCommandEnabled(a->data().toInt()));
  });
  AddMenuCommand(windows, partial_cmd::kAddBuiltInData, U("QUELBRIX付属のパーシャルチェックデータ追加"));
  AddMenuCommand(windows, kCmdRestoreWindowSize, U("元のWindow Size"));
  AddMenuCommand(windows, kCmdReopenDxccWindow, U("取得済みマルチのみ表示"));
  QMenu* analysis = windows->addMenu(U("QSO結果の分析"));
  // The index says which analysis is meant, and the reset menu below uses the same indices in
  // kCmdResetAnalysis with the same texts. An entry moved in one list has to be moved in the
  // other.
  AddMenuCommand(analysis, kCmdShowAnalysis[0], U("QSO時刻-Band別QSO数"));
  AddMenuCommand(analysis, kCmdShowAnalysis[1], U("QSO時刻-エリア別QSO数"));
  AddMenuCommand(analysis, kCmdShowAnalysis[2], U("QSO時刻-大陸別QSO数"));
  AddMenuCommand(analysis, kCmdShowAnalysis[3], U("Band別モード・大陸・エリアQSO数"));
  AddMenuCommand(analysis, kCmdShowAnalysis[4], U("QSO時刻-Band別マルチ数"));
  AddMenuCommand(analysis, kCmdShowAnalysis[5], U("Band別取得マルチ"));
  AddMenuCommand(analysis, rotator_cmd::kClearMap, U("Rotator地図表示データ消去"));
  AddMenuCommand(analysis, rotator_cmd::kPlotFromGl, U("Rotator地図表示(GLデータベース参照)"));
  AddMenuCommand(analysis, rotator_cmd::kPlotJccPositions, U("Rotator地図表示(MyRSTのJCC/JCG)位置のみ"));
  AddMenuCommand(analysis, rotator_cmd::kPlotJccNumbers, U("Rotator地図表示(MyRSTのJCC/JCG)ナンバー付き"));
  AddMenuCommand(analysis, rotator_cmd::kColourTexts, U("Rotator地図表示色選択文字列設定"));
  QMenu* resetPlace = windows->addMenu(U("元の位置(左上)へ戻す"));
  AddMenuCommand(resetPlace, kCmdResetPoints, U("点数"));
  AddMenuCommand(resetPlace, kCmdResetGraphWindow, U("グラフ"));
  AddMenuCommand(resetPlace, kCmdResetPartial, U("パーシャルチェック"));
  AddMenuCommand(resetPlace, kCmdResetFreqList, U("周波数リスト"));
  AddMenuCommand(resetPlace, kCmdResetRigBandSelect, U("リグバンド切替"));
  AddMenuCommand(resetPlace, kCmdResetFkey, U("Fキー"));
  AddMenuCommand(resetPlace, kCmdResetSoundPlay, U("音声メモ"));
  AddMenuCommand(resetPlace, kCmdResetKeyboardCw, U("キー入力でCW送信"));
  AddMenuCommand(resetPlace, kCmdResetSubDupe, U("サブデュプ"));
  AddMenuCommand(resetPlace, kCmdResetOtherBandMulti, U("他バンド取得マルチ"));
  AddMenuCommand(resetPlace, kCmdResetCwMonitor, U("CW送信文字モニタ"));
  AddMenuCommand(resetPlace, kCmdResetSmeter, U("Sメータ"));
  AddMenuCommand(resetPlace, kCmdResetSo2r, U("SO2R"));
  AddMenuCommand(resetPlace, kCmdResetTenMinuteTimer, U("10分タイマー"));
  AddMenuCommand(resetPlace, kCmdResetEndTimer, U("終了時間タイマー"));
  AddMenuCommand(resetPlace, kCmdBandMapReset, U("Band Map"));
  AddMenuCommand(resetPlace, kCmdCallCopyBarReset, U("BandmapのCallコピー画面"));
  AddMenuCommand(resetPlace, kCmdResetTelnet, U("Telnet"));
  QMenu* resetRtty = resetPlace->addMenu(U("MMTTY・MMVARI"));
  AddMenuCommand(resetRtty, mmvari_cmd::kResetWindow, U("MMVARI"));
  AddMenuCommand(resetRtty, rtty_cmd::kResetButtonWindow, U("RTTY 4ボタン"));
  AddMenuCommand(resetRtty, rtty_cmd::kResetCallList, U("Now Callリスト"));
  AddMenuCommand(resetRtty, kCmdResetRttyQtcWindows, U("QTC"));
  AddMenuCommand(resetRtty, mmvari_cmd::kResetMultiChannelWindow, U("MMVARIマルチ表示"));
  AddMenuCommand(resetRtty, mmvari_cmd::kResetMultiModeWindow, U("MMVARIマルチモード表示"));
  AddMenuCommand(resetPlace, kCmdResetMultiWindows, U("マルチ表示画面"));
  QMenu* resetAnalysis = resetPlace->addMenu(U("QSO結果の分析"));
  AddMenuCommand(resetAnalysis, kCmdResetAnalysis[0], U("QSO時刻-Band別QSO数"));
  AddMenuCommand(resetAnalysis, kCmdResetAnalysis[1], U("QSO時刻-エリア別QSO数"));
  AddMenuCommand(resetAnalysis, kCmdResetAnalysis[2], U("QSO時刻-大陸別QSO数"));
  AddMenuCommand(resetAnalysis, kCmdResetAnalysis[3], U("Band別モード・大陸・エリアQSO数"));
  AddMenuCommand(resetAnalysis, kCmdResetAnalysis[4], U("QSO時刻-Band別マルチ数"));
  AddMenuCommand(resetAnalysis, kCmdResetAnalysis[5], U("Band別取得マルチ"));

  // Colours and fonts. The alternate-CQ console's two fonts are shown disabled: the program has
  // no such console.
  QMenu* fonts = menuBar()->addMenu(U("ﾌｫﾝﾄ(&T)"));
  AddMenuCommand(fonts, kCmdColorSettings, U("文字色設定"));
  fonts->addSeparator();
  AddMenuCommand(fonts, kCmdFontDisp, U("Call/RST入力枠表示ﾌｫﾝﾄ(英)"));
  AddMenuCommand(fonts, kCmdFontDupe, U("ﾃﾞｭﾌﾟ/ﾏﾙﾁﾁｪｯｸ結果表示ﾌｫﾝﾄ(日)"));
  AddMenuCommand(fonts, kCmdFontFreq, U("周波数/モード/時計表示ﾌｫﾝﾄ(英)"));
  AddMenuCommand(fonts, kCmdFontButton, U("ボタンフォント(日)"));
  AddMenuCommand(fonts, kCmdFontList, U("QSOデータ表示ﾌｫﾝﾄ(英)"));
  AddMenuCommand(fonts, kCmdFontMulti, U("ﾏﾙﾁ/ｸﾞﾗﾌ表示ﾌｫﾝﾄ(日)"));
  AddMenuCommand(fonts, kCmdFontPart, U("ﾊﾟｰｼｬﾙﾁｪｯｸﾌｫﾝﾄ(英)"));
  AddMenuCommand(fonts, kCmdViewAnalysisFont, U("QSO結果の分析Window(英)"));
  AddMenuCommand(fonts, kCmdFontFkey, U("Fｷｰ表示ﾌｫﾝﾄ(日)"));
  AddMenuCommand(fonts, kCmdFontCwButton, U("CWツールバーボタンフォント(英)"));
  AddMenuCommand(fonts, kCmdFontQsoWindow, U("リグ周波数Windowフォント(英)"));
  AddMenuCommand(fonts, kCmdFontCwMonitor, U("CW送信文字モニタ/Bandmap Call Copyフォント(英)"));
  AddMenuCommand(fonts, kCmdFontAntennaSwitch, U("アンテナ切替(日)"));
  AddMenuCommand(fonts, kCmdFontTenMinuteTimer, U("10分タイマー(英)"));
  AddMenuCommand(fonts, kCmdFontEndTimer, U("終了時間タイマー(英)"));
  AddMenuCommand(fonts, kCmdFontBandMapMain, U("BandMap Main表示ﾌｫﾝﾄ(英)"));
  AddMenuCommand(fonts, kCmdFontBandMapSub, U("BandMap Sub表示ﾌｫﾝﾄ(英)"));
  AddMenuCommand(fonts, kCmdFontTelnet, U("Telnetﾌｫﾝﾄ(英)"));
  QMenu* altCq = fonts->addMenu(U("交互CQ"));
  AddMenuCommand(altCq, kCmdAltCqEnglish, U("英語"))->setEnabled(false);
  AddMenuCommand(altCq, kCmdAltCqJapanese, U("日本語"))->setEnabled(false);

  QMenu* other = menuBar()->addMenu(U("その他(&O)"));
  QMenu* saveIni = other->addMenu(U("現在の設定値(iniファイル)を保存"));
  QMenu* forStartup = saveIni->addMenu(U("iniファイル選択起動用"));
  AddMenuCommand(forStartup, ini_cmd::kSaveForStartup, U("名前を付けて保存"));
  AddMenuCommand(forStartup, ini_cmd::kSaveFromLogName, U("ログファイル名から自動作成"));
  QMenu* forBackup = saveIni->addMenu(U("Backup用"));
  AddMenuCommand(forBackup, ini_cmd::kBackupStamped, U("ファイル名を自動作成(年月日時)"));
  AddMenuCommand(forBackup, ini_cmd::kBackupAs, U("名前を付けて保存"));
  AddMenuCommand(other, ini_cmd::kRestore, U("設定値(iniファイル)の復元"));
  AddMenuCommand(other, ctydat_cmd::kConvert, U("cty.datからDXCC.MDファイル作成"));
  AddMenuCommand(other, ctydat_cmd::kBuildPck, U("cty.datからパーシャルチェック作成"));
  other->addSeparator();
  AddMenuCommand(other, dupe_cmd::kPreferCw, U("Dupeの場合CWを優先にする"));
  AddMenuCommand(other, dupe_cmd::kRecheckFirst, U("入力済みデータのDupe確認(最初のQSO有効)"));
  AddMenuCommand(other, dupe_cmd::kRecheckLast, U("入力済みデータのDupe確認(最後のQSO有効)"));
  AddMenuCommand(other, kCmdCheckTenMinuteRule, U("入力済みデータの10分ルール確認(JARL2波種目)"));
  AddMenuCommand(other, frame_cmd::kSortLogByTime, U("データソート"));
  other->addSeparator();
  AddMenuCommand(other, kCmdOfflineEntry, U("連続データ入力(OFFLINE)"));
  AddMenuCommand(other, kKanaConversionCommand, U("ﾅﾝﾊﾞｰﾛｰﾏ字ｶﾅ変換"));
  AddMenuCommand(other, help_cmd::kEditFileInNotepad, U("ﾒﾓ帳(notepad)でﾌｧｲﾙ編集"));
  AddMenuCommand(other, kHamlogBackupCommand, U("HAMLOGデータのバックアップ"));
  other->addSeparator();
  AddMenuCommand(other, help_cmd::kOpenHomePage, U("QQ7QQQﾎｰﾑﾍﾟｰｼﾞ"));
  AddMenuCommand(other, help_cmd::kSendMail, U("メールを送る"));
  // The commands that serve only the first and second instance's settings files.
  for (QMenu* menu : {other, forStartup, forBackup}) {
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
      // Separators and submenu entries carry no command number. Without the test their empty data
      // would read as 0, and they would be enabled or disabled by whatever the view answers for
      // command 0.
      for (QAction* a : menu->actions())
        if (a->data().isValid()) a->setEnabled(view_.IsCommandEnabled(a->data().toInt()));
    });
  }

  QMenu* help = menuBar()->addMenu(U("ﾍﾙﾌﾟ(&H)"));
  AddMenuCommand(help, help_cmd::kHelpContents, U("機能説明"));
  AddMenuCommand(help, frame_cmd::kAppAbout, U("バージョン情報"));
}

// Reads the same map as Action. For a command that is both in a menu and on the toolbar, the
// result is the toolbar's action, because that one was registered last. Null means that no action
// was registered for the number.
QAction* CMainFrame::MenuAction(int command) const {
  auto it = actions_.find(command);
  return it == actions_.end() ? nullptr : it->second;
}

// The toolbar has to be created first, as AddAction and AddEmbeddedButton both add to toolBar_.
// The order of the calls is the order on the screen.
void CMainFrame::BuildToolBar() {
  toolBar_ = addToolBar("toolbar");
  toolBar_->setObjectName("toolbar");
  toolBar_->setMovable(true);
  AddAction(frame_cmd::kFileOpen, U("開く"))->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  AddAction(frame_cmd::kFileSave, U("保存"))->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  toolBar_->addSeparator();
  AddAction(frame_cmd::kUndoEntry, U("元"))->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
  toolBar_->addSeparator();
  // One width from the settings serves all message buttons, 30 pixels if the key is missing. A
  // change of the key takes effect only when the toolbar is built again, since RefreshCwButtons
  // does not touch the width.
  const int width = ini_.GetInt("CW", "CW_BTN_WIDTH", 30);
  for (const MessageButton& b : MessageButtons()) AddEmbeddedButton(b.command, width);
  toolBar_->addSeparator();
  // A click flips the check mark by itself and sends the command; OnUpdateFrameTitle later sets
  // the mark from the view's real state. That call uses setChecked, which does not emit triggered,
  // so the command is not sent a second time.
  AddAction(frame_cmd::kSpeedToggle, U("速"))->setCheckable(true);
  toolBar_->addSeparator();
  AddAction(frame_cmd::kAbortSending, U("停"))->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
  toolBar_->addSeparator();
  AddAction(frame_cmd::kMultiCheck, U("ﾏﾙﾁ"));
  toolBar_->addSeparator();
  AddAction(frame_cmd::kRateGraph, U("ｸﾞﾗﾌ"));
  toolBar_->addSeparator();
  AddAction(frame_cmd::kMmtty, "MMTTY");
  AddEmbeddedButton(frame_cmd::kMmvari, 30);
  AddEmbeddedButton(frame_cmd::kWsjtxLog, 16);
  AddEmbeddedButton(frame_cmd::kSerialMinus, 16);
  AddAction(frame_cmd::kAntennaSwitch, U("ANT"));
}

QAction* CMainFrame::Action(int command) const {
  auto it = actions_.find(command);
  return it == actions_.end() ? nullptr : it->second;
}

// Unlike buttons_[command], the search adds no empty entry for an unknown number. That matters
// because the refresh methods walk the whole map and use each pointer unchecked.
QPushButton* CMainFrame::EmbeddedButton(int command) const {
  auto it = buttons_.find(command);
  return it == buttons_.end() ? nullptr : it->second;
}

void CMainFrame::RestorePosition() {
  // Without a stored size (the first start) the window is as large as its contents ask,
  // at least the classic 554 x 441. The keys may be damaged: the rectangle is formed without
  // overflow, an inverted or tiny one at least 100 x 100.
  const QSize fit = sizeHint();
  WinRect stored;
  stored.left = ini_.GetInt("Settings", "mainleft", 0);
  stored.top = ini_.GetInt("Settings", "maintop", 0);
  const bool hasRight = ini_.HasKey("Settings", "mainright");
  const bool hasBottom = ini_.HasKey("Settings", "mainbottom");
  // A missing right edge is set equal to the left one, a width of 0, so that the minimum given to
  // SaneWindowRect decides. With a size hint 700 wide that minimum is 700, with one 400 wide it is
  // 554. Height works the same way, and each direction is judged by its own key.
  stored.right = hasRight ? ini_.GetInt("Settings", "mainright", 0) : stored.left;
  stored.bottom = hasBottom ? ini_.GetInt("Settings", "mainbottom", 0) : stored.top;
  const WinRect r = SaneWindowRect(stored, hasRight ? 100 : std::max(554, fit.width()),
                                   hasBottom ? 100 : std::max(441, fit.height()));
  move(r.left, r.top);
  resize(r.Width(), r.Height());
  // The fit to the screen is on unless the setting says otherwise, and it comes last because it
  // needs the final position and size.
  if (ini_.GetInt("Settings", "WindowAutoFit", 1) == 1) KeepWindowOnScreen(this);
}

// Writes the window's rectangle under the keys that RestorePosition reads. A minimized window
// writes nothing, so the values stored earlier remain. A maximized or full-screen one stores its
// normal geometry, so that the next start does not take the screen's size for the window's own.
void CMainFrame::SavePosition() {
  if (isMinimized()) return;
  QRect r = isMaximized() || isFullScreen() ? normalGeometry() : QRect(pos(), size());
  ini_.WriteInt("Settings", "mainleft", r.left());
  ini_.WriteInt("Settings", "maintop", r.top());
  // The edge is computed because QRect::right() is one less than left plus width. For left 10 and
  // width 600 the key holds 610, not 609, and the difference of the two keys is exactly the width.
  ini_.WriteInt("Settings", "mainright", r.left() + r.width());
  ini_.WriteInt("Settings", "mainbottom", r.top() + r.height());
}

// Sets the font and captions of the embedded buttons from the settings, so it can be called again
// after a change there. BuildToolBar must have run: the lookups with buttons_[...] expect an
// existing button and would otherwise create a null entry and use it.
void CMainFrame::RefreshCwButtons() {
  QFont font(FromCp932(ini_.GetString("Font", "FontCWButton", "Century")));
  const int size = ini_.GetInt("Font", "SizeCWButton", -11);
  // The sign of the stored size is ignored: the default of -11 gives 11 pixels. Qt does not accept
  // a pixel size of 0, so in that case the font keeps its default size.
  if (size != 0) font.setPixelSize(std::abs(size));
  font.setItalic(ini_.GetInt("Font", "ItalicCWButton", 0) != 0);
  // The weight is kept within 100 to 900 before the cast, so a stored 1200 becomes 900 and a
  // stored 0 becomes 100.
  const int weight = std::clamp(ini_.GetInt("Font", "WeightCWButton", 400), 100, 900);
  font.setWeight(static_cast<QFont::Weight>(weight));
  for (auto& [command, button] : buttons_) button->setFont(font);
  for (const MessageButton& b : MessageButtons())
    buttons_[b.command]->setText(FromCp932(ini_.GetString("CW", b.captionKey, b.captionDefault)));
  // These three buttons have fixed captions that do not come from the settings; their number is
  // not in the message button list.
  buttons_[frame_cmd::kMmvari]->setText("VARI");
  buttons_[frame_cmd::kWsjtxLog]->setText("W");
  buttons_[frame_cmd::kSerialMinus]->setText("-1");
  RefreshToolTips();
}

// Asks the logic object for the text of each registered command, so the tips follow the current
// state. It runs after each title update and again just before an embedded button shows its tip.
void CMainFrame::RefreshToolTips() {
  for (auto& [command, action] : actions_) action->setToolTip(FromCp932(logic_.ToolTipText(command)));
  for (auto& [command, button] : buttons_) button->setToolTip(FromCp932(logic_.ToolTipText(command)));
}

// Brings what the frame shows in line with the log and the settings: title, speed toggle, button
// fonts, captions and tooltips. It only reads state and sends no command, so it may be called at
// any time after construction.
void CMainFrame::OnUpdateFrameTitle() {
  setWindowTitle(FromCp932(logic_.Title()));
  // The speed toggle shows which speed is active.
  if (QAction* speed = Action(frame_cmd::kSpeedToggle)) speed->setChecked(view_.SpeedToggle());
  RefreshCwButtons();
}

// Switching off sets an empty style sheet, which removes the colour and gives the button back its
// inherited look.
void CMainFrame::SetWsjtxButtonOn(bool on) {
  // Colour 64000: red 0, green 250, blue 0.
  if (QPushButton* button = buttons_[frame_cmd::kWsjtxLog])
    button->setStyleSheet(on ? QString("background-color: rgb(0, 250, 0);") : QString());
}

void CMainFrame::ApplyTopMost() {
  const bool top = ReadIntSetting(ini_, "CurrentData", "TopMost") == 1;
  // Changing a window flag makes Qt hide the window, so nothing is done when the flag already has
  // the wanted value. This avoids a needless flicker.
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == top) return;
  // Visibility has to be read before the flag changes, because setWindowFlag hides the window. A
  // frame that was not yet shown stays hidden.
  const bool wasVisible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, top);
  if (wasVisible) show();
}

void CMainFrame::AfterLogChange() { OnUpdateFrameTitle(); }

// Asks for a log file and opens it. Both the menu item and the toolbar action end here. A
// cancelled dialog returns before anything has changed.
void CMainFrame::OnFileOpen() {
  FileDialogRequest request;
  request.save = false;
  request.initialFolder = logic_.LogFolder();
  // The filter is a chain of text and pattern pairs, each part closed by a bar. In the one case a
  // combined entry for all six log types comes first; in the other there is no combined entry and
  // lg8 is the default extension.
  if (!logic_.OpenLg5Mode()) {
    request.filter =
        "Log Files(*.lg8,*.lg7,*.lg6,*.lg5,*.lg4,*.lg3)|*.lg8;*.lg7;*.lg6;*.lg5;*.lg4;*.lg3|";
  } else {
    request.defaultExt = "lg8";
  }
  // Appends one entry for each type from lg8 down to lg3; the first pass adds "Log
  // Files(*.lg8)|*.lg8|".
  for (char v = '8'; v >= '3'; --v) {
    request.filter += std::string("Log Files(*.lg") + v + ")|*.lg" + v + "|";
  }
  std::optional<std::string> path = fileDialog_.Ask(request);
  if (!path) return;
  logic_.OpenLogFile(*path);
  update();
  AfterLogChange();
}

// The logic object decides what to do with the list, which may hold several paths and empty
// strings; the frame only repaints and renews the title afterwards.
void CMainFrame::OnDropFiles(const std::vector<std::string>& paths) {
  logic_.DropFiles(paths);
  update();
  AfterLogChange();
}

// The question comes first, so that a refusal leaves the view running and the stored position
// unchanged. Once it is answered, the view is shut down, the position saved and the logic object
// told, in this order.
void CMainFrame::closeEvent(QCloseEvent* event) {
  if (!logic_.QueryClose()) {
    event->ignore();
    return;
  }
  view_.ShutDown();
  // The position is written before AfterClose, so the logic object, which works on the same
  // settings store, already finds the new values there.
  SavePosition();
  logic_.AfterClose();
  event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  std::vector<std::string> paths;
  // A file dropped together with a web link gives two entries, the second one empty. If the link
  // were left out, the list would look like a single file.
  for (const QUrl& url : event->mimeData()->urls()) {
    // Any entry that is not a local file counts, so that two dropped items never act.
    paths.push_back(url.isLocalFile() ? url.toLocalFile().toStdString() : std::string());
  }
  event->acceptProposedAction();
  // A single item that is not a local file ends here, with nothing opened and the title left as it
  // is.
  if (paths.size() == 1 && paths.front().empty()) return;
  OnDropFiles(paths);
}

// Sees the events of the embedded buttons before the buttons do. On the -1 button a right click
// steps the sent number by 1, while a left click takes the usual way through clicked and
// view_.OnCommand.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu && watched == EmbeddedButton(frame_cmd::kSerialMinus)) {
    auto* button = static_cast<QPushButton*>(watched);
    const QPoint p = static_cast<QContextMenuEvent*>(event)->pos();
    // Strictly inside: a click on the border does nothing.
    if (p.x() > 0 && p.y() > 0 && p.x() < button->width() - 1 && p.y() < button->height() - 1)
      view_.StepSentNumber(1);
    // The event is used up even when the click was on the border, so it goes no further. With a
    // button 16 wide, x from 1 to 14 counts and 0 and 15 do not.
    return true;
  }
  // All the texts are renewed before the event goes on to the button, so the tip that appears
  // shows the present state. The event itself is not consumed, as the button would then show no
  // tip.
  if (event->type() == QEvent::ToolTip) RefreshToolTips();
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace qbx
