/*
 * Binds the database library at run time and passes each call on to it. Load fills the four
 * function pointers, Open hands the library a zeroed block, Read has the library fill that same
 * block, and Record decodes it without a further call. Version, Open and Read use their pointers
 * unchecked, so Load must have returned true first. Close has to come before Unload, which clears
 * the pointer Close needs.
 */
#include "korvemat/DlHamlogLibrary.h"

#include <dlfcn.h>

#include <utility>

#include "platform/Files.h"
#include "platform/TrustedFile.h"

namespace qbx::korvemat {

DlHamlogLibrary::DlHamlogLibrary(std::string programFolder, std::string fullPath)
    : folder_(std::move(programFolder)), fullPath_(std::move(fullPath)) {}

DlHamlogLibrary::~DlHamlogLibrary() { Unload(); }

bool DlHamlogLibrary::Load() {
  Unload();
  refusal_.clear();
  // A path given is the only place tried: with a slash, dlopen never searches.
  auto open = [this](const std::string& path) {
    refusal_ = UntrustedReason(path);
    if (refusal_.empty()) handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  };
  if (!fullPath_.empty()) {
    open(fullPath_.front() == '/' ? fullPath_ : "./" + fullPath_);
  } else {
    if (!folder_.empty()) {
      const std::string beside = JoinPath(folder_, kHamlogLibraryName);
      if (FileExists(beside)) open(beside);
    }
    // The plain name is tried when no file lies beside the program or when dlopen failed on that
    // file. A refusal ends the search, so the refused file is not replaced by another of the same
    // name.
    if (handle_ == nullptr && refusal_.empty()) handle_ = ::dlopen(kHamlogLibraryName, RTLD_NOW | RTLD_LOCAL);
  }
  if (handle_ == nullptr) return false;
  version_ = reinterpret_cast<VersionFn>(::dlsym(handle_, "GetThdllVersion"));
  open_ = reinterpret_cast<OpenFn>(::dlsym(handle_, "HamlogOpen"));
  read_ = reinterpret_cast<ReadFn>(::dlsym(handle_, "THW_read"));
  close_ = reinterpret_cast<CloseFn>(::dlsym(handle_, "HamlogClose"));
  if (version_ == nullptr || open_ == nullptr || read_ == nullptr || close_ == nullptr) {
    Unload();
    return false;
  }
  return true;
}

std::uint32_t DlHamlogLibrary::Version() { return static_cast<std::uint32_t>(version_()); }

int DlHamlogLibrary::Open(const std::string& databasePath) {
  // Refilled at each open, so no text of an earlier database's record is left for Record to find.
  buffer_.assign(kHamlogRecordBufferSize, 0);
  return open_(0, buffer_.data(), databasePath.c_str(), 1);
}

int DlHamlogLibrary::Read(int n) { return read_(buffer_.data(), n, 4); }

HamlogRecord DlHamlogLibrary::Record() const { return RecordFromBuffer(buffer_.data(), buffer_.size()); }

void DlHamlogLibrary::Close() {
  if (close_ != nullptr && !buffer_.empty()) close_(buffer_.data(), 0);
}

void DlHamlogLibrary::Unload() {
  if (handle_ != nullptr) ::dlclose(handle_);
  handle_ = nullptr;
  version_ = nullptr;
  open_ = nullptr;
  read_ = nullptr;
  close_ = nullptr;
}

}  // namespace qbx::korvemat
