// Command ids of the station's menu items: 設定 > リグ選択 and 表示 > アンテナ切替(マニュアル).
#pragma once

namespace qbx::station_cmd {

inline constexpr int kRig1 = 33469;
inline constexpr int kRig2 = 33470;
inline constexpr int kRig3 = 33458;
inline constexpr int kRig4 = 33459;
inline constexpr int kRigNone = 32977;
// The manual windows of the antenna switches of rigs 1-4.
inline constexpr int kAntennaWindow[4] = {33481, 33483, 33485, 33487};

}  // namespace qbx::station_cmd
