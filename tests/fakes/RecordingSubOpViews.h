// The two stations' sides of the Sub OP link for tests: each records what the link shows and
// keeps a log in memory. The sub operator's QSOs go through the real logger, with a dupe
// search on call, band and mode.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/QsoList.h"
#include "net/SubOpClient.h"
#include "net/SubOpQsoLogger.h"
#include "net/SubOpServer.h"

namespace qbx {

struct RecordingSubOpServerView : ISubOpServerView {
  bool windowOpen = true;
  std::string chat;
  std::vector<std::pair<std::string, bool>> chatLines;
  std::string barCall;
  std::string barMyRst;
  int slotChanges = 0;
  QsoList log;
  std::string computer = "SHACK1";

  bool MainWindowOpen() override { return windowOpen; }
  void AppendChat(const std::string& text, bool highlight) override {
    chat += text;
    chatLines.emplace_back(text, highlight);
  }
  void ShowBarCall(const std::string& call) override { barCall = call; }
  void ShowBarMyRst(const std::string& text) override { barMyRst = text; }
  void CallSlotsChanged() override { ++slotChanges; }
  const QsoList& Log() override { return log; }
  std::string ComputerName() override { return computer; }
};

struct MemorySubOpLog : ISubOpLogTarget {
  QsoList log;
  std::vector<std::string> status;
  int runs = 0;
  std::size_t limit = 65535;
  // The calls worked on each band and mode, for the log size they were counted at.
  std::pair<std::set<std::string>, std::size_t> worked{{}, 0};
  static std::string DupeKey(const CQsoData& q) {
    return std::string(q.GetCall()) + "/" + std::to_string(q.GetBand()) + "/" + std::to_string(q.GetMode());
  }

  const QsoList& Log() override { return log; }
  std::optional<std::string> WorkedBefore(const CQsoData& qso) override {
    if (worked.second != log.size()) {
      worked.first.clear();
      for (const CQsoData& q : log) worked.first.insert(DupeKey(q));
      worked.second = log.size();
    }
    if (!worked.first.contains(DupeKey(qso))) return std::nullopt;
    return std::string("WORKED ") + qso.GetCall();
  }
  void ShowDupe(const std::string& line) override { status.push_back(line); }
  void ShowNoQsoBefore() override { status.push_back("OK! No QSO before."); }
  bool Append(const CQsoData& qso) override {
    if (log.size() >= limit) return false;
    log.push_back(qso);
    if (worked.second + 1 == log.size()) {
      worked.first.insert(DupeKey(qso));
      worked.second = log.size();
    }
    return true;
  }
  void AfterOne(const CQsoData&) override {}
  void AfterRun() override { ++runs; }
};

struct RecordingSubOpClientView : ISubOpClientView {
  bool windowOpen = true;
  std::string received;
  std::string callBox, rcvdBox, sentBox;
  bool connected = false;
  std::vector<std::size_t> batches;  // QSOs per LogQsos call
  MemorySubOpLog memory;
  SubOpQsoLogger logger{memory};

  bool SubWindowOpen() override { return windowOpen; }
  void AppendReceive(const std::string& text) override { received += text; }
  void SetEntryBox(SubOpEntryBox box, const std::string& text) override {
    (box == SubOpEntryBox::kCall ? callBox : box == SubOpEntryBox::kRcvd ? rcvdBox : sentBox) = text;
  }
  void LogQsos(std::vector<CQsoData> qsos) override {
    batches.push_back(qsos.size());
    logger.LogSubOpQsos(qsos);
  }
  void ConnectedChanged(bool on) override { connected = on; }
  const QsoList& log() const { return memory.log; }
};

}  // namespace qbx
