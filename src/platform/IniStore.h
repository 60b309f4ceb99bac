// Settings file with the semantics of the classic profile functions: sections and keys are
// case-insensitive, a missing key gives the caller's default, integers read like the
// profile integer reader (optional sign, leading digits), writing one key keeps every other
// line and comment byte for byte. Files are read with CRLF or LF and written with CRLF;
// texts are CP932 bytes. Every write replaces the file through a temporary file and rename.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace qbx {

class IniStore {
 public:
  IniStore() = default;
  explicit IniStore(std::string path);

  // Switches the file this store works on (the settings file can change at run time).
  void SetPath(std::string path);
  const std::string& Path() const { return path_; }
  // Reads the file again from disk (after another program or instance changed it).
  void Reload();

  int GetInt(std::string_view section, std::string_view key, int defaultValue) const;
  std::string GetString(std::string_view section, std::string_view key,
                        std::string_view defaultValue = {}) const;
  // Binary value (two letters per byte, 'A' + low nibble then 'A' + high nibble).
  // False (and out untouched) when absent or malformed.
  bool GetBinary(std::string_view section, std::string_view key, std::vector<std::uint8_t>& out) const;
  bool HasKey(std::string_view section, std::string_view key) const;

  bool WriteString(std::string_view section, std::string_view key, std::string_view value);
  bool WriteInt(std::string_view section, std::string_view key, long long value);
  bool WriteBinary(std::string_view section, std::string_view key, const std::vector<std::uint8_t>& data);
  bool DeleteKey(std::string_view section, std::string_view key);

  // Every key of a section, in file order.
  std::vector<std::string> Keys(std::string_view section) const;

  // Groups many writes into one file write. Inside a batch the writes change the store in
  // memory (reads see them at once); the file is written once, when the outermost batch
  // ends. Used where one operation writes dozens of keys (loading a log's header, selecting
  // a contest), so the file is not rewritten and synced for every key.
  class Batch {
   public:
    explicit Batch(IniStore& store) : store_(store) { store_.BeginBatch(); }
    ~Batch() { if (!ended_) store_.EndBatch(); }
    // Ends the batch now; false when the file could not be written.
    bool Commit() { ended_ = true; return store_.EndBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    IniStore& store_;
    bool ended_ = false;
  };
  void BeginBatch();
  bool EndBatch();

 private:
  struct Line {
    std::string text;      // raw line without line end
  };
  void Load();
  bool ReloadForWrite();
  bool Save();
  int FindSection(std::string_view section) const;
  int FindKey(int sectionLine, std::string_view key) const;

  std::string path_;
  std::vector<Line> lines_;
  // The section header lines, in file order; found again after the lines change.
  mutable std::vector<int> sectionLines_;
  mutable bool sectionsKnown_ = false;
  mutable std::mutex lock_;
  int batchDepth_ = 0;
  bool batchLoaded_ = false;  // the file was read at the batch's first write
  bool batchDirty_ = false;   // a write is waiting for the batch's end
};

// Integer parsing of the profile functions: leading blanks, optional sign, leading digits;
// "-11" gives -11, "12abc" gives 12, "abc" gives 0.
int ParseProfileInt(std::string_view text);

}  // namespace qbx
