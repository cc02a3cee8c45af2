// Simple beam with concentrated load at center.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// solve binds these members by position, so a new member must also be added to its list, in the
// same place.
template <typename T>
struct Inputs {
  T L, P, X, E, I;
};
constexpr Input inputs[] = {
    {"L", length, "beam length"},
    {"P", force, "concentrated load at the centre"},
    {"X", position, "distance X from the left support"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

// There is no member for the right reaction: with the load at midspan it equals RL.
struct Results {
  float Mmax, RL, Dmax, Mx, Vx, Dx;
};
constexpr auto results = results_of(
    inputs, {
                {"Mmax", moment, "Max. Positive Moment", always, maxM},
                // One value serves for both reactions.
                {"RL", force, "Reaction LEFT and RIGHT", always, R("0")},
                {"Dmax", deflection, "Maximum Deflection", always, maxD},
                {"Mx", moment, "Moment at distance X", always, M("X")},
                // Under the load the case gives the shear just left of it;
                // elsewhere the shear does not jump.
                {"Vx", force, "Shear at distance X", always, VL("X")},
                {"Dx", deflection, "Deflection at distance X", always, D("X")},
            });

// Uses symmetry to cover the whole span with the left-half formulas. Moment and deflection are
// even about midspan and need just the mirrored distance; shear is odd and needs its sign changed
// as well.
Results solve(const Inputs<float>& in) {
  const auto [L, P, X, E, I] = in;
  // The left-half formulas hold up to the load; on the right half the beam
  // mirrors them, so they are taken at L - X and the shear changes sign.
  const bool right_half = X > L * 0.5f && X <= L;
  // With L=10, X=8 becomes Xm=2 and gets the moment and deflection of X=2. X=5 is not counted as
  // the right half, so the point under the load keeps the left-hand shear, as the VL("X") in
  // results expects.
  const float Xm = right_half ? L - X : X;

  Results r;
  r.RL = P * 0.5f;
  // This is RL times the half span, the peak under the load: with L=10 and P=10, 5 * 5 = 25
  // ft-kips.
  r.Mmax = P * L * 0.25f;
  // Must use Xm and not X, or the moment would go on rising past the load. Both X=2 and X=8 give
  // 10 ft-kips.
  r.Mx = P * Xm * 0.5f;
  r.Dmax = in3_per_ft3 * pow3(L) / (I * E * 48.0f) * P * 1000.0f;
  // At Xm = L / 2 the bracket is 2 * L^2, and times Xm that is L^3, so this meets Dmax at midspan.
  // At X=2 the bracket is 300 - 16 = 284, which gives about 0.071 inches.
  r.Dx = in3_per_ft3 * (pow2(L) * 3.0f - pow2(Xm) * 4.0f) / (I * E * 48.0f) *
         P * Xm * 1000.0f;
  // The shear is constant on each side of the load and drops by the whole of P under it, from 5 to
  // -5 kips in the example.
  r.Vx = right_half ? -(P * 0.5f) : P * 0.5f;
  return r;
}

// A pin at each end and the load at the centre.
Beam beam(const Inputs<double>& in) {
  // The beam is described with the real X, not the mirrored one; the mirroring is a shortcut
  // private to solve.
  return BeamBuilder("L", in.L)
      .pin(0.0, "the left support")
      .pin(in.L, "the right support")
      .load(in.L * 0.5, in.P, "P at the centre")
      .section(in.E, in.I)
      .point("X", in.X);
}

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "                S I M P L E   B E A M ",
    "          Concentrated Load At Center of Beam",
    "          Reference:  AISC Manual, page 2-116",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<─── x ───>│",
    "          │             ",
    "          │<─────── L/2 ──────><────── L/2 ──────>│",
    "          │                   │                   │",
    "          │                  \\│/ P-Load           │",
    "          │═══════════════════════════════════════╡",
    "          ^ R(L)                             R(R) ^",
    "          │<──────────────── L ──────────────────>│",
    "",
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

// The load's position is not asked for, since both solve and beam fix it at L / 2.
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

// RL is printed once under a label that names both supports.
constexpr Step report[] = {
    line(" "), show("         Max. Positive Moment = ", "Mmax", "ft-kips"),
    line(" "), show("         Reaction LEFT and RIGHT = ", "RL", "kips"),
    line(" "), show("         Maximum Deflection = ", "Dmax", "inches"),
    line(" "), show("         Moment at distance X = ", "Mx", "ft-kips"),
    line(" "), show("         Shear at distance X = ", "Vx", "kips"),
    line(" "), show("         Deflection at distance X = ", "Dx", "inches"),
};

}  // namespace

// The names used in the initializer are those of this file's unnamed namespace, which is why other
// cases can use the same names without clashing.
constinit const beamcalc::CaseDefinition beamcalc::cases::girder7 = {
    .case_number = 7,
    .group = CaseGroup::simple,
    .title = "Simple beam, concentrated load at center",
    .loading = "Concentrated Load At Center of Beam",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, false, scope_lines, dialogue, report},
    .example = "L=10 P=10 X=2 E=29000000 I=100",
};
