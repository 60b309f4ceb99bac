// Hamlog's database library bound at run time: the file named by the full path in
// $QUELBRIX_HAMLOG_LIBRARY (the program's copy) when that is set, else Hamlog50.dll from the
// folder of the korvemat executable, then by its plain name (the system's search for shared
// libraries); its four functions are looked up by name. A file named by a path is loaded only
// when no other user can write it or its folders (platform/TrustedFile.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "korvemat/HamlogLibrary.h"

namespace qbx::korvemat {

inline constexpr const char* kHamlogLibraryName = "Hamlog50.dll";
inline constexpr const char* kHamlogLibraryVariable = "QUELBRIX_HAMLOG_LIBRARY";

class DlHamlogLibrary : public IHamlogLibrary {
 public:
  // programFolder: where the library is looked for when no full path is given (empty: the
  // plain name only); fullPath: the library's file (empty: none given).
  explicit DlHamlogLibrary(std::string programFolder, std::string fullPath = {});
  // Why the file named by a path was not loaded (CP932; empty: it was, or none was named).
  const std::string& Refusal() const { return refusal_; }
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
  std::string fullPath_;
  std::string refusal_;
  void* handle_ = nullptr;
  VersionFn version_ = nullptr;
  OpenFn open_ = nullptr;
  ReadFn read_ = nullptr;
  CloseFn close_ = nullptr;
  std::vector<unsigned char> buffer_;
};

}  // namespace qbx::korvemat
