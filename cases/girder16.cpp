// Beam fixed at both ends with concentrated load at center.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// Computes the response of a beam clamped at both ends with a load at midspan. solve uses the
// symmetry of the case: one reaction and one moment magnitude serve for both halves, and the
// moment and deflection at X are written for the left half only. Shear is the exception and is
// chosen by the side on which X lies. beam states the same arrangement in double for BeamBuilder,
// and the closing definition binds both functions to the tables and screens.
template <typename T>
struct Inputs {
  // solve reads these by position through a structured binding; names are not compared, so both
  // lists must keep one order.
  T L, P, X, E, I;
};
// X may lie anywhere on the span, but Mx and Dx hold only up to L / 2, as their conditions in
// results say.
constexpr Input inputs[] = {
    {"L", length, "beam length"},
    {"P", force, "concentrated load at the centre"},
    {"X", position, "distance X from the left support"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

struct Results {
  // Mmax is a magnitude shared by three sections: positive at the centre, and the same size with a
  // negative sign at the two ends.
  float Mmax, R, Dmax, Mx, Vx, Dx;
};
// Mx and Dx carry a range while Vx is marked always, because only the shear in solve has a branch
// for the right half.
constexpr auto results = results_of(
    inputs,
    {
        // The moment at the centre; the end moments hog by as much.
        {"Mmax", moment, "Moments at Ends and at Center", always, M("L / 2")},
        {"R", force, "Reaction LEFT and RIGHT", always, R("0")},
        {"Dmax", deflection, "Maximum Deflection, at center", always,
         D("L / 2")},
        {"Mx", moment, "Moment at distance X", "X <= L / 2", M("X")},
        // At the load, the shear left of it; at the left end, right of it.
        {"Vx", force, "Shear at distance X", always, VL("X")},
        {"Dx", deflection, "Deflection at distance X", "X <= L / 2", D("X")},
    });

Results solve(const Inputs<float>& in) {
  const auto [L, P, X, E, I] = in;
  Results r;
  r.R = P * 0.5f;
  // P * L / 8: for L=8 and P=10 this is 10 ft-kips.
  r.Mmax = P * L * 0.125f;
  // A straight line from -Mmax at the left end through zero at L / 4 to +Mmax at the load: -10, 0
  // and 10 for X = 0, 2 and 4. Past the load it would keep rising, to 30 at X=8, whereas the
  // moment there is -10 again.
  r.Mx = (X * 4.0f - L) * P * 0.125f;
  // About 0.0159 inches for L=8, P=10, E=29000000, I=100. The factor 1000 turns kips into pounds
  // to suit E.
  r.Dmax = in3_per_ft3 * pow3(L) / (I * E * 192.0f) * P * 1000.0f;
  // The squared X gives zero deflection and slope at the clamped end. At X = L / 2 the product is
  // L^3 / 4, and 48 * 4 = 192 agrees with Dmax.
  r.Dx = in3_per_ft3 * pow2(X) * (L * 3.0f - X * 4.0f) / (I * E * 48.0f) * P *
         1000.0f;
  // The shear line holds for every X, so right of the load it is negative.
  r.Vx = X > L * 0.5f ? -(P * 0.5f) : P * 0.5f;
  // The comparison for Vx is strict, so X exactly at the load yields +P / 2, the value VL takes
  // from the left side. Turning > into >= would flip the sign there: with L=8, X=4 the result
  // would be -5, not 5.
  return r;
}

// Both ends fixed and the load at the centre.
Beam beam(const Inputs<double>& in) {
  // Both ends must be fixed and the load at half the length, or the symmetry that solve builds on
  // is lost.
  return BeamBuilder("L", in.L)
      .fixed(0.0, "the left fixed end")
      .fixed(in.L, "the right fixed end")
      .load(in.L * 0.5, in.P, "P at L/2")
      .section(in.E, in.I)
      .point("X", in.X);
}

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "                Beam Fixed at Both Ends ",
    "              Concentrated Load At Center ",
    "          Reference:  AISC Manual, page 2-119",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "           │<─── x ───>│",
    "           │             ",
    "           │<─────── L/2 ──────><────── L/2 ──────>│",
    "           │                   │                   │",
    "  Fixed   /│                  \\│/ P-Load           │/ <--Fixed",
    "  End --> /│═══════════════════════════════════════╡/    End",
    "          /^ R(L)                             R(R) ^/",
    "           │<──────────────── L ──────────────────>│",
    " ",
};

constexpr std::string_view scope_lines[] = {
    "          1. Reactions at LEFT and RIGHT supports",
    "          2. Maximum positive Moment",
    "          3. Maximum Deflection",
    " ",
    "   If Moment, Shear and Deflection at a distance X from the",
    "   LEFT support are desired, enter distance X when prompted",
    "  ----------------------------------------------------------",
};

constexpr Step dialogue[] = {
    attention_signal,
    ask("L", "          Beam Length in feet  "),
    attention_signal,
    ask("P", "          Concentrated Load 'P', kips"),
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

// The texts for Mx and Dx name their half of the beam. The shear line has no such note because Vx
// is valid on both sides.
constexpr Step report[] = {
    line(" "),
    show("         Moments at Ends and at Center = ", "Mmax", "ft-kips"),
    line(" "),
    show("         Reaction LEFT and RIGHT = ", "R", "kips"),
    line(" "),
    show("         Maximum Deflection = ", "Dmax", "inches at center"),
    line(" "),
    show("         Moment at distance X = ", "Mx", "ft-kips when x < L/2"),
    line(" "),
    show("         Shear at distance X = ", "Vx", "kips"),
    line(" "),
    show("         Deflection at distance X = ", "Dx", "inches when x < L/2"),
};

}  // namespace

// The example sets X=0, the clamped end: Mx is -10 there, Vx is 5 and Dx is 0.
constinit const beamcalc::CaseDefinition beamcalc::cases::girder16 = {
    .case_number = 16,
    .group = CaseGroup::fixed_both,
    .title = "Beam fixed at both ends, concentrated load at center",
    .loading = "Concentrated Load At Center",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=8 P=10 X=0 E=29000000 I=100",
};
