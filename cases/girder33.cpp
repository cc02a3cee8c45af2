// Simple beam with concentrated load at center and variable end moments.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// ML and MR are positive when they hog the beam's ends.
template <typename T>
struct Inputs {
  // solve unpacks these members by position, so their order must match its binding list. Swapping
  // ML and MR here would still compile, yet it would exchange the two end moments.
  T L, P, ML, MR, X, E, I;
};
// The rows follow the member order of Inputs; keep the two in step when an input is added or
// moved.
constexpr Input inputs[] = {
    {"L", length, "beam length"},
    {"P", force, "concentrated load at the center"},
    {"ML", moment, "end moment at the left support"},
    {"MR", moment, "end moment at the right support"},
    {"X", position, "distance X from the left support"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

struct Results {
  float Mmax, RL, RR, Mx1, Mx2, Dx1;
};
constexpr auto results = results_of(
    inputs, {
                // The moment under the load, the largest while neither end
                // moment outweighs it.
                {"Mmax", moment, "Max. Positive Moment",
                 "abs(ML - MR) <= P * L / 2", maxM},
                {"RL", force, "Reaction LEFT", always, R("0")},
                {"RR", force, "Reaction RIGHT", always, R("L")},
                {"Mx1", moment, "Moment at X", "X <= L / 2", M("X")},
                {"Mx2", moment, "Moment at X", "X >= L / 2", M("X")},
                {"Dx1", deflection, "Deflection at X", "X <= L / 2", D("X")},
            });

// Adds the effect of the two end moments to that of the centre load on a simple span. Both Mx1 and
// Mx2 are computed whatever X is; solve does not choose between them, and the conditions in
// results say which one holds.
Results solve(const Inputs<float>& in) {
  const auto [L, P, ML, MR, X, E, I] = in;
  Results r;
  // Unequal end moments form a couple that moves (ML - MR) / L from one reaction to the other, so
  // RL + RR stays P. With L=24, P=12, ML=30 and MR=18 the shift is 0.5, and the reactions are 6.5
  // and 5.5 kips.
  r.RL = P * 0.5f + (ML - MR) / L;
  r.RR = P * 0.5f - (ML - MR) / L;
  // P * L / 4 is the simple-span moment under the load, and the hogging end moments lower it there
  // by their average. For the same beam that is 72 - 24 = 48 ft-kips.
  r.Mmax = P * L * 0.25f - (ML + MR) * 0.5f;
  r.Mx1 = (P * 0.5f + (ML - MR) / L) * X - ML;
  // Right of the load the moment also loses P * (X - L / 2), which leaves this form. It meets Mx1
  // at X=12, where both give 48, and it ends at -MR, here -18, when X = L.
  r.Mx2 = (L - X) * P * 0.5f + (ML - MR) * X / L - ML;
  // Kd and Pd are the factor and the bracket of the deflection at X;
  // Cm = Sm * Fm is the end moments' share of the bracket.
  const float Kd = in3_per_ft3 / (I * E * 48.0f) * P * X * 1000.0f;
  // Each end moment is weighted by X, the left one more heavily while X < L / 2. At X=6 the sum is
  // 42 * 30 + 30 * 18 = 1800.
  const float Sm = (L * 2.0f - X) * ML + (L + X) * MR;
  // Kd already carries the factor P, so the end moments' share is divided by P to cancel it. At
  // X=6 this gives 144 / 288 = 0.5, and Cm is 900.
  const float Fm = (L - X) * 8.0f / (L * P);
  const float Cm = Sm * Fm;
  const float Pd = pow2(L) * 3.0f - pow2(X) * 4.0f - Cm;
  // The 1000 in Kd turns kips into pounds to suit E in pounds per square inch, and in3_per_ft3
  // turns cubic feet into cubic inches, so the result is in inches. At X=6 the bracket is 1728 -
  // 144 - 900 = 684. A negative bracket means that the end moments lift the beam there.
  r.Dx1 = Kd * Pd;
  return r;
}

// A pin at each end, the load at the centre and a moment at each end.
Beam beam(const Inputs<double>& in) {
  // ML goes in negated and MR unchanged, because hogging turns the left end counter-clockwise and
  // the right end clockwise. Without the minus a positive ML would sag the beam and disagree with
  // solve.
  return BeamBuilder("L", in.L)
      .pin(0.0, "the left support")
      .pin(in.L, "the right support")
      .load(in.L * 0.5, in.P, "P at L/2")
      .moment(0.0, -in.ML, "ML")
      .moment(in.L, in.MR, "MR")
      .section(in.E, in.I)
      .point("X", in.X);
}

constexpr std::string_view title_block[] = {
    "  ------------------------------------------------------",
    "                S I M P L E   B E A M ",
    "          Concentrated Load At Center of Beam",
    "          and Variable End Moments ML and MR",
    "          Reference:  AISC Manual, page 2-125",
    "  ------------------------------------------------------",
};

constexpr std::string_view diagram[] = {
    "                          ML is positive when turning ",
    "       │<─── x ───>│         counter-clockwise",
    "       │                  MR is positive when turning clockwise",
    "       │<─────── L/2 ──────><────── L/2 ──────>│",
    "       │                   │                   │",
    "       │                  \\│/ P-Load           │",
    "    ML │═══════════════════════════════════════╡ MR",
    "       ^ R(L)                             R(R) ^",
    "       │<──────────────── L ──────────────────>│  Assumption: ML > MR",
    " ",
};

constexpr std::string_view scope_lines[] = {
    "          1. Reactions at LEFT and RIGHT supports",
    "          2. Maximum positive and negative Moments",
    "          3. Maximum Deflections",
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
    ask("ML", "          End Moment at Left  Support "),
    attention_signal,
    ask("MR", "          End Moment at Right Support "),
    attention_signal,
    ask("X", "          Distance X from the LEFT support, ft "),
    attention_signal,
    ask("E", "          Modulus of Elasticity E,  #/sq.in. "),
    attention_signal,
    ask("I", "          Moment of Inertia I, in^4 "),
    line("        ----------------------------------------------"),
};

constexpr Step report[] = {
    line(" "),
    show("         Max. Positive Moment = ", "Mmax", "ft-kips"),
    line(" "),
    show("         Reaction LEFT  = ", "RL", "kips"),
    show("         Reaction RIGHT = ", "RR", "kips"),
    line(" "),
    show("         Moment at X = ", "Mx1", "ft-kips when x < L/2"),
    show("         Moment at X = ", "Mx2", "ft-kips when x > L/2"),
    line(" "),
    // Only the left-half form is given; its unit text says where it holds.
    show("         Deflection at X = ", "Dx1", "inches when x < L/2"),
};

}  // namespace

// constinit makes the compiler reject an initializer that is not constant, so the definition is
// ready before any dynamic initialization runs. It stands outside the unnamed namespace because it
// is a member of beamcalc::cases, while its tables and functions stay private to this source file.
constinit const beamcalc::CaseDefinition beamcalc::cases::girder33 = {
    .case_number = 33,
    .group = CaseGroup::simple,
    .title = "Simple beam, concentrated load at center and end moments",
    .loading =
        "Concentrated Load At Center of Beam and Variable End Moments ML and "
        "MR",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=24 P=12 ML=30 MR=18 X=6 E=29000000 I=800",
};
