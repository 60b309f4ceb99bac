#include "app/LogJournal.h"

#include <cstdint>

#include "app/LogArchive.h"

namespace qbx {
namespace {

constexpr std::uint32_t kFrameMark = 0x4A584251;  // "QBXJ"

std::uint32_t CheckSum(std::string_view bytes) {
  std::uint32_t h = 2166136261u;
  for (char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

}  // namespace

std::string JournalName(std::string_view series) { return "journal_" + std::string(series) + ".jnl"; }

std::string JournalFrame(std::string_view record) {
  LogArchiveWriter ar;
  ar.Reserve(record.size() + 12);
  ar.U32(kFrameMark);
  ar.U32(static_cast<std::uint32_t>(record.size()));
  ar.Text(record);
  ar.U32(CheckSum(record));
  return std::move(ar.data());
}

QsoList ReadJournal(std::string_view bytes) {
  QsoList qsos;
  const std::size_t recordSize = static_cast<std::size_t>(CQsoData::SerializedSize('8'));
  try {
    LogArchiveReader ar(bytes);
    while (!ar.AtEnd()) {
      if (ar.U32() != kFrameMark) break;
      if (ar.U32() != recordSize) break;
      const std::string_view record = ar.Take(recordSize);
      if (ar.U32() != CheckSum(record)) break;
      LogArchiveReader one(record);
      qsos.emplace_back().Serialize(one, '8');
    }
  } catch (const LogArchiveEof&) {
    // A frame cut short: the ones before it count.
  }
  return qsos;
}

}  // namespace qbx
