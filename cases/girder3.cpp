// Simple beam with load increasing uniformly to center.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// Evaluates a simply supported beam under a symmetric triangular load, giving the peak values and
// the moment, shear and deflection at a chosen X. solve relies on the symmetry: it folds an X in
// the right half onto the left, applies one set of formulas and then restores the sign of the
// shear. beam states the same load as two straight ramps, independent of those formulas. The case
// definition at the end joins both functions with the input and result tables and the screens,
// which refer to values by their quoted names.
template <typename T>
struct Inputs {
  T L, w, X, E, I;
};
// The rows follow the field order of Inputs, and the dialogue prompts in that order as well.
constexpr Input inputs[] = {
    {"L", length, "beam length"},
    {"w", force_per_length, "largest distributed load, at the centre"},
    {"X", position, "distance X from the left support"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

struct Results {
  float Mmax, RL, Dmax, Mx, Vx, Dx;
};
constexpr auto results = results_of(
    inputs, {
                {"Mmax", moment, "Max. Positive Moment", always, maxM},
                // One value serves for both reactions.
                {"RL", force, "Reactions LEFT and RIGHT", always, R("0")},
                {"Dmax", deflection, "Maximum Deflection", always, maxD},
                {"Mx", moment, "Moment at distance X", always, M("X")},
                {"Vx", force, "Shear at distance X", always, V("X")},
                {"Dx", deflection, "Deflection at distance X", always, D("X")},
            });

// The assignments build on W and Xm, so those two come first. Moment and deflection are even about
// the centre and can use Xm as it is; shear is odd and needs its sign turned afterwards.
Results solve(const Inputs<float>& in) {
  const auto [L, w, X, E, I] = in;
  // The left-half formulas hold up to the centre; the right half mirrors them.
  const bool right_half = L * 0.5f < X && X <= L;
  // With L=20, X=15 becomes 5, while the centre itself, X=10, counts as left half and stays 10.
  const float Xm = right_half ? L - X : X;

  Results r;
  // Total load, the area of the triangle: 20 * 2 / 2 = 20 kips. The formulas below use W rather
  // than w.
  const float W = L * w * 0.5f;
  // The value of the Mx formula at the centre: (1/2 - 1/6) * W * L / 2 = W L / 6, or 66.67 ft-kips
  // for L=20 and w=2.
  r.Mmax = W * L / 6.0f;
  r.RL = W * 0.5f;
  // The reaction less the load between the support and Xm. For X=5 this is (400 - 100) / 400 * 20
  // / 2 = 7.5 kips; it falls to 0 at the centre, so the sign change there causes no jump.
  r.Vx = (pow2(L) - pow2(Xm) * 4.0f) / pow2(L) * W * 0.5f;
  if (right_half) r.Vx = -r.Vx;  // the mirrored shear changes sign
  // For X=5: (0.5 - 50 / 1200) * 20 * 5 = 45.83 ft-kips, and X=15 gives the same.
  r.Mx = (0.5f - pow2(Xm) * 2.0f / (pow2(L) * 3.0f)) * W * Xm;
  // E is in pounds per square inch but W in kips, hence the factor 1000; in3_per_ft3 brings the
  // cubed feet to inches.
  r.Dmax = in3_per_ft3 * pow3(L) / (I * E * 60.0f) * W * 1000.0f;
  // Agrees with Dmax at the centre: there the squared bracket is 16 L^4, and 16 / (480 * 2) is the
  // 1/60 used above.
  r.Dx = in3_per_ft3 * pow2(pow2(L) * 5.0f - pow2(Xm) * 4.0f) /
         (pow2(L) * I * E * 480.0f) * W * Xm * 1000.0f;
  return r;
}

// A pin at each end and the load rising from each support to w at centre.
Beam beam(const Inputs<double>& in) {
  // Both ramps must meet at L/2 with the same value w, or the load would step at the centre and no
  // longer be the one solve assumes.
  return BeamBuilder("L", in.L)
      .pin(0.0, "the left support")
      .pin(in.L, "the right support")
      .linear(0.0, in.L * 0.5, 0.0, in.w, "w rising to the centre")
      .linear(in.L * 0.5, in.L, in.w, 0.0, "w falling from the centre")
      .section(in.E, in.I)
      .point("X", in.X);
}

constexpr std::string_view title_block[] = {
    "       --------------------------------------",
    "             S I M P L E   B E A M ",
    "        Load Increasing Uniformly to Center",
    "        reference: AISC Manual, page 2-114",
    "      ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<──── x ────>│",
    "        │                  │<──────  L/2 ──────>│",
    "        │                  │<── w = max         │",
    "        │<--- w = 0                             │<--- w = 0",
    "        │═══════════════════════════════════════╡",
    "        ^ R(L)                             R(R) ^",
    "        │<──────────────── L ──────────────────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "       1. Reactions at LEFT and RIGHT supports",
    "       2. Maximum positive Moment",
    "       3. Maximum Deflection",
    " ",
    "  If Moment, Shear, and Deflection at a distance X from the",
    "  LEFT support are desired, enter distance X when prompted",
    " -----------------------------------------------------------",
};

constexpr Step dialogue[] = {
    attention_signal,
    ask("L", "       Beam Length in feet  "),
    attention_signal,
    ask("w", "       Max 'w' load at center of beam, kips/lin.ft "),
    attention_signal,
    line(" "),
    ask("X", "       Distance X from the LEFT support, ft "),
    attention_signal,
    line(" "),
    ask("E", "       Modulus of Elasticity E,  #/sq.in. "),
    attention_signal,
    ask("I", "       Moment of Inertia I, in^4 "),
    line("----------------------------------------------"),
};

// RL is printed once for both supports, since symmetry makes the reactions equal.
constexpr Step report[] = {
    line(" "),
    show("       Max. Positive Moment = ", "Mmax", "ft-kips"),
    line(" "),
    show("       Reactions LEFT and RIGHT  = ", "RL", "kips"),
    line(" "),
    show("       Maximum Deflection = ", "Dmax", "inches"),
    line(" "),
    show("       Moment at distance X = ", "Mx", "ft-kips"),
    show("       Shear at distance X = ", "Vx", "kips"),
    show("       Deflection at distance X = ", "Dx", "inches"),
};

}  // namespace

// The example values give W = 20 kips, reactions of 10 kips each and a shear of 7.5 kips at X=5,
// handy for checking a change by hand.
constinit const beamcalc::CaseDefinition beamcalc::cases::girder3 = {
    .case_number = 3,
    .group = CaseGroup::simple,
    .title = "Simple beam, load increasing uniformly to center",
    .loading = "Load Increasing Uniformly to Center",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, false, scope_lines, dialogue, report},
    .example = "L=20 w=2 X=5 E=29000000 I=1000",
};
