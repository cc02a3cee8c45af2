// The check of a beam's deflection against limits, as the command line and
// the batch take them: "L/360" (the deflection ratio at least 360) or a
// deflection with its unit, "1in" or "25mm" (no point deflects more, up or
// down), and the verdict each prints with the beam's own figure.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "faces/output_units.h"
#include "model/beam.h"

namespace beamcalc {

struct DeflectionLimit {
  std::string text;  // as written
  bool is_ratio;
  double value;  // the N of L/N, or the deflection in the model's inches
  // The loads it is checked under, as written before a ':' ("L", "D+L");
  // empty for every load as typed.
  std::string loading = {};
};

// The limit that `text` writes, or nothing when it writes none. Its
// number is read in double, as the figures it is held to are.
std::optional<DeflectionLimit> parse_limit(std::string_view text);

struct LimitCheck {
  bool pass;
  std::string verdict;  // "pass" or "fail", with the beam's own figure
};

// Checks a beam that has deflections against the limit; the figure is
// written in the output's units, with as many digits as it takes to show
// the verdict.
LimitCheck check_limit(const Solution& solution, const DeflectionLimit& limit,
                       OutputUnits units = {});

// The same for a deflection ratio and a largest deflection (inches, of
// either sign) found otherwise, as an envelope finds them; `solution` is
// of the same beam, for the words of its spans.
LimitCheck check_limit(const Solution& solution, const DeflectionLimit& limit,
                       const std::optional<DeflectionRatio>& ratio,
                       double largest_deflection, OutputUnits units);

}  // namespace beamcalc
