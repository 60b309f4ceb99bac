/*
 * Finds the handler stored for a command id in a hash map and calls it, or turns to the fallback.
 */
#include "program/wiring/CommandTable.h"

namespace qbx {

bool CommandTable::Add(int id, const char* owner, Handler handler) {
  if (!entries_.try_emplace(id, Entry{owner, std::move(handler)}).second) {
    refused_.push_back(id);
    return false;
  }
  return true;
}

bool CommandTable::AddAll(std::span<const int> ids, const char* owner, const Handler& handler) {
  bool all = true;
  // Add stands to the left of &&, so the ids after a refused one are still added.
  for (int id : ids) all = Add(id, owner, handler) && all;
  return all;
}

void CommandTable::Run(int command) const {
  if (const auto it = entries_.find(command); it != entries_.end() && it->second.handler(command)) return;
  if (fallback_) fallback_(command);
}

std::string CommandTable::OwnerOf(int id) const {
  const auto it = entries_.find(id);
  return it == entries_.end() ? std::string() : std::string(it->second.owner);
}

}  // namespace qbx
