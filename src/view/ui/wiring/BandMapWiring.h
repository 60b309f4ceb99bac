// The sixteen band maps: their state and refresh requests on the program's message queue, the
// creator of their windows, the menu commands that open and reset them and their two font
// commands, the colours after the colour dialog, Ctrl+W's main band map, and Sub15 following
// the other rig.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

namespace qbx {

struct ProgramParts;
class BandMapWindows;

class BandMapWiring {
 public:
  // After the view, the rig replies and the child windows exist.
  explicit BandMapWiring(ProgramParts& parts);
  ~BandMapWiring();
  BandMapWiring(const BandMapWiring&) = delete;
  BandMapWiring& operator=(const BandMapWiring&) = delete;

  BandMapWindows& Maps() { return *maps_; }
  // The band-map menu commands (open, reset position, fonts); false for any other.
  bool OnCommand(int command);
  // The colour dialog's OK: every window reloads its colours and is refreshed.
  void ReloadColours();

 private:
  void WireWindows();
  void WireMenu();

  ProgramParts& p_;
  std::shared_ptr<BandMapWindows> maps_;  // shared with the windows, which may go later
  QPointer<QWidget> main_;                // the main band map's window while it exists
};

// The menu commands: 33145 Main, 33175 .. 33273 Sub1-Sub15, 33158 the position reset, 33150 and
// 33184 the fonts. -1 when the command opens no band map.
int BandMapOfCommand(int command);
inline constexpr int kCmdBandMapMain = 33145;
inline constexpr int kCmdBandMapReset = 33158;
inline constexpr int kCmdFontBandMap = 33150;
inline constexpr int kCmdFontBandMapSub = 33184;
inline constexpr int kCmdBandMapSub[15] = {33175, 33179, 33180, 33181, 33182, 33255, 33257, 33259,
                                           33261, 33263, 33265, 33267, 33269, 33271, 33273};

}  // namespace qbx
