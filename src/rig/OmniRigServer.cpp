/*
 * Plays the OmniRig server from plain fields that a test sets and inspects. Rig calls go through
 * Get, which decides whether the rig can be obtained, and successful writes add a line to the
 * record. Events leave through Fire, which needs the queue stored by Connect; reads and writes
 * work without it.
 */
#include "rig/OmniRigServer.h"

#include <cstdio>

namespace qbx {
namespace {

// Eight digits and the closing 0 need 9 of the 12 bytes; 0x400000 becomes "00400000".
std::string Hex8(std::uint32_t v) {
  char text[12];
  std::snprintf(text, sizeof text, "%08X", v);
  return text;
}

std::string RigName(int rig) { return "rig" + std::to_string(rig); }

}  // namespace

// An absent rig and a number outside 1-2 both give nullptr, so callers fail alike for them.
ScriptedOmniRigServer::Rig* ScriptedOmniRigServer::Get(int rig) {
  if (rig != 1 && rig != 2) return nullptr;
  Rig& r = rigs[static_cast<std::size_t>(rig - 1)];
  return r.present ? &r : nullptr;
}

bool ScriptedOmniRigServer::Connect(IMessageQueue& queue) {
  // Counted before the test, so failed attempts are included.
  ++connects;
  if (!available) return false;
  queue_ = &queue;
  return true;
}

void ScriptedOmniRigServer::SetDialogVisible(bool v) {
  writes.push_back(std::string("visible ") + (v ? "1" : "0"));
  // Set before the event is posted, so a handler that asks DialogVisible gets the new state.
  visible = v;
  if (answerOwnWindow) Fire(kOmniRigVisibleChange);
}

bool ScriptedOmniRigServer::RigType(int rig, std::string& type) {
  const Rig* r = Get(rig);
  if (r == nullptr) return false;
  type = r->type;
  return true;
}

bool ScriptedOmniRigServer::Status(int rig, int& status) {
  const Rig* r = Get(rig);
  if (r == nullptr) return false;
  status = r->status;
  return true;
}

bool ScriptedOmniRigServer::ReadFrequency(int rig, std::int32_t& hz) {
  const Rig* r = Get(rig);
  if (r == nullptr) return false;
  hz = r->hz;
  return true;
}

bool ScriptedOmniRigServer::WriteFrequency(int rig, std::int32_t hz) {
  Rig* r = Get(rig);
  if (r == nullptr) return false;
  writes.push_back(RigName(rig) + " freq " + std::to_string(hz));
  // Later reads return this value, but no ParamsChange is posted; a test fires that itself.
  r->hz = hz;
  return true;
}

bool ScriptedOmniRigServer::ReadMode(int rig, std::uint32_t& flags) {
  const Rig* r = Get(rig);
  if (r == nullptr) return false;
  flags = r->mode;
  return true;
}

bool ScriptedOmniRigServer::WriteMode(int rig, std::uint32_t flags) {
  Rig* r = Get(rig);
  if (r == nullptr) return false;
  writes.push_back(RigName(rig) + " mode " + Hex8(flags));
  r->mode = flags;
  return true;
}

// Leaves its mark only in the record, as Rig has no TX state to read back.
bool ScriptedOmniRigServer::WriteTx(int rig, std::uint32_t flags) {
  if (Get(rig) == nullptr) return false;
  writes.push_back(RigName(rig) + " tx " + Hex8(flags));
  return true;
}

bool ScriptedOmniRigServer::ClearRit(int rig) {
  if (Get(rig) == nullptr) return false;
  writes.push_back(RigName(rig) + " clearrit");
  return true;
}

void ScriptedOmniRigServer::Fire(OmniRigEvent event, int rig, std::uint32_t params) {
  if (queue_ == nullptr) return;
  // The rig and parameter bits sit where OmniRigLink::OnMessage reads them, as wParam and lParam.
  queue_->Post(PostedMessage{kOmniRigWindow, event, rig, static_cast<std::int64_t>(params), {}});
}

}  // namespace qbx
