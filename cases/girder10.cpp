// Simple beam with two equal concentrated loads unsymmetrically placed.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "                S I M P L E   B E A M ",
    "    Two Equal Concentrated Loads Unsymmetrically Placed ",
    "          Reference:  AISC Manual, page 2-117",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<────── x ──────>│",
    "          │             ",
    "          │<─── a ───>             <───── b ─────>│",
    "          │          │             │              │",
    "          │         \\│/ P(L)      \\│/ P(R)        │  P(L)=P(R)=P",
    "          │═══════════════════════════════════════╡",
    "          ^ R(L)                             R(R) ^",
    "          │<──────────────── L ──────────────────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "          1. Reactions at LEFT and RIGHT supports",
    "          2. Maximum positive Moment ",
    " ",
    "   If Moment and Shear at a distance X from the LEFT",
    "   support are desired, enter distance X when prompted",
    "  ----------------------------------------------------------",
};

struct Inputs {
  float L, P, a, b, X;
};
struct Results {
  float RL, RR, Vx, M1, M2, Mx1, Mx2;
};

Inputs dialogue(Asker& c) {
  Inputs in;
  c.attention_signal();
  in.L = c.ask_number("L", "          Beam Length in feet  ");
  c.attention_signal();
  in.P = c.ask_number("P", "          Concentrated Load 'P', kips");
  c.attention_signal();
  for (;;) {
    in.a = c.ask_number("a", "          Distance 'a' in feet ");
    c.attention_signal();
    in.b = c.ask_number("b", "          Distance 'b' in feet ");
    // A sum equal to L on paper may round above it in float: that passes.
    if (!sum_exceeds(in.a, in.b, in.L)) break;
    c.refuse(
        " The sum of 'a' and 'b' is greater than 'L'. Please start over again !!!");
  }
  c.attention_signal();
  c.print_line(" ");
  in.X = c.ask_number("X", "          Distance X from the LEFT support, ft ");
  c.attention_signal();
  c.print_line(" ");
  c.print_line("        ----------------------------------------------");
  return in;
}

Results solve(const Inputs& in) {
  const auto [L, P, a, b, X] = in;
  Results r;
  r.RL = (L - a + b) * P / L;
  r.RR = (L - b + a) * P / L;
  r.Vx = (b - a) * P / L;
  r.M1 = r.RL * a;
  r.M2 = r.RR * b;
  r.Mx1 = r.RL * X;
  r.Mx2 = r.RL * X - (X - a) * P;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("M1", "         Max. Moment at P(L) = ", r.M1,
            "ft-kips (max. when a > b)");
  out.value("M2", "         Max. Moment at P(R) = ", r.M2,
            "ft-kips (max. when a < b)");
  out.print_line(" ");
  out.value("RL", "         Reaction LEFT  = ", r.RL, "kips");
  out.value("RR", "         Reaction RIGHT = ", r.RR, "kips");
  out.print_line(" ");
  out.value("Mx1", "         Moment at distance X = ", r.Mx1,
            "ft-kips when x < a)");
  out.value("Mx2", "         Moment at distance X = ", r.Mx2,
            "ft-kips when x>a & <(L-b)");
  out.print_line(" ");
  out.value("Vx", "         Shear at distance X = ", r.Vx,
            "kips when x>a & <(L-b)");
}

// A pin at each end, P at a and P at b from the right support.
Beam beam(const Inputs& in) {
  return BeamBuilder("L", in.L)
      .pin(0.0f, "the left support")
      .pin(in.L, "the right support")
      .load(in.a, in.P, "P(L) at a")
      .load(minus(in.L, in.b), in.P, "P(R) at L - b")
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder10 = {
    .case_number = 10,
    .group = CaseGroup::simple,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=10 P=10 a=3 b=4 X=2",
};
