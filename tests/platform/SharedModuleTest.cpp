// The module loader: only a file at one of the places named is opened, and only a table of the
// version and size asked for is taken; every refusal names the module and the reason.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/MediaModulePlaces.h"
#include "platform/NetModulePlaces.h"
#include "platform/ProgramFolder.h"
#include "platform/SharedModule.h"
#include "stubs/module/StubModule.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

using test::kStubModuleEntry;
using test::kStubModuleVersion;
using test::StubModuleTable;

struct LoadCase {
  const char* name;
  // "stub": the stub module, "garbage": a file that is no library, "open": a copy of the stub
  // in a folder anyone may write
  std::vector<std::string> places;
  const char* entry;
  std::uint32_t version;
  std::uint32_t size;
  const char* error;  // UTF-8; empty: the stub's table is taken
};

class SharedModuleLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(SharedModuleLoad, TakesOnlyTheTableAskedFor) {
  const LoadCase& c = GetParam();
  TempFolder dir;
  const std::string garbage = dir.File("garbage.so");
  ASSERT_TRUE(WriteFileAtomic(garbage, "not a library\n"));
  ASSERT_TRUE(MakeFolder(dir.File("open")) && CopyFileTo(QBX_STUB_MODULE, dir.File("open/stub.so"), false));
  ASSERT_EQ(::chmod(dir.File("open").c_str(), 0777), 0);
  std::vector<std::string> places;
  for (const std::string& p : c.places)
    places.push_back(p == "stub"      ? std::string(QBX_STUB_MODULE)
                     : p == "garbage" ? garbage
                     : p == "open"    ? dir.File("open/stub.so")
                                      : dir.File(p));

  const ModuleLoad load = LoadModuleTable(places, c.entry, c.version, c.size);
  if (*c.error == '\0') {
    ASSERT_NE(load.table, nullptr) << Cp932ToUtf8(load.error);
    EXPECT_EQ(reinterpret_cast<const StubModuleTable*>(load.table)->answer, 42);
    EXPECT_EQ(load.error, "");
    return;
  }
  EXPECT_EQ(load.table, nullptr);
  EXPECT_NE(Cp932ToUtf8(load.error).find(c.error), std::string::npos) << Cp932ToUtf8(load.error);
}

constexpr std::uint32_t kSize = sizeof(StubModuleTable);

INSTANTIATE_TEST_SUITE_P(
    Cases, SharedModuleLoad,
    ::testing::Values(
        LoadCase{"Missing", {"quelbrix_media.so"}, kStubModuleEntry, kStubModuleVersion, kSize,
                 "quelbrix_media.so が見つかりません"},
        LoadCase{"NoPlaceAtAll", {}, kStubModuleEntry, kStubModuleVersion, kSize, "が見つかりません"},
        LoadCase{"NotALibrary", {"garbage", "stub"}, kStubModuleEntry, kStubModuleVersion, kSize,
                 "garbage.so を読み込めません"},
        LoadCase{"NoSuchEntry", {"stub"}, "qbx_other_module", kStubModuleVersion, kSize,
                 "入口 qbx_other_module がありません"},
        LoadCase{"OtherVersion", {"stub"}, kStubModuleEntry, kStubModuleVersion + 1, kSize, "版が合いません (7 / 8)"},
        LoadCase{"OtherSize", {"stub"}, kStubModuleEntry, kStubModuleVersion, kSize + 8, "版が合いません"},
        LoadCase{"FolderAnyoneMayWrite", {"open", "stub"}, kStubModuleEntry, kStubModuleVersion, kSize,
                 "open/stub.so を読み込めません: "},
        LoadCase{"FirstPlaceThatHoldsIt", {"missing.so", "stub"}, kStubModuleEntry, kStubModuleVersion, kSize, ""}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

int placesAsked = 0;
std::vector<std::string> MissingPlaces() {
  ++placesAsked;
  return {"/nonexistent/quelbrix_missing.so"};
}
std::vector<std::string> StubPlaces() { return {QBX_STUB_MODULE}; }

TEST(ModuleOnce, LooksOnceAndKeepsTheTableOrTheFailure) {
  ModuleOnce missing(MissingPlaces, kStubModuleEntry, kStubModuleVersion, kSize);
  std::string first, second;
  EXPECT_EQ(missing.Table(&first), nullptr);
  EXPECT_EQ(missing.Table(&second), nullptr);
  EXPECT_NE(Cp932ToUtf8(first).find("quelbrix_missing.so が見つかりません"), std::string::npos) << Cp932ToUtf8(first);
  EXPECT_EQ(second, first);
  EXPECT_EQ(placesAsked, 1);

  ModuleOnce stub(StubPlaces, kStubModuleEntry, kStubModuleVersion, kSize);
  std::string error = "stale";
  const ModuleTableHead* table = stub.Table(&error);
  ASSERT_NE(table, nullptr) << Cp932ToUtf8(error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(stub.Table(nullptr), table);
}

// Modules are looked for only beside the running program, then in the installed folder the
// build was configured with; never in a folder guessed from the program's place (a copy of
// the program in /tmp/x/ must not load what another user put in /tmp/lib/quelbrix/).
TEST(ModulePlaces, BesideTheProgramThenTheInstalledFolder) {
  const std::string bin = ExecutableFolder();
  const std::string installed = InstalledLibraryFolder();
  ASSERT_FALSE(installed.empty());
  EXPECT_EQ(installed.front(), '/');
  EXPECT_EQ(FileNameOf(installed), "quelbrix");
  EXPECT_EQ(ModulePlaces("x.so"), (std::vector<std::string>{bin + "/x.so", installed + "/x.so"}));
  EXPECT_EQ(NetModulePlaces(), ModulePlaces(kNetModuleFile));
  EXPECT_EQ(MediaModulePlaces(), ModulePlaces(kMediaModuleFile));
}

}  // namespace
}  // namespace qbx
