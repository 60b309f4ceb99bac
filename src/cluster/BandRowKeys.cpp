#include "cluster/BandRowKeys.h"

#include "cluster/BandMapDefaults.h"
#include "cluster/BandMapRanges.h"
#include "platform/Cp932.h"
#include "settings/catalogue/BandMapRangeKeys.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

// The lower-edge column each row shows.
constexpr int kRowColumns[kBandRangeRowCount] = {kColLimitMin, kColCwMin, kColSsbMin, kColRttyMin, kColFmMin, kColMin};

}  // namespace

BandRangeRows LoadBandRangeRows(const IniStore& ini, BandCode band, bool show18) {
  BandRangeRows r;
  r.heading = std::string(BandText(band, show18)) + J("の周波数設定");
  r.band = band < kBandCount ? band : kBandNone;
  for (int row = 0; row < kBandRangeRowCount; ++row) {
    const int column = kRowColumns[row];
    BandRangeRow& out = r.rows[row];
    out.enabled = BandMapHasKey(band, column);
    if (!out.enabled) continue;
    out.minKey = BandMapKey(band, column);
    out.maxKey = BandMapKey(band, column + 1);
    out.minText = ReadBandMapText(ini, BandMapReader::kOneBandDialog, band, column);
    out.maxText = ReadBandMapText(ini, BandMapReader::kOneBandDialog, band, column + 1);
  }
  return r;
}

BandRangeRows LoadWideRangeRows(const IniStore& ini) {
  BandRangeRows r;
  r.heading = J("?ボタンの周波数設定");
  BandRangeRow& permitted = r.rows[kRowPermitted];
  permitted.enabled = true;
  permitted.minKey = kAllLimitMinKey;
  permitted.maxKey = kAllLimitMaxKey;
  permitted.minText = ReadTextSetting(ini, kBandMapSection, kAllLimitMinKey);
  permitted.maxText = ReadTextSetting(ini, kBandMapSection, kAllLimitMaxKey);
  return r;
}

std::string BandRangeRowsFault(const BandRangeRows& rows) {
  for (const BandRangeRow& row : rows.rows) {
    if (!row.enabled) continue;
    for (const std::string* text : {&row.minText, &row.maxText}) {
      const std::string cut = CutCp932(*text, kBandRangeTextBytes);  // what would be stored
      if (BandMapTextFits(rows.band, cut)) continue;
      const std::string& key = text == &row.minText ? row.minKey : row.maxKey;
      return key + J(" の値 \"") + cut + J("\" はそのバンドの周波数として使えません");
    }
  }
  return {};
}

void StoreBandRangeRows(IniStore& ini, const BandRangeRows& rows) {
  IniStore::Batch batch(ini);
  for (const BandRangeRow& row : rows.rows) {
    if (!row.enabled || row.minKey.empty() || row.maxKey.empty()) continue;
    ini.WriteString(kBandMapSection, row.minKey, CutCp932(row.minText, kBandRangeTextBytes));
    ini.WriteString(kBandMapSection, row.maxKey, CutCp932(row.maxText, kBandRangeTextBytes));
  }
}

}  // namespace qbx
