#include "program/ModuleReport.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Cp932.h"
#include "platform/MediaModulePlaces.h"
#include "platform/NetModulePlaces.h"
#include "platform/ui/MediaModule.h"
#include "platform/ui/NetModule.h"

namespace qbx {

namespace {

void PrintOne(const char* file, const void* table, const std::string& error) {
  Dl_info info{};
  if (table && ::dladdr(table, &info) && info.dli_fname) {
    std::printf("quelbrix: module %s loaded from %s\n", file, info.dli_fname);
  } else {
    std::printf("quelbrix: module %s refused: %s\n", file, Cp932ToUtf8(error).c_str());
  }
}

}  // namespace

bool ModuleReportAsked() {
  const char* asked = std::getenv("QUELBRIX_TEST_MODULES");
  return asked && std::string(asked) == "1";
}

void PrintModuleReport() {
  std::string error;
  const NetModuleTable* net = NetModule(&error);
  PrintOne(kNetModuleFile, net, error);
  error.clear();
  const MediaModuleTable* media = MediaModule(&error);
  PrintOne(kMediaModuleFile, media, error);
  std::fflush(stdout);
}

}  // namespace qbx
