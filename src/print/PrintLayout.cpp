/*
 * Turns the stored print settings and the device resolution into the page count, pixel units,
 * offsets and font heights a job is laid out with.
 */
#include "print/PrintLayout.h"

#include <cstdlib>
#include <string>

#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

int ListPageCount(std::int64_t qsoCount) {
  if (qsoCount <= 0) return 1;
  return static_cast<int>((qsoCount - 1) / kListRowsPerPage + 1);
}

void ApplyPrintUnits(PrintJobState& job, int scale, int dpiX, int dpiY) {
  // At scale 93 and 600 dpi a layout unit is 55800 / 2500 = 22 pixels and a point 55800 / 7200 =
  // 7.
  job.unitX = scale * dpiX / 2500;
  job.unitY = scale * dpiY / 2500;
  job.pointUnit = scale * dpiY / 7200;
  // Multiplied in place, so the offsets must be in layout units again before another call.
  job.xOffset *= job.unitX;
  job.yOffset *= job.unitY;
}

int ReadPrintScale(const IniStore& ini) {
  const std::string text = ReadTextSetting(ini, "Print", "PrintScale");
  return std::atoi(text.c_str());
}

PrintFont ReadPrintFont(const IniStore& ini, bool data, int pointUnit) {
  const std::string kind = data ? "Print" : "PrePrint";
  PrintFont font;
  font.face = ReadTextSetting(ini, "Font", "Font" + kind);
  font.height = ReadIntSetting(ini, "Font", "FontSize" + kind) * pointUnit;
  font.italic = ReadIntSetting(ini, "Font", "FontItalic" + kind);
  font.weight = ReadIntSetting(ini, "Font", "FontWeight" + kind);
  return font;
}

}  // namespace qbx
