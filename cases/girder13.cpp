// Beam fixed at one end, supported at the other, concentrated load at center.
#include <cmath>

#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// Works out reactions, moments and deflections for a beam pinned at the left and fixed at the
// right, from one set of inputs held in two precisions. solve takes Inputs<float> and evaluates
// closed formulas; beam takes Inputs<double> and states the same supports, load and section
// through BeamBuilder. The tables give the fields their names, quantities and ranges, and dialogue
// and report refer to them by those names. The definition at the end joins tables, functions and
// screen texts into one case.
template <typename T>
struct Inputs {
  // The members share the type T and solve unpacks them by position, so a reordering here without
  // one in solve still compiles and swaps values silently.
  T L, P, X, E, I;
};
// The names double as the keys that ask uses in dialogue and as symbols in the expressions of
// results, so a rename must reach both.
constexpr Input inputs[] = {
    {"L", length, "beam length"},
    {"P", force, "concentrated load at the centre"},
    {"X", position, "distance X from the left support"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

struct Results {
  // Suffix 1 marks the form for X up to L / 2, suffix 2 the form beyond it. solve fills both
  // whatever X is.
  float Mmax, MR, RL, RR, Dmax, xDmax, Da, Mx1, Mx2, Dx1, Dx2;
};
// Both forms claim X = L / 2 because they meet at the load: with L=20, P=10, X=10, Mx1 and Mx2 are
// each 31.25.
constexpr auto results = results_of(
    inputs,
    {
        {"Mmax", moment, "Max. Positive Moment, at point of load", always,
         M("L / 2")},
        // Hogging: printed negative.
        {"MR", moment, "Moment at Fixed End", always, M("L")},
        {"RL", force, "Reaction LEFT", always, R("0")},
        {"RR", force, "Reaction RIGHT", always, R("L")},
        {"Dmax", deflection, "Maximum Deflection", always, maxD},
        // 0.4472 for 1 / sqrt(5) = 0.447214.
        {"xDmax", position, "Max. deflection occurs, from the left support",
         always, xmaxD.to_within(3e-5)},
        {"Da", deflection, "Deflection at point of load", always, D("L / 2")},
        {"Mx1", moment, "Moment at distance X", "X <= L / 2", M("X")},
        {"Mx2", moment, "Moment at distance X", "X >= L / 2", M("X")},
        {"Dx1", deflection, "Deflection at distance X", "X <= L / 2", D("X")},
        {"Dx2", deflection, "Deflection at distance X", "X >= L / 2", D("X")},
    });

Results solve(const Inputs<float>& in) {
  const auto [L, P, X, E, I] = in;
  Results r;
  // 5/16 and 11/16 of P, together the whole load: 3.125 and 6.875 for P=10.
  r.RL = P * 0.3125f;
  r.RR = P * 0.6875f;
  // Equilibrium about the fixed end: 5/16 - 1/2 = -3/16, so L=20, P=10 gives -37.5.
  r.MR = P * L * (-0.1875f);
  r.Mmax = P * L * 0.15625f;
  r.Mx1 = P * X * 0.3125f;
  // RL * X less P * (X - L / 2), with the X terms collected. At X = L it equals MR. Left of the
  // load it is no moment of this beam: X=4 gives 72.5, where Mx1 gives the true 12.5.
  r.Mx2 = (L * 0.5f - X * 0.6875f) * P;
  r.Dmax =
      in3_per_ft3 * pow3(L) / (std::sqrt(5.0f) * I * E * 48.0f) * P * 1000.0f;
  // The same rounded factor is why the xDmax row has its to_within allowance; changing the digits
  // concerns both places.
  r.xDmax = L * 0.4472f;
  // 7000 = 7 * 1000.
  r.Da = in3_per_ft3 * pow3(L) / (I * E * 768.0f) * P * 7000.0f;
  r.Dx1 = in3_per_ft3 * (pow2(L) * 3.0f - pow2(X) * 5.0f) / (I * E * 96.0f) *
          P * X * 1000.0f;
  // The squared X - L makes deflection and slope vanish at the fixed end. At X = L / 2 this equals
  // Dx1 and Da.
  r.Dx2 = in3_per_ft3 * pow2(X - L) * (X * 11.0f - L * 2.0f) / (I * E * 96.0f) *
          P * 1000.0f;
  return r;
}

// A pin at the left end, the right end fixed, the load at the centre.
Beam beam(const Inputs<double>& in) {
  // The load position 0.5 L is built into the coefficients of solve, so it cannot be moved here
  // alone.
  return BeamBuilder("L", in.L)
      .pin(0.0, "the left support")
      .fixed(in.L, "the fixed end")
      .load(in.L * 0.5, in.P, "P at L/2")
      .section(in.E, in.I)
      .point("X", in.X);
}

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "        Beam Fixed at One End, Supported at Other ",
    "          Concentrated Load At Center of Beam",
    "          Reference:  AISC Manual, page 2-118",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<─── x ───>│",
    "          │             ",
    "          │<─────── L/2 ──────><────── L/2 ──────>│",
    "          │                   │                   │",
    "          │                  \\│/ P-Load           │/",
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

// The units named in these prompts are the ones the conversion factors in solve rely on.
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

constexpr Step report[] = {
    line(" "),
    show("         Max. Positive Moment = ", "Mmax",
         "ft-kips at point of load"),
    show("         Moment at Fixed End  = ", "MR", "ft-kips"),
    line(" "),
    show("         Reaction LEFT  = ", "RL", "kips"),
    show("         Reaction RIGHT = ", "RR", "kips"),
    line(" "),
    show("         Maximum Deflection = ", "Dmax", "inches"),
    show("         occurs at ", "xDmax", "feet from left support"),
    line(" "),
    show("         Deflection at point of load = ", "Da", "inches"),
    line(" "),
    show("         Moment at distance X = ", "Mx1", "ft-kips when x < L/2"),
    show("         Moment at distance X = ", "Mx2", "ft-kips when x > L/2"),
    line(" "),
    show("         Deflection at distance X = ", "Dx1", "inches when x < L/2"),
    show("         Deflection at distance X = ", "Dx2", "inches when x > L/2"),
    line("       ---------------------------------------------"),
    pause(default_pause_prompt),
    line(" "),
};

}  // namespace

// constinit demands initialisation at compile time, so the definition is ready before dynamic
// initialisation in other sources runs.
constinit const beamcalc::CaseDefinition beamcalc::cases::girder13 = {
    .case_number = 13,
    .group = CaseGroup::fixed_supported,
    .title =
        "Beam fixed at one end, supported at the other, concentrated "
        "load at center",
    .loading = "Concentrated Load At Center of Beam",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=20 P=10 X=4 E=29000000 I=100",
};
