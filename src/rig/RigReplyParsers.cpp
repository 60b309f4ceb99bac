/*
 * Interprets the replies of the rig families and works out what should change in the program,
 * without calling the view itself. Each parser picks fields out of the frame by command and fixed
 * position, updates the shared RigReadout, and returns its wishes as RigReplyEffects. A local copy
 * of the active rig number is changed as soon as automatic selection takes a rig, so later steps
 * for the same frame already treat that rig as active. The polled modes compare with a last
 * frequency kept per rig and family, which is why the movement test comes before that value is
 * overwritten.
 */
#include "rig/RigReplyParsers.h"

#include <cmath>
#include <cstdlib>

#include "app/BandCode.h"
#include "app/ModeCode.h"

namespace qbx {
namespace {

// BandStep takes a result of kBandCount or above as no band, so such a frequency never changes the
// current one.
int BandOf(const std::string& freqText) {
  return static_cast<int>(FrequencyToBand(RigFrequencyValue(freqText)));
}
int CodeOf(const std::string& modeText) { return static_cast<int>(ModeNameToCode(modeText)); }
constexpr int kNoMode = static_cast<int>(kModeUnknown);

// The band part of the change step, for the active rig.
void BandStep(const std::string& f, const RigReplyContext& c, RigReplyEffects& e) {
  // Compares with the band in the context, taken before the frame was parsed; an empty text, from
  // a reply without a readable frequency, changes nothing.
  if (!f.empty() && BandOf(f) < kBandCount && BandOf(f) != c.currentBand) e.band = BandOf(f);
}
// The mode part: a known mode that differs from the current one.
void ModeStep(const std::string& m, const RigReplyContext& c, RigReplyEffects& e) {
  if (!m.empty() && CodeOf(m) != kNoMode && CodeOf(m) != c.currentMode) e.mode = CodeOf(m);
}

// A rig's report with AUTO 1: a rig that is not active is taken and asked its mode; the
// WinKeyer output and the lines are set again in every case.
void AutoSelect(int rig, int& active, const RigReplySettings& s, RigReplyEffects& e) {
  if (s.AUTO != 1) return;
  if (active != rig) {
    e.selectRig = rig;
    e.queryModeRig = rig;
    // Changed through the reference so the caller's next tests see the rig as active. With AUTO
    // other than 1 it stays as it was, and an inactive rig's report can take the caller's
    // other-rig path.
    active = rig;
  }
  e.refreshSelectOutputs = true;
  e.refreshWinKeyer = true;
}

int Slot(int rig) { return rig == 2 ? 1 : 0; }

}  // namespace

bool RigFrequencyMoved(double mhz, double lastMhz, int freqSameHz) {
  // Whole hertz: a difference of exactly FreqSame must not count by a rounding error.
  const long long hz = std::llround(mhz * 1e6) - std::llround(lastMhz * 1e6);
  // With FreqSame 100, a step from 14.074000 to 14.074100 is 100 Hz and does not count, while
  // 14.074101 does. The stored value starts at 0, so a first poll on an ordinary band counts as a
  // move.
  return std::llabs(hz) > static_cast<long long>(freqSameHz);
}

// Reads a CI-V frame laid out as to, from, command, data, FD. The from-address decides which rig
// is speaking, and that rig's width and transverter are used for decoding. Commands 00 and 01 are
// changes the rig reports, 03 and 04 are answers to polls; only the latter two mark the frame as
// seen.
RigReplyEffects ParseIcomFrame(std::span<const std::uint8_t> frame, const RigReplySettings& s,
                               const RigReplyContext& c, RigReadout& r) {
  RigReplyEffects e;
  if (frame.size() < 4) {  // shorter than to, from, command, FD: nothing to read
    r.VfoText.clear();
    r.VfoText2.clear();
    return e;
  }
  const std::uint8_t from = frame[1];
  const std::uint8_t command = frame[2];
  // 0 means the address belongs to neither rig. If both rigs have the same address, rig 1 wins.
  const int frameRig = from == c.icomAddress[0] ? 1 : from == c.icomAddress[1] ? 2 : 0;
  // On a shared bus every frame comes through rig 1's reader: the from-address tells the rig.
  const int n = c.sharedIcomBus && frameRig != 0 ? frameRig : c.rig;
  // False for an unknown sender, and on separate ports also for a frame carrying the other rig's
  // address.
  const bool readerIsFrameRig = frameRig != 0 && frameRig == n;
  int active = c.activeRig;
  const RigTransverter& trv = c.sharedIcomBus && frameRig != 0 ? c.icomTransverter[frameRig - 1] : c.transverter;
  const IcomFrequencyWidth width = c.icomWidth[Slot(frameRig != 0 ? frameRig : c.rig)];
  // In a four-byte frame, position 3 is the closing FD and not data, so 0xFF is passed on in its
  // place.
  const std::uint8_t data = frame.size() > 4 ? frame[3] : 0xFF;

  switch (command) {
    case 0x00: {
      const std::string f = DecodeIcomFrequency(frame, width, trv);
      // A report selects its rig at once, with no FreqSame threshold, unlike the poll reply below.
      // It holds no mode, hence the separate mode query.
      if (s.AUTO == 1 && frameRig != 0) {
        if (active != frameRig) {
          e.selectRig = frameRig;
          e.queryIcomModeRig = frameRig;
          active = frameRig;
        }
        e.refreshSelectOutputs = true;
        e.refreshWinKeyer = true;
      }
      if (readerIsFrameRig && active == frameRig) e.vfoRows.push_back({f, "", "", frameRig});
      if (frameRig != 0 && frameRig == active) {
        r.FreqText = f;
        BandStep(f, c, e);
      } else if (!f.empty()) {
        // The mode stays -1, meaning unchanged, since this frame tells only the frequency.
        e.otherRig = OtherRigChange{BandOf(f), -1, RigFrequencyValue(f), n};
      }
      break;
    }
    case 0x01: {
      r.ModeText = IcomModeToText(data);
      if (frameRig != 0 && frameRig == active && CodeOf(r.ModeText) != c.currentMode) {
        e.vfoRows.push_back({"", r.ModeText, "", frameRig});
      }
      // A mode report does not select a rig, even with AUTO 1; the mode of a rig that is not
      // active goes out as otherRig with band and frequency left at -1.
      if (frameRig != 0 && frameRig == active && !r.ModeText.empty()) {
        ModeStep(r.ModeText, c, e);
      } else if (!r.ModeText.empty()) {
        e.otherRig = OtherRigChange{-1, CodeOf(r.ModeText), -1, n};
      }
      break;
    }
    case 0x03: {
      const std::string f = DecodeIcomFrequency(frame, width, trv);
      const double mhz = RigFrequencyValue(f);
      if (f.empty()) {
        // no frequency in the reply: nothing moved
      } else if (s.IcomGet == 1) {
        if (readerIsFrameRig) {
          double& last = r.lastIcom[Slot(frameRig)];
          // Selection and band change need a move beyond FreqSame, while the row below follows any
          // change. At FreqSame 100, a poll 50 Hz away updates the row but selects nothing.
          if (RigFrequencyMoved(mhz, last, s.FreqSame)) {
            if (active != frameRig && s.AUTO == 1) {
              e.selectRig = frameRig;
              e.refreshSelectOutputs = true;
              active = frameRig;
            }
            if (active == frameRig && !f.empty() && BandOf(f) != c.currentBand) {
              e.band = BandOf(f);
              r.FreqText = f;
            }
          }
          if (mhz != last) {
            if (active == frameRig) {
              e.vfoRows.push_back({f, "", "", frameRig});
              r.FreqText = f;
            }
            // Follows each differing poll, so the threshold measures the step between two polls
            // and a slow drift does not add up. It must come after the movement test, which needs
            // the old value.
            last = mhz;
          }
        }
      } else {
        if (frameRig != 0) {
          double& last = r.lastIcom[Slot(frameRig)];
          if (RigFrequencyMoved(mhz, last, s.FreqSame)) {
            if (active == frameRig) {
              e.vfoRows.push_back({f, "", "", frameRig});
              r.FreqText = f;
            }
            // Stored only after a real move, so here small steps do add up: from 14.074000 a poll
            // at 14.074060 is ignored and one at 14.074120 counts as 120 Hz.
            last = mhz;
          }
        }
        if (frameRig != 0 && frameRig == active && !f.empty()) {
          // The active rig's row is written on each poll, moved or not; only the band effect waits
          // for a difference.
          e.vfoRows.push_back({f, "", "", active});
          if (BandOf(f) != c.currentBand) {
            e.band = BandOf(f);
            r.FreqText = f;
          }
        }
      }
      e.frameSeen = true;
      break;
    }
    case 0x04: {
      const std::string m = IcomModeToText(data);
      if (m.empty() && s.RIG_ERRORDISP == 1) e.errorText = "ICOM rig Mode read error!";
      // Both polling variants only propose a mode; the single test after them drops unknown modes
      // and the one already set.
      std::optional<int> candidate;
      if (s.IcomGet == 1) {
        if (readerIsFrameRig && active == frameRig) {
          // This variant compares with the text shown in the VFO row, the other one with the
          // program's mode code.
          if (c.vfoRowMode != m) e.vfoRows.push_back({"", m, "", frameRig});
          candidate = CodeOf(m);
        }
      } else {
        if (frameRig != 0 && active == frameRig && CodeOf(m) != c.currentMode) {
          e.vfoRows.push_back({"", m, "", frameRig});
        }
        if (frameRig != 0 && active == frameRig && !m.empty()) {
          e.vfoRows.push_back({"", m, "", active});
          candidate = CodeOf(m);
        }
      }
      if (candidate && *candidate != kNoMode && *candidate != c.currentMode) e.mode = *candidate;
      e.frameSeen = true;
      break;
    }
    // FA is the CI-V refusal code. The frame is not marked as seen.
    case 0xFA:
      if (s.RIG_ERRORDISP == 1) e.errorText = "ICOM rig Unsupported frequency was set!!";
      break;
    default:
      // Known commands that need no action are dropped silently. A command such as 0x0C lies
      // between the ranges and is shown in the error box, while 0x15 is not.
      if (command == 0x02 || (command >= 0x05 && command <= 0x0B) ||
          (command >= 0x0E && command <= 0x28) || command == 0xFB) {
        break;
      }
      if (s.RIG_ERRORDISP == 1) {
        e.errorText = "ICOM rig Unknown data received!! [" + RigBytesForBox(frame) + "]";
      }
      break;
  }
  r.VfoText.clear();
  r.VfoText2.clear();
  return e;
}

// Tells replies apart by prefix: "@AF" carries a frequency, "@RMM" a mode, and anything else
// clears both published texts. With TentecGet 1 values are compared before they are published;
// otherwise each reply is published directly.
RigReplyEffects ParseTentecReply(std::string_view frame, const RigReplySettings& s,
                                 const RigReplyContext& c, RigReadout& r) {
  RigReplyEffects e;
  const int n = c.rig;
  int active = c.activeRig;
  if (frame.size() >= 3 && frame.substr(0, 3) == "@AF") {
    r.VfoText2.clear();
    const std::string f = DecodeAsciiFrequency(frame, 3, kTenTecFrequency, c.transverter);
    const double mhz = RigFrequencyValue(f);
    if (s.TentecGet == 1) {
      if ((n == 1 || n == 2) && !f.empty()) {
        double& last = r.lastTenTec[Slot(n)];
        if (RigFrequencyMoved(mhz, last, s.FreqSame)) {
          if (active != n && s.AUTO == 1) {
            e.selectRig = n;
            e.refreshSelectOutputs = true;
            active = n;
          }
          BandStep(f, c, e);
        }
        if (mhz != last) {
          // Uses the local active rig, so a rig taken a few lines above gets its row from this
          // same frame.
          if (active == n) {
            r.FreqText = f;
            e.vfoRows.push_back({f, "", "", n});
          }
          last = mhz;
        }
      }
    } else {
      r.FreqText = f;
      e.vfoRows.push_back({f, "", "", n});
    }
    e.frameSeen = true;
  } else if (frame.size() >= 4 && frame.substr(0, 4) == "@RMM") {
    r.VfoText2.clear();
    // A reply that ends right after the prefix passes a null character to the mode table.
    const std::string m = TenTecModeToText(frame.size() > 4 ? frame[4] : '\0');
    if (s.TentecGet == 1) {
      if (n == active) {
        if (c.vfoRowMode != m) {
          r.ModeText = m;
          e.vfoRows.push_back({"", m, "", n});
        }
        ModeStep(m, c, e);
      }
    } else {
      r.ModeText = m;
      e.vfoRows.push_back({"", m, "", n});
      // Without TentecGet the row is written for either rig, but only the active one may change
      // the program's mode.
      if (n == active) ModeStep(m, c, e);
    }
    e.frameSeen = true;
  } else {
    r.FreqText.clear();
    r.ModeText.clear();
    // Only replies starting with Z raise a box. Trailing CR and null characters are removed first,
    // so "Z\r" shows as [Z].
    if (!frame.empty() && frame[0] == 'Z' && s.RIG_ERRORDISP == 1) {
      std::string text(frame);
      while (!text.empty() && (text.back() == '\r' || text.back() == '\0')) text.pop_back();
      e.errorText = "TENTEC rig error data received!! [" + text + "]";
    }
  }
  r.VfoText.clear();
  r.VfoText2.clear();
  return e;
}

namespace {
// Empty text is refused, so a meter reply without digits gives no value instead of 0.
bool AllDigits(std::string_view t) {
  if (t.empty()) return false;
  for (char ch : t) {
    if (ch < '0' || ch > '9') return false;
  }
  return true;
}
// Expects text already passed by AllDigits; "050" gives 50. Callers pass at most four digits, far
// from overflowing an int.
int Number(std::string_view t) {
  int v = 0;
  for (char ch : t) v = v * 10 + (ch - '0');
  return v;
}
// Reading past the end gives a null character, which lets the parsers test fixed positions in
// short frames without a length check.
char At(std::string_view t, std::size_t i) { return i < t.size() ? t[i] : '\0'; }
}  // namespace

// Dispatches on the two-letter command. Unrecognised commands and the "?" error reply are still
// marked as seen, because the mark is set before anything is examined.
RigReplyEffects ParseKenwoodReply(std::string_view frame, const RigReplySettings& s,
                                  const RigReplyContext& c, RigReadout& r) {
  RigReplyEffects e;
  e.frameSeen = true;
  const int n = c.rig;
  int active = c.activeRig;
  const bool newModel = c.model == rig_model::kKenwoodNew || c.model == rig_model::kK3 ||
                        c.model == rig_model::kTs990;
  const std::string_view head = frame.substr(0, 2);
  // Meter values are taken only from the rig that was active when the frame arrived, and only if
  // one of the two meters is on.
  const bool meters = (s.SmeterV == 1 || s.SmeterA == 1) && n == active;
  if (!frame.empty() && frame[0] == '?') {
    // an error reply: only seen
  } else if (head == "FB" && s.IgnoreVFOB_Kenwood == 1) {
  } else if (head == "FA" || head == "FB") {
    const std::string f = DecodeAsciiFrequency(frame, 2, kKenwoodFrequency, c.transverter);
    // For other models FA and FB change nothing but the cleared VfoText2; their frequency is taken
    // from IF.
    if (newModel) {
      AutoSelect(n, active, s, e);
      if (n != active) {
        if (!f.empty()) e.otherRig = OtherRigChange{BandOf(f), -1, RigFrequencyValue(f), n};
      } else {
        r.FreqText = f;
        e.vfoRows.push_back({f, "", "", n});
      }
      // Written as the digit that an FR reply would carry, so both commands publish VfoText in the
      // same form.
      r.VfoText = head == "FA" ? "0" : "1";
      if (n == active) BandStep(f, c, e);
    }
  } else if (head == "FR") {
    r.VfoText = std::string(1, At(frame, 2));
  } else if (head == "IF") {
    // One IF reply holds the frequency from position 2, the mode at 29 and the VFO at 30.
    const std::string m = KenwoodModeToText(At(frame, 29));
    const std::string f = DecodeAsciiFrequency(frame, 2, kKenwoodFrequency, c.transverter);
    const double mhz = RigFrequencyValue(f);
    if (s.KenwoodGet == 1) {
      r.VfoText = std::string(1, At(frame, 30));
      if (n == active) {
        r.ModeText = m;
        if (c.vfoRowMode != m && CodeOf(m) != kNoMode) e.vfoRows.push_back({f, m, "", n});
        ModeStep(m, c, e);
      }
      double& last = r.lastKenwood[Slot(n)];
      // The mode was handled above and does not depend on movement; only selection and band change
      // wait for a step beyond FreqSame.
      if (!f.empty() && RigFrequencyMoved(mhz, last, s.FreqSame)) {
        if (n != active && s.AUTO == 1) {
          e.selectRig = n;
          e.refreshSelectOutputs = true;
          active = n;
        }
        if (n == active) {
          r.FreqText = f;
          BandStep(f, c, e);
        }
      }
      if (!f.empty() && mhz != last) {
        if (n == active) e.vfoRows.push_back({f, m, "", n});
        // Updated for an inactive rig too, so its next poll is compared with its own latest
        // frequency.
        last = mhz;
      }
    } else {
      // Without KenwoodGet a report selects its rig before anything is published, so the other-rig
      // path is reached only when AUTO is not 1.
      AutoSelect(n, active, s, e);
      if (n == active) {
        r.FreqText = f;
        r.ModeText = m;
        e.vfoRows.push_back({f, m, "", n});
        r.VfoText = std::string(1, At(frame, 30));
        BandStep(f, c, e);
        ModeStep(m, c, e);
      } else {
        e.otherRig = OtherRigChange{BandOf(f), CodeOf(m), mhz, n};
      }
    }
  } else if (head == "MD" || head == "OM") {
    const bool om = head == "OM";
    // The mode character is at position 3 in OM and at 2 in MD. OM counts only for the TS-990, MD
    // for the three newer models.
    const std::string m = om ? Ts990ModeToText(At(frame, 3), s.dataModes) : KenwoodModeToText(At(frame, 2));
    const bool applies = om ? c.model == rig_model::kTs990 : newModel;
    if (applies && n == active) {
      r.ModeText = m;
      e.vfoRows.push_back({"", m, "", n});
      ModeStep(m, c, e);
    }
  } else if (head == "PC") {
    // The matched head guarantees two characters, so this substr cannot throw. "PC050;" gives 50,
    // and fewer than three digits give nothing.
    const std::string_view digits = frame.substr(2, 3);
    if (meters && digits.size() == 3 && AllDigits(digits)) e.smeterPower = Number(digits);
  } else if (head == "SM") {
    // The min keeps substr within a bare "SM". Both lengths are read: "SM00012;" yields "0012",
    // and "SM0012;" yields "012;" whose semicolon is then removed, so each gives 12.
    std::string_view digits = frame.substr(std::min<std::size_t>(3, frame.size()), 4);
    if (!digits.empty() && digits.back() == ';') digits.remove_suffix(1);
    if (meters && At(frame, 2) == '0' && AllDigits(digits)) e.smeterLevel = Number(digits);
  } else if (head == "TX" || head == "RX") {
    if (n == 1 || n == 2) r.txFlag[Slot(n)] = head == "TX" ? 1 : 0;
  } else if (head == "XV") {
    // Other characters leave transverterOn at -1, and the dispatcher then keeps the present state.
    if (At(frame, 2) == '0' || At(frame, 2) == '1') e.transverterOn = At(frame, 2) - '0';
  }
  r.VfoText2.clear();
  return e;
}

RigReplyEffects ParseJrcReply(std::string_view frame, const RigReplySettings& s,
                              const RigReplyContext& c, RigReadout& r) {
  RigReplyEffects e;
  const int n = c.rig;
  int active = c.activeRig;
  const char first = At(frame, 0);
  auto text = [&](std::size_t i) { return std::string(1, At(frame, i)); };
  if (first == 'A' || first == 'B' || first == 'L') {
    std::string m, f;
    if (first == 'L') {
      // An M in second place moves the mode and frequency three positions on: 7 and 8 instead of 4
      // and 5.
      const bool memory = At(frame, 1) == 'M';
      m = JrcModeToText(At(frame, memory ? 7 : 4));
      f = DecodeAsciiFrequency(frame, memory ? 8 : 5, kJrcFrequency, c.transverter);
      r.VfoText = text(1);
      r.VfoText2 = text(2);
    } else {
      m = JrcModeToText(At(frame, 3));
      f = DecodeAsciiFrequency(frame, 4, kJrcFrequency, c.transverter);
      r.VfoText = text(0);
      r.VfoText2 = text(1);
    }
    r.ModeText = m;
    r.FreqText = f;
    e.vfoRows.push_back({r.FreqText, r.ModeText, r.VfoText2, n});
    e.frameSeen = true;
  } else if (first == 'I') {
    std::string m, f;
    if (At(frame, 1) == 'M') {
      m = JrcModeToText(At(frame, 6));
      f = DecodeAsciiFrequency(frame, 7, kJrcFrequency, c.transverter);
      r.VfoText2 = text(4);
    } else {
      // A short status report counts only whole (CR at 13) and outside the latch.
      if (frame.size() < 14 || frame[13] != '\r' || c.jrcReplyWait) return e;
      m = JrcModeToText(At(frame, 3));
      f = DecodeAsciiFrequency(frame, 4, kJrcFrequency, c.transverter);
      r.VfoText2 = text(1);
    }
    r.ModeText = m;
    r.FreqText = f;
    // Only the longer IM form can get here with the latch set: its texts are published, but it
    // selects nothing and changes no band or mode.
    if (c.jrcReplyWait) return e;
    AutoSelect(n, active, s, e);
    if (n != active) {
      e.otherRig = OtherRigChange{BandOf(f), CodeOf(m), RigFrequencyValue(f), n};
    } else {
      e.vfoRows.push_back({f, m, r.VfoText2, n});
      BandStep(f, c, e);
      ModeStep(m, c, e);
    }
    r.VfoText.clear();
    // Set after an accepted report, so that those following closely are held back until the latch
    // is released.
    e.startJrcLatch = true;
  } else {
    r.FreqText.clear();
    r.ModeText.clear();
    r.VfoText.clear();
    r.VfoText2.clear();
    if (s.RIG_ERRORDISP == 1) {
      std::string t(frame);
      while (!t.empty() && (t.back() == '\r' || t.back() == '\0')) t.pop_back();
      e.errorText = "JRC rig Unknown data received!! [" + t + "]";
    }
  }
  return e;
}

// Frequency reports (FA, FB, IF) go through a hold-off: one that is accepted starts the wait, and
// those arriving meanwhile are dropped yet still count as seen. Mode, meter and transmit replies
// are not held back.
RigReplyEffects ParseYaesuAsciiReply(std::string_view frame, const RigReplySettings& s,
                                     const RigReplyContext& c, RigReadout& r) {
  RigReplyEffects e;
  e.frameSeen = true;
  const int n = c.rig;
  int active = c.activeRig;
  const bool ft991 = c.model == rig_model::kFt991;
  const AsciiFrequencyForm form = ft991 ? kFt991Frequency : kYaesu8DigitFrequency;
  // The FT-991 has its own frequency form, and its mode character sits one place further on.
  const std::size_t modeAt = ft991 ? 21 : 20;
  const bool heldOff = s.Freadwait == 1 && c.yaesuReadWait;
  // 0 starts no timer. Freadwait 1, YaesuGet 0 and FreadwaitTime 100 give 100 ms; with YaesuGet 1
  // the result is 0.
  const int holdOff = s.Freadwait == 1 && s.YaesuGet == 0 ? s.FreadwaitTime : 0;
  const bool meters = (s.SmeterV == 1 || s.SmeterA == 1) && n == active;
  const std::string_view head = frame.substr(0, 2);
  if (head == "FB" && s.IgnoreVFOB_Kenwood == 1) {
  } else if (head == "FA" || head == "FB") {
    if (!heldOff) {
      const std::string f = DecodeAsciiFrequency(frame, 2, form, c.transverter);
      AutoSelect(n, active, s, e);
      if (n != active) {
        if (!f.empty()) e.otherRig = OtherRigChange{BandOf(f), -1, RigFrequencyValue(f), n};
      } else {
        r.FreqText = f;
        e.vfoRows.push_back({f, "", "", n});
        BandStep(f, c, e);
      }
      // Started for an inactive rig's report as well, since the wait follows the reply and not its
      // effects.
      e.startYaesuHoldOffMs = holdOff;
    }
  } else if (head == "IF") {
    if (!heldOff) {
      const std::string m = YaesuModeToText(At(frame, modeAt), s.dataModes);
      const std::string f = DecodeAsciiFrequency(frame, 5, form, c.transverter);
      if (n == active) {
        r.ModeText = m;
        r.FreqText = f;
        // IF shows its mode in the row and readout but requests no mode change; that comes from
        // MD.
        e.vfoRows.push_back({f, m, "", n});
        BandStep(f, c, e);
      }
      e.startYaesuHoldOffMs = holdOff;
    }
  } else if (head == "MD") {
    if (At(frame, 2) == '0' && n == active) {
      const std::string m = YaesuModeToText(At(frame, 3), s.dataModes);
      r.ModeText = m;
      e.vfoRows.push_back({"", m, "", n});
      ModeStep(m, c, e);
    }
  } else if (head == "OI") {
    // OI refreshes only the published texts: no row, no band step and no hold-off.
    if (s.IgnoreVFOB_Kenwood == 0 && n == active) {
      r.ModeText = YaesuModeToText(At(frame, modeAt), s.dataModes);
      r.FreqText = DecodeAsciiFrequency(frame, 5, form, c.transverter);
    }
  } else if (head == "PC") {
    const std::string_view digits = frame.substr(2, 3);
    if (meters && digits.size() == 3 && AllDigits(digits)) e.smeterPower = Number(digits);
  } else if (head == "SM" || head == "RM") {
    // Exactly three digits are needed after the leading 0, so "SM0123;" gives 123 and a shorter
    // reply gives no level.
    const std::string_view digits = frame.substr(std::min<std::size_t>(3, frame.size()), 3);
    if (meters && At(frame, 2) == '0' && digits.size() == 3 && AllDigits(digits)) {
      e.smeterLevel = Number(digits);
    }
  } else if (frame.substr(0, 3) == "RIA") {
    // Position 3 holds the transmit state; another character leaves the flag as it was.
    if ((At(frame, 3) == '0' || At(frame, 3) == '1') && (n == 1 || n == 2)) {
      r.txFlag[Slot(n)] = At(frame, 3) - '0';
    }
  } else if (head == "VS") {
    r.VfoText = std::string(1, At(frame, 2));
  }
  r.VfoText2.clear();
  return e;
}

namespace {
// What the two Yaesu binary families do with a decoded block.
void ApplyYaesuStatus(const YaesuStatusReadout& d, bool oldFamily, const RigReplySettings& s,
                      const RigReplyContext& c, RigReadout& r, RigReplyEffects& e) {
  const int n = c.rig;
  int active = c.activeRig;
  const std::string& f = d.freqText;
  const std::string& m = d.modeText;
  const double mhz = RigFrequencyValue(f);
  if (s.YaesuGet == 1) {
    if (n == 1 || n == 2) {
      double& last = r.lastYaesuBinary[Slot(n)];
      // Tested before last is overwritten below; afterwards the difference would be zero and no
      // rig would be selected.
      if (RigFrequencyMoved(mhz, last, s.FreqSame)) AutoSelect(n, active, s, e);
      if (mhz != last) {
        last = mhz;
        if (n == active) {
          r.FreqText = f;
          r.ModeText = m;
          e.vfoRows.push_back({f, m, "", n});
        }
      }
      // Catches a mode change on an unmoved frequency. The old family compares mode codes with the
      // program's mode, the other compares texts with the VFO row.
      const bool rowDiffers = oldFamily ? CodeOf(m) != c.currentMode : c.vfoRowMode != m;
      if (n == active && rowDiffers) e.vfoRows.push_back({f, m, "", n});
    }
  } else {
    r.FreqText = f;
    r.ModeText = m;
    e.vfoRows.push_back({f, m, "", n});
  }
  // Set for each applied block, even with AUTO off or no movement.
  e.refreshWinKeyer = true;
  e.refreshSelectOutputs = true;
  if (n == active) {
    BandStep(f, c, e);
    ModeStep(m, c, e);
  }
}
}  // namespace

RigReplyEffects ParseYaesuStatus(std::span<const std::uint8_t> block, const RigReplySettings& s,
                                 const RigReplyContext& c, RigReadout& r) {
  RigReplyEffects e;
  const YaesuStatusReadout d = DecodeYaesuStatus(block, c.model, s.DIGRTTY, c.transverter);
  // A block that decodes but has no frequency is dropped whole, including its mode.
  if (d.ok && !d.freqText.empty()) ApplyYaesuStatus(d, false, s, c, r, e);
  r.VfoText.clear();
  r.VfoText2.clear();
  return e;
}

RigReplyEffects ParseYaesuOldStatus(std::span<const std::uint8_t> block, const RigReplySettings& s,
                                    const RigReplyContext& c, RigReadout& r) {
  RigReplyEffects e;
  if (c.yaesuRequestKind == 1) {
    const YaesuStatusReadout d = DecodeYaesuOldStatus(block, c.model, c.transverter);
    if (d.ok) {
      // An empty VFO text keeps the earlier one, whereas the other binary family clears VfoText on
      // each block.
      if (!d.vfoText.empty()) r.VfoText = d.vfoText;
      ApplyYaesuStatus(d, true, s, c, r, e);
    }
  }
  r.VfoText2.clear();
  return e;
}

}  // namespace qbx
