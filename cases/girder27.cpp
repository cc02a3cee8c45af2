// Beam overhanging one support, uniformly distributed load between supports.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// The overhang length a is asked but enters no formula.
template <typename T>
struct Inputs {
  // The order is the one solve unpacks by, and with a single type for all a mix-up would compile.
  T L, w, a, X, X1, E, I;
};
// The length a still matters to beam, which needs it for the full length of the member, though no
// formula does.
constexpr Input inputs[] = {
    {"L", length, "span between the supports"},
    {"w", force_per_length, "uniformly distributed load between the supports"},
    {"a", length, "length of the overhang"},
    {"X", position, "distance X from the left support"},
    {"X1", length, "distance X1 from the right support, on the overhang"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

// Dov is the deflection at X1 as printed: the overhang rises, so it is
// negative.
struct Results {
  // One member, RL, serves for both reactions, as the load is centred on the span and the supports
  // share it equally. All are unset until solve assigns them.
  float Mmax, RL, Mx, Dmax, Dx, Dov;
};
// RL is tied to the reaction at 0 only. Dmax is taken at L / 2 because the bare overhang puts no
// moment on the right support, so the span bends as a simple beam with its peak in the middle.
constexpr auto results = results_of(
    inputs, {
                {"Mmax", moment, "Max. Positive Moment", always, maxM},
                {"RL", force, "Reactions LEFT and RIGHT", always, R("0")},
                {"Mx", moment, "Moment at distance X between supports",
                 "X <= L", M("X")},
                {"Dmax", deflection, "Max Deflection at Center of Beam", always,
                 D("L / 2")},
                {"Dx", deflection, "Deflection at distance X btwn supports",
                 "X <= L", D("X")},
                // A negative X1 lies between the supports.
                {"Dov", deflection, "Deflection at distance X1 for overhang",
                 "X1 >= 0", D("L + X1")},
            });

Results solve(const Inputs<float>& in) {
  // A structured binding has to name each member, so a is listed although it goes unread.
  const auto [L, w, a, X, X1, E, I] = in;
  Results r;
  r.RL = w * L * 0.5f;
  // The peak at midspan: 400 * 2 / 8 = 100.
  r.Mmax = pow2(L) * w * 0.125f;
  // Zero at both supports, and equal to Mmax at X = L / 2. At X = 5 it is 15 * 2 * 5 / 2 = 75.
  r.Mx = (L - X) * w * X * 0.5f;
  // 5000 is the 5 of the usual 5 w L^4 / (384 E I) times 1000 pounds per kip; the cubic factor
  // goes from feet to inches. The result is about 0.248 inches.
  r.Dmax = in3_per_ft3 * pow4(L) / (I * E * 384.0f) * w * 5000.0f;
  // Putting X = L / 2 in turns the bracket into 5/8 L^3 and gives Dmax again, so the two formulas
  // must change together. At X = 5 it is about 0.177 inches.
  r.Dx = in3_per_ft3 * (pow3(L) - pow2(X) * L * 2.0f + pow3(X)) /
         (I * E * 24.0f) * w * X * 1000.0f;
  // The unloaded overhang stays straight and just follows the slope of the beam at the right
  // support, so the rise grows in proportion to X1: about -0.119 inches at 3 feet, twice that at
  // 6.
  r.Dov = -(in3_per_ft3 * pow3(L) / (I * E * 24.0f) * w * X1 * 1000.0f);
  return r;
}

// A pin at each support, the load between them and a bare overhang.
Beam beam(const Inputs<double>& in) {
  // The load stops at L while the beam runs on to L + a, 26 feet in the example, so that the point
  // X1 lies on the bare part.
  return BeamBuilder("L + a", in.L + in.a)
      .pin(0.0, "the left support")
      .pin(in.L, "the right support")
      .uniform(0.0, in.L, in.w, "w over L")
      .section(in.E, in.I)
      .point("X", in.X)
      .point("X1", in.L + in.X1);
}

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "               Beam Overhanging One Support ",
    "         Uniformly Distributed Load Between Supports",
    "            reference: AISC Manual, page 2-123",
    "           ----------------------------------------",
    " ",
};

// The load line ends at the right support, as the uniform load in beam does. Align by column,
// since the drawn characters are longer than one byte in UTF-8.
constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│           │<── x1 ──>│ ",
    "        │             ",
    "        │   W = w * L  ",
    "        │---------------------------│",
    "        │═══════════════════════════│═══════════════╡",
    "        ^ R(L)                 R(R) ^",
    "        │<─────────── L ───────────>│<───── a ─────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reactions at LEFT and RIGHT supports",
    "        2. Maximum positive Moment",
    "        3. Maximum Deflection",
    " ",
    " If Moment, Shear and Deflection at a distance X or X1  ",
    " are desired, enter distances X and X1 when prompted",
    "--------------------------------------------------------",
};

// a is asked for like the rest, and its answer goes into the beam's description rather than the
// printed figures. Feet, kips, pounds per square inch and inches^4 are what solve's factors
// expect.
constexpr Step dialogue[] = {
    attention_signal,
    ask("L", "    ENTER Beam Length in feet  "),
    attention_signal,
    ask("w", "    ENTER Uniformly distributed load 'w', kips/lin.ft "),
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

// Each key has to name a row of results; the single RL line stands for both supports.
constexpr Step report[] = {
    line(" "),
    show("       Max. Positive Moment = ", "Mmax", "ft-kips"),
    line(" "),
    show("       Reactions LEFT and RIGHT = ", "RL", "kips"),
    line(" "),
    show("       Moment at distance X between supports = ", "Mx", "ft-kips"),
    line(" "),
    show("       Max Deflection at Center of Beam = ", "Dmax", "inches"),
    show("       Deflection at distance X btwn supports = ", "Dx", "inches"),
    show("       Deflection at distance X1 for overhang = ", "Dov", "inches"),
    line("      ------------------------------------------------------------"),
    pause("              Press <RETURN> key to continue "),
    line(" "),
};

}  // namespace

// The screens are given by place, not by name, so their order has to stay: title, diagram, flag,
// scope, dialogue, report.
constinit const beamcalc::CaseDefinition beamcalc::cases::girder27 = {
    .case_number = 27,
    .group = CaseGroup::overhanging,
    .title =
        "Beam overhanging one support, uniformly distributed load between the "
        "supports",
    .loading = "Uniformly Distributed Load Between Supports",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=20 w=2 a=6 X=5 X1=3 E=29000000 I=1000",
};
