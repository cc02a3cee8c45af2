// Beam fixed at one end, supported at the other, concentrated load at any
// point.
#include <cmath>

#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// Handles the pinned and fixed beam with its load at a distance a from the pin. solve derives b
// first, then the reactions, and builds the moments on the left reaction; the deflections come
// from their own closed formulas. Two forms of the largest deflection are computed side by side,
// since the peak moves across the load as a grows. beam describes the same case in double for
// BeamBuilder, and the definition at the end ties both functions to the tables and screens.
template <typename T>
struct Inputs {
  // The order must match the structured binding in solve. a and X are both distances from the left
  // support, so exchanging them would give plausible but wrong figures.
  T L, P, a, X, E, I;
};
constexpr Input inputs[] = {
    {"L", length, "beam length"},
    {"P", force, "concentrated load"},
    {"a", position, "distance of the load from the left support"},
    {"X", position, "distance X from the left support"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

// The largest deflection lies right of the load for a < (sqrt(2) - 1) L,
// left of it beyond; the case's limit 0.414 L rounds that, but the two
// forms agree to the second order there, so each holds on its side of
// 0.414 L. alim1 and alim2 are that limit, printed beside each form.
struct Results {
  // b follows from L and a alone, yet it is kept as a result so that dialogue can show it by name.
  float b, Mmax, MR, RL, RR, Dmax1, alim1, xDmax1, Dmax2, alim2, xDmax2, Da,
      Mx1, Mx2, Dx1, Dx2;
};
// b, alim1 and alim2 carry none because they are lengths taken from the inputs, not responses of
// the beam. The ranges of xDmax1 and xDmax2 leave out the supports: at a = 0 the first formula
// would still return L / 3, and at a = L the second about 0.577 L, although the deflection is zero
// in both cases.
constexpr auto results = results_of(
    inputs,
    {
        {"b", length, "Distance 'b'", always, none, echo},
        {"Mmax", moment, "Max. Positive Moment, at point of load", always,
         M("a")},
        // Hogging: printed negative.
        {"MR", moment, "Moment at Fixed End", always, M("L")},
        {"RL", force, "Reaction LEFT", always, R("0")},
        {"RR", force, "Reaction RIGHT", always, R("L")},
        {"Dmax1", deflection, "Maximum Deflection", "a <= 0.414 * L", maxD},
        {"alim1", position, "Limit of a for the form", always, none},
        // With the load on a support nothing deflects.
        {"xDmax1", position, "Max. deflection occurs, from the left support",
         "0 < a <= 0.414 * L", xmaxD},
        {"Dmax2", deflection, "Maximum Deflection", "a >= 0.414 * L", maxD},
        {"alim2", position, "Limit of a for the form", always, none},
        {"xDmax2", position, "Max. deflection occurs, from the left support",
         "0.414 * L <= a < L", xmaxD},
        {"Da", deflection, "Deflection at point of load", always, D("a")},
        {"Mx1", moment, "Moment at distance X", "X <= a", M("X")},
        {"Mx2", moment, "Moment at distance X", "X >= a", M("X")},
        {"Dx1", deflection, "Deflection at distance X", "X <= a", D("X")},
        {"Dx2", deflection, "Deflection at distance X", "X >= a", D("X")},
    });

Results solve(const Inputs<float>& in) {
  const auto [L, P, a, X, E, I] = in;
  Results r;
  r.b = L - a;
  const float b = r.b;
  // With L=10, P=10, a=3 the left reaction is 49 * 23 / 1000 * 10 * 0.5 = 5.635 and the right one
  // 4.365, which add up to P.
  r.RL = pow2(b) * (L * 2.0f + a) / pow3(L) * P * 0.5f;
  r.RR = (pow2(L) * 3.0f - pow2(a)) / pow3(L) * P * a * 0.5f;
  // Equals RL * L - P * b: 56.35 - 70 = -13.65 in the same example.
  r.MR = (-P) * (a + L) / pow2(L) * a * b * 0.5f;
  // The moment climbs in a straight line from zero at the pin, so its positive peak is at the
  // load: 5.635 * 3 = 16.905. RL must be set before this line and the two below it.
  r.Mmax = r.RL * a;
  r.Mx1 = r.RL * X;
  // Beyond the load, P acts with the arm X - a. For X < a that term would wrongly add moment,
  // which is why Mx1 serves there.
  r.Mx2 = r.RL * X - (X - a) * P;
  // Form for a peak right of the load. The example has a=3 below the limit 4.14, so this one
  // applies: about 0.053 inches, at 3.746 ft by xDmax1.
  r.Dmax1 = in3_per_ft3 * pow3(pow2(L) - pow2(a)) /
            (pow2(pow2(L) * 3.0f - pow2(a)) * I * E * 3.0f) * P * a * 1000.0f;
  r.xDmax1 = (pow2(L) + pow2(a)) / (pow2(L) * 3.0f - pow2(a)) * L;
  // Form for a peak left of the load, where the slope of Dx1 is zero at X = L * sqrt(a / (2 L +
  // a)). For a=3 that point would be 3.61 ft, already past the load, so the form does not hold
  // there.
  r.Dmax2 = in3_per_ft3 * pow2(b) * std::sqrt(a / (L * 2.0f + a)) /
            (I * E * 6.0f) * P * a * 1000.0f;
  r.xDmax2 = std::sqrt(a / (L * 2.0f + a)) * L;
  r.Da = in3_per_ft3 * pow2(a) * pow3(b) * (L * 3.0f + a) /
         (pow3(L) * I * E * 12.0f) * P * 1000.0f;
  // At X = a the bracket becomes a * (3 L + a) * b, which turns this line into Da; Dx2 reaches the
  // same value from the other side.
  r.Dx1 = in3_per_ft3 * pow2(b) *
          (pow2(L) * a * 3.0f - pow2(X) * L * 2.0f - pow2(X) * a) /
          (pow3(L) * I * E * 12.0f) * P * X * 1000.0f;
  // The factor pow2(L - X) keeps both deflection and slope at zero at the fixed end.
  r.Dx2 = in3_per_ft3 * pow2(L - X) *
          (pow2(L) * X * 3.0f - pow2(a) * X - pow2(a) * L * 2.0f) /
          (pow3(L) * I * E * 12.0f) * P * a * 1000.0f;
  // The limit scales with the span, 4.14 ft for L=10. It is stored twice because the report prints
  // it once beside each form.
  r.alim1 = L * 0.414f;
  r.alim2 = r.alim1;
  return r;
}

// A pin at the left end, the right end fixed, the load at a.
Beam beam(const Inputs<double>& in) {
  // in.a is measured from the pin, the same origin as X and the formulas in solve. Measuring it
  // from the fixed end would describe the mirrored load.
  return BeamBuilder("L", in.L)
      .pin(0.0, "the left support")
      .fixed(in.L, "the fixed end")
      .load(in.a, in.P, "P at a")
      .section(in.E, in.I)
      .point("X", in.X);
}

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "        Beam Fixed at One End, Supported at Other ",
    "            Concentrated Load At Any Point ",
    "          Reference:  AISC Manual, page 2-118",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<─────── x ───────>│",
    "          │             ",
    "          │<───── a ────><────────── b ──────────>│",
    "          │              │                        │",
    "          │             \\│/ P-Load                │/",
    "          │═══════════════════════════════════════╡/ <-- Fixed End",
    "          ^ R(L)                             R(R) ^/",
    "          │<──────────────── L ──────────────────>│",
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
    ask("a", "          Distance 'a' in feet "),
    // The signal before the echo line also serves the question for X.
    attention_signal,
    show("          Distance 'b' = ", "b", "feet"),
    ask("X", "          Distance X from the LEFT support, ft "),
    attention_signal,
    line(" "),
    ask("E", "          Modulus of Elasticity E,  #/sq.in. "),
    attention_signal,
    ask("I", "          Moment of Inertia I, in^4 "),
    line("        ----------------------------------------------"),
};

// The wording after each paired value states its range, so the reader picks the line that fits a
// or X. Keep these texts in step with the conditions in results.
constexpr Step report[] = {
    line(" "),
    show("         Max. Positive Moment = ", "Mmax",
         "ft-kips at point of load"),
    show("         Moment at Fixed End  = ", "MR", "ft-kips"),
    line(" "),
    show("         Reaction LEFT  = ", "RL", "kips"),
    show("         Reaction RIGHT = ", "RR", "kips"),
    line(" "),
    show("         Maximum Deflection = ", "Dmax1",
         "inches when a < 0.414*L =", "alim1", "ft"),
    show("         and occurs at ", "xDmax1", "feet from left support"),
    line(" "),
    show("         Maximum Deflection = ", "Dmax2",
         "inches when a > 0.414*L =", "alim2", "ft"),
    show("         and occurs at ", "xDmax2", " feet from left support"),
    line(" "),
    show("         Deflection at point of load = ", "Da", "inches"),
    line(" "),
    show("         Moment at distance X = ", "Mx1", "ft-kips when x < a"),
    show("         Moment at distance X = ", "Mx2", "ft-kips when x > a"),
    line(" "),
    show("         Deflection at distance X = ", "Dx1", "inches when x < a"),
    show("         Deflection at distance X = ", "Dx2", "inches when x > a"),
    line("       -----------------------------------------------------------"),
    pause(default_pause_prompt),
    line(" "),
};

}  // namespace

// inputs and results are passed to solver along with the function, so the names in the tables and
// the members of the two structs have to stay in agreement.
constinit const beamcalc::CaseDefinition beamcalc::cases::girder14 = {
    .case_number = 14,
    .group = CaseGroup::fixed_supported,
    .title =
        "Beam fixed at one end, supported at the other, concentrated "
        "load at any point",
    .loading = "Concentrated Load At Any Point",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=10 P=10 a=3 X=2 E=29000000 I=100",
};
