// Simple beam with uniformly distributed load.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// Held in float for solve() and in double for beam(), so both work from one set of names.
template <typename T>
struct Inputs {
  // solve() unpacks these by position and they share one type, so a new order here that is not
  // repeated there would swap values with no compile error.
  T L, w, X, E, I;
};
// These names are keys: the questions, the example and expressions such as M("X") refer to an
// input by them.
constexpr Input inputs[] = {
    {"L", length, "beam length"},
    {"w", force_per_length, "uniformly distributed load"},
    {"X", position, "distance X from the left support"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

struct Results {
  float Mmax, RL, Dmax, Mx, Vx, Dx;
};
// One reaction row serves both ends because the load is symmetric. Every condition is "always"
// since no load point splits the span into ranges with different formulas.
constexpr auto results = results_of(
    inputs, {
                {"Mmax", moment, "Max. Positive Moment", always, maxM},
                {"RL", force, "Reactions LEFT and RIGHT", always, R("0")},
                {"Dmax", deflection, "Maximum Deflection", always, maxD},
                {"Mx", moment, "Moment at distance X", always, M("X")},
                {"Vx", force, "Shear at distance X", always, V("X")},
                {"Dx", deflection, "Deflection at distance X", always, D("X")},
            });

// With L=20, w=2 and X=5: Mmax = 400 * 2 / 8 = 100 ft-kips, RL = 20 kips, Vx = (10 - 5) * 2 = 10
// kips and Mx = 15 * 2 * 5 / 2 = 75 ft-kips.
Results solve(const Inputs<float>& in) {
  const auto [L, w, X, E, I] = in;
  Results r;
  r.Mmax = pow2(L) * w * 0.125f;
  r.RL = w * L * 0.5f;
  r.Vx = (L * 0.5f - X) * w;
  r.Mx = (L - X) * w * X * 0.5f;
  // This is 5wL^4 / (384EI). The 5000 joins that 5 with 1000 pounds per kip, as w is in kips and E
  // in pounds per square inch; E=29000000 and I=1000 give about 0.248 in.
  r.Dmax = in3_per_ft3 * pow4(L) / (I * E * 384.0f) * w * 5000.0f;
  // The bracket is zero at X = L and the factor X at the other end, so neither support deflects.
  // X=5 gives about 0.177 in.
  r.Dx = in3_per_ft3 * (pow3(L) - pow2(X) * L * 2.0f + pow3(X)) /
         (I * E * 24.0f) * w * X * 1000.0f;
  return r;
}

// A pin at each end and the load over the whole span.
Beam beam(const Inputs<double>& in) {
  // X adds no load; it marks a point whose values are wanted. The section is needed for the
  // deflections.
  return BeamBuilder("L", in.L)
      .pin(0.0, "the left support")
      .pin(in.L, "the right support")
      .uniform(0.0, in.L, in.w, "w")
      .section(in.E, in.I)
      .point("X", in.X);
}

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "                   S I M P L E   B E A M ",
    "                Uniformly Distributed Load",
    "            reference: AISC Manual, page 2-114",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│",
    "        │             ",
    "        │   W = w * L  ",
    "        │---------------------------------------│",
    "        │═══════════════════════════════════════╡",
    "        ^ R(L)                             R(R) ^",
    "        │<──────────────── L ──────────────────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reactions at LEFT and RIGHT supports",
    "        2. Maximum positive Moment",
    "        3. Maximum Deflection",
    " ",
    " If Moment, Shear and Deflection at a distance X from the",
    " LEFT support are desired, enter distance X when prompted",
    "-----------------------------------------------------------",
};

constexpr Step dialogue[] = {
    attention_signal,
    ask("L", "    ENTER Beam Length in feet  "),
    attention_signal,
    ask("w", "    ENTER Uniformly distributed load, kips/lin.ft "),
    attention_signal,
    line(" "),
    ask("X", "    ENTER Distance X from the LEFT support, ft "),
    attention_signal,
    line(" "),
    ask("E", "    ENTER Modulus of Elasticity E,  #/sq.in. "),
    attention_signal,
    ask("I", "    ENTER Moment of Inertia I, in^4 "),
    line("---------------------------------------------------------"),
};

// Each name must be one of the results table, as the text beside it carries the unit.
constexpr Step report[] = {
    line(" "), show("       Max. Positive Moment = ", "Mmax", "ft-kips"),
    line(" "), show("       Reactions LEFT and RIGHT = ", "RL", "kips"),
    line(" "), show("       Maximum Deflection = ", "Dmax", "inches"),
    line(" "), show("       Moment at distance X = ", "Mx", "ft-kips"),
    line(" "), show("       Shear at distance X = ", "Vx", "kips"),
    line(" "), show("       Deflection at distance X = ", "Dx", "inches"),
};

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder1 = {
    .case_number = 1,
    .group = CaseGroup::simple,
    .title = "Simple beam, uniformly distributed load",
    .loading = "Uniformly Distributed Load",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, false, scope_lines, dialogue, report},
    .example = "L=20 w=2 X=5 E=29000000 I=1000",
};
