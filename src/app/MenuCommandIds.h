// The command ids of the main window's menus, one name per command, grouped by menu. The frame
// adds its menu items with these and the wirings claim the same names in the command table.
// Families of the output, printing, station and edit menus keep their names in their own
// folders' command headers (logio_cmd, print_cmd, station_cmd, frame_cmd ...).
#pragma once

namespace qbx {

// ---- ファイル
inline constexpr int kCmdWsjtxLogImport = 33352;  // "WSJT-Xのログを取り込む"

// ---- 設定
inline constexpr int kCmdRigSettings = 32973;            // "リグコントロール設定"
inline constexpr int kCmdClubOperatorNames = 32847;      // "クラブ局OP名設定"
inline constexpr int kCmdRemarkButtonSettings = 32933;   // "備考ボタン、強制入力文字設定"
inline constexpr int kCmdSetPoints = 32820;              // "点数セット"
inline constexpr int kCmdSetEndTime = 32966;             // "コンテスト終了時刻設定"
inline constexpr int kCmdCwSettings = 32783;             // "CWﾊﾟﾗﾒｰﾀ設定"
inline constexpr int kCmdKeyboardCw = 32846;             // "キー入力でCW送信"
inline constexpr int kCmdShowCwMonitor = 33312;          // "CW送信文字モニタ"
inline constexpr int kCmdVoiceFileSettings = 33109;      // "ボイスメモリ WAV/MP3/WMA再生ファイル設定"
inline constexpr int kCmdRecordingSettings = 33025;      // "録音の設定"
inline constexpr int kCmdSoundInput = 33205;             // "サウンド入力設定"
inline constexpr int kCmdSoundOutput = 33207;            // "サウンド出力音量設定"
inline constexpr int kCmdMyLocationSettings = 33121;     // "自局Call/海外運用設定"
inline constexpr int kCmdUdpOutputSettings = 33514;      // "UDP出力設定"
inline constexpr int kCmdGeneralSettings = 33219;        // "各種設定"
inline constexpr int kCmdFreqModeButtonSettings = 32950; // "周波数ﾓｰﾄﾞボタン設定"
inline constexpr int kCmdOutputModeFreqLimit = 32960;    // "ログ出力モード周波数限定"
// "Fキー表示": the function-key bar in its edit and its display mode.
inline constexpr int kCmdShowFkeyEdit = 33031;
inline constexpr int kCmdShowFkeyDisplay = 33028;

// ---- ｳｨﾝﾄﾞｳ: the windows it shows
inline constexpr int kCmdViewPoints = 32818;           // "点数表示"
inline constexpr int kCmdShowOtherBandMulti = 33137;   // "他バンド取得マルチ表示"
inline constexpr int kCmdShowFreqList = 32971;         // "周波数リスト表示"
inline constexpr int kCmdShowRigBandSelect = 32996;    // "リグバンド切替表示"
inline constexpr int kCmdShowSubDupe = 33124;          // "サブデュプ"
inline constexpr int kCmdShowSoundPlay = 33045;        // "音声メモ表示"
inline constexpr int kCmdShowTenMinuteTimer = 32844;   // "10分タイマー"
inline constexpr int kCmdShowEndTimer = 32961;         // "終了時間ﾀｲﾏｰ"
inline constexpr int kCmdRestoreWindowSize = 32827;    // "元のWindow Size"
inline constexpr int kCmdReopenDxccWindow = 33402;     // "取得済みマルチのみ表示"

// ---- ｳｨﾝﾄﾞｳ: band maps
inline constexpr int kCmdBandMapMain = 33145;       // "Band Map（Main）"
inline constexpr int kCmdShowCallCopyBar = 33450;   // "BandmapのCall自動取込表示"
// "Band Map (Sub1)" .. "Band Map (Sub15)".
inline constexpr int kBandMapSubCount = 15;
inline constexpr int kCmdBandMapSub[kBandMapSubCount] = {33175, 33179, 33180, 33181, 33182, 33255, 33257, 33259,
                                                         33261, 33263, 33265, 33267, 33269, 33271, 33273};

// ---- ｳｨﾝﾄﾞｳ: telnet
inline constexpr int kCmdShowTelnet = 33033;      // "Telnet"
// "Telnet Sub1" .. "Telnet Sub9": consecutive ids from the first.
inline constexpr int kCmdShowTelnetSub1 = 33209;
inline constexpr int kTelnetSubCount = 9;

// ---- ｳｨﾝﾄﾞｳ: the sub-operator link
inline constexpr int kCmdSubOpServer = 33379;  // "メインOP(server)"
inline constexpr int kCmdSubOpClient = 33380;  // "サブOP(client)"

// ---- ｳｨﾝﾄﾞｳ > QSO結果の分析: the analysis windows, in the order of their kinds (band, area,
// continent, the cross table, multipliers by time, multipliers by band).
inline constexpr int kAnalysisWindowCount = 6;
inline constexpr int kCmdShowAnalysis[kAnalysisWindowCount] = {33074, 33082, 33085, 33087, 33089, 33092};

// ---- 元の位置(左上)へ戻す: each puts its window back at the top left.
inline constexpr int kCmdResetPoints = 33061;            // "点数"
inline constexpr int kCmdResetGraphWindow = 33065;       // "グラフ"
inline constexpr int kCmdResetPartial = 33062;           // "パーシャルチェック"
inline constexpr int kCmdResetFreqList = 33066;          // "周波数リスト"
inline constexpr int kCmdResetRigBandSelect = 33067;     // "リグバンド切替"
inline constexpr int kCmdResetFkey = 33069;              // "Fキー"
inline constexpr int kCmdResetSoundPlay = 33070;         // "音声メモ"
inline constexpr int kCmdResetKeyboardCw = 33071;        // "キー入力でCW送信"
inline constexpr int kCmdResetSubDupe = 33159;           // "サブデュプ"
inline constexpr int kCmdResetOtherBandMulti = 33156;    // "他バンド取得マルチ"
inline constexpr int kCmdResetCwMonitor = 33315;         // "CW送信文字モニタ"
inline constexpr int kCmdResetSmeter = 33339;            // "Sメータ"
inline constexpr int kCmdResetSo2r = 33305;              // "SO2R"
inline constexpr int kCmdResetTenMinuteTimer = 33063;    // "10分タイマー"
inline constexpr int kCmdResetEndTimer = 33064;          // "終了時間タイマー"
inline constexpr int kCmdBandMapReset = 33158;           // "Band Map"
inline constexpr int kCmdCallCopyBarReset = 33453;       // "BandmapのCallコピー画面"
inline constexpr int kCmdResetTelnet = 33068;            // "Telnet"
inline constexpr int kCmdResetMultiWindows = 33060;      // "マルチ表示画面"
inline constexpr int kCmdResetRttyQtcWindows = 33512;    // "QTC"
namespace mmvari_cmd {
inline constexpr int kResetWindow = 33191;              // "MMVARI"
inline constexpr int kResetMultiChannelWindow = 33192;  // "MMVARIマルチ表示"
inline constexpr int kResetMultiModeWindow = 33203;     // "MMVARIマルチモード表示"
}  // namespace mmvari_cmd
namespace rtty_cmd {
inline constexpr int kResetButtonWindow = 33283;  // "RTTY 4ボタン"
inline constexpr int kResetCallList = 33338;      // "Now Callリスト"
}  // namespace rtty_cmd
// The analysis windows, in the order of kCmdShowAnalysis.
inline constexpr int kCmdResetAnalysis[kAnalysisWindowCount] = {33072, 33083, 33086, 33088, 33090, 33093};

// ---- 文字色・フォント
inline constexpr int kCmdColorSettings = 32898;       // "文字色設定"
inline constexpr int kCmdFontDisp = 32828;            // "Call/RST入力枠表示ﾌｫﾝﾄ(英)"
inline constexpr int kCmdFontDupe = 32829;            // "ﾃﾞｭﾌﾟ/ﾏﾙﾁﾁｪｯｸ結果表示ﾌｫﾝﾄ(日)"
inline constexpr int kCmdFontFreq = 32830;            // "周波数/モード/時計表示ﾌｫﾝﾄ(英)"
inline constexpr int kCmdFontButton = 32892;          // "ボタンフォント(日)"
inline constexpr int kCmdFontList = 32779;            // "QSOデータ表示ﾌｫﾝﾄ(英)"
inline constexpr int kCmdFontMulti = 32778;           // "ﾏﾙﾁ/ｸﾞﾗﾌ表示ﾌｫﾝﾄ(日)"
inline constexpr int kCmdFontPart = 32834;            // "ﾊﾟｰｼｬﾙﾁｪｯｸﾌｫﾝﾄ(英)"
inline constexpr int kCmdViewAnalysisFont = 33075;    // "QSO結果の分析Window(英)"
inline constexpr int kCmdFontFkey = 33029;            // "Fｷｰ表示ﾌｫﾝﾄ(日)"
inline constexpr int kCmdFontCwButton = 33013;        // "CWツールバーボタンフォント(英)"
inline constexpr int kCmdFontQsoWindow = 32972;       // "リグ周波数Windowフォント(英)"
inline constexpr int kCmdFontCwMonitor = 33314;       // "CW送信文字モニタ/Bandmap Call Copyフォント(英)"
inline constexpr int kCmdFontAntennaSwitch = 33425;   // "アンテナ切替(日)"
inline constexpr int kCmdFontTenMinuteTimer = 32845;  // "10分タイマー(英)"
inline constexpr int kCmdFontEndTimer = 32964;        // "終了時間タイマー(英)"
inline constexpr int kCmdFontBandMapMain = 33150;     // "BandMap Main表示ﾌｫﾝﾄ(英)"
inline constexpr int kCmdFontBandMapSub = 33184;      // "BandMap Sub表示ﾌｫﾝﾄ(英)"
inline constexpr int kCmdFontTelnet = 33035;          // "Telnetﾌｫﾝﾄ(英)"

// ---- CQ2周波数の言語 (shown, never enabled)
inline constexpr int kCmdAltCqEnglish = 33509;   // "英語"
inline constexpr int kCmdAltCqJapanese = 33507;  // "日本語"

// ---- その他
namespace ini_cmd {
inline constexpr int kSaveForStartup = 33427;   // 起動時の設定: "名前を付けて保存"
inline constexpr int kSaveFromLogName = 33371;  // 起動時の設定: "ログファイル名から自動作成"
inline constexpr int kBackupStamped = 33251;    // バックアップ: "ファイル名を自動作成(年月日時)"
inline constexpr int kBackupAs = 33253;         // バックアップ: "名前を付けて保存"
inline constexpr int kRestore = 33247;          // "設定値(iniファイル)の復元"
}  // namespace ini_cmd
namespace dupe_cmd {
inline constexpr int kPreferCw = 33010;      // "Dupeの場合CWを優先にする"
inline constexpr int kRecheckFirst = 33302;  // "入力済みデータのDupe確認(最初のQSO有効)"
inline constexpr int kRecheckLast = 33419;   // "入力済みデータのDupe確認(最後のQSO有効)"
}  // namespace dupe_cmd
inline constexpr int kCmdCheckTenMinuteRule = 33445;  // "入力済みデータの10分ルール確認(JARL2波種目)"
inline constexpr int kCmdOfflineEntry = 32842;        // "連続データ入力(OFFLINE)"
inline constexpr int kKanaConversionCommand = 32790;  // "ﾅﾝﾊﾞｰﾛｰﾏ字ｶﾅ変換"
namespace help_cmd {
inline constexpr int kEditFileInNotepad = 32831;  // "ﾒﾓ帳(notepad)でﾌｧｲﾙ編集"
inline constexpr int kOpenHomePage = 32832;       // "QQ7QQQﾎｰﾑﾍﾟｰｼﾞ"
inline constexpr int kSendMail = 33348;           // "メールを送る"
inline constexpr int kOpenProgramFolder = 33350;  // ファイル: "QUELBRIXのフォルダーを開く"
// ---- ﾍﾙﾌﾟ
inline constexpr int kHelpContents = 32815;       // "機能説明"
}  // namespace help_cmd

// Every id of this header, for the checks that none is claimed twice.
inline constexpr int kMenuCommandIds[] = {
    kCmdWsjtxLogImport,
    kCmdRigSettings, kCmdClubOperatorNames, kCmdRemarkButtonSettings, kCmdSetPoints, kCmdSetEndTime,
    kCmdCwSettings, kCmdKeyboardCw, kCmdShowCwMonitor, kCmdVoiceFileSettings, kCmdRecordingSettings,
    kCmdSoundInput, kCmdSoundOutput, kCmdMyLocationSettings, kCmdUdpOutputSettings, kCmdGeneralSettings,
    kCmdFreqModeButtonSettings, kCmdOutputModeFreqLimit, kCmdShowFkeyEdit, kCmdShowFkeyDisplay,
    kCmdViewPoints, kCmdShowOtherBandMulti, kCmdShowFreqList, kCmdShowRigBandSelect, kCmdShowSubDupe,
    kCmdShowSoundPlay, kCmdShowTenMinuteTimer, kCmdShowEndTimer, kCmdRestoreWindowSize, kCmdReopenDxccWindow,
    kCmdBandMapMain, kCmdShowCallCopyBar,
    kCmdBandMapSub[0], kCmdBandMapSub[1], kCmdBandMapSub[2], kCmdBandMapSub[3], kCmdBandMapSub[4],
    kCmdBandMapSub[5], kCmdBandMapSub[6], kCmdBandMapSub[7], kCmdBandMapSub[8], kCmdBandMapSub[9],
    kCmdBandMapSub[10], kCmdBandMapSub[11], kCmdBandMapSub[12], kCmdBandMapSub[13], kCmdBandMapSub[14],
    kCmdShowTelnet,
    kCmdShowTelnetSub1, kCmdShowTelnetSub1 + 1, kCmdShowTelnetSub1 + 2, kCmdShowTelnetSub1 + 3,
    kCmdShowTelnetSub1 + 4, kCmdShowTelnetSub1 + 5, kCmdShowTelnetSub1 + 6, kCmdShowTelnetSub1 + 7,
    kCmdShowTelnetSub1 + 8,
    kCmdSubOpServer, kCmdSubOpClient,
    kCmdShowAnalysis[0], kCmdShowAnalysis[1], kCmdShowAnalysis[2], kCmdShowAnalysis[3], kCmdShowAnalysis[4],
    kCmdShowAnalysis[5],
    kCmdResetPoints, kCmdResetGraphWindow, kCmdResetPartial, kCmdResetFreqList, kCmdResetRigBandSelect,
    kCmdResetFkey, kCmdResetSoundPlay, kCmdResetKeyboardCw, kCmdResetSubDupe, kCmdResetOtherBandMulti,
    kCmdResetCwMonitor, kCmdResetSmeter, kCmdResetSo2r, kCmdResetTenMinuteTimer, kCmdResetEndTimer,
    kCmdBandMapReset, kCmdCallCopyBarReset, kCmdResetTelnet, kCmdResetMultiWindows, kCmdResetRttyQtcWindows,
    mmvari_cmd::kResetWindow, mmvari_cmd::kResetMultiChannelWindow, mmvari_cmd::kResetMultiModeWindow,
    rtty_cmd::kResetButtonWindow, rtty_cmd::kResetCallList,
    kCmdResetAnalysis[0], kCmdResetAnalysis[1], kCmdResetAnalysis[2], kCmdResetAnalysis[3],
    kCmdResetAnalysis[4], kCmdResetAnalysis[5],
    kCmdColorSettings, kCmdFontDisp, kCmdFontDupe, kCmdFontFreq, kCmdFontButton, kCmdFontList, kCmdFontMulti,
    kCmdFontPart, kCmdViewAnalysisFont, kCmdFontFkey, kCmdFontCwButton, kCmdFontQsoWindow, kCmdFontCwMonitor,
    kCmdFontAntennaSwitch, kCmdFontTenMinuteTimer, kCmdFontEndTimer, kCmdFontBandMapMain, kCmdFontBandMapSub,
    kCmdFontTelnet,
    kCmdAltCqEnglish, kCmdAltCqJapanese,
    ini_cmd::kSaveForStartup, ini_cmd::kSaveFromLogName, ini_cmd::kBackupStamped, ini_cmd::kBackupAs,
    ini_cmd::kRestore,
    dupe_cmd::kPreferCw, dupe_cmd::kRecheckFirst, dupe_cmd::kRecheckLast,
    kCmdCheckTenMinuteRule, kCmdOfflineEntry, kKanaConversionCommand,
    help_cmd::kEditFileInNotepad, help_cmd::kOpenHomePage, help_cmd::kSendMail, help_cmd::kOpenProgramFolder,
    help_cmd::kHelpContents,
};

}  // namespace qbx
