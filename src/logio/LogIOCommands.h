// Menu command ids of the log import and export commands ("ﾌｧｲﾙ出力(&I)" menu).
#pragma once

namespace qbx::logio_cmd {
inline constexpr int kLogTextWithRemarks = 33129;  // "備考付"
inline constexpr int kLogTextPlain = 33130;        // "備考なし"
}  // namespace qbx::logio_cmd
