// Continuous beam of two equal spans, uniform load on one span.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// Works out reactions, moments, shear and deflection for a beam on three supports by closed
// formulas in float. The case definition at the end ties the parts together: solve turns the
// inputs into Results, beam describes the same structure in double as supports, load and section,
// and the screen tables prompt for inputs and print results. The parts share no mutable state.
// They are linked by quoted names such as "Mx", which recur in the Results field, the results row
// and the report step, so a renamed value has to be renamed in each place.
template <typename T>
struct Inputs {
  T L, w, X, E, I;
};
constexpr Input inputs[] = {
    {"L", length, "length of each span"},
    {"w", force_per_length, "uniformly distributed load on the first span"},
    {"X", position, "distance X from the left support"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

// R3, V2 and Mneg hold the values as printed: each is its size negated (R(3)
// pulls down, V(2) and the moment over R(2) are negative).
struct Results {
  // Positions are in feet, forces in kips and moments in ft-kips; Dmax alone is in inches.
  float Mmax, xMmax, Mneg, Mx, R1, R2, R3, V2, Dmax, xDmax;
};
// Shear jumps at R(2) by the size of that reaction, so V2 has to name the side it is taken on.
// With L=16 and w=2 it goes from -18 kips on the left to 2 kips on the right.
constexpr auto results = results_of(
    inputs,
    {
        {"Mmax", moment, "Max Positive Moment", always, maxM},
        {"xMmax", position,
         "Max. positive moment occurs, from the R(1) support", always, xmaxM},
        {"Mneg", moment, "Negative Moment over R(2) support", always, M("L")},
        {"Mx", moment, "Moment at X", always, M("X")},
        {"R1", force, "Reaction R(1)", always, R("0")},
        {"R2", force, "Reaction R(2)", always, R("L")},
        {"R3", force, "Reaction R(3)", always, R("2 * L")},
        {"V2", force, "Shear to the left from R(2) support", always, VL("L")},
        // 0.0092 for 0.0091506.
        {"Dmax", deflection, "Maximum Deflection", always,
         maxD.to_within(6e-3)},
        // 0.472 for 0.47244.
        {"xDmax", position, "Max. deflection occurs, from the R(1) support",
         always, xmaxD.to_within(3e-4)},
    });

// Apart from Mx, which depends on X and has one formula per span, each result is a fixed fraction
// of a product of the inputs.
Results solve(const Inputs<float>& in) {
  // Structured bindings go by position, not by name, so this list must keep the field order of
  // Inputs; two swapped names would still compile.
  const auto [L, w, X, E, I] = in;
  Results r;
  // 7/16 of the load. With L=16 and w=2 the load is 32 kips, and R1, R2 and R3 become 14, 20 and
  // -2, which add up to 32 again.
  r.R1 = w * L * 0.4375f;
  r.R2 = w * L * 0.625f;
  r.R3 = -(w * L * 0.0625f);
  // Equals R1 less the whole load on the first span: 14 - 32 = -18 kips.
  r.V2 = -(w * L * 0.5625f);
  // 49/512, the same as R1^2 / (2w): 14 * 14 / 4 = 49 ft-kips.
  r.Mmax = pow2(L) * w * 0.095703125f;
  // The moment peaks where the shear R1 - w x reaches zero, at x = R1 / w = 14 / 2 = 7 ft.
  r.xMmax = L * 0.4375f;
  // Equals R3 times L, the unloaded span seen from its far end: -2 * 16 = -32 ft-kips.
  r.Mneg = -(pow2(L) * w * 0.0625f);
  // First-span formula, R1 X - w X^2 / 2 in factored form: X=5 gives (112 - 40) * 2 * 5 / 16 = 45
  // ft-kips. At X = L it equals Mneg, as does the second-span formula, so the two join without a
  // step.
  r.Mx = (L * 7.0f - X * 8.0f) * w * X * 0.0625f;
  // Past R(2) the moment falls linearly from the moment over R(2) to 0 at R(3).
  if (X > L && X <= L * 2.0f) r.Mx = (X - L * 2.0f) * w * L * 0.0625f;
  // 9.2 is 0.0092 with kips turned into pounds.
  r.Dmax = in3_per_ft3 * pow4(L) / (I * E) * w * 9.2f;
  r.xDmax = L * 0.472f;
  return r;
}

// Pins at R(1), R(2) and R(3), the load over the first span.
Beam beam(const Inputs<double>& in) {
  // The builder takes the length of both spans, while L is one span. Positions count from R(1), so
  // L=16 puts the pins at 0, 16 and 32.
  return BeamBuilder("2L", in.L * 2.0)
      .pin(0.0, "R(1)")
      .pin(in.L, "R(2)")
      .pin(in.L * 2.0, "R(3)")
      .uniform(0.0, in.L, in.w, "w over the first span")
      .section(in.E, in.I)
      .point("X", in.X);
}

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "             Continuous Beam - Two Equal Spans ",
    "                Uniformly Load on One Span",
    "            reference: AISC Manual, page 2-124",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<──── x ────>│",
    "          │             ",
    "          │   W = w * L  ",
    "          │----------------------│",
    "          │══════════════════════╡════════════════════│",
    "          ^ R(1)            R(2) ^                R(3)^",
    "          │<──────── L ─────────>│<─────── L ─────────│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reactions R(1), R(2) and R(3)",
    "        2. Maximum positive and negative Moments",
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
    ask("w", "    ENTER Uniformly distributed load 'w', kips/lin.ft "),
    attention_signal,
    ask("X", "    ENTER Distance X from the LEFT support, ft "),
    attention_signal,
    ask("E", "    ENTER Modulus of Elasticity E,  #/sq.in. "),
    attention_signal,
    ask("I", "    ENTER Moment of Inertia I, in^4 "),
    line("---------------------------------------------------------"),
};

// The units are fixed text beside each value, so changing a unit in solve means changing it here
// too.
constexpr Step report[] = {
    line(" "),
    show("       Max Positive Moment = ", "Mmax", "ft-kips"),
    show("       occurs ", "xMmax", "feet from the R(1) support"),
    line(" "),
    show("       Negative Moment over R(2) support = ", "Mneg", "ft-kips"),
    line(" "),
    show("       Moment at X = ", "Mx", "ft-kips"),
    line(" "),
    show("       Reaction R(1) = ", "R1", "kips = V(1)"),
    show("       Reaction R(2) = ", "R2", "kips"),
    show("       Reaction R(3) = ", "R3", "kips = V(3)"),
    line(" "),
    show("       V(2) = Shear to the left from R(2) support = ", "V2", "kips"),
    line(" "),
    show("       Maximum Deflection = ", "Dmax", "inches"),
    show("       occurs ", "xDmax", "feet from the R(1) support"),
    line(" "),
    pause("         press <RETURN> key to continue"),
};

}  // namespace

// constinit makes the build fail unless the whole definition, including the solver and describer
// results, can be set up at compile time. The helpers sit in an unnamed namespace, which lets
// other case files reuse names such as Inputs and solve without clashing.
constinit const beamcalc::CaseDefinition beamcalc::cases::girder29 = {
    .case_number = 29,
    .group = CaseGroup::continuous,
    .title = "Continuous beam, two equal spans, uniform load on one span",
    .loading = "Uniformly Load on One Span",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=16 w=2 X=5 E=29000000 I=1000",
};
