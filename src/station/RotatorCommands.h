// Command ids of the rotator map's menu items (ｳｨﾝﾄﾞｳ > QSO結果の分析).
#pragma once

namespace qbx::rotator_cmd {

inline constexpr int kClearMap = 33411;            // Rotator地図表示データ消去
inline constexpr int kPlotFromGl = 33407;          // Rotator地図表示(GLデータベース参照)
inline constexpr int kPlotJccPositions = 33409;    // Rotator地図表示(MyRSTのJCC/JCG)位置のみ
inline constexpr int kPlotJccNumbers = 33413;      // Rotator地図表示(MyRSTのJCC/JCG)ナンバー付き
inline constexpr int kColourTexts = 33417;         // Rotator地図表示色選択文字列設定

}  // namespace qbx::rotator_cmd
