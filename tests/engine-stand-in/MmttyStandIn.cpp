// A stand-in for the RTTY engine program, so the real program can be run end to end: it
// connects to the link's socket, maps the shared block, announces its window and becomes
// ready with a title, and while transmitting echoes every character back as received. Every
// frame it receives is written, one "code value" line each, to the file that
// QBX_STAND_IN_RECORD names (when set); the text of QBX_STAND_IN_RECEIVE (when set) is sent as
// received characters once it is ready. It ends on the link's close request or when the link
// goes away.
#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "digital/MmttyFrames.h"

namespace {

constexpr std::int32_t kWindow = 0x5678;
constexpr std::size_t kTitleOffset = 12448;
constexpr std::size_t kQueueOffset = 12496;
constexpr char kTitle[] = "Stand-in 1.0";

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const char* link = std::getenv(qbx::kMmttyLinkEnv);
  const char* key = std::getenv(qbx::kMmttySharedEnv);
  if (!link || !key) return 2;

  // The block the link made (POSIX shared memory under the name).
  const int fd = shm_open(key, O_RDWR, 0);
  if (fd >= 0) {
    void* mapped = mmap(nullptr, kQueueOffset + 4, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    if (mapped != MAP_FAILED) {
      auto* data = static_cast<char*>(mapped);
      std::memcpy(data + kTitleOffset, kTitle, sizeof kTitle);
      const std::int32_t empty = 0;
      std::memcpy(data + kQueueOffset, &empty, sizeof empty);
    }
  }
  QFile record;
  if (const char* path = std::getenv("QBX_STAND_IN_RECORD")) {
    record.setFileName(QString::fromUtf8(path));
    if (!record.open(QIODevice::WriteOnly | QIODevice::Append)) return 3;
  }

  QLocalSocket socket;
  qbx::MmttyFrameReader reader;
  bool ready = false;
  bool transmitting = false;
  auto send = [&socket](int code, std::int32_t value) {
    const std::string frame = qbx::EncodeMmttyFrame(code, value);
    socket.write(frame.data(), static_cast<qint64>(frame.size()));
  };
  auto onFrame = [&](int code, std::int32_t value) {
    if (record.isOpen()) {
      record.write(QByteArray::number(code) + ' ' + QByteArray::number(value) + '\n');
      record.flush();
    }
    if (code == qbx::kMmttyCmdClose) {
      app.quit();
    } else if (code == 0 && !ready) {  // the link's window: ready
      ready = true;
      send(0x8002, 0);
      if (const char* text = std::getenv("QBX_STAND_IN_RECEIVE"))
        for (const char* c = text; *c; ++c) send(0x8003, static_cast<std::uint8_t>(*c));
    } else if (code == 3) {
      if (value == 2 && !transmitting) send(0x8004, 1);
      if (value == 0 && transmitting) send(0x8004, 0);
      transmitting = value == 2;
    } else if (code == 4) {
      const char c = static_cast<char>(value & 0xFF);
      if (c == '\\') {
        transmitting = false;
        send(0x8004, 0);
      } else {
        send(0x8003, static_cast<std::uint8_t>(c));
      }
    }
  };
  QObject::connect(&socket, &QLocalSocket::readyRead, [&] {
    const QByteArray bytes = socket.readAll();
    reader.Feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), onFrame);
  });
  QObject::connect(&socket, &QLocalSocket::disconnected, &app, &QCoreApplication::quit);
  QObject::connect(&socket, &QLocalSocket::errorOccurred, &app, [&app] { app.exit(4); });
  QObject::connect(&socket, &QLocalSocket::connected, [&] { send(0x8000, kWindow); });
  socket.connectToServer(QString::fromUtf8(link));
  return app.exec();
}
