// korvemat: dumps a Hamlog database into a HamlogDump file (see HamlogDump.h).
//   korvemat <database path> [<output path> [<flag>]]
#include <cstdio>
#include <string>
#include <vector>

#include "korvemat/DlHamlogLibrary.h"
#include "korvemat/HamlogDump.h"
#include "platform/ProgramFolder.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  qbx::korvemat::DlHamlogLibrary library(qbx::ExecutableFolder());
  std::string out;
  const int code = qbx::korvemat::RunKorvemat(args, library, out);
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
  return code;
}
