// The answers of an entity lookup kept by call for one long walk over the log: the recount of
// every band asks for the same few thousand calls over and over, once for the busted-call
// check and again in each rule that scores the QSO. It answers exactly as the lookup behind
// it would: a call's answer is kept only from its second lookup on (the first may differ, see
// IEntityLookup::AnswerGeneration), and everything kept is dropped as soon as the lookup's
// generation moves (a new country table, other options). Single-threaded: one walk owns it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "ports/EntityInfo.h"

namespace qbx {

class EntityAnswerMemo : public IEntityLookup {
 public:
  // Starts answering for `lookup` with nothing kept (the room of an earlier walk is reused).
  void Begin(IEntityLookup& lookup);
  // Stops; lookups made afterwards go straight to the lookup given to Begin.
  void End();
  bool Active() const { return active_; }

  int LookupEntity(std::string_view call, int fold, EntityInfo& out) override;
  int LookupEntityInfo(std::string_view call, EntityInfo& out) override;
  std::uint64_t AnswerGeneration() const override { return lookup_ ? lookup_->AnswerGeneration() : 0; }
  void HoldCacheFill(bool hold) override {
    if (lookup_) lookup_->HoldCacheFill(hold);
  }

  // The call asked last, as a handle a walk may keep, and the same handed back before the
  // walk asks for that call again: the next ask compares its call with the one of the handle
  // before it searches. A handle of another call, or from before the memo was emptied, only
  // costs that compare.
  std::int32_t LastAsked() const { return lastEntry_; }
  void ExpectAgain(std::int32_t handle) {
    if (handle >= 0 && static_cast<std::size_t>(handle) < entries_.size()) lastEntry_ = handle;
  }

  // How many lookups were passed on to the lookup behind (for tests and diagnostics).
  std::uint64_t PassedOn() const { return passedOn_; }

 private:
  static constexpr std::size_t kKeyBytes = 19;  // the longest call a log record holds
  static constexpr std::int32_t kNone = -1;
  // A call and, per fold (0 and 1), how often it was asked and the answer kept.
  struct Entry {
    std::array<char, kKeyBytes> key{};
    std::uint8_t length = 0;
    std::array<std::uint8_t, 2> asked{};
    std::array<std::int32_t, 2> answer{kNone, kNone};
  };
  struct Answer {
    int result = 0;
    EntityInfo info;
  };

  // The entry of a call, made when absent; kNone when the call cannot be kept.
  std::int32_t EntryOf(std::string_view call);
  std::int32_t Keep(int result, const EntityInfo& info);
  void Clear();
  void Grow();
  int PassOn(std::string_view call, int fold, EntityInfo& out);

  IEntityLookup* lookup_ = nullptr;
  bool active_ = false;
  std::uint64_t generation_ = 0;
  std::uint64_t passedOn_ = 0;
  std::vector<Entry> entries_;
  // Open addressing over entries_: the call's hash in the high half, the entry + 1 in the
  // low half, 0 for a free slot. A power of two in size, never more than half full.
  std::vector<std::uint64_t> slots_;
  // The distinct answers: a country table has a few hundred entities, so the answers of
  // thousands of calls share them. answerByPrefix_ finds the candidates of a prefix.
  std::vector<Answer> answers_;
  std::vector<std::int32_t> answerChain_;  // next answer with the same prefix hash, or kNone
  std::vector<std::int32_t> answerHeads_;  // by prefix hash: the first answer, or kNone
  std::int32_t lastEntry_ = kNone;  // the entry asked last (the busted check, then the rule)
};

}  // namespace qbx
