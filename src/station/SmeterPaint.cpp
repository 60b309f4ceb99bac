/*
 * Works in two steps: SetAnalogValue and SetBarValue turn a new value into an angle or a level
 * with its text, and the two Plan functions turn that state into what one repaint draws, without
 * changing it. The angle and the level keep the settings they were computed with, so after a
 * settings change the value must be set again before the next plan.
 */
#include "station/SmeterPaint.h"

namespace qbx {

void SetAnalogValue(AnalogMeterState& state, const SmeterRigSettings& active, int value) {
  state.value = value;
  state.angle = NeedleAngle(active, value);
  state.valueText = SmeterValueText(value);
}

AnalogPaintPlan PlanAnalogPaint(const AnalogMeterState& state, int rig, const SmeterRigSettings& active,
                                const SmeterRigSettings& rig1, const NeedleTable& table,
                                std::optional<PictureSize> picture, int clientWidth) {
  AnalogPaintPlan plan;
  if (!picture || picture->width <= 0 || picture->height <= 0) return plan;
  plan.shown = ShownPictureSize(*picture, clientWidth);
  if (plan.shown.width <= 0 || plan.shown.height <= 0) return plan;
  plan.picture = true;
  plan.needleWidth = active.needleWidth;
  plan.ellipseWidth = rig1.needleWidth;
  // This check on the main needle also governs the test needles, the ellipse and the power text;
  // only the value text is still placed when it fails.
  if (NeedleAngleShown(active, state.angle)) {
    if (state.test) {
      // Computed from the settings passed in, so a test needle does not depend on the table having
      // been rebuilt.
      if (auto line = NeedleAt(active, plan.shown, state.angle)) plan.needles.push_back(*line);
    } else {
      plan.needles.push_back(table.At(rig, state.value));
    }
    if (state.multi) {
      for (int v : state.multiValues) {
        // A slot of 0 draws nothing, and values beyond the table would give a line at (0, 0).
        if (v > 0 && v < NeedleTable::kValues) plan.needles.push_back(table.At(rig, v));
      }
    }
    if (state.test) {
      plan.ellipse = true;
      plan.ellipseBox = EllipseOf(active, plan.shown);
    }
    if (!state.powerText.empty()) plan.power = {true, 5, 5};
  }
  if (!state.valueText.empty()) plan.value = {true, plan.shown.width - 30, plan.shown.height - 20};
  return plan;
}

void SetBarValue(BarMeterState& state, const SmeterRigSettings& active, int value) {
  state.level = BarLevel(active, value);
  state.valueText = SmeterValueText(value);
}

BarPaintPlan PlanBarPaint(const BarMeterState& state, const SmeterRigSettings& active,
                          std::optional<PictureSize> picture, int clientWidth, int clientHeight,
                          bool keepProportions) {
  BarPaintPlan plan;
  if (!picture || picture->width <= 0 || picture->height <= 0 || clientWidth <= 0) return plan;
  plan.picture = true;
  plan.width = clientWidth;
  plan.height = keepProportions
                    ? static_cast<int>(static_cast<long long>(picture->height) * clientWidth / picture->width)
                    : clientHeight;
  plan.penWidth = active.needleWidth;
  if (BarLevelShown(state.level)) {
    plan.bars.push_back(BarY(state.level, plan.height));
    if (state.multi) {
      for (int v : state.multiValues) {
        const double level = BarLevel(active, v);
        // Unlike the analog meter, a slot of 0 is not skipped: it draws a bar at the level of
        // barMin.
        if (BarLevelShown(level)) plan.bars.push_back(BarY(level, plan.height));
      }
    }
    if (!state.powerText.empty()) plan.power = {true, 30, 1};
  }
  if (!state.valueText.empty()) plan.value = {true, plan.width - 30, plan.height - 20};
  return plan;
}

}  // namespace qbx
