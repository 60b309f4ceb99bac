/*
 * Keeps the serialised records of a QSO list in shared blocks and brings them up to date on
 * demand. Appended queues a record for the blocks and for the journal, in two queues that Records
 * and TakeAppended empty separately. Any change other than an append must be reported through
 * Invalidate, since Records compares lengths, not contents.
 */
#include "app/LogRecordBytes.h"

#include <algorithm>

#include "app/LogArchive.h"

namespace qbx {
namespace {

constexpr char kVersion = '8';
// The literal is split because \x00C would be read as one hex escape.
constexpr char kClassAnnouncement[] = "\xFF\xFF\x00\x00\x08\x00" "CQsoData";  // new class, schema 0, name
constexpr char kClassTag[] = "\x01\x80";
constexpr std::size_t kKeptAppends = 65536;

}  // namespace

std::string LogRecordBytes::RecordOf(const CQsoData& qso) {
  LogArchiveWriter ar;
  ar.Reserve(static_cast<std::size_t>(CQsoData::SerializedSize(kVersion)));
  qso.Serialize(ar, kVersion);
  return std::move(ar.data());
}

void LogRecordBytes::AppendTag(std::string& out, std::size_t n) {
  if (n == 0)
    out.append(kClassAnnouncement, sizeof kClassAnnouncement - 1);
  else
    out.append(kClassTag, sizeof kClassTag - 1);
}

void LogRecordBytes::Appended(const CQsoData& qso) {
  std::string record = RecordOf(qso);
  // While valid_ is false the next Records call serialises the whole list, this QSO included, so
  // it needs no queueing.
  if (valid_) unsynced_.push_back(record);
  // Without copies (none asked for) nobody takes them: the oldest go.
  if (appended_.size() >= kKeptAppends) appended_.erase(appended_.begin(), appended_.begin() + kKeptAppends / 2);
  appended_.push_back(std::move(record));
}

void LogRecordBytes::Add(std::string_view bytes) {
  if (blocks_.empty() || blocks_.back()->capacity() - blocks_.back()->size() < bytes.size()) {
    auto block = std::make_shared<std::string>();
    block->reserve(std::max(kBlockBytes, bytes.size()));
    blocks_.push_back(std::move(block));
  }
  blocks_.back()->append(bytes);  // within the reserved room: the block does not move
}

void LogRecordBytes::Clear() {
  // Copies on their way keep their blocks; new ones start here.
  blocks_.clear();
  count_ = 0;
}

SharedBytes LogRecordBytes::Records(const QsoList& qsos) {
  std::string tag;
  // With 10 records in blocks_ and 1 in unsynced_, a list of 11 only gains the queued one; a list
  // of 12 is serialised whole.
  if (!valid_ || qsos.size() != count_ + unsynced_.size()) {
    Clear();
    // The rebuild covers the queued records too; left here they would be added twice.
    unsynced_.clear();
    LogArchiveWriter ar;
    for (const CQsoData& q : qsos) {
      tag.clear();
      AppendTag(tag, count_++);
      Add(tag);
      ar.data().clear();
      q.Serialize(ar, kVersion);
      Add(ar.data());
    }
    valid_ = true;
  }
  for (const std::string& record : unsynced_) {
    tag.clear();
    AppendTag(tag, count_++);
    Add(tag);
    Add(record);
  }
  unsynced_.clear();
  SharedBytes out;
  for (const std::shared_ptr<std::string>& block : blocks_) out.Add(block, std::string_view(*block));
  return out;
}

std::vector<std::string> LogRecordBytes::TakeAppended() {
  std::vector<std::string> taken;
  taken.swap(appended_);
  return taken;
}

}  // namespace qbx
