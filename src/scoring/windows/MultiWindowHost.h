// What the multiplier check-list windows need of the entry view: contest, band and mode, the
// band's worked multipliers, the list files (read silently: the windows say themselves what is
// missing), the settings file, the window slots, the screen scale, the background colour, the
// focus and the font and colour commands.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "settings/catalogue/ColorRef.h"

namespace qbx {

class IniStore;
class MultiWindowSlots;
class WorkedMultiList;
struct WorkedMultiFlags;

class IMultiWindowHost {
 public:
  virtual ~IMultiWindowHost() = default;
  virtual int ContestNo() const = 0;
  virtual BandCode Band() const = 0;
  virtual ModeCode Mode() const = 0;
  // The 1.8-MHz setting of the band texts.
  virtual bool Show18() const = 0;
  // The worked list of the band last recounted; nullptr when there is none.
  virtual const WorkedMultiList* Worked() const = 0;
  // The zone, number and name flags of the band; nullptr when there are none.
  virtual const WorkedMultiFlags* Flags() const { return nullptr; }
  // The names loaded into the multiplier name table (CP932) of contests 43, 146 and 147.
  virtual std::vector<std::string> MultiNames() const { return {}; }
  // The own station's continent ([MYLOC] CONTINENT).
  virtual std::string OwnContinent() const { return {}; }
  // The program folder (UTF-8, ending in the separator) where the fixed lists are.
  virtual std::string ProgramFolder() const { return {}; }
  // A warning box with the text (CP932) and the warning beep.
  virtual void ShowListWarning(const std::string& textCp932) { (void)textCp932; }
  // A list file by its full path (UTF-8), found case-insensitively; nullopt when it cannot
  // be read (no message).
  virtual std::optional<std::string> ReadListFile(const std::string& path) = 0;
  // The words of the view's kept pref.md (names of the 63 JA multiplier numbers), read
  // silently; nullopt while it cannot be read.
  virtual std::optional<std::string> PrefListText() { return ReadListFile(ProgramFolder() + "pref.md"); }
  // The JARL old-rules flag (the log's first QSO is dated 2014 or earlier).
  virtual bool OldRuleLog() const { return false; }
  virtual IniStore& Ini() = 0;
  virtual MultiWindowSlots& Slots() = 0;
  // Vertical pixels per inch of the screen / 96.
  virtual double ScreenScale() const { return 1.0; }
  // The system window colour, or [QSOWinColor] Dialog when [QSOWinColor] System is 0.
  virtual ColorRef Background() const { return kSystemWindowColour; }
  // Puts the focus back into the entry form's current box.
  virtual void RefocusCurrentBox() {}
  // The font and colour commands of the popup (the appearance settings); nothing until they
  // are wired.
  virtual void OnFontMulti() {}
  virtual void OnColorSettings() {}
};

}  // namespace qbx
