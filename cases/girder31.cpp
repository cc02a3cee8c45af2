// Continuous beam of two equal spans, concentrated load at any point.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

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

struct Inputs {
  float L, P, a;
};
// V2 and Mneg hold the values as printed: each is its size negated (V(2)
// and the moment over R(2) are negative). R3 comes out negative, a reaction
// pulling down.
struct Results {
  float b, R1, R2, R3, V2, Mmax, Mneg;
};

Inputs dialogue(Asker& c) {
  Inputs in;
  c.attention_signal();
  in.L = c.ask_number("L", "    ENTER Beam Length in feet  ");
  c.attention_signal();
  in.P = c.ask_number("P", "    ENTER Concentrated Load 'P', kips ");
  c.attention_signal();
  in.a = c.ask_number("a", "    ENTER Distance 'a' in feet ");
  c.print_items({"    Distance 'b' = ", in.L - in.a, "feet"});
  c.print_line("---------------------------------------------------------");
  return in;
}

Results solve(const Inputs& in) {
  const auto [L, P, a] = in;
  Results r;
  r.b = L - a;
  const float b = r.b;
  r.R1 = (pow2(L) * 4.0f - (L + a) * a) / pow3(L) * P * b * 0.25f;
  r.R2 = (pow2(L) * 2.0f + (L + a) * b) / pow3(L) * P * a * 0.5f;
  r.R3 = (-P) * (L + a) / pow3(L) * a * b * 0.25f;
  r.V2 = -((pow2(L) * 4.0f + (L + a) * b) / pow3(L) * P * a * 0.25f);
  r.Mmax = (pow2(L) * 4.0f - (L + a) * a) / pow3(L) * P * a * b * 0.25f;
  r.Mneg = -((L + a) / pow2(L) * P * a * b * 0.25f);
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
  out.pause("         press <RETURN> key to continue");
}

// Pins at R(1), R(2) and R(3), the load at a in the first span.
Beam beam(const Inputs& in) {
  return BeamBuilder("2L", in.L * 2.0f)
      .pin(0.0f, "R(1)")
      .pin(in.L, "R(2)")
      .pin(in.L * 2.0f, "R(3)")
      .load(in.a, in.P, "P at a");
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder31 = {
    .case_number = 31,
    .group = CaseGroup::continuous,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=16 P=8 a=8",
};
