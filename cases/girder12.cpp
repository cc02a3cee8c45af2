// Beam fixed at one end, supported at the other, uniformly distributed load.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// X runs from the pinned end, so the formulas in solve() do not fit a beam whose left end is the
// fixed one.
template <typename T>
struct Inputs {
  T L, w, X, E, I;
};
constexpr Input inputs[] = {
    {"L", length, "beam length"},
    {"w", force_per_length, "uniformly distributed load"},
    {"X", position, "distance X from the left support"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

// Mmax is the sagging peak only. The moment at the fixed end is larger in size, wL^2 / 8 against
// 9wL^2 / 128, so a check on strength has to look at MR too.
struct Results {
  float Mmax, xMmax, MR, RL, RR, Dmax, xDmax, Mx, Vx, Dx;
};
constexpr auto results = results_of(
    inputs,
    {
        {"Mmax", moment, "Max. Positive Moment", always, maxM},
        {"xMmax", position,
         "Max. positive moment occurs, from the left support", always, xmaxM},
        // Hogging: printed negative.
        {"MR", moment, "Moment at Fixed End", always, M("L")},
        {"RL", force, "Reaction LEFT", always, R("0")},
        {"RR", force, "Reaction RIGHT", always, R("L")},
        // 185 for 184.634.
        {"Dmax", deflection, "Maximum Deflection", always,
         maxD.to_within(2.5e-3)},
        // 0.4215 for (1 + sqrt(33)) / 16 = 0.421535.
        {"xDmax", position, "Max. deflection occurs, from the left support",
         always, xmaxD.to_within(5e-5)},
        {"Mx", moment, "Moment at distance X", always, M("X")},
        {"Vx", force, "Shear at distance X", always, V("X")},
        {"Dx", deflection, "Deflection at distance X", always, D("X")},
    });

Results solve(const Inputs<float>& in) {
  const auto [L, w, X, E, I] = in;
  Results r;
  // With L=20 and w=2 this is -2 * 400 / 8 = -100 ft-kips.
  r.MR = (-w) * pow2(L) * 0.125f;
  // The fixed end draws load to itself: 3/8 of wL goes left and 5/8 right, 15 and 25 kips of the
  // example's 40.
  r.RL = w * L * 0.375f;
  r.RR = w * L * 0.625f;
  r.Vx = r.RL - w * X;
  // 0.0703125 is 9/128. It equals RL^2 / (2w), the moment where the shear reaches zero: 225 / 4 =
  // 56.25 ft-kips.
  r.Mmax = pow2(L) * w * 0.0703125f;
  // X=5 gives 75 - 25 = 50 ft-kips. At X = L the expression becomes -wL^2 / 8, the same as MR.
  r.Mx = r.RL * X - pow2(X) * w * 0.5f;
  // The 1000 is pounds per kip, as w is in kips and E in pounds per square inch; in3_per_ft3
  // brings the feet to inches. E=29000000 and I=100 give about 1.03 in.
  r.Dmax = in3_per_ft3 * pow4(L) / (I * E * 185.0f) * w * 1000.0f;
  // The bracket is L^3 - 3LX^2 + 2X^3, which is zero at X = L, and the factor X makes the pinned
  // end zero. X=5 gives about 0.838 in.
  r.Dx = in3_per_ft3 * (pow3(L) - pow2(X) * L * 3.0f + pow3(X) * 2.0f) /
         (I * E * 48.0f) * w * X * 1000.0f;
  // The shear RL - wX is zero at X = RL / w, here 15 / 2 = 7.5 ft.
  r.xMmax = L * 0.375f;
  // The slope of the Dx curve is zero where 8X^2 - LX - L^2 = 0; its positive root is this
  // fraction of L, 8.43 ft for L=20.
  r.xDmax = L * 0.4215f;
  return r;
}

// A pin at the left end, the right end fixed, the load over the whole span.
Beam beam(const Inputs<double>& in) {
  // The support kinds must stay at these ends: swapping them would mirror the beam, and RL, RR and
  // the two peak positions would no longer match solve().
  return BeamBuilder("L", in.L)
      .pin(0.0, "the left support")
      .fixed(in.L, "the fixed end")
      .uniform(0.0, in.L, in.w, "w")
      .section(in.E, in.I)
      .point("X", in.X);
}

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "           Beam Fixed at One End, Supported at Other ",
    "                Uniformly Distributed Load",
    "            reference: AISC Manual, page 2-117",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│",
    "        │             ",
    "        │   W = w * L  ",
    "        │---------------------------------------│/",
    "        │═══════════════════════════════════════╡/ <-- Fixed End",
    "        ^ R(L)                             R(R) ^/",
    "        │<──────────────── L ──────────────────>│",
    "  ",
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

// The units asked for here are the ones solve() converts from, so a prompt and its factor have to
// change together.
constexpr Step dialogue[] = {
    attention_signal,
    ask("L", "    ENTER Beam Length in feet  "),
    attention_signal,
    ask("w", "    ENTER Uniformly Distributed Load, kips/lin.ft "),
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

// Each position is shown right after the peak it belongs to, since its line reads "occurs at" and
// names no quantity.
constexpr Step report[] = {
    line(" "),
    show("       Max. Positive Moment = ", "Mmax", "ft-kips"),
    show("       occurs at ", "xMmax", "feet from left support"),
    line(" "),
    show("       Moment at Fixed End = ", "MR", "ft-kips"),
    line(" "),
    show("       Reaction LEFT  = ", "RL", "kips"),
    show("       Reaction RIGHT = ", "RR", "kips"),
    line(" "),
    show("       Maximum Deflection = ", "Dmax", "inches"),
    show("       occurs at ", "xDmax", "feet from left support"),
    line(" "),
    show("       Moment at distance X = ", "Mx", "ft-kips"),
    line(" "),
    show("       Shear at distance X = ", "Vx", "kips"),
    line(" "),
    show("       Deflection at distance X = ", "Dx", "inches"),
    line(" "),
    pause("       Press <RETURN>  key to continue"),
};

}  // namespace

// The example string is read as NAME=VALUE pairs split at single blanks, with the names of the
// inputs table.
constinit const beamcalc::CaseDefinition beamcalc::cases::girder12 = {
    .case_number = 12,
    .group = CaseGroup::fixed_supported,
    .title =
        "Beam fixed at one end, supported at the other, uniformly "
        "distributed load",
    .loading = "Uniformly Distributed Load",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=20 w=2 X=5 E=29000000 I=100",
};
