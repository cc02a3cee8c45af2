// Simple beam with concentrated load at any point.
#include <cmath>

#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// The members are read as float by solve and as double by beam. Their order is the order of the
// binding list in solve.
template <typename T>
struct Inputs {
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
  float b, Mmax, RL, RR, Mx, Dmax, xDmax, Da, Dx;
};
// A condition marks where a formula holds. Mmax is compared with the moment at a, because the
// moment rises in a straight line to the load and falls in a straight line after it. The
// deflection peak needs a >= L - a, and its position also needs a < L: with the load on the right
// support nothing deflects, so no point stands out.
constexpr auto results = results_of(
    inputs,
    {
        {"b", length, "Distance 'b'", always, none, echo},
        {"Mmax", moment, "Max. Positive Moment", always, M("a")},
        {"RL", force, "Reaction LEFT", always, R("0")},
        {"RR", force, "Reaction RIGHT", always, R("L")},
        // P b X / L holds left of the load.
        {"Mx", moment, "Moment at distance X", "X <= a", M("X")},
        // The largest deflection lies in the longer part, a.
        {"Dmax", deflection, "Maximum Deflection", "a >= L - a", maxD},
        {"xDmax", position, "Max. Defl. occurs, from the left support",
         "a >= L - a and a < L", xmaxD},
        {"Da", deflection, "Deflection at point of load", always, D("a")},
        {"Dx", deflection, "Deflection at distance X", "X <= a", D("X")},
    });

// Computes every result for any X and a, without branches. Where a formula stops holding it still
// yields a number, so the conditions in results must be read together with the values.
Results solve(const Inputs<float>& in) {
  const auto [L, P, a, X, E, I] = in;
  Results r;
  r.b = L - a;  // the distance the dialogue echoes
  const float b = r.b;
  // The nearer support takes the larger share. With L=10, P=10 and a=4, b is 6, RL = 6 and RR = 4
  // kips.
  r.RL = P * b / L;
  r.RR = P * a / L;
  // This is RL * a, the moment under the load: 6 * 4 = 24 ft-kips.
  r.Mmax = P * a * b / L;
  // This is RL * X, with no term for P, so it holds up to the load and no farther. At X=2 it is 12
  // ft-kips.
  r.Mx = P * b * X / L;
  // This is the left-part deflection taken at xDmax. Since b * 2 + a equals L + b, the product
  // under the root is 3 * (L^2 - b^2). With a=6 and b=4 it is 252, and the result is about 0.118
  // inches for E=29000000 and I=100.
  r.Dmax = in3_per_ft3 * (b * 2.0f + a) * std::sqrt((b * 2.0f + a) * a * 3.0f) /
           (L * I * E * 27.0f) * P * a * b * 1000.0f;
  // The same as Dx at X = a, where L^2 - b^2 - a^2 becomes 2 * a * b. With a=4 it is about 0.114
  // inches. The 1000 and in3_per_ft3 bring kips and feet to pounds and inches.
  r.Da = in3_per_ft3 * pow2(a) * pow2(b) / (L * I * E * 3.0f) * P * 1000.0f;
  // Deflection left of the load, 0 at the support. At X=2 the bracket is 100 - 36 - 4 = 60, about
  // 0.072 inches.
  r.Dx = in3_per_ft3 * (pow2(L) - pow2(b) - pow2(X)) / (L * I * E * 6.0f) * P *
         b * X * 1000.0f;
  // The point where the slope of Dx is 0. It lies left of the load just when a >= b, which is the
  // reason for the condition: a=6 gives the root of 28, about 5.29 ft, while a=5 gives 5, the load
  // itself.
  r.xDmax = std::sqrt((b * 2.0f + a) * a / 3.0f);
  return r;
}

// A pin at each end and the load at a.
Beam beam(const Inputs<double>& in) {
  // The builder is given a as the load's position; b is left out because L and a already fix it.
  return BeamBuilder("L", in.L)
      .pin(0.0, "the left support")
      .pin(in.L, "the right support")
      .load(in.a, in.P, "P at a")
      .section(in.E, in.I)
      .point("X", in.X);
}

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "                S I M P L E   B E A M ",
    "            Concentrated Load At Any Point",
    "          Reference:  AISC Manual, page 2-116",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<────── x ──────>│",
    "          │             ",
    "          │<─── a ───><─────────── b ────────────>│",
    "          │           │                           │",
    "          │          \\│/ P-Load                   │",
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

// b is shown as soon as a is known, so the user can compare the two parts before going on.
constexpr Step dialogue[] = {
    attention_signal,
    ask("L", "          Beam Length in feet  "),
    attention_signal,
    ask("P", "          Concentrated Load 'P', kips"),
    attention_signal,
    ask("a", "          Distance 'a' in feet "),
    show("          Distance 'b' = ", "b", "feet"),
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

// The limits on x and on a against b are spelled out in the unit texts, because the values
// themselves do not show whether they apply.
constexpr Step report[] = {
    line(" "),
    show("         Max. Positive Moment = ", "Mmax", "ft-kips"),
    line(" "),
    show("         Reaction LEFT  = ", "RL", "kips"),
    show("         Reaction RIGHT = ", "RR", "kips"),
    line(" "),
    show("         Moment at distance X = ", "Mx", "ft-kips (only when x < a)"),
    line(" "),
    show("         Maximum Deflection = ", "Dmax", "inches, (only when a > b)"),
    show("         when a > b then Max Defl. occurs ", "xDmax",
         "feet from left support"),
    show("         Deflection at point of load = ", "Da", "inches"),
    show("         Deflection at distance X = ", "Dx",
         "inches, (only when x < a)"),
};

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder8 = {
    .case_number = 8,
    .group = CaseGroup::simple,
    .title = "Simple beam, concentrated load at any point",
    .loading = "Concentrated Load At Any Point",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=10 P=10 a=4 X=2 E=29000000 I=100",
};
