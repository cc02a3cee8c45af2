// Cantilever beam with concentrated load at free end.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// X is measured from the free (left) end.
template <typename T>
struct Inputs {
  // There is no load position among the inputs because the load sits at X = 0. The beam then
  // matches the cantilever with a load at any point when a is 0 and b equals L.
  T L, P, X, E, I;
};
constexpr Input inputs[] = {
    {"L", length, "beam length"},
    {"P", force, "concentrated load at the free end"},
    {"X", position, "distance X from the free end"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

struct Results {
  // No shear is listed: with a single load at the tip it has the same size, P, all along the beam,
  // which R already reports.
  float Mmax, R, Dmax, Mx, Dx;
};
// Mmax and Mx describe the same hogging moment with opposite signs. At X = L the two results
// differ only in sign, so the minus belongs to the Mx row alone.
constexpr auto results = results_of(
    inputs, {
                // Hogging: printed negative.
                {"Mmax", moment, "Max Moment at Fixed End", always, M("L")},
                {"R", force, "Reaction at Fixed End", always, R("L")},
                {"Dmax", deflection, "Deflection at Free End", always, D("0")},
                // Hogging too, but printed as a size.
                {"Mx", moment, "Moment at distance X", always, -M("X")},
                {"Dx", deflection, "Deflection at distance X", always, D("X")},
            });

// For L=10, P=5, X=4, E=29000000 and I=1000 the results are R 5 kips, Mmax -50 ft-kips, Mx 20
// ft-kips, Dmax about 0.099 in and Dx about 0.043 in.
Results solve(const Inputs<float>& in) {
  // The names bind to the fields by position, not by name, so this list must follow the
  // declaration order of Inputs.
  const auto [L, P, X, E, I] = in;
  Results r;
  // The fixed-end moment prints negative for a downward load while the
  // moment at X prints as a positive size.
  r.R = P;
  r.Mmax = (-P) * L;
  // The moment grows in a straight line from zero under the load. The distance to the load is X
  // itself, as both are measured from the free end.
  r.Mx = P * X;
  r.Dmax = in3_per_ft3 * pow3(L) / (I * E * 3.0f) * P * 1000.0f;
  // At X = 0 the bracket is 2 L^3, and 2 / 6 gives the 1 / 3 of Dmax. At X = L it is 2 - 3 + 1 = 0
  // times L^3. For L=10 and X=4 it is 2000 - 1200 + 64 = 864.
  r.Dx = in3_per_ft3 * (pow3(L) * 2.0f - pow2(L) * X * 3.0f + pow3(X)) /
         (I * E * 6.0f) * P * 1000.0f;
  return r;
}

// Fixed at the right end, and the load at the free left end.
Beam beam(const Inputs<double>& in) {
  // The load is placed at 0.0 because positions run from the left end. Placed at L it would rest
  // on the fixed support and bend nothing.
  return BeamBuilder("L", in.L)
      .fixed(in.L, "the fixed end")
      .load(0.0, in.P, "P at the free end")
      .section(in.E, in.I)
      .point("X", in.X);
}

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "             C A N T I L E V E R   B E A M  ",
    "             Concentrated Load At Free End ",
    "          Reference:  AISC Manual, page 2-121",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "           │<─────── x ───────>│",
    "           │                                       │",
    "  Free    \\│/ P-Load                               │/",
    "  End ---> │═══════════════════════════════════════╡/ <-- Fixed End",
    "                                                 R ^/",
    "           │<──────────────── L ──────────────────>│",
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

// The order of the prompts need not follow the order of Inputs, since each one names its key. The
// key must match the inputs table exactly, including upper and lower case.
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

// The minus sign of Mmax and the positive Mx both reach the screen, so the two moment lines can
// show opposite signs for the same kind of bending.
constexpr Step report[] = {
    line(" "),
    show("         Max Moment at Fixed End = ", "Mmax", "ft-kips "),
    line(" "),
    show("         Reaction at Fixed End = ", "R", "kips"),
    line(" "),
    show("         Deflection at Free End = ", "Dmax", "inches "),
    line(" "),
    show("         Moment at distance X = ", "Mx", "ft-kips "),
    line(" "),
    show("         Deflection at distance X = ", "Dx", "inches"),
    line("       -----------------------------------------------------------"),
    pause(default_pause_prompt),
    line(" "),
};

}  // namespace

// The qualified name defines an object that must already be declared in its namespace, so renaming
// the case here means changing that declaration as well.
constinit const beamcalc::CaseDefinition beamcalc::cases::girder22 = {
    .case_number = 22,
    .group = CaseGroup::cantilever,
    .title = "Cantilever, concentrated load at the free end",
    .loading = "Concentrated Load At Free End",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=10 P=5 X=4 E=29000000 I=1000",
};
