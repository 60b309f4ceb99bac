// Hamlog's database library bound at run time: the file Hamlog50.dll is loaded first from the
// folder of the korvemat executable, then by its plain name (the system's search for shared
// libraries), and its four functions are looked up by name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "korvemat/HamlogLibrary.h"

namespace qbx::korvemat {

inline constexpr const char* kHamlogLibraryName = "Hamlog50.dll";

class DlHamlogLibrary : public IHamlogLibrary {
 public:
  // programFolder: where the library is looked for first (empty: the plain name only).
  explicit DlHamlogLibrary(std::string programFolder);
  ~DlHamlogLibrary() override;
  DlHamlogLibrary(const DlHamlogLibrary&) = delete;
  DlHamlogLibrary& operator=(const DlHamlogLibrary&) = delete;

  bool Load() override;
  std::uint32_t Version() override;
  int Open(const std::string& databasePath) override;
  int Read(int n) override;
  HamlogRecord Record() const override;
  void Close() override;
  void Unload() override;

 private:
  using VersionFn = std::int32_t (*)();
  using OpenFn = std::int32_t (*)(std::int32_t, void*, const char*, std::int32_t);
  using ReadFn = std::int32_t (*)(void*, std::int32_t, std::int32_t);
  using CloseFn = std::int32_t (*)(void*, std::int32_t);

  std::string folder_;
  void* handle_ = nullptr;
  VersionFn version_ = nullptr;
  OpenFn open_ = nullptr;
  ReadFn read_ = nullptr;
  CloseFn close_ = nullptr;
  std::vector<unsigned char> buffer_;
};

}  // namespace qbx::korvemat
