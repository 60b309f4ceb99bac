// The engine link's channels on this system: their names are new and unguessable for every
// run, the engine learns them from its environment, and a shared block planted under the name
// by someone else is refused.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>

#include "digital/MmttyFrames.h"
#include "digital/MmttyLink.h"
#include "digital/ui/QtMmttyBridge.h"

namespace qbx {
namespace {

TEST(QtMmttyBridge, NamesAreNewForEveryRunAndReachTheEngineThroughItsEnvironment) {
  QtMmttyTransport transport1, transport2;
  QtMmttySharedView shared1, shared2;
  ASSERT_TRUE(transport1.Listen());
  ASSERT_TRUE(transport2.Listen());
  EXPECT_NE(transport1.SocketPath(), transport2.SocketPath());
  EXPECT_NE(shared1.Key(), shared2.Key());
  // 128 random bits in each name.
  const std::string key = shared1.Key();
  ASSERT_EQ(key.rfind("/quelbrix-mmtty-shared-", 0), 0u);
  EXPECT_EQ(key.size(), std::string("/quelbrix-mmtty-shared-").size() + 32);
  const std::string socket = QFileInfo(QString::fromStdString(transport1.SocketPath())).fileName().toStdString();
  EXPECT_EQ(socket.size(), std::string("quelbrix-mmtty-").size() + 32) << socket;
  EXPECT_EQ(MmttyBridgeEnvironment(transport1, shared1),
            (std::vector<std::string>{std::string(kMmttyLinkEnv) + "=" + transport1.SocketPath(),
                                      std::string(kMmttySharedEnv) + "=" + key}));
  // The block is this user's alone and goes with the link.
  ASSERT_TRUE(shared1.Create(kMmttySharedBytes)) << shared1.LastError();
  ASSERT_NE(shared1.Data(), nullptr);
  struct stat st {};
  const int fd = shm_open(key.c_str(), O_RDONLY, 0);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(fstat(fd, &st), 0);
  close(fd);
  EXPECT_EQ(st.st_uid, geteuid());
  EXPECT_EQ(st.st_mode & 0077, 0u);
  shared1.Release();
  EXPECT_LT(shm_open(key.c_str(), O_RDONLY, 0), 0);
}

TEST(QtMmttyBridge, ABlockPlantedUnderTheNameIsRefused) {
  QtMmttySharedView shared;
  // Someone who learnt the name made a block everyone may write before the link did.
  const int fd = shm_open(shared.Key().c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, static_cast<off_t>(kMmttySharedBytes)), 0);
  ASSERT_EQ(fchmod(fd, 0666), 0);
  close(fd);
  EXPECT_FALSE(shared.Create(kMmttySharedBytes));
  EXPECT_EQ(shared.Data(), nullptr);
  EXPECT_EQ(shared.LastError(), "others may write the shared block (mode 666)");
  shm_unlink(shared.Key().c_str());
}

}  // namespace
}  // namespace qbx
