/*
 * Loads the network and media modules through their usual loaders and prints where each came from
 * or why it failed, then does a similar check on the Hamlog tool without running it. The error
 * texts arrive in CP932 and are converted to UTF-8 for the output.
 */
#include "program/ModuleReport.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "logio/HamlogLink.h"
#include "platform/Cp932.h"
#include "platform/MediaModulePlaces.h"
#include "platform/NetModulePlaces.h"
#include "platform/TrustedFile.h"
#include "platform/ui/MediaModule.h"
#include "platform/ui/NetModule.h"

namespace qbx {

namespace {

void PrintOne(const char* file, const void* table, const std::string& error) {
  Dl_info info{};
  // dladdr finds the file that contains the table's address, so the path printed is that of the
  // library really in use, not of a search place.
  if (table && ::dladdr(table, &info) && info.dli_fname) {
    std::printf("quelbrix: module %s loaded from %s\n", file, info.dli_fname);
  } else {
    std::printf("quelbrix: module %s refused: %s\n", file, Cp932ToUtf8(error).c_str());
  }
}

}  // namespace

bool ModuleReportAsked() {
  const char* asked = std::getenv("QUELBRIX_MODULE_REPORT");
  return asked && std::string(asked) == "1";
}

void PrintModuleReport() {
  std::string error;
  const NetModuleTable* net = NetModule(&error);
  PrintOne(kNetModuleFile, net, error);
  // Cleared so that the first module's reason cannot appear under the second.
  error.clear();
  const MediaModuleTable* media = MediaModule(&error);
  PrintOne(kMediaModuleFile, media, error);
  // The console tool, where the Hamlog commands would run it.
  const std::string tool = FirstModulePlace(kHamlogToolFile);
  // An empty reason means the tool was accepted.
  const std::string why = tool.empty() ? J(" が見つかりません") : UntrustedReason(tool);
  if (why.empty()) {
    std::printf("quelbrix: tool %s at %s\n", kHamlogToolFile, tool.c_str());
  } else {
    std::printf("quelbrix: tool %s refused: %s%s\n", kHamlogToolFile, tool.empty() ? kHamlogToolFile : "",
                Cp932ToUtf8(why).c_str());
  }
  // Output to a pipe is buffered, so without the flush a waiting reader might see nothing while
  // the program runs on.
  std::fflush(stdout);
}

}  // namespace qbx
