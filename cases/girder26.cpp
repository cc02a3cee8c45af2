// Beam overhanging one support, concentrated load at end of overhang.
#include <cmath>

#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// The case's inputs, with a point load P where a distributed load might be. solve reads them as
// floats for the closed formulas and beam as doubles to describe the same beam, with P at the free
// end. The results table names each value, its condition and its place, and the report prints by
// the same names.
template <typename T>
struct Inputs {
  // solve's binding list repeats this order. As each member has the same type, only the order
  // keeps P from being read as a.
  T L, P, a, X, X1, E, I;
};
// P is a force and not a force per length, so the formulas below have one length factor fewer than
// those for a distributed load.
constexpr Input inputs[] = {
    {"L", length, "span between the supports"},
    {"P", force, "concentrated load at the end of the overhang"},
    {"a", length, "length of the overhang"},
    {"X", position, "distance X from the left support"},
    {"X1", length, "distance X1 from the right support, on the overhang"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

// The values as shown: the left reaction pulls down and the span rises, so
// RL, Dmax and Dx are negative for a downward load.
struct Results {
  // These start out unset, and solve fills them all before returning.
  float MR, RL, RR, Mx, Mov, Dmax, xDmax, Dtip, Dx, Dov;
};
// A downward deflection is positive, so the rise of the span is found as minD at xminD. Dtip and
// Dov describe the same curve: the place L + X1 becomes L + a when X1 = a.
constexpr auto results = results_of(
    inputs,
    {
        // Hogging: printed negative.
        {"MR", moment, "Moment over RIGHT support", always, M("L")},
        {"RL", force, "Reaction LEFT", always, R("0")},
        {"RR", force, "Reaction RIGHT", always, R("L")},
        {"Mx", moment, "Moment at distance X between supports", "X <= L",
         M("X")},
        // A negative X1 lies between the supports.
        {"Mov", moment, "Moment at distance X1 for overhang", "X1 >= 0",
         M("L + X1")},
        {"Dmax", deflection, "Max Deflection between supports", always, minD},
        {"xDmax", position, "Max. deflection occurs, from the LEFT support",
         always, xminD},
        {"Dtip", deflection, "Max Deflection for Overhang, at X1 = a", always,
         D("L + a")},
        {"Dx", deflection, "Deflection at distance X btwn supports", "X <= L",
         D("X")},
        {"Dov", deflection, "Deflection at distance X1 for overhang", "X1 >= 0",
         D("L + X1")},
    });

Results solve(const Inputs<float>& in) {
  const auto [L, P, a, X, X1, E, I] = in;
  Results r;
  // The pull that keeps the beam from tipping over the right support: 10 * 5 / 15 = 3.333,
  // negative because it acts downward.
  r.RL = -(P * a / L);
  // The load and the pull together: 20 * 10 / 15 = 13.333, so that RL + RR gives back P = 10.
  r.RR = (L + a) * P / L;
  r.MR = (-P) * a;
  // A straight line from 0 at the left support to MR at X = L: -50 * 6 / 15 = -20 at X = 6.
  r.Mx = (-P) * a * X / L;
  // P times its distance from the point: -10 * 2 = -20. It reaches 0 at the free end and MR at X1
  // = 0.
  r.Mov = (-P) * (a - X1);
  // 64.15 is the deflection coefficient 0.06415 times 1000.
  r.Dmax = -(in3_per_ft3 * pow2(L) / (I * E) * P * a * 64.15f);
  // The place does not depend on P or a, since the span is bent only by the moment at its right
  // end: 15 / 1.732 = 8.66 feet.
  r.xDmax = L / std::sqrt(3.0f);
  r.Dtip = in3_per_ft3 * pow2(a) * (L + a) / (I * E * 3.0f) * P * 1000.0f;
  // The difference of squares and the factor X make this zero at both supports. At X = 6 it is
  // about -0.047 inches.
  r.Dx = -(in3_per_ft3 * (pow2(L) - pow2(X)) / (L * I * E * 6.0f) * P * a * X *
           1000.0f);
  // At X1 = a the bracket becomes 2a (L + a) and the whole equals Dtip, a quick check after any
  // change to either formula. At X1 = 3 it is about 0.069 inches.
  r.Dov = in3_per_ft3 * (a * L * 2.0f - pow2(X1) + a * X1 * 3.0f) /
          (I * E * 6.0f) * P * X1 * 1000.0f;
  return r;
}

// A pin at each support and the load at the overhang's free end.
Beam beam(const Inputs<double>& in) {
  // Places run from the left support, so the free end is L + a = 20 in the example, and X1 = 3
  // lies at 18.
  return BeamBuilder("L + a", in.L + in.a)
      .pin(0.0, "the left support")
      .pin(in.L, "the right support")
      .load(in.L + in.a, in.P, "P at L + a")
      .section(in.E, in.I)
      .point("X", in.X)
      .point("X1", in.L + in.X1);
}

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "                Beam Overhanging One Support ",
    "             Concentrated Load at End of Overhang",
    "              reference: AISC Manual, page 2-123",
    "           ----------------------------------------",
    " ",
};

// In the arrow row the doubled backslash is an escape and prints as one character, so that row
// looks a column too wide in the source.
constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│           │<── x1 ──>│ ",
    "        │                                           │",
    "        │                                           │ P-Load",
    "        │                           │              \\│/",
    "        │═══════════════════════════│═══════════════╡",
    "        ^ R(L)                 R(R) ^",
    "        │<─────────── L ───────────>│<───── a ─────>│",
    "",
};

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
    ask("P", "    ENTER Concentrated Load 'P', in kips "),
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

constexpr Step report[] = {
    line(" "),
    show("       Moment over RIGHT support = ", "MR", "ft-kips"),
    line(" "),
    show("       Reaction LEFT  = ", "RL", "kips"),
    show("       Reaction RIGHT = ", "RR", "kips"),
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

// The initializer has to be a constant expression, as constinit demands, so whatever is added to
// the tables or screens must be computable at compile time.
constinit const beamcalc::CaseDefinition beamcalc::cases::girder26 = {
    .case_number = 26,
    .group = CaseGroup::overhanging,
    .title =
        "Beam overhanging one support, concentrated load at the end of the "
        "overhang",
    .loading = "Concentrated Load at End of Overhang",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=15 P=10 a=5 X=6 X1=3 E=29000000 I=800",
};
