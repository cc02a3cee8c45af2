// Cantilever beam with uniformly distributed load.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// X is measured from the free (left) end.
template <typename T>
struct Inputs {
  // One template serves two precisions: solve evaluates the printed formulas in float, while beam
  // hands double values to the builder. A new field needs a place in both functions.
  T L, w, X, E, I;
};
constexpr Input inputs[] = {
    {"L", length, "beam length"},
    {"w", force_per_length, "uniformly distributed load"},
    {"X", position, "distance X from the free end"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

// The case prints the moments and the shear as sizes: for a downward load
// every moment hogs and every shear points down.
struct Results {
  // No field has an initializer, so a result added here holds an indeterminate value until solve
  // assigns it.
  float Mmax, R, Dmax, Mx, Vx, Dx;
};
// Each row pairs a result key with the quantity it stands for on the beam. If solve changes the
// sign of a result, the sign in its row has to change with it.
constexpr auto results = results_of(
    inputs,
    {
        {"Mmax", moment, "Max. Moment at Fixed End", always, -M("L")},
        {"R", force, "Reactions at Fixed End", always, R("L")},
        {"Dmax", deflection, "Max Deflection at Free End", always, D("0")},
        {"Mx", moment, "Moment at distance X", always, -M("X")},
        {"Vx", force, "Shear at distance X", always, -V("X")},
        {"Dx", deflection, "Deflection at distance X", always, D("X")},
    });

// With L=10, w=2, X=5, E=29000000 and I=1000 this gives Mmax 100 ft-kips, R 20 kips, Vx 10 kips,
// Mx 25 ft-kips, Dmax about 0.149 in and Dx about 0.053 in.
Results solve(const Inputs<float>& in) {
  const auto [L, w, X, E, I] = in;
  Results r;
  // The total load w * L acts at half the length from the fixed end, hence the factor 0.5.
  r.Mmax = pow2(L) * w * 0.5f;
  r.R = w * L;
  // Only the load between the free end and X acts on the section, so the shear grows in a straight
  // line from 0 to R at X = L.
  r.Vx = w * X;
  // The same piece of load, w * X, has its centre X / 2 from the section. At X = L this equals
  // Mmax.
  r.Mx = pow2(X) * w * 0.5f;
  // 125 is 1000 / 8, the coefficient of w L^4 / 8EI at the free end.
  r.Dmax = in3_per_ft3 * pow4(L) / (I * E) * w * 125.0f;
  // At X = 0 the bracket leaves 3 L^4, and 3 / 24 is the 1 / 8 behind Dmax. At X = L it is 1 - 4 +
  // 3 = 0 times L^4. For L=10 and X=5 it comes to 625 - 20000 + 30000 = 10625.
  r.Dx = in3_per_ft3 * (pow4(X) - pow3(L) * X * 4.0f + pow4(L) * 3.0f) /
         (I * E * 24.0f) * w * 1000.0f;
  return r;
}

// Fixed at the right end, free at the left, and the load over the length.
Beam beam(const Inputs<double>& in) {
  // This describes the load and support without using any formula from solve. The left end is free
  // simply because no support is placed there.
  return BeamBuilder("L", in.L)
      .fixed(in.L, "the fixed end")
      .uniform(0.0, in.L, in.w, "w over L")
      .section(in.E, in.I)
      .point("X", in.X);
}

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "              C A N T I L E V E R    B E A M ",
    "                Uniformly Distributed Load",
    "            reference: AISC Manual, page 2-120",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│",
    "        │             ",
    "        │   W = w * L  ",
    " Free   │---------------------------------------│/",
    " End -->│═══════════════════════════════════════╡/<--- Fixed End",
    "                                              R ^/",
    "        │<──────────────── L ──────────────────>│",
    " ",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reaction at Fixed End",
    "        2. Maximum Moment at Fixed End",
    "        3. Maximum Deflection",
    " ",
    " If Moment, Shear and Deflection at a distance X from the",
    " LEFT end of beam are desired, enter distance X when prompted",
    "--------------------------------------------------------------",
};

// The units in the prompts are the ones solve expects. E is entered in pounds per square inch, so
// steel is 29000000; entering it in kips per square inch would make both deflections a thousand
// times too large.
constexpr Step dialogue[] = {
    attention_signal,
    ask("L", "    ENTER Beam Length in feet  "),
    attention_signal,
    ask("w", "    ENTER Uniformly distributed load, kips/lin.ft "),
    attention_signal,
    line(" "),
    ask("X", "    ENTER Distance X from the LEFT end of beam, ft "),
    attention_signal,
    line(" "),
    ask("E", "    ENTER Modulus of Elasticity E,  #/sq.in. "),
    attention_signal,
    ask("I", "    ENTER Moment of Inertia I, in^4 "),
    line("---------------------------------------------------------"),
};

// The unit texts are fixed strings, so they stay true only while solve delivers feet-kips, kips
// and inches. The keys have to match those in the results table.
constexpr Step report[] = {
    line(" "), show("       Max.Moment at Fixed End = ", "Mmax", "ft-kips"),
    line(" "), show("       Reactions at Fixed End = ", "R", "kips"),
    line(" "), show("       Max Deflection at Free End = ", "Dmax", "inches"),
    line(" "), show("       Moment at distance X = ", "Mx", "ft-kips"),
    line(" "), show("       Shear at distance X = ", "Vx", "kips"),
    line(" "), show("       Deflection at distance X = ", "Dx", "inches"),
};

}  // namespace

// Inputs is passed as a template rather than as one concrete type, while solve and beam are passed
// as template arguments. The definition stands outside the unnamed namespace, whose contents keep
// internal linkage so that other cases can reuse the same names.
constinit const beamcalc::CaseDefinition beamcalc::cases::girder19 = {
    .case_number = 19,
    .group = CaseGroup::cantilever,
    .title = "Cantilever, uniformly distributed load",
    .loading = "Uniformly Distributed Load",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=10 w=2 X=5 E=29000000 I=1000",
};
