// Beam fixed at both ends with concentrated load at any point.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// Computes end moments, reactions and deflections of a beam clamped at both ends with a load at a
// distance a from the left. solve first forms b, then the statics, and reuses the left reaction
// for the moment at X; the values at X apply to the part left of the load. The largest deflection
// is given for a load at or right of the centre. beam passes the same geometry in double to
// BeamBuilder, and the definition at the end connects functions, tables and screens.
template <typename T>
struct Inputs {
  // a comes before X here, in the binding in solve and in the questions of dialogue. Keep the
  // struct and the binding alike, since a swap of two values of type T compiles.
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

struct Results {
  // Mx1 and Dx1 describe the stretch from the left end to the load and have no counterpart for the
  // stretch beyond it.
  float b, Mmax, ML, MR, RL, RR, Dmax, xDmax, Da, Mx1, Dx1;
};
// The conditions are written in terms of the inputs, hence L - a where the report says b. The
// range of xDmax stops short of a = L, where its formula would still return 2 L / 3 although the
// beam does not deflect.
constexpr auto results = results_of(
    inputs,
    {
        {"b", length, "Distance 'b'", always, none, echo},
        {"Mmax", moment, "Max. Positive Moment, at point of load", always,
         M("a")},
        // Hogging: printed negative.
        {"ML", moment, "Moment at Left Fixed End", always, M("0")},
        {"MR", moment, "Moment at Right Fixed End", always, M("L")},
        {"RL", force, "Reaction LEFT", always, R("0")},
        {"RR", force, "Reaction RIGHT", always, R("L")},
        // The largest deflection lies in the longer part, a.
        {"Dmax", deflection, "Maximum Deflection", "a >= L - a", maxD},
        // With the load on a support nothing deflects.
        {"xDmax", position, "Max. deflection occurs, from the left support",
         "L - a <= a < L", xmaxD},
        {"Da", deflection, "Deflection at point of load", always, D("a")},
        {"Mx1", moment, "Moment at distance X", "X <= a", M("X")},
        {"Dx1", deflection, "Deflection at distance X", "X <= a", D("X")},
    });

Results solve(const Inputs<float>& in) {
  const auto [L, P, a, X, E, I] = in;
  Results r;
  r.b = L - a;
  const float b = r.b;
  // With L=8, P=16, a=6, b=2 this is 4 * 20 / 512 * 16 = 2.5, and the right reaction is 13.5. They
  // add up to P, and the support nearer the load takes more.
  r.RL = pow2(b) * (a * 3.0f + b) / pow3(L) * P;
  r.RR = pow2(a) * (b * 3.0f + a) / pow3(L) * P;
  // The squared distance is the one from the load to the far end, so the nearer end gets the
  // larger moment: -6 at the left and -18 at the right in the example. Exchanging a and b
  // exchanges the two lines.
  r.ML = (-P) * pow2(b) / pow2(L) * a;
  r.MR = (-P) * pow2(a) / pow2(L) * b;
  // Equals RL * a + ML: 2.5 * 6 - 6 = 9.
  r.Mmax = pow2(a) * pow2(b) * P * 2.0f / pow3(L);
  // The subtracted term is the size of ML, so the line starts at the end moment and rises by RL
  // per foot: X=4 gives 10 - 6 = 4. RL must already be set.
  r.Mx1 = r.RL * X - pow2(b) / pow2(L) * P * a;
  // 2000 = 2 * 1000.
  r.Dmax = in3_per_ft3 * pow3(a) * pow2(b) /
           (pow2(a * 3.0f + b) * I * E * 3.0f) * P * 2000.0f;
  // The point of zero slope of Dx1. For a=6, b=2 it is 96 / 20 = 4.8 ft, left of the load as
  // required. With a=2, b=6 it would be 2.67 ft, beyond the load where Dx1 no longer applies;
  // hence the condition a >= L - a.
  r.xDmax = a * L * 2.0f / (a * 3.0f + b);
  // Dx1 taken at X = a. In the example it is about 0.0107 inches against a Dmax of about 0.0137,
  // since the peak lies away from the load.
  r.Da =
      in3_per_ft3 * pow3(a) * pow3(b) / (pow3(L) * I * E * 3.0f) * P * 1000.0f;
  // The squared X keeps the left end level and undeflected. 3 a + b in the last two terms of the
  // bracket is the same sum that appears in Dmax and xDmax.
  r.Dx1 = in3_per_ft3 * pow2(b) * pow2(X) *
          (a * L * 3.0f - a * X * 3.0f - b * X) / (pow3(L) * I * E * 6.0f) * P *
          1000.0f;
  return r;
}

// Both ends fixed and the load at a.
Beam beam(const Inputs<double>& in) {
  // Unlike solve, this takes a as entered and needs no b, because supports and load are all placed
  // from the left end.
  return BeamBuilder("L", in.L)
      .fixed(0.0, "the left fixed end")
      .fixed(in.L, "the right fixed end")
      .load(in.a, in.P, "P at a")
      .section(in.E, in.I)
      .point("X", in.X);
}

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "               Beam Fixed at Both Ends ",
    "            Concentrated Load At Any Point ",
    "          Reference:  AISC Manual, page 2-119",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<─────── x ───────>│",
    "          │             ",
    "          │<───── a ────><────────── b ──────────>│",
    "          │              │                        │",
    " Fixed   /│             \\│/ P-Load                │/",
    " End --> /│═══════════════════════════════════════╡/ <-- Fixed End",
    "         /^ R(L)                             R(R) ^/",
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

// The deflection maximum is labelled for a > b; at a = b the formula also holds and puts the peak
// at the load.
constexpr Step report[] = {
    line(" "),
    show("         Max. Positive Moment = ", "Mmax",
         "ft-kips at point of load"),
    line(" "),
    show("         Moment at Left Fixed End  = ", "ML", "ft-kips"),
    show("         Moment at Right Fixed End = ", "MR", "ft-kips"),
    line(" "),
    show("         Reaction LEFT  = ", "RL", "kips"),
    show("         Reaction RIGHT = ", "RR", "kips"),
    line(" "),
    show("         Maximum Deflection = ", "Dmax", "inches when a > b"),
    show("         and occurs at ", "xDmax", "feet from left support"),
    line(" "),
    show("         Deflection at point of load = ", "Da", "inches"),
    line(" "),
    show("         Moment at distance X = ", "Mx1", "ft-kips when x < a"),
    line(" "),
    show("         Deflection at distance X = ", "Dx1", "inches when x < a"),
    line("       -----------------------------------------------------------"),
    pause(default_pause_prompt),
    line(" "),
};

}  // namespace

// The example has a=6 past the middle of L=8 and X=4 left of the load, so it meets the conditions
// of Dmax, xDmax, Mx1 and Dx1.
constinit const beamcalc::CaseDefinition beamcalc::cases::girder17 = {
    .case_number = 17,
    .group = CaseGroup::fixed_both,
    .title = "Beam fixed at both ends, concentrated load at any point",
    .loading = "Concentrated Load At Any Point",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=8 P=16 a=6 X=4 E=29000000 I=100",
};
