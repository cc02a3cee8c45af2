// Beam overhanging one support, concentrated load at any point between
// supports.
#include <cmath>

#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// a places the load, measured from the left support. The overhang's length
// enters no formula and is not asked for.
template <typename T>
struct Inputs {
  T L, P, a, X, X1, E, I;
};
constexpr Input inputs[] = {
    {"L", length, "span between the supports"},
    {"P", force, "concentrated load"},
    {"a", position, "distance of the load from the left support"},
    {"X", position, "distance X from the left support"},
    {"X1", length, "distance X1 from the right support, on the overhang"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

// Dov is the deflection at X1 as printed: the overhang rises, so it is
// negative.
struct Results {
  float b, Mmax, RL, RR, Mx, Dmax, xDmax, Da, Dx1, Dx2, Dov;
};
constexpr auto results = results_of(
    inputs,
    {
        {"b", length, "Distance 'b'", always, none, echo},
        {"Mmax", moment, "Moment at Point of Load", always, M("a")},
        {"RL", force, "Reaction LEFT", always, R("0")},
        {"RR", force, "Reaction RIGHT", always, R("L")},
        {"Mx", moment, "Moment at distance X", "X <= a", M("X")},
        // Either side of the centre, by the mended form.
        {"Dmax", deflection, "Max Deflection between supports", "a <= L", maxD},
        // A load on a support deflects nothing.
        {"xDmax", position, "Max. deflection occurs, from the LEFT support",
         "0 < a < L", xmaxD},
        {"Da", deflection, "Deflection at Point of Load", always, D("a")},
        {"Dx1", deflection, "Deflection at X btwn supports", "X <= a", D("X")},
        {"Dx2", deflection, "Deflection at X btwn supports", "a <= X <= L",
         D("X")},
        {"Dov", deflection, "Deflection at distance X1 at overhang", always,
         D("L + X1")},
    });

Results solve(const Inputs<float>& in) {
  const auto [L, P, a, X, X1, E, I] = in;
  Results r;
  r.b = L - a;
  const float b = r.b;
  r.RL = P * b / L;
  r.RR = P * a / L;
  r.Mmax = P * a * b / L;
  r.Mx = P * b * X / L;
  // The written maximum holds for a load right of centre; nearer the left
  // support the beam deflects most on the load's other side, by the mirror
  // form (a load on the support, a = 0, deflects nothing either way).
  if (a > 0.0f && a < b) {
    const float a2b = a * 2.0f + b;
    r.Dmax = in3_per_ft3 * a2b * std::sqrt(a2b * b * 3.0f) /
             (L * I * E * 27.0f) * P * a * b * 1000.0f;
    r.xDmax = L - std::sqrt(a2b * b / 3.0f);
  } else {
    const float b2a = b * 2.0f + a;
    r.Dmax = in3_per_ft3 * b2a * std::sqrt(b2a * a * 3.0f) /
             (L * I * E * 27.0f) * P * a * b * 1000.0f;
    r.xDmax = std::sqrt(b2a * a / 3.0f);
  }
  r.Da = in3_per_ft3 * pow2(a) * pow2(b) / (L * I * E * 3.0f) * P * 1000.0f;
  // The two deflections at X are the forms for x < a and x > a: both are
  // printed, each with its condition, for the user to read the one that
  // applies.
  r.Dx1 = in3_per_ft3 * (pow2(L) - pow2(b) - pow2(X)) / (L * I * E * 6.0f) * P *
          b * X * 1000.0f;
  r.Dx2 = in3_per_ft3 * (L - X) * (L * X * 2.0f - pow2(X) - pow2(a)) /
          (L * I * E * 6.0f) * P * a * 1000.0f;
  r.Dov =
      -(in3_per_ft3 * (L + a) / (L * I * E * 6.0f) * P * a * b * X1 * 1000.0f);
  return r;
}

// A pin at each support and the load at a; the bare overhang reaches X1
// at least, and its length is no input.
Beam beam(const Inputs<double>& in) {
  return BeamBuilder("L + X1", in.L + in.X1)
      .pin(0.0, "the left support")
      .pin(in.L, "the right support")
      .load(in.a, in.P, "P at a")
      .section(in.E, in.I)
      .open_overhang()
      .point("X", in.X)
      .point("X1", in.L + in.X1);
}

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "                Beam Overhanging One Support ",
    "        Concentrated Load at Any Point Between Supports",
    "              reference: AISC Manual, page 2-123",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│           │<── x1 ──>│ ",
    "        │        │ ",
    "        │       \\│/ P-Load            ",
    "        │═══════════════════════════│═══════════════╡",
    "        ^ R(L)                 R(R) ^",
    "        │<── a ──><────── b ───────>│",
    "        │<─────────── L ───────────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reactions at LEFT and RIGHT supports",
    "        2. Maximum Positive Moment",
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
    show("    Distance 'b'= ", "b", "feet "),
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
    show("       Moment at Point of Load = ", "Mmax", "ft-kips"),
    line(" "),
    show("       Reaction LEFT  = ", "RL", "kips"),
    show("       Reaction RIGHT = ", "RR", "kips"),
    line(" "),
    show("       Moment at distance X = ", "Mx", "ft-kips, when x < a"),
    line(" "),
    show("       Max Deflection between supports = ", "Dmax", "inches"),
    show("       occurs ", "xDmax", "feet from LEFT support, when a > b"),
    line(" "),
    show("       Deflection at Point of Load = ", "Da", "inches"),
    show("       Deflection at X btwn supports = ", "Dx1",
         "inches, when x < a"),
    show("       Deflection at X btwn supports = ", "Dx2",
         "inches, when x > a"),
    show("       Deflection at distance X1 at overhang = ", "Dov", "inches"),
    line(
        "      ---------------------------------------------------------------"),
    pause("              Press <RETURN> key to continue "),
    line(" "),
};

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder28 = {
    .case_number = 28,
    .group = CaseGroup::overhanging,
    .title =
        "Beam overhanging one support, concentrated load at any point between "
        "the supports",
    .loading = "Concentrated Load at Any Point Between Supports",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=20 P=10 a=12 X=6 X1=4 E=29000000 I=1000",
};
