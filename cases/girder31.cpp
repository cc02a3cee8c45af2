// Continuous beam of two equal spans, concentrated load at any point.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

template <typename T>
struct Inputs {
  T L, P, a;
};
constexpr Input inputs[] = {
    {"L", length, "length of each span"},
    {"P", force, "concentrated load in the first span"},
    {"a", position, "distance of the load from the left support"},
};

// V2 and Mneg hold the values as printed: each is its size negated (V(2)
// and the moment over R(2) are negative). R3 comes out negative, a reaction
// pulling down.
struct Results {
  // b is derived from the inputs rather than being a response of the beam, yet it lives here so
  // that the dialogue can show it like a result.
  float b, Mmax, Mneg, R1, R2, R3, V2;
};
// Two rows carry a condition on a in place of always. At a = L the load stands on R(2): Mmax is
// still given, as 0, but V2 is left out.
constexpr auto results = results_of(
    inputs,
    {
        {"b", length, "Distance 'b'", always, none, echo},
        // The largest moment is at the load while it is in the first span.
        {"Mmax", moment, "Max Positive Moment", "a <= L", maxM},
        {"Mneg", moment, "Negative Moment over R(2) support", always, M("L")},
        {"R1", force, "Reaction R(1)", always, R("0")},
        {"R2", force, "Reaction R(2)", always, R("L")},
        {"R3", force, "Reaction R(3)", always, R("2 * L")},
        // A load on R(2) is not left of it.
        {"V2", force, "Shear to the left from R(2) support", "a < L", VL("L")},
    });

// The formulas come from the general position of the load; a = L/2 reproduces fixed fractions such
// as 13/32 P for R1.
Results solve(const Inputs<float>& in) {
  const auto [L, P, a] = in;
  Results r;
  // Must be set before the lines below, which use it through the local copy b.
  r.b = L - a;
  const float b = r.b;
  // With L=16, P=8 and a=8: (1024 - 192) / 4096 * 8 * 8 / 4 = 3.25 kips. At a = 0 it gives the
  // full P, at a = L it gives 0.
  r.R1 = (pow2(L) * 4.0f - (L + a) * a) / pow3(L) * P * b * 0.25f;
  // The same inputs give 5.5 kips, so that 3.25 + 5.5 - 0.75 returns the load of 8. At a = L this
  // support takes all of P.
  r.R2 = (pow2(L) * 2.0f + (L + a) * b) / pow3(L) * P * a * 0.5f;
  // Has both a and b as factors, so it vanishes when the load is over R(1) or R(2).
  r.R3 = (-P) * (L + a) / pow3(L) * a * b * 0.25f;
  // Equals R1 - P: 3.25 - 8 = -4.75 kips.
  r.V2 = -((pow2(L) * 4.0f + (L + a) * b) / pow3(L) * P * a * 0.25f);
  // R1 times a, the moment under the load: 3.25 * 8 = 26 ft-kips.
  r.Mmax = (pow2(L) * 4.0f - (L + a) * a) / pow3(L) * P * a * b * 0.25f;
  // R3 times L, with one power of L cancelled: -0.75 * 16 = -12 ft-kips.
  r.Mneg = -((L + a) / pow2(L) * P * a * b * 0.25f);
  return r;
}

// Pins at R(1), R(2) and R(3), the load at a in the first span.
Beam beam(const Inputs<double>& in) {
  // a is measured from R(1), the same origin as the pins, so it goes in unchanged.
  return BeamBuilder("2L", in.L * 2.0)
      .pin(0.0, "R(1)")
      .pin(in.L, "R(2)")
      .pin(in.L * 2.0, "R(3)")
      .load(in.a, in.P, "P at a");
}

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "              Continuous Beam - Two Equal Spans ",
    "               Concentrated Load at Any Point",
    "              reference: AISC Manual, page 2-124",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<── a ───>│<─── b ───>│",
    "                     │ P-Load ",
    "                    \\│/",
    "          │══════════════════════╡════════════════════│",
    "          ^ R(1)            R(2) ^                R(3)^",
    "          │<──────── L ─────────>│<─────── L ─────────│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reactions R(1), R(2) and R(3)",
    "        2. Maximum positive and negative Moments",
    "-----------------------------------------------------------",
};

// b is shown only after both L and a have been asked, since it is their difference; the step
// cannot move further up.
constexpr Step dialogue[] = {
    attention_signal,
    ask("L", "    ENTER Beam Length in feet  "),
    attention_signal,
    ask("P", "    ENTER Concentrated Load 'P', kips "),
    attention_signal,
    ask("a", "    ENTER Distance 'a' in feet "),
    show("    Distance 'b' = ", "b", "feet"),
    line("---------------------------------------------------------"),
};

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
    pause("         press <RETURN> key to continue"),
};

}  // namespace

// The example puts the load at midspan, a = L/2, where the results can be compared with the fixed
// coefficients for a central load.
constinit const beamcalc::CaseDefinition beamcalc::cases::girder31 = {
    .case_number = 31,
    .group = CaseGroup::continuous,
    .title = "Continuous beam, two equal spans, concentrated load at any point",
    .loading = "Concentrated Load at Any Point",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=16 P=8 a=8",
};
