/*
 * Builds the title from a filled FrameTitleInput in one pass. Each step appends to the same
 * string: log and program name, version with mode text, CW speed, rig, virtual band and CQ count.
 * The result depends on the input and bandText alone, so the caller must fill in current values
 * first.
 */
#include "view/FrameTitle.h"

#include <cstdio>

#include "app/AppStartup.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

// A result longer than 255 bytes is cut off.
std::string Format(const char* format, const std::string& a, const std::string& b) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, a.c_str(), b.c_str());
  return buffer;
}

}  // namespace

std::string FrameAppTitle() { return kAppCaption; }

std::string ComposeFrameTitle(const FrameTitleInput& in,
                              const std::function<std::string(int)>& bandText) {
  std::string title = in.docTitle + "   - " + FrameAppTitle();

  const char* modeText = in.runMode       ? "running mode   "
                         : in.spEnterMode ? "S&P Enter mode "
                                          : "               ";
  if (in.cwMode) {
    // A dot of 50 ms gives 1200 / 50 = 24 WPM; 0 or less shows 0 instead of dividing by it.
    int wpm = in.dotMs > 0 ? 1200 / in.dotMs : 0;
    title += Format("  %s            %s    ", in.version, modeText);
    title += std::to_string(wpm) + "WPM";
  } else {
    title += Format("  %s            %s             ", in.version, modeText);
  }

  if (in.rigControlOn) {
    const bool noCaption = in.rigCaption.empty();
    switch (in.activeRig) {
      case 0:
        title += J("  Rig無 ");
        break;
      case 1:
      case 2: {
        std::string rig = "  Rig " + std::to_string(in.activeRig);
        title += noCaption ? rig + J(" ( rig指定無 ) ") : rig + " ( " + in.rigCaption + " )";
        break;
      }
      case 3:
      case 4:
        title += "  Rig " + std::to_string(in.activeRig) + " ( " + in.rigCaption + " ) ";
        break;
      default:
        break;
    }
  }

  // Rig 0, or rig 1 or 2 without a caption, can show a virtual band; -1 stands for none.
  int virtualBand = -1;
  if (in.activeRig == 0 && in.chkVirRigNo == 1) virtualBand = in.freqVirRigNo;
  if (in.activeRig == 1 && in.rigCaption.empty() && in.chkVirRig1 == 1) virtualBand = in.freqVirRig1;
  if (in.activeRig == 2 && in.rigCaption.empty() && in.chkVirRig2 == 1) virtualBand = in.freqVirRig2;
  if (virtualBand >= 0 && bandText) title += bandText(virtualBand);

  // With 0 repeats left the title shows CQ1; -1 shows no count.
  if (in.cqRepeatOn && in.cqRepeatsLeft >= 0) {
    title += "  CQ" + std::to_string(in.cqRepeatsLeft + 1);
  }
  return title;
}

}  // namespace qbx
