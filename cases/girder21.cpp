// Cantilever beam with concentrated load at any point.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// a and X are measured from the free (left) end.
template <typename T>
struct Inputs {
  // a and X share the same origin, so they can be compared directly. The order of the two decides
  // which of the results at X apply.
  T L, P, a, X, E, I;
};
constexpr Input inputs[] = {
    {"L", length, "beam length"},
    {"P", force, "concentrated load"},
    {"a", position, "distance of the load from the free end"},
    {"X", position, "distance X from the free end"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

// b = L - a runs from the load to the fixed end. Nothing bends between the
// free end and the load, so the case prints the moment at X only beyond
// the load, as a size: it hogs.
struct Results {
  // Dx1 and Dx2 are the two branches of one deflection curve, left and right of the load. The
  // bending moment needs only the branch Mx2.
  float b, Mmax, R, Dmax, Da, Mx2, Dx1, Dx2;
};
// The text conditions state where a branch holds. Both deflection rows apply at X = a, which works
// because the two formulas meet there. b has no counterpart on the beam, hence none, and is marked
// echo.
constexpr auto results = results_of(
    inputs,
    {
        {"b", length, "Distance 'b'", always, none, echo},
        // Hogging: printed negative.
        {"Mmax", moment, "Max Moment at Fixed End", always, M("L")},
        {"R", force, "Reaction at Fixed End", always, R("L")},
        {"Dmax", deflection, "Deflection at Free End", always, D("0")},
        {"Da", deflection, "Deflection at point of load", always, D("a")},
        {"Mx2", moment, "Moment at distance X", "X >= a", -M("X")},
        {"Dx1", deflection, "Deflection at distance X", "X <= a", D("X")},
        {"Dx2", deflection, "Deflection at distance X", "X >= a", D("X")},
    });

// Both branches are computed whatever X is, so a value here may lie outside its range and has
// meaning only under the condition in its results row. For L=10, P=5, a=4 and X=7, b is 6, Mmax
// -30 ft-kips and Mx2 15 ft-kips.
Results solve(const Inputs<float>& in) {
  const auto [L, P, a, X, E, I] = in;
  Results r;
  r.b = L - a;
  const float b = r.b;
  r.R = P;
  // The fixed-end moment hogs, so it prints negative for a downward load.
  r.Mmax = (-P) * b;
  // The lever arm is the distance from the load to the section. Left of the load this would turn
  // negative, for example -10 ft-kips at X=2 with a=4 and P=5, although no moment exists there.
  r.Mx2 = (X - a) * P;
  // The beam is curved only over b, and the part left of the load follows as a straight line. For
  // L=10 and b=6 the factors give 36 * 24 = 864 and a deflection of about 0.043 in.
  r.Dmax =
      in3_per_ft3 * pow2(b) * (L * 3.0f - b) / (I * E * 6.0f) * P * 1000.0f;
  // Over the length b the beam acts as a cantilever loaded at its tip, hence the usual 1 / 3. Here
  // that is about 0.021 in.
  r.Da = in3_per_ft3 * pow3(b) / (I * E * 3.0f) * P * 1000.0f;
  // X enters only to the first power, since this stretch stays straight. X = 0 gives Dmax, and X =
  // a gives 2 b^3 / 6, which is Da.
  r.Dx1 = in3_per_ft3 * pow2(b) * (L * 3.0f - X * 3.0f - b) / (I * E * 6.0f) *
          P * 1000.0f;
  // At X = a this also becomes 2 b^3 / 6, so the curve has no jump at the load. The squared L - X
  // brings deflection and slope to zero at the fixed end. At X=7 the factors are 9 * 15 = 135, or
  // about 0.0067 in.
  r.Dx2 = in3_per_ft3 * pow2(L - X) * (b * 3.0f - L + X) / (I * E * 6.0f) * P *
          1000.0f;
  return r;
}

// Fixed at the right end, free at the left, and the load at a.
Beam beam(const Inputs<double>& in) {
  // The load position uses the same left origin as X. The distance b is not passed on, as it
  // follows from L and a.
  return BeamBuilder("L", in.L)
      .fixed(in.L, "the fixed end")
      .load(in.a, in.P, "P at a")
      .section(in.E, in.I)
      .point("X", in.X);
}

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "             C A N T I L E V E R   B E A M  ",
    "            Concentrated Load At Any Point ",
    "          Reference:  AISC Manual, page 2-121",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<─────── x ───────>│",
    "          │             ",
    "          │<───── a ────><────────── b ──────────>│",
    "          │              │                        │",
    "  Free    │             \\│/ P-Load                │/",
    "  End --->│═══════════════════════════════════════╡/ <-- Fixed End",
    "                                                R ^/",
    "          │<──────────────── L ──────────────────>│",
    " ",
};

constexpr std::string_view scope_lines[] = {
    "          1. Reaction at Fixed End",
    "          2. Maximum Moment at Fixed End",
    "          3. Maximum Deflection",
    " ",
    "   If Moment, Shear and Deflection at a distance X from the",
    "   LEFT end of beam are desired, enter distance X when prompted",
    "  --------------------------------------------------------------",
};

// L and a must be asked before the step that shows b, because b is their difference. Moving that
// step up would use a value not yet entered.
constexpr Step dialogue[] = {
    attention_signal,
    ask("L", "          Beam Length in feet  "),
    attention_signal,
    ask("P", "          Concentrated Load 'P', kips"),
    attention_signal,
    ask("a", "          Distance 'a' in feet "),
    attention_signal,
    show("          Distance 'b' = ", "b", "feet"),
    // The signal before the echo line serves this prompt too.
    ask("X", "          Distance X from the LEFT end of beam, ft "),
    attention_signal,
    line(" "),
    ask("E", "          Modulus of Elasticity E,  #/sq.in. "),
    attention_signal,
    ask("I", "          Moment of Inertia I, in^4 "),
    line("        ----------------------------------------------"),
};

// The two deflection lines carry the same label and differ only in the trailing condition, so that
// text must stay paired with the right key: Dx1 left of the load, Dx2 right of it.
constexpr Step report[] = {
    line(" "),
    show("         Max Moment at Fixed End = ", "Mmax", "ft-kips "),
    line(" "),
    show("         Reaction at Fixed End = ", "R", "kips"),
    line(" "),
    show("         Deflection at Free End = ", "Dmax", "inches "),
    line(" "),
    show("         Deflection at point of load = ", "Da", "inches"),
    line(" "),
    show("         Moment at distance X = ", "Mx2", "ft-kips when x > a"),
    line(" "),
    show("         Deflection at distance X = ", "Dx1", "inches when x < a"),
    show("         Deflection at distance X = ", "Dx2", "inches when x > a"),
    line("       -----------------------------------------------------------"),
    pause(default_pause_prompt),
    line(" "),
};

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder21 = {
    .case_number = 21,
    .group = CaseGroup::cantilever,
    .title = "Cantilever, concentrated load at any point",
    .loading = "Concentrated Load At Any Point",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=10 P=5 a=4 X=7 E=29000000 I=1000",
};
