/*
 * Makes, opens and releases named POSIX shared memory. Create and Attach both drop what the object
 * held, get a descriptor and pass it to Map, which checks the block before mapping it and closes
 * the descriptor on success and failure alike. Only Create sets owner_, and that decides whether
 * Release also removes the name.
 */
#include "platform/SharedBlock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qbx {

// Appends 16 random bytes as 32 hex digits; a byte of 0xa7 adds "a7". The result is empty on
// failure, which Create refuses as a name.
std::string UnguessableName(const std::string& prefix) {
  unsigned char bytes[16] = {};
  std::size_t got = 0;
  while (got < sizeof bytes) {
    const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n > 0) got += static_cast<std::size_t>(n);
    else if (n < 0 && errno != EINTR) break;
  }
  // Without the system's random source the name would be guessable: fail loudly instead.
  if (got < sizeof bytes) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string name = prefix;
  for (unsigned char b : bytes) {
    name += kHex[b >> 4];
    name += kHex[b & 15];
  }
  return name;
}

// Mode 0644 passes, since reading by others is allowed here; 0660 is refused because the group may
// write. The reason is set only on refusal.
bool SharedBlockFitForUse(unsigned ownerUid, unsigned mode, unsigned ownUid, std::string& reason) {
  if (ownerUid != ownUid) {
    reason = "the shared block belongs to another user (uid " + std::to_string(ownerUid) + ")";
    return false;
  }
  if ((mode & (S_IWGRP | S_IWOTH)) != 0) {
    char octal[8];
    std::snprintf(octal, sizeof octal, "%03o", mode & 0777u);
    reason = std::string("others may write the shared block (mode ") + octal + ")";
    return false;
  }
  return true;
}

SharedBlock::~SharedBlock() { Release(); }

bool SharedBlock::Create(const std::string& name, std::size_t bytes, std::string& reason) {
  Release();
  // The name must be one slash followed by at least one character, with no further slash.
  if (name.size() < 2 || name[0] != '/' || name.find('/', 1) != std::string::npos) {
    reason = "bad shared block name";
    return false;
  }
  // Tells Map whether to size the block and whether to remove its name on failure; a block found
  // already there is neither resized nor unlinked by Map.
  bool created = true;
  int fd = shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0 && errno == EEXIST) {
    // Under a name of our own only this user's earlier run can have left one; checked below.
    created = false;
    fd = shm_open(name.c_str(), O_RDWR | O_CLOEXEC, 0);
  }
  if (fd < 0) {
    reason = std::string("cannot make the shared block: ") + std::strerror(errno);
    return false;
  }
  if (!Map(fd, name, bytes, created, reason)) return false;
  // Must follow Map, which resets owner_ to false.
  owner_ = true;  // made here, or left under our own name: removed on Release
  return true;
}

bool SharedBlock::Attach(const std::string& name, std::size_t bytes, std::string& reason) {
  Release();
  const int fd = shm_open(name.c_str(), O_RDWR | O_CLOEXEC, 0);
  if (fd < 0) {
    reason = std::string("cannot open the shared block: ") + std::strerror(errno);
    return false;
  }
  return Map(fd, name, bytes, false, reason);
}

bool SharedBlock::Map(int fd, const std::string& name, std::size_t bytes, bool created, std::string& reason) {
  // The message is built before this runs, so close cannot disturb the errno it describes.
  auto fail = [&](std::string why) {
    reason = std::move(why);
    close(fd);
    if (created) shm_unlink(name.c_str());
    return false;
  };
  if (created && ftruncate(fd, static_cast<off_t>(bytes)) != 0)
    return fail(std::string("cannot size the shared block: ") + std::strerror(errno));
  struct stat st {};
  if (fstat(fd, &st) != 0) return fail(std::string("cannot check the shared block: ") + std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return fail("the shared block is not a plain block");
  if (!SharedBlockFitForUse(st.st_uid, st.st_mode, geteuid(), reason)) return fail(reason);
  // A larger block is accepted, but only the requested bytes are mapped.
  if (st.st_size < static_cast<off_t>(bytes)) return fail("the shared block is too small");
  void* data = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (data == MAP_FAILED) return fail(std::string("cannot map the shared block: ") + std::strerror(errno));
  // The mapping stays valid without the descriptor.
  close(fd);
  data_ = static_cast<std::uint8_t*>(data);
  size_ = bytes;
  name_ = name;
  owner_ = false;
  return true;
}

// May be called repeatedly, as the cleared pointer makes the next call do nothing. Unlinking
// removes just the name; other processes keep the mappings they have.
void SharedBlock::Release() {
  if (data_) munmap(data_, size_);
  if (data_ && owner_) shm_unlink(name_.c_str());
  data_ = nullptr;
  size_ = 0;
  owner_ = false;
  name_.clear();
}

}  // namespace qbx
