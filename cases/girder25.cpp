// Beam overhanging one support, uniformly distributed load on overhang.
#include <cmath>

#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// The case's inputs, held as floats for solve, which works the closed formulas, and as doubles for
// beam, which describes the same beam with its load on the overhang alone. Results are keyed by
// name, and those keys tie the values from solve to the results table and to the report.
template <typename T>
struct Inputs {
  // solve unpacks these by place, so a new or moved member has to be matched in its binding list;
  // all share one type, and the compiler would not notice a swap.
  T L, w, a, X, X1, E, I;
};
// X is measured from the left support and X1 outward from the right one, so the two start from
// different origins; results and beam bring X1 to the common one as L + X1.
constexpr Input inputs[] = {
    {"L", length, "span between the supports"},
    {"w", force_per_length, "uniformly distributed load on the overhang"},
    {"a", length, "length of the overhang"},
    {"X", position, "distance X from the left support"},
    {"X1", length, "distance X1 from the right support, on the overhang"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

// The values as shown: the left reaction pulls down, the overhang moment
// hogs and the span rises, so RL, Mov, Dmax and Dx are negative for a
// downward load; V1, the shear at the left support, is the size of RL.
// X is a place between the supports and X1 one on the overhang: on the
// other stretch the beam has values too, but their formulas do not give
// them.
struct Results {
  // None of these has a default value, so a member added here needs its own assignment in solve.
  float MR, RL, RR, V1, V3, Vov, Mx, Mov, Dmax, xDmax, Dtip, Dx, Dov;
};
// Downward deflection counts as positive, so the largest rise of the span is the minimum, hence
// minD and xminD. V1 takes a minus because the shear at 0 equals the negative left reaction. The
// rounded coefficient of Dmax lies about 1.6e-4 of its size above the exact one, just inside the
// 2e-4 given.
constexpr auto results = results_of(
    inputs,
    {
        {"MR", moment, "Moment over RIGHT support", always, M("L")},
        {"RL", force, "Reaction LEFT", always, R("0")},
        {"RR", force, "Reaction RIGHT", always, R("L")},
        {"V1", force, "Shear at LEFT support", always, -V("0")},
        {"V3", force, "Shear to the right from RIGHT support", always, V("L")},
        {"Vov", force, "Shear at distance 'X1'", "X1 >= 0", V("L + X1")},
        {"Mx", moment, "Moment at distance X between supports", "X <= L",
         M("X")},
        {"Mov", moment, "Moment at distance X1 for overhang", "X1 >= 0",
         M("L + X1")},
        // 0.03208 rounds 1 / (18 sqrt(3)) = 0.0320750.
        {"Dmax", deflection, "Max Deflection between supports", always,
         minD.to_within(2e-4)},
        // With no load nothing deflects.
        {"xDmax", position, "Max. deflection occurs, from the left support",
         "a > 0", xminD},
        {"Dtip", deflection, "Max Deflection for Overhang (at X1 = a)", always,
         D("L + a")},
        {"Dx", deflection, "Deflection at distance X between supports",
         "X <= L", D("X")},
        {"Dov", deflection, "Deflection at distance X1 for overhang", "X1 >= 0",
         D("L + X1")},
    });

Results solve(const Inputs<float>& in) {
  const auto [L, w, a, X, X1, E, I] = in;
  Results r;
  // The load's moment about the right support, 16, is held by a downward pull at the left one: -16
  // / 12 = -1.333. V1 reads this value, so it has to be set first.
  r.RL = -(pow2(a) * w / L * 0.5f);
  // The right support carries the whole load plus the pull at the left: 8 + 1.333 = 9.333.
  r.RR = (L * 2.0f + a) * w * a / L * 0.5f;
  r.V1 = -r.RL;
  r.V3 = w * a;
  r.Vov = (a - X1) * w;
  r.MR = (-w) * pow2(a) * 0.5f;
  // With no load between the supports the moment grows in a straight line from 0 to MR, so at
  // midspan it is half of it: -8 against -16.
  r.Mx = (-(pow2(a) * w * X)) / L * 0.5f;
  // Only the load beyond X1 counts, a length of a - X1 with its centre halfway along: 2 * 2 * 1 =
  // 4, hogging. At X1 = 0 this is MR.
  r.Mov = -(pow2(a - X1) * w * 0.5f);
  // 32.08 is the deflection coefficient 0.03208 times 1000.
  r.Dmax = -(in3_per_ft3 * pow2(a) * pow2(L) / (I * E) * w * 32.08f);
  // The span is bent by the support moment alone, so the place depends on L only: 12 / 1.732 =
  // 6.93 feet, right of midspan.
  r.xDmax = L / std::sqrt(3.0f);
  // The same value as Dov at X1 = a, where the bracket there shrinks to a^2 (4L + 3a). In the
  // example it is about 0.038 inches.
  r.Dtip = in3_per_ft3 * pow3(a) * (L * 4.0f + a * 3.0f) / (I * E * 24.0f) * w *
           1000.0f;
  // Zero at X = 0 and at X = L, as the supports demand; at X = 6 it is about -0.017 inches.
  r.Dx = -(in3_per_ft3 * pow2(a) * (pow2(L) - pow2(X)) / (L * I * E * 12.0f) *
           w * X * 1000.0f);
  // The factor X1 outside the bracket makes this zero at the right support. Feet and kips turn
  // into inches and pounds through the cubic factor and the 1000, to suit E and I.
  r.Dov = in3_per_ft3 *
          (pow2(a) * L * 4.0f - pow2(X1) * a * 4.0f + pow2(a) * X1 * 6.0f +
           pow3(X1)) /
          (I * E * 24.0f) * w * X1 * 1000.0f;
  return r;
}

// Pins at 0 and L, the overhang a beyond, and the load on the overhang only.
Beam beam(const Inputs<double>& in) {
  // The load starts at L and not at 0, the one thing that sets this beam apart from a fully loaded
  // one.
  return BeamBuilder("L + a", in.L + in.a)
      .pin(0.0, "the left support")
      .pin(in.L, "the right support")
      .uniform(in.L, in.L + in.a, in.w, "w over a")
      .section(in.E, in.I)
      .point("X", in.X)
      .point("X1", in.L + in.X1);
}

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "                Beam Overhanging One Support ",
    "            Uniformly Distributed Load on Overhang",
    "              reference: AISC Manual, page 2-122",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│           │<── x1 ──>│ ",
    "        │             ",
    "        │                              W = w * a",
    "        │                           │---------------│",
    "        │═══════════════════════════│═══════════════╡",
    "        ^ R(L)                 R(R) ^",
    "        │<─────────── L ───────────>│<───── a ─────>│",
    "",
};

// The maximum negative moment is MR, and the maximum deflections are Dmax in the span and Dtip at
// the free end.
constexpr std::string_view scope_lines[] = {
    "        1. Reactions at LEFT and RIGHT supports",
    "        2. Maximum Negative Moment",
    "        3. Maximum Deflections",
    " ",
    " If Moment, Shear and Deflection at a distance X or X1  ",
    " are desired, enter distances X and X1 when prompted",
    "--------------------------------------------------------",
};

constexpr Step dialogue[] = {
    attention_signal,
    ask("L", "    ENTER Beam Length in feet  "),
    attention_signal,
    ask("w", "    ENTER Uniformly distributed load 'w', kips/lin.ft "),
    attention_signal,
    ask("a", "    ENTER Distance 'a', in feet "),
    attention_signal,
    ask("X", "    ENTER Distance X from the LEFT support, ft "),
    attention_signal,
    ask("X1", "    ENTER Distance X1 from the RIGHT support, ft "),
    attention_signal,
    ask("E", "    ENTER Modulus of Elasticity E,  #/sq.in. "),
    attention_signal,
    ask("I", "    ENTER Moment of Inertia I, in^4 "),
    line("---------------------------------------------------------"),
};

// The keys must match those in results. Values come out signed as solve leaves them, so an upward
// deflection shows a minus.
constexpr Step report[] = {
    line(" "),
    show("       Moment over RIGHT support = ", "MR", "ft-kips"),
    line(" "),
    show("       Reaction LEFT  = ", "RL", "kips"),
    show("       Reaction RIGHT = ", "RR", "kips"),
    line(" "),
    show("       Shear at LEFT support = ", "V1", "kips"),
    show("       Shear to the right from RIGHT support =", "V3", "kips"),
    line(" "),
    show("       Shear at distance 'X1' = ", "Vov", "kips"),
    line(" "),
    show("       Moment at distance X between supports = ", "Mx", "ft-kips"),
    show("       Moment at distance X1 for overhang    = ", "Mov", "ft-kips"),
    line(" "),
    show("       Max Deflection between supports = ", "Dmax", "inches"),
    show("       occurs ", "xDmax", "feet from LEFT support"),
    line(" "),
    show("       Max Deflection for Overhang (at X1 = a) = ", "Dtip", "inches"),
    line(" "),
    show("       Deflection at distance X btwn supports = ", "Dx", "inches"),
    show("       Deflection at distance X1 for overhang = ", "Dov", "inches"),
    line("      ------------------------------------------------------------"),
    pause("              Press <RETURN> key to continue "),
    line(" "),
};

}  // namespace

// The inputs, results, solve and beam named here are this file's own: the unnamed namespace lets
// other cases use the same names without a clash.
constinit const beamcalc::CaseDefinition beamcalc::cases::girder25 = {
    .case_number = 25,
    .group = CaseGroup::overhanging,
    .title =
        "Beam overhanging one support, uniformly distributed load on the "
        "overhang",
    .loading = "Uniformly Distributed Load on Overhang",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=12 w=2 a=4 X=6 X1=2 E=29000000 I=500",
};
