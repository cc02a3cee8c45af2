// Continuous beam of two equal spans, concentrated load at center of one span.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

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

struct Inputs {
  float L, P, E, I;
};
// V2 and Mneg hold the values as printed: each is its size negated (V(2)
// and the moment over R(2) are negative). R3 comes out negative, a reaction
// pulling down.
struct Results {
  float R1, R2, R3, V2, Mmax, Mneg, Dmax, xDmax;
};

Inputs dialogue(Asker& c) {
  Inputs in;
  c.attention_signal();
  in.L = c.ask_number("L", "    ENTER Beam Length in feet  ");
  c.attention_signal();
  in.P = c.ask_number("P", "    ENTER Concentrated Load 'P', kips ");
  c.attention_signal();
  in.E = c.ask_number("E", "    ENTER Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  in.I = c.ask_number("I", "    ENTER Moment of Inertia I, in^4 ");
  c.print_line("---------------------------------------------------------");
  return in;
}

Results solve(const Inputs& in) {
  const auto [L, P, E, I] = in;
  Results r;
  r.R1 = P * 0.40625f;
  r.R2 = P * 0.6875f;
  r.R3 = P * -0.09375f;
  r.V2 = -(P * 0.59375f);
  r.Mmax = P * L * 0.203125f;
  r.Mneg = -(P * L * 0.09375f);
  // 15 is 0.015 with kips turned into pounds.
  r.Dmax = in3_per_ft3 * pow3(L) / (I * E) * P * 15.0f;
  r.xDmax = L * 0.48f;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("Mmax", "       Max Positive Moment = ", r.Mmax, "ft-kips");
  out.print_line(" ");
  out.value("Mneg", "       Negative Moment over R(2) support = ", r.Mneg,
            "ft-kips");
  out.print_line(" ");
  out.value("R1", "       Reaction R(1) = ", r.R1, "kips = V(1)");
  out.value("R2", "       Reaction R(2) = ", r.R2, "kips");
  out.value("R3", "       Reaction R(3) = ", r.R3, "kips = V(3)");
  out.print_line(" ");
  out.value("V2", "       V(2) = Shear to the left from R(2) support = ", r.V2,
            "kips");
  out.print_line(" ");
  out.value("Dmax", "       Maximum Deflection = ", r.Dmax, "inches");
  out.value("xDmax", "       occurs ", r.xDmax, "feet from the R(1) support");
  out.print_line(" ");
  out.pause("         press <RETURN> key to continue");
}

// Pins at R(1), R(2) and R(3), the load at the centre of the first span.
Beam beam(const Inputs& in) {
  return BeamBuilder("2L", in.L * 2.0f)
      .pin(0.0f, "R(1)")
      .pin(in.L, "R(2)")
      .pin(in.L * 2.0f, "R(3)")
      .load(in.L * 0.5f, in.P, "P at L/2")
      .section(in.E, in.I);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder30 = {
    .case_number = 30,
    .group = CaseGroup::continuous,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=25 P=10 E=29000000 I=1000",
};
