// Menu command ids of the log import and export commands ("ﾌｧｲﾙ出力(&I)" menu) and of the
// log merge.
#pragma once

namespace qbx::logio_cmd {
inline constexpr int kLogTextWithRemarks = 33129;  // "備考付"
inline constexpr int kLogTextPlain = 33130;        // "備考なし"
inline constexpr int kCabrilloV2 = 32843;          // "Cabrilloﾌｧｲﾙ出力 (V2.0)"
inline constexpr int kCabrilloV3 = 32917;          // "Cabrilloﾌｧｲﾙ出力 (V3.0)"
inline constexpr int kTxtLog = 32814;              // "TXT形式ファイル出力"
inline constexpr int kTxtLogToolbar = 33341;       // the same from the tool bar
inline constexpr int kCheckListJst = 32776;        // "JST" (check list)
inline constexpr int kCheckListUtc = 32777;        // "UTC" (check list)
inline constexpr int kStationsWithoutGl = 33335;   // "GLの無い局TXT 出力"
inline constexpr int kImportTxtLog = 32836;        // "TXT形式ﾛｸﾞﾌｧｲﾙを開く"
inline constexpr int kImportCabrillo = 33202;      // "Cabrilloファイを開く"
inline constexpr int kMergeLog = 32848;            // "ﾛｸﾞﾌｧｲﾙを追加(結合)する"
inline constexpr int kImportOldLog = 32774;        // "旧ﾊﾞｰｼﾞｮﾝﾌｧｲﾙを開く"
inline constexpr int kImportJarlOrZlog = 32947;    // "JARL電子ﾛｸﾞ/zLog TXT形式ﾌｧｲﾙを開く"
inline constexpr int kImportZlogAll = 33008;       // "zLog all形式ﾛｸﾞﾌｧｲﾙを開く"
inline constexpr int kAdifExport = 32826;          // the ADIF file
inline constexpr int kImportAdif = 33119;          // "adifファイルを開く"
inline constexpr int kImportHamlogCsv = 33002;     // "HAMLOG CSVファイルを開く"
inline constexpr int kExportAccess = 32821;        // "AccessLogFile出力"
// The commands of this set LogIO::OnCommand carries out (the electronic log's come after them).
inline constexpr int kCommands[] = {kLogTextWithRemarks, kLogTextPlain,  kCabrilloV2,       kCabrilloV3,     kTxtLog,
                                   kTxtLogToolbar,      kCheckListJst,  kCheckListUtc,     kStationsWithoutGl,
                                   kImportTxtLog,       kImportCabrillo, kMergeLog,        kImportOldLog,
                                   kImportJarlOrZlog,   kImportZlogAll, kAdifExport,       kImportAdif,
                                   kImportHamlogCsv,    kExportAccess};
}  // namespace qbx::logio_cmd
