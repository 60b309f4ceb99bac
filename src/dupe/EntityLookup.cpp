/*
 * Turns a call into its entity by trying, in order, the non-ASCII answer, the Japan shortcut, the
 * cache, the held answer and a search of the table. LookupEntity takes what it needs under the
 * lock, searches without it, and takes the lock again to store the line found. The stored line is
 * the raw answer: the maritime, "Unknown" and prefix folding steps run afterwards on hits and
 * searches alike. Replacing the table drops everything that refers to its lines and moves the
 * generation, so that keepers of answers notice.
 */
#include "dupe/EntityLookup.h"

#include "dupe/EntityCallMatch.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"

namespace qbx {
namespace {

void Copy(const DxccMdEntry& e, EntityInfo& out) {
  out.prefix = e.prefix;
  out.entityClass = e.entityClass;
  out.continent = e.continent;
  out.cqZone = e.cqZone;
  out.ituZone = e.ituZone;
  out.name = e.name;
}

bool HasNonAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

EntityLookup::EntityLookup(EntityLookupOptions options, IMessageBox* messages)
    : options_(options), messages_(messages) {}

void EntityLookup::SetTable(std::shared_ptr<const DxccMdTable> table) {
  std::lock_guard<std::mutex> guard(lock_);
  // A source still pending must go too, or the next lookup would build it over the table given
  // here.
  source_ = nullptr;
  table_ = std::move(table);
  cache_.Clear();
  // heldTable_ is a bare pointer that owns nothing; left set, it could equal the address of a
  // later table and bring back a line of the old one.
  heldTable_ = nullptr;
  ++generation_;
}

void EntityLookup::SetTableSource(TableSource source) {
  std::lock_guard<std::mutex> guard(lock_);
  source_ = std::move(source);
  table_ = nullptr;
  cache_.Clear();
  heldTable_ = nullptr;
  ++generation_;
}

void EntityLookup::EnsureTable() {
  std::lock_guard<std::mutex> guard(lock_);
  TableLocked();
}

bool EntityLookup::TablePending() const {
  std::lock_guard<std::mutex> guard(lock_);
  return source_ != nullptr;
}

const std::shared_ptr<const DxccMdTable>& EntityLookup::TableLocked() const {
  if (source_) {
    // The source is moved out before it is called, so it runs once. It runs with lock_ held, and
    // the mutex is not recursive, so a source must not call back into this lookup.
    TableSource source = std::move(source_);
    source_ = nullptr;
    table_ = source();
  }
  return table_;
}

bool EntityLookup::IsOpen() const {
  std::lock_guard<std::mutex> guard(lock_);
  // A pending source counts as open, and asking does not build it.
  return source_ != nullptr || table_ != nullptr;
}

void EntityLookup::SetOptions(const EntityLookupOptions& options) {
  std::lock_guard<std::mutex> guard(lock_);
  options_ = options;
  ++generation_;
}

EntityLookupOptions EntityLookup::Options() const {
  std::lock_guard<std::mutex> guard(lock_);
  return options_;
}

std::shared_ptr<const DxccMdTable> EntityLookup::Table() const {
  std::lock_guard<std::mutex> guard(lock_);
  return TableLocked();
}

std::size_t EntityLookup::CacheCount() const {
  std::lock_guard<std::mutex> guard(lock_);
  return cache_.Count();
}

long EntityLookup::FindCachedLocked(std::string_view call) const {
  if (!options_.cache || call.empty()) return -1;
  // Tested before the cache, so these calls never reach it. allowJd is 0 here, so "JD" calls are
  // not taken as Japanese and go on to the cache and table.
  if (options_.cacheNoJa && IsJaCall(call, 0) == 1) return -2;
  return cache_.Find(call);
}

long EntityLookup::LookupEntityCache(std::string_view call, int /*fold*/) {
  std::lock_guard<std::mutex> guard(lock_);
  return FindCachedLocked(call);
}

void EntityLookup::AddToEntityCache(std::string_view call, std::int32_t line, int result) {
  // A null table skips the check for a replaced table, so the caller must give a line of the table
  // now in use.
  AddIfSameTable(call, nullptr, line, result);
}

void EntityLookup::AddIfSameTable(std::string_view call, const DxccMdTable* table, std::int32_t line,
                                  int result) {
  bool warn = false;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (call.empty()) return;
    // The table may have been replaced while this lookup searched the old one.
    if (table != nullptr && table != table_.get()) return;
    if (cache_.Add(call, line, result) == EntityCache::AddResult::TableFull && !fullWarned_) {
      fullWarned_ = true;
      warn = messages_ != nullptr;
    }
  }
  if (warn) {
    messages_->Show(J("DXCC cache index(WW)が一杯です。\r\n速度が低下しますが継続使用可能です。"),
                    "Quelbrix", MB_OK | MB_ICONEXCLAMATION);
  }
}

void EntityLookup::HoldCacheFill(bool hold) {
  std::lock_guard<std::mutex> guard(lock_);
  // Holds are counted: two holds need two releases, and a release without a hold leaves the count
  // at 0.
  fillHolds_ += hold ? 1 : (fillHolds_ > 0 ? -1 : 0);
  if (fillHolds_ == 0) heldTable_ = nullptr;
}

void EntityLookup::KeepHeld(std::string_view call, const DxccMdTable* table, std::int32_t line, int result) {
  std::lock_guard<std::mutex> guard(lock_);
  // IsCacheable also bounds the copy below: at most 19 bytes go into the 20 of the key. The table
  // check drops an answer whose table was replaced during the search.
  if (!EntityCache::IsCacheable(call) || table != table_.get()) return;
  held_ = EntityCache::Entry{};
  std::copy(call.begin(), call.end(), held_.key.begin());
  held_.length = static_cast<std::uint8_t>(call.size());
  held_.line = line;
  held_.result = static_cast<std::int8_t>(result);
  heldTable_ = table;
}

int EntityLookup::LookupEntity(std::string_view call, int fold, EntityInfo& out) {
  out.cqZone.clear();
  out.ituZone.clear();
  out.name.clear();
  // With no NUL, find gives npos and min falls back to the whole size.
  call = call.substr(0, std::min(call.size(), call.find('\0')));
  const std::string_view word = CallWord(call);

  // A call with bytes outside ASCII fits no key but the catch-all.
  if (HasNonAscii(call)) {
    out = EntityInfo{};
    out.prefix = "Unknown";
    out.continent = "??";
    // Returned before the table is looked at, so such a call gets 1 even when there is no table,
    // where others get -1.
    return 1;
  }

  int result = 0;
  std::shared_ptr<const DxccMdTable> table;
  EntityCache::Entry hit;
  long cached = -1;
  bool useSeek = true, useCache = false, holding = false, heldHit = false;
  {
    // All shared state is read in this one block. The entry is copied, since another thread's Add
    // may move the cache's storage, and the shared pointer keeps the table alive through the
    // search even if SetTable replaces it.
    std::lock_guard<std::mutex> guard(lock_);
    cached = FindCachedLocked(call);
    if (cached >= 0) hit = cache_.At(cached);
    if (cached != -2) table = TableLocked();  // a Japanese call needs no table
    useSeek = options_.seek;
    useCache = options_.cache;
    holding = fillHolds_ > 0;
    if (cached == -1 && useCache && holding && heldTable_ != nullptr && heldTable_ == table.get() &&
        std::string_view(held_.key.data(), held_.length) == call) {
      hit = held_;
      heldHit = true;
    }
  }
  if (cached == -2) {
    SetEntityJapan(out);
    result = 0;
  } else {
    const bool fromCache = cached >= 0 || heldHit;
    if (table == nullptr) {
      out.Clear();
      return -1;
    }
    if (fromCache) {
      Copy(table->Entry(static_cast<std::size_t>(hit.line)), out);
      // A fold-0 hit answers 0; a fold-1 hit keeps the code the table search gave.
      result = fold == 0 ? 0 : hit.result;
    } else {
      ++tableSearches_;
      const std::size_t start = useSeek ? table->SeekStart(word) : 0;
      const std::size_t slash = LastSlashIndex(word);
      long line = -1;
      // Takes a suffix of two or more characters ending in a digit. "W1AW/KH6" is searched whole
      // first and then as "KH6"; "W1AW/6" has a suffix of one character and takes the other
      // branch.
      if (slash > 0 && word.size() - slash - 1 >= 2 && word.back() >= '0' && word.back() <= '9') {
        line = table->FindFirstMatch(word, start, true);
        result = 0;
        if (line < 0) {
          line = table->FindFirstMatch(word.substr(slash + 1), 0, false);
          result = 1;
        }
      } else {
        line = table->FindFirstMatch(word, start, false);
        if (line >= 0) {
          const std::string_view key = table->Entry(static_cast<std::size_t>(line)).key;
          // A key ending in a wildcard gives 1, an exact ending 0. A repeat with fold 0 gives 0
          // either way, so the first answer to a call can differ from later ones.
          result = (key.back() == '*' || key.back() == '?') ? 1 : 0;
        }
      }
      // A miss is not stored, so the same call searches the table again next time.
      if (line < 0) {
        out.Clear();
        return -1;
      }
      Copy(table->Entry(static_cast<std::size_t>(line)), out);
      // Line and code are stored before the changes below, so a later hit must pass through those
      // steps as well. While the fill is held, only the latest answer is kept, outside the cache.
      if (useCache && holding)
        KeepHeld(call, table.get(), static_cast<std::int32_t>(line), result);
      else if (useCache)
        AddIfSameTable(call, table.get(), static_cast<std::int32_t>(line), result);
    }
  }

  // Replaces whatever code was found; LookupEntityInfo recognises the case by the 2. Continent and
  // ITU zone stay as the line gave them.
  if (word.size() >= 3 && EndsWith(word, "/MM")) {
    out.entityClass = 3;
    out.prefix.clear();
    out.cqZone.clear();
    out.name.clear();
    result = 2;
  } else if (out.prefix == "Unknown") {
    out.entityClass = 0;
    out.cqZone.clear();
    out.name.clear();
    result = 1;
  }
  // Folds other than 0 and 1 are passed on as -1.
  FoldWaePrefix(out.prefix, fold == 0 ? 0 : fold == 1 ? 1 : -1);
  return result;
}

// Returns 1 whatever LookupEntity gave, even its -1 for no table or no match, so the return value
// does not tell whether an entity was found.
int EntityLookup::LookupEntityInfo(std::string_view call, EntityInfo& out) {
  const int result = LookupEntity(call, 0, out);
  if (result == 2) {
    out.prefix.clear();
    out.cqZone.clear();
    out.name.clear();
  } else if (out.prefix == "Unknown") {
    out.cqZone.clear();
    out.name.clear();
  }
  return 1;
}

std::string EntityLookup::GetDxccMdVersion() const {
  // Table() builds a pending table, so asking for the version can trigger the build.
  const auto table = Table();
  if (table == nullptr) return "No DXCC.md file";
  const std::string word = table->VersionWord();
  if (word.empty()) return "Version not found";
  return "DXCC.md " + word;
}

}  // namespace qbx
