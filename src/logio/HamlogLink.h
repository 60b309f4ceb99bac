// The link to Hamlog's data: the copy of Hamlog's library Hamlog50.dll in the program folder,
// and the run of korvemat that dumps the Hamlog database into a HamlogDump file.
//
// RunHamlogTool runs on a Hamlog worker (it waits for korvemat); everything it shows goes
// through IHamlogToolHost, which the worker frame carries over to the GUI thread. The
// database path is read on the GUI thread before the worker starts.
#pragma once

#include <string>

namespace qbx {

class IProcessRunner;

inline constexpr const char* kHamlogLibraryFile = "Hamlog50.dll";
inline constexpr const char* kHamlogToolFile = "korvemat";
inline constexpr const char* kHamlogDumpFile = "hldat.csv";

// What the link shows. Texts are CP932.
class IHamlogToolHost {
 public:
  virtual ~IHamlogToolHost() = default;
  virtual void ShowProgressWindow() = 0;
  virtual void SetProgressCaption(const std::string& text) = 0;
  // A message box with the exclamation icon.
  virtual void ShowMessage(const std::string& text) = 0;
};

struct HamlogToolContext {
  std::string programFolder;  // the library copy lives here
  std::string toolFolder;     // korvemat is looked for here (HamlogToolFolder)
  IProcessRunner* runner = nullptr;
  IHamlogToolHost* host = nullptr;
};

// Copies Hamlog50.dll from the folder of the database into the program folder (an existing
// copy is replaced). 1 when copied, else 0; reports nothing.
int FindHamlogDll(const std::string& programFolder, const std::string& databasePath);

// How one run of korvemat differs by command. Texts are CP932; empty: the default.
struct HamlogToolRun {
  bool everyRecord = true;      // the flag 1: records without any data are written too
  std::string caption;          // the progress caption while korvemat runs
  std::string missingDatabase;  // the message of a missing database
};

// Dumps the database (UTF-8 path) into outputPath with korvemat, every record written. 1 when
// korvemat ended with exit code 1; else 0 after a message. A library found and copied on the
// way is used at once. korvemat is run only when no other user can write it (platform/
// TrustedFile.h), with the library's full path in korvemat::kHamlogLibraryVariable and no change to
// where the system looks for libraries.
int RunHamlogTool(const HamlogToolContext& context, const std::string& databasePath, const std::string& outputPath);
int RunHamlogTool(const HamlogToolContext& context, const std::string& databasePath, const std::string& outputPath,
                  const HamlogToolRun& run);

// The message of a korvemat exit code other than 1.
std::string HamlogToolExitMessage(int exitCode);

}  // namespace qbx
