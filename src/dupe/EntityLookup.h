// The entity (DXCC country) lookup over DXCC.md: Japanese calls take the fixed Japan entry,
// earlier answers come from the entity cache, everything else from the in-memory table.
// Safe to call from several threads: the table is immutable and shared, the cache is
// guarded by a lock.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "dupe/DxccMdTable.h"
#include "dupe/EntityCache.h"
#include "ports/EntityInfo.h"

namespace qbx {

class IMessageBox;

// [CurrentData] settings the lookup follows (each default 1).
struct EntityLookupOptions {
  bool cache = true;      // DXCCcache: the cache and the Japan shortcut are on
  bool cacheNoJa = true;  // DXCCcacheNoJA: Japanese calls take the Japan entry, never cached
  bool seek = true;       // DXCCseek: the search starts at the call's group, not the top
};

class EntityLookup : public IEntityLookup {
 public:
  // messages (may be null) receives the warning when the cache is full.
  explicit EntityLookup(EntityLookupOptions options = {}, IMessageBox* messages = nullptr);

  // Installs a (new) DXCC.md table; null means no file. The cache is emptied, as its entries
  // refer to the old table's lines.
  void SetTable(std::shared_ptr<const DxccMdTable> table);
  // Installs a table that is built when first asked for (a lookup, CurrentTable,
  // EnsureTable): the start-up reads the file at once and builds its table after the first
  // window is up, unless a lookup needs it sooner. The source yields the table, never null.
  using TableSource = std::function<std::shared_ptr<const DxccMdTable>()>;
  void SetTableSource(TableSource source);
  // Builds a table given by its source now; nothing when it is built or there is none.
  void EnsureTable();
  // Whether a table given by its source is still to be built.
  bool TablePending() const;
  bool IsOpen() const;
  // The table in use (null: no file), shared read-only.
  std::shared_ptr<const DxccMdTable> CurrentTable() const { return Table(); }
  void SetOptions(const EntityLookupOptions& options);
  EntityLookupOptions Options() const;

  int LookupEntity(std::string_view call, int fold, EntityInfo& out) override;
  int LookupEntityInfo(std::string_view call, EntityInfo& out) override;
  // Moves on with every SetTable and SetOptions.
  std::uint64_t AnswerGeneration() const override { return generation_.load(); }
  void HoldCacheFill(bool hold) override;

  // Entry index, -1 (not cached) or -2 (Japanese call, take the Japan entry).
  long LookupEntityCache(std::string_view call, int fold);
  // Stores the answer of a file lookup (a line of the table and its result code) unless the
  // call is cached already or cannot be cached.
  void AddToEntityCache(std::string_view call, std::int32_t line, int result);

  // "DXCC.md <version word>", "No DXCC.md file" or "Version not found".
  std::string GetDxccMdVersion() const;

  std::size_t CacheCount() const;
  // How many lookups searched the table (for tests and diagnostics).
  std::uint64_t TableSearches() const { return tableSearches_.load(); }

 private:
  std::shared_ptr<const DxccMdTable> Table() const;
  // Keeps a table search's answer as held_ (the fill being held).
  void KeepHeld(std::string_view call, const DxccMdTable* table, std::int32_t line, int result);
  // table_, built first from source_ if that is pending; lock_ held.
  const std::shared_ptr<const DxccMdTable>& TableLocked() const;
  long FindCachedLocked(std::string_view call) const;
  void AddIfSameTable(std::string_view call, const DxccMdTable* table, std::int32_t line, int result);

  mutable std::mutex lock_;  // guards options_, source_, table_ and cache_
  EntityLookupOptions options_;
  mutable TableSource source_;
  mutable std::shared_ptr<const DxccMdTable> table_;
  EntityCache cache_;
  IMessageBox* messages_ = nullptr;
  bool fullWarned_ = false;
  int fillHolds_ = 0;  // while above 0 lookups add nothing to cache_
  // While the fill is held: the last answer a table search gave, standing in for the cache at
  // the next lookup of the same call (a walk asks for a QSO's call twice in a row: the
  // busted-call check, then the rule that scores it).
  EntityCache::Entry held_{};
  const DxccMdTable* heldTable_ = nullptr;
  std::atomic<std::uint64_t> tableSearches_{0};
  std::atomic<std::uint64_t> generation_{0};
};

}  // namespace qbx
