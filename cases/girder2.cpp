// Simple beam with load increasing uniformly to one end.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

template <typename T>
struct Inputs {
  // X runs from the left support, where the load is zero, to the right support, where it reaches
  // w. Mirroring the beam would change every formula in solve that depends on X.
  T L, w, X, E, I;
};
constexpr Input inputs[] = {
    {"L", length, "beam length"},
    {"w", force_per_length, "largest distributed load, at the right support"},
    {"X", position, "distance X from the left support"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

struct Results {
  // Unlike the cantilever cases, both peaks lie inside the span, so xMmax and xDmax report where
  // they occur, in feet from the left support.
  float Mmax, xMmax, RL, RR, Dmax, xDmax, Mx, Vx, Dx;
};
// The to_within calls allow for rounded coefficients in solve: 0.5774 is off by about 0.00005 and
// 0.5193 by about 0.00003. Mmax needs no such allowance, as 2 / (9 * sqrt(3)) is 0.1283001. More
// digits in solve would let these limits be tightened.
constexpr auto results = results_of(
    inputs, {
                {"Mmax", moment, "Max. Positive Moment", always, maxM},
                // 0.5774 for 1 / sqrt(3) = 0.57735.
                {"xMmax", position, "Max. M(+), from the LEFT support", always,
                 xmaxM.to_within(1e-4)},
                {"RL", force, "Reaction LEFT", always, R("0")},
                {"RR", force, "Reaction RIGHT", always, R("L")},
                // 13.04 for 1000 * 0.0130444.
                {"Dmax", deflection, "Maximum Deflection", always,
                 maxD.to_within(4e-4)},
                // 0.5193 for sqrt(1 - sqrt(8 / 15)) = 0.51933.
                {"xDmax", position, "Max. Deflection, from the LEFT support",
                 always, xmaxD.to_within(5e-5)},
                {"Mx", moment, "Moment at distance X", always, M("X")},
                {"Vx", force, "Shear at distance X", always, V("X")},
                {"Dx", deflection, "Deflection at distance X", always, D("X")},
            });

Results solve(const Inputs<float>& in) {
  const auto [L, w, X, E, I] = in;
  Results r;
  // Every formula after the first works with the total load W; 13.04 holds
  // the deflection coefficient 0.01304 times 1000.
  const float W = L * w * 0.5f;
  // This coefficient is the Mx formula evaluated at X = L / sqrt(3), so the two lines belong
  // together.
  r.Mmax = W * L * 0.1283f;
  // The moment peaks where the shear passes through zero. Setting Vx to 0 gives X^2 = L^2 / 3,
  // hence 1 / sqrt(3).
  r.xMmax = L * 0.5774f;
  // The load's centroid lies two thirds of the way to the right, so the left support takes one
  // third of W and the right one two thirds: 6.67 and 13.33 kips for W=20.
  r.RL = W / 3.0f;
  r.RR = W * 2.0f / 3.0f;
  // The shear keeps its sign here: it starts at RL, changes sign at xMmax and ends at -RR. At X=5
  // of 20 it is 6.667 - 25 / 400 * 20 = 5.417 kips.
  r.Vx = W / 3.0f - pow2(X) / pow2(L) * W;
  // Both pins carry no moment: the factor X gives zero at the left and L^2 - X^2 gives zero at the
  // right. At X=5 the value is 375 / 1200 * 20 * 5 = 31.25 ft-kips.
  r.Mx = (pow2(L) - pow2(X)) / (pow2(L) * 3.0f) * W * X;
  r.Dmax = in3_per_ft3 * pow3(L) / (I * E) * W * 13.04f;
  // The deflection peaks slightly right of midspan, towards the heavy end, but not at the point of
  // largest moment.
  r.xDmax = L * 0.5193f;
  // The factor X makes the deflection zero at the left support, and 3 - 10 + 7 = 0 does so at the
  // right. For the values above the bracket is 1875 - 100000 + 1120000 = 1021875 and Dx is about
  // 0.085 in.
  r.Dx = in3_per_ft3 *
         (pow4(X) * 3.0f - pow2(L) * pow2(X) * 10.0f + pow4(L) * 7.0f) /
         (pow2(L) * I * E * 180.0f) * W * X * 1000.0f;
  return r;
}

// A pin at each end and the load rising from 0 to w at the right support.
Beam beam(const Inputs<double>& in) {
  // Two pins hold the ends in place but leave them free to rotate, which is why the moment
  // vanishes at both. Swapping the two load intensities would exchange the reactions.
  return BeamBuilder("L", in.L)
      .pin(0.0, "the left support")
      .pin(in.L, "the right support")
      .linear(0.0, in.L, 0.0, in.w, "w")
      .section(in.E, in.I)
      .point("X", in.X);
}

constexpr std::string_view title_block[] = {
    "            -------------------------------------",
    "                  S I M P L E   B E A M ",
    "            Load Increasing Uniformly to One End",
    "          (triangular load w/max 'w' at right end)",
    "            reference: AISC Manual, page 2-114",
    "           --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│",
    "        │             ",
    "        │                 W = w * L/2  ",
    "        │<--- w = 0                             │<--- w = max",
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
    " If Moment, Shear, and Deflection at a distance X from the",
    " LEFT support are desired, enter distance X when prompted",
    " --------------------------------------------------------",
};

constexpr Step dialogue[] = {
    attention_signal,
    ask("L", "        ENTER Beam Length in feet  "),
    attention_signal,
    ask("w", "        ENTER max 'w' load at right support, kips/lin.ft "),
    attention_signal,
    line(" "),
    ask("X", "        ENTER Distance X from the LEFT support, ft "),
    attention_signal,
    line(" "),
    ask("E", "        ENTER Modulus of Elasticity E,  #/sq.in. "),
    attention_signal,
    ask("I", "        ENTER Moment of Inertia I, in^4 "),
    line("      ----------------------------------------------"),
};

// Each peak is followed directly by its position, and the words "feet from LEFT support" rely on X
// being measured from that side.
constexpr Step report[] = {
    line(" "),
    show("       Max. Positive Moment = ", "Mmax", "ft-kips"),
    show("       max M(+) is ", "xMmax", "feet from LEFT support"),
    line(" "),
    show("       Reaction LEFT  = ", "RL", "kips"),
    show("       Reaction RIGHT = ", "RR", "kips"),
    line(" "),
    show("       Maximum Deflection = ", "Dmax", "inches"),
    show("       max Deflection is ", "xDmax", "feet from LEFT support"),
    line(" "),
    show("       Moment at distance X = ", "Mx", "ft-kips"),
    show("       Shear at distance X = ", "Vx", "kips"),
    show("       Deflection at distance X = ", "Dx", "inches"),
};

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder2 = {
    .case_number = 2,
    .group = CaseGroup::simple,
    .title = "Simple beam, load increasing uniformly to one end",
    .loading =
        "Load Increasing Uniformly to One End (triangular load w/max 'w' at "
        "right end)",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, false, scope_lines, dialogue, report},
    .example = "L=20 w=2 X=5 E=29000000 I=1000",
};
