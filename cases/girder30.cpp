// Continuous beam of two equal spans, concentrated load at center of one span.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// Computes the reactions, governing moments, shear beside the middle support and largest
// deflection for a point load at midspan of the first of two spans. There is no position input, so
// solve reduces to fixed coefficients times P, P L or P L^3 / (E I). beam describes the same
// supports and load in double without using those coefficients. The definition at the end combines
// the two functions with the tables, and the prompts and report lines pick values by the quoted
// names of the Inputs and Results fields.
template <typename T>
struct Inputs {
  T L, P, E, I;
};
constexpr Input inputs[] = {
    {"L", length, "length of each span"},
    {"P", force, "concentrated load at the center of the first span"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

// V2 and Mneg hold the values as printed: each is its size negated (V(2)
// and the moment over R(2) are negative). R3 comes out negative, a reaction
// pulling down.
struct Results {
  // The place of Mmax is not stored: it is under the load, at L/2. xDmax is kept because the
  // deflection peaks slightly to the left of that.
  float Mmax, Mneg, R1, R2, R3, V2, Dmax, xDmax;
};
// Dmax and xDmax carry explicit tolerances because their coefficients are rounded; the other
// coefficients are exact fractions, such as 13/32 for R1.
constexpr auto results = results_of(
    inputs,
    {
        {"Mmax", moment, "Max Positive Moment", always, maxM},
        {"Mneg", moment, "Negative Moment over R(2) support", always, M("L")},
        {"R1", force, "Reaction R(1)", always, R("0")},
        {"R2", force, "Reaction R(2)", always, R("L")},
        {"R3", force, "Reaction R(3)", always, R("2 * L")},
        {"V2", force, "Shear to the left from R(2) support", always, VL("L")},
        // 0.015 for 0.015012.
        {"Dmax", deflection, "Maximum Deflection", always,
         maxD.to_within(1e-3)},
        // 0.48 for 0.48038.
        {"xDmax", position, "Max. deflection occurs, from the R(1) support",
         always, xmaxD.to_within(3e-4)},
    });

// The coefficients depend on each other through equilibrium, so changing one alone would break the
// balance between reactions, shear and moments.
Results solve(const Inputs<float>& in) {
  // The names bind to the fields by position and must stay in the order declared in Inputs.
  const auto [L, P, E, I] = in;
  Results r;
  // For L=25 and P=10 the reactions are 4.0625, 6.875 and -0.9375 kips, which sum to the load of
  // 10.
  r.R1 = P * 0.40625f;
  r.R2 = P * 0.6875f;
  // The minus sign is part of the coefficient here, whereas V2 and Mneg negate a positive size;
  // both ways give the signed value.
  r.R3 = P * -0.09375f;
  // R1 less P, as the load lies between R(1) and R(2): 4.0625 - 10 = -5.9375 kips.
  r.V2 = -(P * 0.59375f);
  // R1 times its arm L/2, hence half of 0.40625: 4.0625 * 12.5 = 50.78 ft-kips.
  r.Mmax = P * L * 0.203125f;
  // Equals R3 times L, as no load acts on the second span: -0.9375 * 25 = -23.44 ft-kips.
  r.Mneg = -(P * L * 0.09375f);
  // 15 is 0.015 with kips turned into pounds.
  r.Dmax = in3_per_ft3 * pow3(L) / (I * E) * P * 15.0f;
  // For L=25 this is 12 ft, against 12.5 ft for the load.
  r.xDmax = L * 0.48f;
  return r;
}

// Pins at R(1), R(2) and R(3), the load at the centre of the first span.
Beam beam(const Inputs<double>& in) {
  // The total length is twice L, but the load sits at half of a single span: with L=25 the beam is
  // 50 ft long and P acts at 12.5 ft.
  return BeamBuilder("2L", in.L * 2.0)
      .pin(0.0, "R(1)")
      .pin(in.L, "R(2)")
      .pin(in.L * 2.0, "R(3)")
      .load(in.L * 0.5, in.P, "P at L/2")
      .section(in.E, in.I);
}

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "              Continuous Beam - Two Equal Spans ",
    "           Concentrated Load at Center of One Span",
    "              reference: AISC Manual, page 2-124",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "                     │ P-Load at Center of 'L'",
    "                    \\│/",
    "          │══════════════════════╡════════════════════│",
    "          ^ R(1)            R(2) ^                R(3)^",
    "          │<──────── L ─────────>│<─────── L ─────────│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reactions R(1), R(2) and R(3)",
    "        2. Maximum positive and negative Moments",
    "        3. Maximum Deflection",
    " ",
    "-----------------------------------------------------------",
};

// Prompts for exactly the four fields of Inputs, in their order; a field added there needs a row
// in inputs and a prompt here.
constexpr Step dialogue[] = {
    attention_signal,
    ask("L", "    ENTER Beam Length in feet  "),
    attention_signal,
    ask("P", "    ENTER Concentrated Load 'P', kips "),
    attention_signal,
    ask("E", "    ENTER Modulus of Elasticity E,  #/sq.in. "),
    attention_signal,
    ask("I", "    ENTER Moment of Inertia I, in^4 "),
    line("---------------------------------------------------------"),
};

// Each quoted name has to match a row of results. The signs of Mneg, R3 and V2 are already in the
// values, so the labels add none.
constexpr Step report[] = {
    line(" "),
    show("       Max Positive Moment = ", "Mmax", "ft-kips"),
    line(" "),
    show("       Negative Moment over R(2) support = ", "Mneg", "ft-kips"),
    line(" "),
    show("       Reaction R(1) = ", "R1", "kips = V(1)"),
    show("       Reaction R(2) = ", "R2", "kips"),
    show("       Reaction R(3) = ", "R3", "kips = V(3)"),
    line(" "),
    show("       V(2) = Shear to the left from R(2) support = ", "V2", "kips"),
    line(" "),
    show("       Maximum Deflection = ", "Dmax", "inches"),
    show("       occurs ", "xDmax", "feet from the R(1) support"),
    line(" "),
    pause("         press <RETURN> key to continue"),
};

}  // namespace

// Needs constant initialization, so solver and describer must remain usable at compile time for
// this to build.
constinit const beamcalc::CaseDefinition beamcalc::cases::girder30 = {
    .case_number = 30,
    .group = CaseGroup::continuous,
    .title =
        "Continuous beam, two equal spans, concentrated load at the center of "
        "one span",
    .loading = "Concentrated Load at Center of One Span",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=25 P=10 E=29000000 I=1000",
};
