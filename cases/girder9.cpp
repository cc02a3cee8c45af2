// Simple beam with two equal concentrated loads symmetrically placed.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "                S I M P L E   B E A M ",
    "     Two Equal Concentrated Loads Symmetrically Placed ",
    "          Reference:  AISC Manual, page 2-116",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<────── x ──────>│",
    "          │             ",
    "          │<──── a ────>             <──── a ────>│",
    "          │            │             │            │",
    "          │           \\│/ P         \\│/ P         │",
    "          │═══════════════════════════════════════╡",
    "          ^ R(L)                             R(R) ^",
    "          │<──────────────── L ──────────────────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "          1. Reactions at LEFT and RIGHT supports",
    "          2. Maximum positive Moment and 3. Maximum Deflection",
    " ",
    "   If Moment, Shear and Deflection at a distance X from the",
    "   LEFT support are desired, enter distance X when prompted",
    "  ----------------------------------------------------------",
};

struct Inputs {
  float L, P, a, X, E, I;
};
struct Results {
  float RL, Mmax, Mx, Dmax, Dx1, Dx2;
};

Inputs dialogue(Asker& c) {
  Inputs in;
  c.attention_signal();
  in.L = c.ask_number("L", "          Beam Length in feet  ");
  c.attention_signal();
  in.P = c.ask_number("P", "          Concentrated Load 'P', kips");
  c.attention_signal();
  in.a = c.ask_number("a", "          Distance 'a' in feet ");
  c.attention_signal();
  c.print_line(" ");
  in.X = c.ask_number("X", "          Distance X from the LEFT support, ft ");
  c.attention_signal();
  c.print_line(" ");
  in.E = c.ask_number("E", "          Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  in.I = c.ask_number("I", "          Moment of Inertia I, in^4 ");
  c.print_line("        ----------------------------------------------");
  return in;
}

Results solve(const Inputs& in) {
  const auto [L, P, a, X, E, I] = in;
  Results r;
  r.RL = P;
  r.Mmax = P * a;
  r.Mx = P * X;
  r.Dmax = in3_per_ft3 * (pow2(L) * 3.0f - pow2(a) * 4.0f) / (I * E * 24.0f) *
           P * a * 1000.0f;
  r.Dx1 = in3_per_ft3 * (L * a * 3.0f - pow2(a) * 3.0f - pow2(X)) /
          (I * E * 6.0f) * P * X * 1000.0f;
  r.Dx2 = in3_per_ft3 * (L * X * 3.0f - pow2(X) * 3.0f - pow2(a)) /
          (I * E * 6.0f) * P * a * 1000.0f;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("Mmax", "         Max. Positive Moment = ", r.Mmax, "ft-kips");
  out.print_line(" ");
  out.value("RL", "         Reaction LEFT and RIGHT = ", r.RL, "kips");
  out.print_line(" ");
  out.value("Mx", "         Moment at distance X = ", r.Mx,
            "ft-kips (only when x < a)");
  out.print_line(" ");
  out.value("Dmax", "         Maximum Deflection = ", r.Dmax,
            "inches, (at center)");
  out.value("Dx1", "         Deflection at x when x < a = ", r.Dx1, "inches");
  out.value("Dx2", "         Deflection at x when x > a & <(L-a) = ", r.Dx2,
            "inches");
}

// A pin at each end and a load P at a from each support.
Beam beam(const Inputs& in) {
  return BeamBuilder("L", in.L)
      .pin(0.0f, "the left support")
      .pin(in.L, "the right support")
      .load(in.a, in.P, "P at a")
      .load(minus(in.L, in.a), in.P, "P at L - a")
      .section(in.E, in.I)
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder9 = {
    .case_number = 9,
    .group = CaseGroup::simple,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=20 P=10 a=5 X=3 E=29000000 I=100",
};
