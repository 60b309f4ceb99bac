// A block of memory this user's programs share under a name (POSIX shared memory), made so
// that no other local user can plant or take it: names are unguessable, and a block is used
// only when this user owns it and no one else may write it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qbx {

// prefix + 32 hex digits of the system's random source (128 bits); a POSIX shared-memory name
// when prefix starts with '/'.
std::string UnguessableName(const std::string& prefix);

// The owner and mode rule: a block is fit for use when its owner is `ownUid` and neither its
// group nor others may write it. False with the reason otherwise.
bool SharedBlockFitForUse(unsigned ownerUid, unsigned mode, unsigned ownUid, std::string& reason);

class SharedBlock {
 public:
  SharedBlock() = default;
  ~SharedBlock();
  SharedBlock(const SharedBlock&) = delete;
  SharedBlock& operator=(const SharedBlock&) = delete;

  // Creates the block under `name` (mode 0600) with `bytes` bytes, or takes over a block this
  // user left under that name; false with the reason when a block under the name belongs to
  // another user, may be written by others, is not a plain block or is too small, or when none
  // can be made. The creator removes the name on Release.
  bool Create(const std::string& name, std::size_t bytes, std::string& reason);
  // Maps the block another program of this user made, with the same checks.
  bool Attach(const std::string& name, std::size_t bytes, std::string& reason);
  // The mapped bytes; null while none is mapped.
  std::uint8_t* Data() { return data_; }
  std::size_t Size() const { return size_; }
  const std::string& Name() const { return name_; }
  // Unmaps (and removes the name when this side made it).
  void Release();

 private:
  bool Map(int fd, const std::string& name, std::size_t bytes, bool created, std::string& reason);

  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::string name_;
  bool owner_ = false;
};

}  // namespace qbx
