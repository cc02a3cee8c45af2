// Simple beam with two equal concentrated loads symmetrically placed.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// Instantiated with float for solve and with double for beam, so the closed formulas and the
// general solution start from the same values at different precision.
template <typename T>
struct Inputs {
  // solve unpacks these by position and all share the type T, so two names swapped here would
  // still compile and give wrong figures. The order is that of the inputs table below.
  T L, P, a, X, E, I;
};
constexpr Input inputs[] = {
    {"L", length, "beam length"},
    {"P", force, "each of the two concentrated loads"},
    {"a", length, "distance of each load from its nearer support"},
    {"X", position, "distance X from the left support"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

// The formulas take the load at a as the left one: with a past L / 2 the
// loads change places, and the values that depend on their order hold
// only up to the nearer load.
struct Results {
  // In the order of the rows of the results table below, since the batch table pairs values with
  // their declarations by index. solve assigns by name, so the order of its statements is free.
  float Mmax, RL, Mx, Dmax, Dx1, Dx2;
};
// solve works out every value whether or not its condition holds; the batch table then writes a 1
// or 0 beside each conditional one. With L = 20 and a = 5, X = 3 meets the condition of Dx1 but
// not that of Dx2, and X = 10 the reverse.
constexpr auto results = results_of(
    inputs,
    {
        {"Mmax", moment, "Max. Positive Moment", "a <= L / 2", maxM},
        // One value serves for both reactions.
        {"RL", force, "Reaction LEFT and RIGHT", always, R("0")},
        {"Mx", moment, "Moment at distance X", "X <= a and X <= L - a", M("X")},
        {"Dmax", deflection, "Maximum Deflection, at center", "a <= L / 2",
         D("L / 2")},
        {"Dx1", deflection, "Deflection at x", "X <= a and X <= L - a", D("X")},
        {"Dx2", deflection, "Deflection at x", "a <= X <= L - a", D("X")},
    });

Results solve(const Inputs<float>& in) {
  const auto [L, P, a, X, E, I] = in;
  Results r;
  // By symmetry each support carries one whole load, so this is P and not P / 2.
  r.RL = P;
  // No shear acts between the loads, so the moment stays level from one to the other: 10 kips at 5
  // ft give 50 ft-kips.
  r.Mmax = P * a;
  r.Mx = P * X;
  // in3_per_ft3 turns cubic feet into cubic inches and 1000 turns kips into pounds, to match E in
  // pounds per square inch. L = 20, P = 10, a = 5, E = 29000000 and I = 100 give 1728 * 1100 /
  // 6.96e10 * 50000, about 1.37 inches.
  r.Dmax = in3_per_ft3 * (pow2(L) * 3.0f - pow2(a) * 4.0f) / (I * E * 24.0f) *
           P * a * 1000.0f;
  r.Dx1 = in3_per_ft3 * (L * a * 3.0f - pow2(a) * 3.0f - pow2(X)) /
          (I * E * 6.0f) * P * X * 1000.0f;
  // This is Dx1 with a and X exchanged, so the two agree at X = a. At X = L / 2 it comes to Dmax.
  r.Dx2 = in3_per_ft3 * (L * X * 3.0f - pow2(X) * 3.0f - pow2(a)) /
          (I * E * 6.0f) * P * a * 1000.0f;
  return r;
}

// A pin at each end and a load P at a from each support.
Beam beam(const Inputs<double>& in) {
  return BeamBuilder("L", in.L)
      .pin(0.0, "the left support")
      .pin(in.L, "the right support")
      .load(in.a, in.P, "P at a")
      .load(in.L - in.a, in.P, "P at L - a")
      .section(in.E, in.I)
      .point("X", in.X);
}

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "                S I M P L E   B E A M ",
    "     Two Equal Concentrated Loads Symmetrically Placed ",
    "          Reference:  AISC Manual, page 2-116",
    "         --------------------------------------",
    " ",
};

// Each doubled backslash prints as one, so the arrowheads line up on the screen though they look
// shifted here.
constexpr std::string_view diagram[] = {
    "          │<────── x ──────>│",
    "          │             ",
    "          │<──── a ────>             <──── a ────>│",
    "          │            │             │            │",
    "          │           \\│/ P         \\│/ P         │",
    "          │═══════════════════════════════════════╡",
    "          ^ R(L)                             R(R) ^",
    "          │<──────────────── L ──────────────────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "          1. Reactions at LEFT and RIGHT supports",
    "          2. Maximum positive Moment and 3. Maximum Deflection",
    " ",
    "   If Moment, Shear and Deflection at a distance X from the",
    "   LEFT support are desired, enter distance X when prompted",
    "  ----------------------------------------------------------",
};

// The units in these prompts are the ones the factors in solve count on; a change to one needs a
// change to the other.
constexpr Step dialogue[] = {
    attention_signal,
    ask("L", "          Beam Length in feet  "),
    attention_signal,
    ask("P", "          Concentrated Load 'P', kips"),
    attention_signal,
    ask("a", "          Distance 'a' in feet "),
    attention_signal,
    line(" "),
    ask("X", "          Distance X from the LEFT support, ft "),
    attention_signal,
    line(" "),
    ask("E", "          Modulus of Elasticity E,  #/sq.in. "),
    attention_signal,
    ask("I", "          Moment of Inertia I, in^4 "),
    line("        ----------------------------------------------"),
};

constexpr Step report[] = {
    line(" "),
    show("         Max. Positive Moment = ", "Mmax", "ft-kips"),
    line(" "),
    show("         Reaction LEFT and RIGHT = ", "RL", "kips"),
    line(" "),
    show("         Moment at distance X = ", "Mx", "ft-kips (only when x < a)"),
    line(" "),
    show("         Maximum Deflection = ", "Dmax", "inches, (at center)"),
    show("         Deflection at x when x < a = ", "Dx1", "inches"),
    show("         Deflection at x when x > a & <(L-a) = ", "Dx2", "inches"),
};

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder9 = {
    .case_number = 9,
    .group = CaseGroup::simple,
    .title = "Simple beam, two equal concentrated loads symmetrically placed",
    .loading = "Two Equal Concentrated Loads Symmetrically Placed",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=20 P=10 a=5 X=3 E=29000000 I=100",
};
