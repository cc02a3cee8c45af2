// Beam fixed at both ends with uniformly distributed load.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// Computes moments, shear, reactions and deflections of a beam clamped at both ends under a load
// spread evenly over the span. One formula per quantity covers the whole length, so no result is
// split by the position of X. solve evaluates the formulas in float, while beam gives BeamBuilder
// the same supports and load in double. The definition at the end links these functions with the
// tables and the question and report steps.
template <typename T>
struct Inputs {
  // w is a load per foot, not the total; the diagram writes the total as W = w * L. The order has
  // to match the binding in solve.
  T L, w, X, E, I;
};
constexpr Input inputs[] = {
    {"L", length, "beam length"},
    {"w", force_per_length, "uniformly distributed load"},
    {"X", position, "distance X from the left support"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

struct Results {
  // Symmetry lets one field stand for two places: Mend is the moment at either end and R the
  // reaction at each support, not their sum.
  float Mmax, Mend, R, Dmax, Mx, Vx, Dx;
};
// Mend and R are taken at the left end, M("0") and R("0"), which by symmetry also speaks for the
// right end.
constexpr auto results = results_of(
    inputs, {
                {"Mmax", moment, "Max. Positive Moment", always, maxM},
                // Hogging: printed negative; the two ends are alike.
                {"Mend", moment, "Moment at Fixed End", always, M("0")},
                {"R", force, "Reactions LEFT and RIGHT", always, R("0")},
                {"Dmax", deflection, "Maximum Deflection", always, maxD},
                {"Mx", moment, "Moment at distance X", always, M("X")},
                {"Vx", force, "Shear at distance X", always, V("X")},
                {"Dx", deflection, "Deflection at distance X", always, D("X")},
            });

Results solve(const Inputs<float>& in) {
  const auto [L, w, X, E, I] = in;
  Results r;
  // With L=12 and w=2 the ends carry -24 and midspan +12. Their distance, 36, is w * L^2 / 8, the
  // midspan moment of the same span on simple supports.
  r.Mend = (-w) * pow2(L) / 12.0f;
  r.R = w * L * 0.5f;
  // R less the load up to X: 6 kips at X=3, zero at midspan, negative right of it, and -R at the
  // right end.
  r.Vx = (L * 0.5f - X) * w;
  r.Mmax = pow2(L) * w / 24.0f;
  // The moment changes sign along the span. X=0 and X=L both reproduce Mend and X = L / 2 gives
  // Mmax; X=3 gives (216 - 144 - 54) * 2 / 12 = 3.
  r.Mx = (L * X * 6.0f - pow2(L) - pow2(X) * 6.0f) * w / 12.0f;
  // w per foot times the fourth power of feet leaves kips times cubic feet, so in3_per_ft3 is
  // still the right factor despite pow4. The example gives about 0.064 inches.
  r.Dmax = in3_per_ft3 * pow4(L) / (I * E * 384.0f) * w * 1000.0f;
  // The two squared factors hold deflection and slope at zero at both ends. At X = L / 2 they
  // become L^4 / 16, which turns 24 into the 384 of Dmax.
  r.Dx = in3_per_ft3 * pow2(X) * pow2(L - X) / (I * E * 24.0f) * w * 1000.0f;
  return r;
}

// Both ends fixed and the load over the whole span.
Beam beam(const Inputs<double>& in) {
  // The load must run from 0 to the full length, since the formulas in solve know no partly loaded
  // span.
  return BeamBuilder("L", in.L)
      .fixed(0.0, "the left fixed end")
      .fixed(in.L, "the right fixed end")
      .uniform(0.0, in.L, in.w, "w")
      .section(in.E, in.I)
      .point("X", in.X);
}

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "                  Beam Fixed at Both Ends ",
    "                Uniformly Distributed Load",
    "            reference: AISC Manual, page 2-119",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "           │<───── x ─────>│",
    "           │             ",
    "           │                      W = w * L  ",
    "   Fixed  /│---------------------------------------│/",
    "   End--> /│═══════════════════════════════════════╡/ <-- Fixed End",
    "          /^ R(L)                             R(R) ^/",
    "           │<──────────────── L ──────────────────>│",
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

// The prompt asks for kips per foot; entering the total load would make the results too large by
// the factor L.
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

// Each value is fetched by its name in results, so the order here is free to differ from the order
// of calculation in solve.
constexpr Step report[] = {
    line(" "), show("       Max. Positive Moment = ", "Mmax", "ft-kips"),
    line(" "), show("       Moment at Fixed End = ", "Mend", "ft-kips"),
    line(" "), show("       Reactions LEFT and RIGHT = ", "R", "kips"),
    line(" "), show("       Maximum Deflection = ", "Dmax", "inches"),
    line(" "), show("       Moment at distance X = ", "Mx", "ft-kips"),
    line(" "), show("       Shear at distance X = ", "Vx", "kips"),
    line(" "), show("       Deflection at distance X = ", "Dx", "inches"),
    line(" "), pause("       Press <RETURN>  key to continue"),
};

}  // namespace

// The functions enter as template arguments and the tables are constexpr, which lets constinit
// hold.
constinit const beamcalc::CaseDefinition beamcalc::cases::girder15 = {
    .case_number = 15,
    .group = CaseGroup::fixed_both,
    .title = "Beam fixed at both ends, uniformly distributed load",
    .loading = "Uniformly Distributed Load",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=12 w=2 X=3 E=29000000 I=100",
};
