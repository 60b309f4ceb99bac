#include "app/LogRecordBytes.h"

#include "app/LogArchive.h"

namespace qbx {
namespace {

constexpr char kVersion = '8';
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
  if (valid_) unsynced_.push_back(record);
  // Without copies (none asked for) nobody takes them: the oldest go.
  if (appended_.size() >= kKeptAppends) appended_.erase(appended_.begin(), appended_.begin() + kKeptAppends / 2);
  appended_.push_back(std::move(record));
}

void LogRecordBytes::Adopt(std::string_view records, std::size_t count) {
  valid_ = false;
  unsynced_.clear();
  const std::size_t recordSize = static_cast<std::size_t>(CQsoData::SerializedSize(kVersion));
  const std::size_t announcement = sizeof kClassAnnouncement - 1;
  const std::size_t tag = sizeof kClassTag - 1;
  if (count == 0 ? !records.empty() : records.size() != announcement - tag + count * (recordSize + tag)) return;
  records_.clear();
  records_.reserve(records.size() + 2048 * (recordSize + tag));
  records_.append(records);
  // The last byte of each text field: the reader ends the text there whatever the file held.
  constexpr std::size_t kCall = CQsoData::kCallSize, kSent = CQsoData::kSentSize, kRcvd = CQsoData::kRcvdSize;
  constexpr std::size_t kOperator = kCall + kSent + kRcvd + 2 + 2 + 12;
  constexpr std::size_t kRemarks = kOperator + CQsoData::kOperatorSize + 2;
  constexpr std::size_t kTextEnds[] = {kCall - 1, kCall + kSent - 1, kCall + kSent + kRcvd - 1,
                                       kOperator + CQsoData::kOperatorSize - 1, kRemarks + CQsoData::kRemarksSize - 1};
  static_assert(kRemarks + CQsoData::kRemarksSize == 168);
  std::size_t at = announcement;
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t end : kTextEnds) records_[at + end] = '\0';
    at += recordSize + tag;
  }
  count_ = count;
  valid_ = true;
}

const std::string& LogRecordBytes::Records(const QsoList& qsos) {
  if (!valid_ || qsos.size() != count_ + unsynced_.size()) {
    records_.clear();
    const std::size_t recordSize = static_cast<std::size_t>(CQsoData::SerializedSize(kVersion)) + 2;
    // Room for the QSOs of a contest's next hours.
    records_.reserve((qsos.size() + 2048) * recordSize);
    LogArchiveWriter ar;
    std::size_t n = 0;
    for (const CQsoData& q : qsos) {
      AppendTag(records_, n++);
      ar.data().clear();
      q.Serialize(ar, kVersion);
      records_ += ar.data();
    }
    count_ = n;
    valid_ = true;
  } else {
    for (const std::string& record : unsynced_) {
      AppendTag(records_, count_++);
      records_ += record;
    }
  }
  unsynced_.clear();
  return records_;
}

std::vector<std::string> LogRecordBytes::TakeAppended() {
  std::vector<std::string> taken;
  taken.swap(appended_);
  return taken;
}

}  // namespace qbx
