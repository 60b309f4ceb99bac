// Command ids of the station's menu items: 設定 > リグ選択, アンテナ切替設定 and 表示 >
// アンテナ切替(マニュアル), SO2R.
#pragma once

namespace qbx::station_cmd {

inline constexpr int kRig1 = 33469;
inline constexpr int kRig2 = 33470;
inline constexpr int kRig3 = 33458;
inline constexpr int kRig4 = 33459;
inline constexpr int kRigNone = 32977;
// The manual windows of the antenna switches of rigs 1-4.
inline constexpr int kAntennaWindow[4] = {33481, 33483, 33485, 33487};
// 設定 > アンテナ切替設定 > Rig1-Rig4: the settings dialogs of the antenna switches.
inline constexpr int kAntennaSettings[4] = {33474, 33475, 33477, 33479};
// ｳｨﾝﾄﾞｳ > SO2R: the SO2R console.
inline constexpr int kShowSo2r = 33245;

}  // namespace qbx::station_cmd
