// Beam fixed at one end, free to deflect vertically but not rotate at other,
// with concentrated load at deflected end.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// X is measured from the deflected (left) end.
template <typename T>
struct Inputs {
  T L, P, X, E, I;
};
constexpr Input inputs[] = {
    {"L", length, "beam length"},
    {"P", force, "concentrated load at the deflected end"},
    {"X", position, "distance X from the deflected end"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

// Mmax is the size of the moment that both ends share: it sags at the
// deflected end and hogs at the fixed end.
struct Results {
  float Mmax, R, Dmax, Mx, Dx;
};
constexpr auto results = results_of(
    inputs,
    {
        {"Mmax", moment, "Max Moment at Both Ends", always, M("0")},
        {"R", force, "Reaction at Fixed End", always, R("L")},
        {"Dmax", deflection, "Deflection at Deflected End", always, D("0")},
        {"Mx", moment, "Moment at distance X", always, M("X")},
        {"Dx", deflection, "Deflection at distance X", always, D("X")},
    });

Results solve(const Inputs<float>& in) {
  const auto [L, P, X, E, I] = in;
  Results r;
  r.R = P;
  r.Mmax = P * L * 0.5f;
  // The moment at X falls from Mmax at the deflected end through zero at
  // the centre to -Mmax at the fixed end.
  r.Mx = (L * 0.5f - X) * P;
  r.Dmax = in3_per_ft3 * pow3(L) / (I * E * 12.0f) * P * 1000.0f;
  r.Dx = in3_per_ft3 * pow2(L - X) * (X * 2.0f + L) / (I * E * 12.0f) * P *
         1000.0f;
  return r;
}

// Guided at the left end, fixed at the right, and the load at the guided end.
Beam beam(const Inputs<double>& in) {
  return BeamBuilder("L", in.L)
      .guided(0.0, "the deflected end")
      .fixed(in.L, "the fixed end")
      .load(0.0, in.P, "P at the deflected end")
      .section(in.E, in.I)
      .point("X", in.X);
}

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "          Beam Fixed at One End, Free To Deflect   ",
    "            Vertically but Not Rotate at Other",
    "          * Concentrated Load At Deflected End *",
    "          Reference:  AISC Manual, page 2-121",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "           │<─────── x ───────>│",
    "           │                                       │",
    "          \\│/ P-Load                               │/",
    "       (M) │═══════════════════════════════════════╡/ <-- Fixed End",
    "                                                 R ^/",
    "           │<──────────────── L ──────────────────>│",
    " ",
};

constexpr std::string_view scope_lines[] = {
    "          1. Reaction at Fixed End",
    "          2. Maximum Moments at Both Ends",
    "          3. Maximum Deflection",
    " ",
    "   If Moment, Shear and Deflection at a distance X from the",
    "   LEFT end of beam are desired, enter distance X when prompted",
    "  --------------------------------------------------------------",
};

constexpr Step dialogue[] = {
    attention_signal,
    ask("L", "          Beam Length in feet  "),
    attention_signal,
    ask("P", "          Concentrated Load 'P', kips"),
    attention_signal,
    ask("X", "          Distance X from the LEFT end of beam, ft "),
    attention_signal,
    line(" "),
    ask("E", "          Modulus of Elasticity E,  #/sq.in. "),
    attention_signal,
    ask("I", "          Moment of Inertia I, in^4 "),
    line("        ----------------------------------------------"),
};

constexpr Step report[] = {
    line(" "),
    show("         Max Moment at Both Ends = ", "Mmax", "ft-kips "),
    line(" "),
    show("         Reaction at Fixed End = ", "R", "kips"),
    line(" "),
    show("         Deflection at Deflected End = ", "Dmax", "inches "),
    line(" "),
    show("         Moment at distance X = ", "Mx", "ft-kips "),
    line(" "),
    show("         Deflection at distance X = ", "Dx", "inches"),
    line("       -----------------------------------------------------------"),
    pause(default_pause_prompt),
    line(" "),
};

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder23 = {
    .case_number = 23,
    .group = CaseGroup::fixed_guided,
    .title =
        "Beam fixed at one end, guided at the other, concentrated load at "
        "the guided end",
    .loading = "Concentrated Load At Deflected End",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=10 P=4 X=2 E=29000000 I=1000",
};
