/*
 * Ties the spot table, the window's row model, the spot intake and the outside links together. A
 * new spot goes through AddSpot, which first brings the CQ markers into the table, may have the
 * exchange guessed, and then lets the table place it. Table changes come back through the listener
 * methods and are passed to the model and the further listener. Entry 0 is the rig's own row, so
 * operations on spots begin at index 1. StartList has to run before SaveList writes anything, and
 * refused_ carries the outcome of the read from one to the other.
 */
#include "cluster/FreqListComponent.h"

#include <cmath>
#include <cstdlib>

#include "app/QsoData.h"
#include "cluster/FreqListFile.h"
#include "dupe/EntityCallMatch.h"
#include "dupe/QsoCache.h"
#include "keying/AltCqSwitch.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "ports/IScoring.h"

namespace qbx {

// The table's callbacks and the intake's default links hold this pointer, so the component must
// stay at one address for as long as they can be called.
FreqListComponent::FreqListComponent(FreqListTable::Clock clock, FreqListSettings settings)
    : table_(std::move(clock), settings) {
  // Even empty links get the defaults for addSpot and listOpen, so the intake feeds this list from
  // the start.
  SetIntakeLinks({});
  table_.SetListener(this);
  table_.Start(0);
  table_.SetMarker([this](FreqListEntry& e) { MarkFreqListEntry(e); });
  table_.onAltCqCleared = [this](int side) { AltCqCleared(side); };
  table_.onCqFrequencyCleared = [this] {
    if (links_.setCqFrequency) links_.setCqFrequency(0);
  };
}

// ---- rig start-up and shut-down ----

void FreqListComponent::StartList(int rig, const std::string& folder) {
  // Start clears the table, so entries gathered while the file was refused are copied out first.
  // The copy begins at 1 because Start sets up entry 0 anew for the rig.
  std::vector<FreqListEntry> held;
  if (refused_) {
    for (int i = 1; i < table_.Count(); ++i) held.push_back(table_.Entry(i));
  }
  table_.Start(rig);
  table_.rigOnCqFrequency = 0;
  rigOnCqMhz_ = 0;
  if (links_.altCq) {
    links_.altCq->SetSide(1, AltCqSide{});
    links_.altCq->SetSide(2, AltCqSide{});
  }
  const FreqListFileResult read = ReadFrequencyList(folder, table_);
  if (!read.message.empty()) Warn(read.message);
  if (!read.ok && refused_) {
    // Still refused: what the list gathered since the last start stays (the file does not).
    for (const FreqListEntry& e : held) table_.AppendLoaded(e);
    // The held entries may include CQ markers, so both slots are looked up again;
    // SetAltCqSidesFromMarkers below reads the slots, not the entries.
    for (int side = 1; side <= 2; ++side) table_.FindCqMarker(side, table_.altCq[side - 1]);
  }
  // Set only now, because the steps above need the outcome of the previous start. After a good
  // read the held entries are dropped and the file's list stands alone.
  refused_ = !read.ok;
  SetAltCqSidesFromMarkers();
  started_ = true;
  RebuildFreqList(0, 0);
}

void FreqListComponent::SaveList(const std::string& folder) {
  if (!started_) return;
  if (!refused_) {
    const FreqListFileResult written = WriteFrequencyList(folder, table_);
    if (!written.message.empty()) Warn(written.message);
    return;
  }
  // Entry 0 is counted too, so a count of 1 means a list without spots.
  if (table_.Count() <= 1) return;  // nothing to keep; the refused file stays
  // Without a message box the answer counts as No, so the refused file is never replaced unasked.
  const int answer = links_.box ? links_.box->Show(J("周波数リストファイル[qsolist.dat]は読み込めなかったため、そのままにしてあります。"
                                                     "今の周波数リストで置き換えますか?\n"
                                                     "(いいえ: qsolist.datはそのままにして、別の名前で保存します)"),
                                                   "Quelbrix", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)
                                : IDNO;
  if (answer == IDYES && FrequencyListReplaceable(folder)) {
    const FreqListFileResult written = WriteFrequencyList(folder, table_);
    if (!written.message.empty()) Warn(written.message);
    // A failed write keeps the list in the refused state, so the next save asks again instead of
    // writing straight over the file.
    refused_ = !written.ok;
    return;
  }
  // Kept (or not a file a list may replace: a folder, FIFO or device): a new name.
  const std::string path = FreshFrequencyListPath(folder);
  // refused_ stays true on this path: the refused file is still in the folder, and a later save
  // has to ask about it again.
  const FreqListFileResult written = WriteFrequencyListTo(path, table_);
  if (!written.message.empty()) {
    Warn(written.message);
    return;
  }
  const std::size_t slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (links_.box) links_.box->Show(J("周波数リストを") + name + J("に保存しました"), "Quelbrix", MB_OK | MB_ICONINFORMATION);
}

void FreqListComponent::SetAltCqSidesFromMarkers() {
  if (!links_.altCq) return;
  for (int side = 1; side <= 2; ++side) {
    const AltCqSlot& slot = table_.altCq[side - 1];
    // A side counts as set only with both a rig and a frequency above zero. The -1 values that
    // AltCqCleared leaves in a slot therefore clear the side.
    if (slot.rig > 0 && slot.frequency > 0) {
      AltCqSide s;
      s.rig = slot.rig;
      s.mhz = slot.frequency;
      s.band = slot.band;
      // A marker without a known mode is handed over as CW, so alternate CQ does not receive the
      // no-mode code.
      s.mode = slot.mode == kFreqListNoMode ? ModeCode{kModeCW} : slot.mode;
      links_.altCq->SetSide(side, s);
    } else {
      links_.altCq->ClearSide(side);
    }
  }
}

void FreqListComponent::Warn(const std::string& text) const {
  if (links_.box) links_.box->Show(text, "Quelbrix", MB_OK | MB_ICONEXCLAMATION);
}

// ---- the VFO row ----

VfoRow FreqListComponent::GetVfoRow() const {
  const FreqListEntry& e = table_.Entry(0);
  VfoRow row;
  row.mhz = e.frequency;
  // Callers see an unknown mode as -1, while the entry stores kFreqListNoMode; SetVfoRowMode
  // converts the other way for any negative value.
  row.mode = e.mode == kFreqListNoMode ? -1 : e.mode;
  row.rig = e.rig;
  row.bucket = e.bucket;
  row.number = vfoNumber_;
  return row;
}

void FreqListComponent::UpdateVfoRow(const std::string& freqText, const std::string& modeText,
                                     const std::string& option, int rig) {
  // An empty text leaves its field alone. The rig comparison that follows has to come before e.rig
  // is overwritten, or a change of rig would go unnoticed and the old rig's mode would stay on the
  // row.
  FreqListEntry& e = table_.MutableEntry(0);
  // Another rig without its mode: the row's mode is no longer known.
  if (modeText.empty() && rig != e.rig) e.mode = kFreqListNoMode;
  if (!freqText.empty()) {
    const double f = std::atof(freqText.c_str());
    // The limit is 10 Hz: from 7.010000 a move to 7.010005 leaves the row alone, while 7.010020
    // updates it. The comparison is with the stored value, so small steps add up until they pass
    // the limit.
    if (std::fabs(e.frequency - f) > 0.00001) {
      e.frequency = f;
      e.bucket = FreqBucket(f);
    }
    e.rig = rig;
  }
  // With a frequency text e.rig was set just above and the test holds; without one, a mode
  // reported for another rig is ignored.
  if (!modeText.empty() && rig == e.rig) e.mode = ModeNameToCode(modeText);
  if (!option.empty()) {
    e.antenna = std::atoi(option.c_str());
    vfoNumber_ = e.antenna;
  }
  e.call = kFreqListVfoCall;
  // The link gets the frequency as parsed, even when the change was too small to move the row.
  if (!freqText.empty() && links_.rigFrequencyChanged) links_.rigFrequencyChanged(std::atof(freqText.c_str()));
  UpdateVfoRowInList();
}

void FreqListComponent::UpdateVfoRowInList() { model_.VfoRowMoved(); }

void FreqListComponent::SetVfoRowFrequency(double mhz) {
  FreqListEntry& e = table_.MutableEntry(0);
  // Frequency and bucket are changed together, as the bucket is derived from the frequency.
  e.frequency = mhz;
  e.bucket = FreqBucket(mhz);
}

void FreqListComponent::SetVfoRowMode(int mode) {
  table_.MutableEntry(0).mode = mode < 0 ? kFreqListNoMode : static_cast<std::uint16_t>(mode);
}

void FreqListComponent::SetVfoRowRig(int rig) { table_.MutableEntry(0).rig = rig; }

std::string FreqListComponent::GetVfoRowMode() const {
  const std::uint16_t mode = table_.Entry(0).mode;
  if (mode == kFreqListNoMode) return {};
  const char* name = ModeCodeToName(mode);
  // A code without a name gives a null pointer, which must not reach the std::string constructor.
  return name ? name : "";
}

// ---- adding ----

void FreqListComponent::TakeMarkers() {
  // The markers are owned outside the table and may have moved since the last spot, so they are
  // copied in before each Add. Without the cqFrequency link the frequency is 0.
  table_.cqFrequency = links_.cqFrequency ? links_.cqFrequency() : 0;
  if (!links_.altCq) return;
  for (int side = 1; side <= 2; ++side) {
    const AltCqSide& s = links_.altCq->Side(side);
    AltCqSlot& slot = table_.altCq[side - 1];
    slot.rig = s.rig;
    slot.frequency = s.mhz;
    slot.band = s.band;
    slot.mode = s.rig > 0 ? s.mode : kFreqListNoMode;
  }
}

void FreqListComponent::AddToFreqList(const FreqListAdd& entry) {
  FreqListSpot spot;
  spot.call = entry.call;
  spot.freqText = entry.freqText;
  spot.modeText = entry.modeText;
  spot.worked = entry.dupeFlag;
  spot.antennaText = entry.option;
  spot.exchange = entry.report;
  spot.rig = entry.rig;
  spot.session = entry.telnet;
  spot.remark = entry.remark;
  // The own call reaches the table before the spot does; an empty one leaves the call set earlier
  // in force.
  if (!entry.extra.empty()) table_.SetOwnCall(entry.extra);
  AddSpot(spot);
}

SpotLine FreqListComponent::ParseSpotLine(const std::string& line, int connection) {
  // Works on a copy, so the caller's line stays unchanged whatever the intake does to the text.
  std::string text = line;
  SpotParse parsed;
  SpotLine out;
  out.result = intake_.ParseSpotLine(text, connection, parsed);
  out.call = std::move(parsed.call);
  out.mhz = std::move(parsed.mhz);
  out.comment = std::move(parsed.comment);
  return out;
}

void FreqListComponent::SetIntakeLinks(SpotIntakeLinks links) {
  // The defaults fill only links left empty, so a caller can send the intake's spots elsewhere.
  if (!links.addSpot) links.addSpot = [this](const FreqListSpot& spot) { AddSpot(spot); };
  if (!links.listOpen) links.listOpen = [this] { return IsFreqListOpen(); };
  intake_.SetLinks(std::move(links));
}

int FreqListComponent::AddSpot(const FreqListSpot& spot) {
  if (spot.freqText.empty()) return -1;
  TakeMarkers();
  if (links_.guessExchange && table_.Count() > 0) {
    // The guess rewrites the exchange in place, so it gets a copy and the caller's spot stays as
    // it was. Mode and band are worked out from the spot's texts for the guess alone.
    FreqListSpot guessed = spot;
    const double f = std::atof(spot.freqText.c_str());
    links_.guessExchange(guessed.call, guessed.exchange, ModeNameToCode(guessed.modeText), FrequencyToBand(f));
    return table_.Add(guessed);
  }
  return table_.Add(spot);
}

void FreqListComponent::RebuildFreqList(int scroll, int sort) {
  // This goes to the model directly and not through the table, so the further listener has to be
  // told here by hand.
  model_.Rebuild(sort != 0);
  if (extraListener_) extraListener_->FreqListRebuilt();
  if (scroll) model_.ShowVfoRow();
}

void FreqListComponent::FreqListRowAppended(int index) {
  // The model goes first, so the further listener finds the window's rows already up to date.
  model_.FreqListRowAppended(index);
  if (extraListener_) extraListener_->FreqListRowAppended(index);
}

void FreqListComponent::FreqListRowUpdated(int index) {
  model_.FreqListRowUpdated(index);
  if (extraListener_) extraListener_->FreqListRowUpdated(index);
}

void FreqListComponent::FreqListRebuilt() {
  model_.FreqListRebuilt();
  if (extraListener_) extraListener_->FreqListRebuilt();
}

// ---- the list window ----

void FreqListComponent::FreqListShown(bool shown) {
  model_.SetShown(shown);
  if (!shown) return;
  // The marks are worked out again before the rows are rebuilt, so the window does not open on old
  // ones. Hiding only sets the model's flag.
  table_.MarkAll();
  RebuildFreqList(1, 0);
}

int FreqListComponent::HasFreqListSelection() { return IsFreqListOpen() && model_.SelectedRow() >= 0 ? 1 : 0; }

SpotTake FreqListComponent::TakeOf(int index, SpotTake::Source source) const {
  const FreqListEntry& e = table_.Entry(index);
  SpotTake t;
  t.source = source;
  t.entry = index;
  t.rig = e.rig;
  t.mode = e.mode;
  t.mhz = e.frequency;
  t.antenna = e.antenna;
  t.call = e.call;
  t.exchange = e.exchange;
  t.remark = e.remark;
  t.worked = e.worked;
  return t;
}

void FreqListComponent::TakeFreqListSelection() {
  if (!IsFreqListOpen()) return;
  const int index = model_.TakeSelectedEntry();
  if (index < 0 || index >= table_.Count()) return;
  if (links_.take) links_.take(TakeOf(index, SpotTake::Source::FreqList));
}

void FreqListComponent::TakeFreqListRowCall(int row) {
  if (row < 0 || row >= model_.RowCount()) return;
  // A row is a position in the window and an entry an index in the table. Both are checked, since
  // the row comes from the caller and the entry is used to read the table.
  const int index = model_.Row(row).entry;
  if (index < 0 || index >= table_.Count()) return;
  if (links_.rowCall) links_.rowCall(TakeOf(index, SpotTake::Source::FreqList));
}

void FreqListComponent::SelectPrevFreqListRow() {
  if (IsFreqListOpen()) model_.SelectPrev();
}

void FreqListComponent::SelectNextFreqListRow() {
  if (IsFreqListOpen()) model_.SelectNext();
}

void FreqListComponent::TakeBandMapSpot(int rig, int mode, double mhz, int antenna, const std::string& call,
                                        const std::string& exchange) {
  SpotTake t;
  t.source = SpotTake::Source::BandMap;
  t.rig = rig;
  t.mode = mode;
  t.mhz = mhz;
  t.antenna = antenna;
  t.call = call;
  t.exchange = exchange;
  if (links_.take) links_.take(t);
}

double FreqListComponent::GetFreqListVfoMHz() {
  const bool rigOn = links_.rigControlOn && links_.rigControlOn();
  if (!rigOn || !IsFreqListOpen()) return 0;
  return model_.VfoRowMhz();
}

// Gives 1 when the call is listed on this band with a multiplier mark, 2 when it is listed in some
// other way, and 0 otherwise. For a call held on 7 MHz unmarked and on 14 MHz marked, asking for
// 14 MHz gives 1 and asking for 7 MHz gives 2. A 2 is only provisional until the loop ends, as a
// later entry may still give 1.
int FreqListComponent::FreqListCallStatus(const std::string& call, BandCode band) {
  if (!IsFreqListOpen() || call.empty()) return 0;
  int status = 0;
  for (int i = 1; i < table_.Count(); ++i) {
    const FreqListEntry& e = table_.Entry(i);
    if (e.call != call) continue;
    if (FrequencyToBand(e.frequency) == band && !e.multiplier.empty()) return 1;
    status = 2;
  }
  return status;
}

void FreqListComponent::FocusCallBox() const {
  if (links_.focusCallBox) links_.focusCallBox();
}

void FreqListComponent::DeleteFreqListEntry(int index) {
  table_.Delete(index);
  FocusCallBox();
}

void FreqListComponent::ExtendFreqListEntry(int index, std::int64_t seconds) {
  // Index 0 is turned away as well, because the rig's own row must not be handled as a spot.
  if (index < 1 || index >= table_.Count()) return;
  table_.Extend(index, seconds);
  RebuildFreqList(0, 0);
  FocusCallBox();
}

void FreqListComponent::ToggleFreqListEntryRig(int index) {
  if (index < 1 || index >= table_.Count()) return;
  FreqListEntry& e = table_.MutableEntry(index);
  // Rig 0 goes to 1, after which the entry alternates between 1 and 2; any other number stays as
  // it is.
  if (e.rig == 0 || e.rig == 2) e.rig = 1;
  else if (e.rig == 1) e.rig = 2;
  RebuildFreqList(0, 0);
  FocusCallBox();
}

void FreqListComponent::SetFreqListEntryRig(int index, int rig) {
  if (index < 1 || index >= table_.Count()) return;
  table_.MutableEntry(index).rig = rig;
  RebuildFreqList(0, 0);
  FocusCallBox();
}

void FreqListComponent::MakeFreqListEntryPermanent() {
  const int index = model_.TakeSelectedEntry();
  if (index >= 1 && index < table_.Count()) {
    FreqListEntry& e = table_.MutableEntry(index);
    // MarkFreqListEntry passes over an entry without a call, so a multiplier left here would never
    // be cleared by a later marking.
    e.call.clear();
    e.exchange.clear();
    e.multiplier.clear();
    e.fresh = 1;
  }
  RebuildFreqList(0, 0);
  FocusCallBox();
}

void FreqListComponent::DeleteAllFreqListEntries() {
  table_.DeleteAll();
  // The view's CQ frequency is reset along with the entries; otherwise TakeMarkers would bring the
  // old value back with the next spot.
  if (links_.setCqFrequency) links_.setCqFrequency(0);
  RebuildFreqList(1, 0);
}

void FreqListComponent::DeleteWorkedFreqListEntries() {
  table_.DeleteWorked();
  RefreshBandMaps();
}

void FreqListComponent::SortFreqListByCurrentSort() {
  UpdateSpotWorkedStatus();
  RebuildFreqList(0, 1);
}

void FreqListComponent::RefreshBandMaps() {
  if (links_.refreshBandMaps) links_.refreshBandMaps();
}

// ---- the CQ markers ----

void FreqListComponent::AltCqCleared(int side) {
  // The slot and alternate CQ's side are emptied together. If the side kept its values,
  // TakeMarkers would copy them back into the slot at the next spot. The side must be 1 or 2, as
  // it indexes the slots less one.
  table_.altCq[side - 1].frequency = -1.0;
  table_.altCq[side - 1].rig = -1;
  if (links_.altCq) links_.altCq->ClearSide(side);
}

void FreqListComponent::SetRigOnCqFrequency(int on, double mhz) {
  // Any value other than 1 counts as off, and the frequency then falls to 0 so that no old one is
  // reported.
  table_.rigOnCqFrequency = on == 1 ? 1 : 0;
  rigOnCqMhz_ = on == 1 ? mhz : 0;
}

// ---- the timers ----

void FreqListComponent::ExpireFreqListEntries() {
  // The band maps are refreshed only when the table reports a change, so an idle timer tick costs
  // no repaint.
  if (table_.Expire()) RefreshBandMaps();
}

void FreqListComponent::AgeFreqListFlags() {
  if (table_.Age()) RefreshBandMaps();
}

// ---- worked and multiplier marks ----

bool FreqListComponent::IsWorked(const FreqListEntry& e, BandCode band) const {
  const QsoCache* cache = links_.cache;
  // The cache decides alone when it is on, has not overflowed and can answer for this call; a
  // negative lookup then means not worked. In all other cases the log is searched, and without a
  // log the spot counts as not worked.
  if (cache && cache->Switch() == 1 && cache->Overflowed() == 0 && cache->CanAnswer(e.call))
    return cache->LookupQsoCache(e.call, band, e.mode, 0, 1) >= 0;
  QsoList* log = links_.log ? links_.log() : nullptr;
  if (!log) return false;
  for (auto it = log->rbegin(); it != log->rend(); ++it) {
    if (it->GetBand() == band && MatchPrefixPattern(e.call, it->GetCall()) == 1) return true;
  }
  return false;
}

void FreqListComponent::MarkFreqListEntry(FreqListEntry& e) const {
  // A frequency without a station and the rig's own row are no stations to mark.
  if (e.call.empty() || e.call == kFreqListVfoCall) return;
  const BandCode band = FrequencyToBand(e.frequency);
  e.worked = IsWorked(e, band) ? 1 : 0;
  const int marks = links_.multiplierMarks ? links_.multiplierMarks() : 0;
  // A worked station, or marks switched off, also loses the text of an earlier marking, so no
  // outdated multiplier stays on the row.
  if (e.worked == 1 || marks != 1 || !links_.scoring) {
    e.multiplier.clear();
    return;
  }
  // A trial QSO with the spot's data lets the scoring rules say which multipliers the contact
  // would bring. It stays local and is not added to the log here.
  CQsoData trial;
  trial.SetCall(e.call);
  trial.SetRcvd(e.exchange);
  trial.SetBand(band);
  trial.SetMode(e.mode);
  trial.SetDupeFlag(0);
  trial.SetSent(CutCp932(links_.sentExchange ? links_.sentExchange() : std::string(), 28));
  trial.SetRemarks("");
  trial.SetTime(table_.Now());
  IScoring& scoring = *links_.scoring;
  const int type = scoring.SelectMultiplierType(band);
  // The first call gives the multiplier texts of the trial, the second tells which of them are new
  // on this band.
  const MultiplierTexts texts = scoring.GetQsoMultiplierText(trial, type, 1);
  const NewMultiplierCheck fresh = scoring.CheckNewMultipliers(band, texts);
  std::string text;
  const struct {
    int isNew;
    // These are references into texts, which therefore has to outlive the loop.
    const std::string& text;
  } parts[] = {{fresh.new1, texts.text1}, {fresh.new2, texts.text2}, {fresh.new3, texts.text3}};
  for (const auto& part : parts) {
    if (part.isNew != 1 || part.text.empty()) continue;
    // The comma depends on the text gathered so far, not on the position: with the first and third
    // new as 13 and JA and the second not new, the result is 13,JA.
    if (!text.empty()) text += ',';
    text += part.text;
  }
  e.multiplier = CutCp932(text, 31);
}

void FreqListComponent::UpdateSpotWorkedStatus() {
  // Marks come first, then the table's rebuild, then the windows, so that the repaint shows the
  // new marks. The windows are refreshed only while rig control is on.
  table_.MarkAll();
  table_.Rebuild();
  const bool rigOn = links_.rigControlOn && links_.rigControlOn();
  if (rigOn && links_.refreshAllWindows) links_.refreshAllWindows();
}

}  // namespace qbx
