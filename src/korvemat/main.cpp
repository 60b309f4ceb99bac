// korvemat: dumps a Hamlog database into a HamlogDump file (see HamlogDump.h).
//   korvemat <database path> [<output path> [<flag>]]
// The Hamlog library is the file $QUELBRIX_HAMLOG_LIBRARY names, else looked for beside the tool
// (korvemat/DlHamlogLibrary.h); why a named file was refused ends the output.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "korvemat/DlHamlogLibrary.h"
#include "korvemat/HamlogDump.h"
#include "platform/ProgramFolder.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const char* given = std::getenv(qbx::korvemat::kHamlogLibraryVariable);
  qbx::korvemat::DlHamlogLibrary library(qbx::ExecutableFolder(), given ? given : "");
  std::string out;
  const int code = qbx::korvemat::RunKorvemat(args, library, out);
  if (!library.Refusal().empty()) out += library.Refusal() + "\r\n";
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
  return code;
}
