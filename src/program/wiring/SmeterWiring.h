// The S-meter windows: the creators of the analog and the vertical meter's slots, the rig
// replies' S values and power fed to them, the rig selection's picture update, and the
// S-meter settings dialog of the rig settings (button 1764).
#pragma once

#include <memory>

class QWidget;

namespace qbx {

struct ProgramParts;
class RigWiring;
class SmeterMeters;
class IRigSettingsWindows;

class SmeterWiring {
 public:
  // After the child windows and the rig replies are wired.
  SmeterWiring(ProgramParts& parts, RigWiring& rig);
  ~SmeterWiring();
  SmeterWiring(const SmeterWiring&) = delete;
  SmeterWiring& operator=(const SmeterWiring&) = delete;

  SmeterMeters& Meters() { return *meters_; }
  // Button 1764 of the rig settings: the dialog over the view's settings; true on OK.
  bool RunSettingsDialog(IRigSettingsWindows* windows, QWidget* parent);

 private:
  ProgramParts& p_;
  RigWiring& rig_;
  std::unique_ptr<SmeterMeters> meters_;
};

}  // namespace qbx
