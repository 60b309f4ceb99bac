/*
 * Builds the shared services in the order their members are declared, so that a later one can be
 * handed references to earlier ones: settings, then the document, its backup, the log over both,
 * the dupe check and the sent numbers. Questions about settings go through lambdas that ask the
 * view once it is set and the loaded settings until then.
 */
#include "program/wiring/ProgramParts.h"

#include <QApplication>

#include "settings/catalogue/SettingsLoad.h"
#include "view/EntryView.h"
#include "view/ui/MainFrame.h"
#include "program/wiring/ProgramPlace.h"

namespace qbx {

namespace {

// Defaults go in first and the file is loaded over them. The result must be complete before the
// dupe check is built, because its initialiser reads QSOcache from it.
ViewSettings LoadedSettings(const IniStore& ini) {
  ViewSettings v = DefaultViewSettings();
  LoadSettings(ini, v, true);
  return v;
}

}  // namespace

ProgramParts::ProgramParts(const ProgramPlace& place, IniStore& ini, IMessageBox& box, IFileDialog& dialog,
                           const IClock& clock)
    : ini(ini),
      box(box),
      dialog(dialog),
      clock(clock),
      folder(place.folder),
      logOnCommandLine(!place.commandLine.empty()),
      settings(LoadedSettings(ini)),
      fontChooser(place.fontChooser ? *place.fontChooser : static_cast<IFontChooser&>(qtFontChooser)),
      colourChooser(place.colourChooser ? *place.colourChooser : static_cast<IColourChooser&>(qtColourChooser)),
      logHost([] { QApplication::beep(); }),
      doc(logHost, ini, box, dialog, clock, place.folder),
      backup(doc, clock, queue, place.folder),
      documentLog(doc, &backup),
      dupe(documentLog, clock, box, [this] { return CurrentDupeSettings(); }, settings.entry.currentData.QSOcache),
      contest(documentLog, ini) {
  // [CurrentData] FSMode as the view has it now (the settings dialog changes it at once).
  backup.SetCopyEachQso([this] { return view ? view->Settings().fsMode == 1 : settings.entry.currentData.FSMode == 1; });
}

DupeSettings ProgramParts::CurrentDupeSettings() const {
  const EntrySettings::CurrentData& cd = settings.entry.currentData;
  DupeSettings d;
  d.dupeModeOnce = cd.DupeModeOnce;
  d.dupeOnlySameday = cd.DupeOnlySameday;
  d.dupeUtc = cd.DupeUTC;
  // The view's own switch wins once there is a view; before that the loaded k1R8MHz decides.
  d.band18MHz = view ? view->Settings().band18MHz : cd.k1R8MHz;
  return d;
}

QWidget* ProgramParts::FrameWidget() const { return frame; }

}  // namespace qbx
