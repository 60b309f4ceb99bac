// The shared block of this user's programs: it is made and found under its name, and a block
// another user planted under the name, or one others may write, is refused.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <set>

#include "platform/SharedBlock.h"

namespace qbx {
namespace {

// A block planted under the name as another program would, with the given mode and owner.
void Plant(const std::string& name, std::size_t bytes, mode_t mode, int owner = -1) {
  // O_EXCL makes the plant fail if the name is already taken, so the block judged later is surely
  // the one laid here.
  const int fd = shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  ASSERT_EQ(ftruncate(fd, static_cast<off_t>(bytes)), 0);
  // The mode is set afterwards because the umask cuts the one given at creation: with a umask of
  // 022, 0666 would become 0644 and the block would no longer be writable by all.
  ASSERT_EQ(fchmod(fd, mode), 0);
  if (owner >= 0) ASSERT_EQ(fchown(fd, static_cast<uid_t>(owner), static_cast<gid_t>(owner)), 0);
  close(fd);
}

// Opens without O_CREAT, so asking about a name never makes it.
bool NameExists(const std::string& name) {
  const int fd = shm_open(name.c_str(), O_RDONLY, 0);
  if (fd < 0) return false;
  close(fd);
  return true;
}

TEST(SharedBlock, NamesAreUnguessableAndFitForSharedMemory) {
  std::set<std::string> names;
  for (int i = 0; i < 100; ++i) {
    const std::string name = UnguessableName("/quelbrix-test-");
    ASSERT_EQ(name.size(), std::string("/quelbrix-test-").size() + 32);
    // The search starts at 1 to pass over the leading slash. A second slash would not make a
    // portable shared memory name.
    EXPECT_EQ(name.find('/', 1), std::string::npos);
    names.insert(name);
  }
  // The set drops repeats, so 100 entries mean that no two names were equal.
  EXPECT_EQ(names.size(), 100u);
}

TEST(SharedBlock, TheOwnerAndModeRule) {
  struct Case {
    unsigned owner, mode;
    bool fit;
  };
  // The modes are whole st_mode values, with the file type in front of the permissions. Reading by
  // others is allowed (0644); a write bit for group (0620) or others (0602) is not. A block of uid
  // 0 is refused like any other foreign one.
  const Case cases[] = {
      {1000, 0100600, true}, {1000, 0100644, true}, {1000, 0100400, true},
      {1000, 0100620, false}, {1000, 0100602, false}, {1000, 0100666, false},
      {65534, 0100600, false}, {0, 0100600, false},
  };
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_EQ(SharedBlockFitForUse(c.owner, c.mode, 1000, reason), c.fit) << c.owner << " " << std::oct << c.mode;
    // The reason is filled in exactly when the block is refused.
    EXPECT_EQ(reason.empty(), c.fit);
  }
}

TEST(SharedBlock, MadeFoundAndRemoved) {
  const std::string name = UnguessableName("/quelbrix-test-");
  std::string reason;
  {
    // The inner scope ends the maker's life before the last check, so it is the destructor that
    // must remove the name.
    SharedBlock made;
    ASSERT_TRUE(made.Create(name, 20692, reason)) << reason;
    std::memset(made.Data(), 0, 20692);
    // Six bytes take the closing NUL along, so the string read through the second mapping ends
    // where it should.
    std::memcpy(made.Data() + 12448, "title", 6);
    struct stat st {};
    const int fd = shm_open(name.c_str(), O_RDONLY, 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(fstat(fd, &st), 0);
    close(fd);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    SharedBlock found;
    ASSERT_TRUE(found.Attach(name, 20692, reason)) << reason;
    EXPECT_STREQ(reinterpret_cast<const char*>(found.Data() + 12448), "title");
    found.Release();
    EXPECT_TRUE(NameExists(name)) << "the finder leaves the name";
    SharedBlock tooBig;
    // The block was made with 20692 bytes; asking for 40000 must fail here, since touching pages
    // past the end of a mapped object raises SIGBUS.
    EXPECT_FALSE(tooBig.Attach(name, 40000, reason));
    EXPECT_EQ(reason, "the shared block is too small");
  }
  EXPECT_FALSE(NameExists(name)) << "the maker removes it";
}

TEST(SharedBlock, APlantedBlockIsRefused) {
  struct Case {
    const char* what;
    mode_t mode;
    int owner;  // -1: this user
    const char* reason;
  };
  std::vector<Case> cases = {
      {"writable by all", 0666, -1, "others may write the shared block (mode 666)"},
      {"writable by the group", 0660, -1, "others may write the shared block (mode 660)"},
  };
  // Giving a block to another user takes the superuser.
  if (geteuid() == 0) cases.push_back({"another user's", 0600, 65534, "the shared block belongs to another user (uid 65534)"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh name for each case keeps a block left by a failed case from disturbing the next.
    const std::string name = UnguessableName("/quelbrix-test-");
    Plant(name, 20692, c.mode, c.owner);
    std::string reason;
    SharedBlock block;
    EXPECT_FALSE(block.Create(name, 20692, reason));
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(block.Data(), nullptr);
    EXPECT_FALSE(block.Attach(name, 20692, reason));
    EXPECT_TRUE(NameExists(name)) << "a refused block is left alone";
    // Neither refused call removes the name, so the test has to, or the block would outlive the
    // program.
    shm_unlink(name.c_str());
  }
  // A block of this user's own, left under the name, is taken over.
  const std::string name = UnguessableName("/quelbrix-test-");
  Plant(name, 20692, 0600);
  std::string reason;
  SharedBlock block;
  EXPECT_TRUE(block.Create(name, 20692, reason)) << reason;
  // Having taken the block over, Create counts as its maker: Release removes the name although
  // Plant made it.
  block.Release();
  EXPECT_FALSE(NameExists(name));
}

}  // namespace
}  // namespace qbx
