// Menu command ids of the log import and export commands ("ﾌｧｲﾙ出力(&I)" menu).
#pragma once

namespace qbx::logio_cmd {
inline constexpr int kLogTextWithRemarks = 33129;  // "備考付"
inline constexpr int kLogTextPlain = 33130;        // "備考なし"
inline constexpr int kCabrilloV2 = 32843;          // "Cabrilloﾌｧｲﾙ出力 (V2.0)"
inline constexpr int kCabrilloV3 = 32917;          // "Cabrilloﾌｧｲﾙ出力 (V3.0)"
}  // namespace qbx::logio_cmd
