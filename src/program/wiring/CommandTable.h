// The frame's menu and toolbar commands: each id has one owner, the part that carries it out.
// An id no part took goes to the fallback. Each part adds its own ids when it is built; no id
// is shared, so the order the parts come in does not decide an owner.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace qbx {

class CommandTable {
 public:
  // Carries out the command; false when the owner declines it (it then goes to the fallback).
  using Handler = std::function<bool(int command)>;

  // A handler that carries out the command whatever it is.
  template <typename F>
  static Handler Always(F f) {
    return [f = std::move(f)](int) {
      f();
      return true;
    };
  }

  // The id goes to the handler; an id that already has an owner stays with it and is refused
  // (false, and the id is kept in Refused()).
  bool Add(int id, const char* owner, Handler handler);
  // Every id of the set to the one handler; false when any of them was refused.
  bool AddAll(std::span<const int> ids, const char* owner, const Handler& handler);
  void SetFallback(std::function<void(int command)> fallback) { fallback_ = std::move(fallback); }

  // The owner's handler, or the fallback when no one took the id or the owner declined it.
  void Run(int command) const;

  // The owner's name, empty when no one took the id.
  std::string OwnerOf(int id) const;
  // The ids added a second time, in the order they came.
  const std::vector<int>& Refused() const { return refused_; }

 private:
  struct Entry {
    const char* owner;
    Handler handler;
  };
  std::unordered_map<int, Entry> entries_;
  std::vector<int> refused_;
  std::function<void(int)> fallback_;
};

}  // namespace qbx
