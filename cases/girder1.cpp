// Simple beam with uniformly distributed load.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "                   S I M P L E   B E A M ",
    "                Uniformly Distributed Load",
    "            reference: AISC Manual, page 2-114",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│",
    "        │             ",
    "        │   W = w * L  ",
    "        │---------------------------------------│",
    "        │═══════════════════════════════════════╡",
    "        ^ R(L)                             R(R) ^",
    "        │<──────────────── L ──────────────────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reactions at LEFT and RIGHT supports",
    "        2. Maximum positive Moment",
    "        3. Maximum Deflection",
    " ",
    " If Moment, Shear and Deflection at a distance X from the",
    " LEFT support are desired, enter distance X when prompted",
    "-----------------------------------------------------------",
};

struct Inputs {
  float L, w, X, E, I;
};
struct Results {
  float Mmax, RL, Vx, Mx, Dmax, Dx;
};

Inputs dialogue(Asker& c) {
  Inputs in;
  c.attention_signal();
  in.L = c.ask_number("L", "    ENTER Beam Length in feet  ");
  c.attention_signal();
  in.w =
      c.ask_number("w", "    ENTER Uniformly distributed load, kips/lin.ft ");
  c.attention_signal();
  c.print_line(" ");
  in.X = c.ask_number("X", "    ENTER Distance X from the LEFT support, ft ");
  c.attention_signal();
  c.print_line(" ");
  in.E = c.ask_number("E", "    ENTER Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  in.I = c.ask_number("I", "    ENTER Moment of Inertia I, in^4 ");
  c.print_line("---------------------------------------------------------");
  return in;
}

Results solve(const Inputs& in) {
  const auto [L, w, X, E, I] = in;
  Results r;
  r.Mmax = pow2(L) * w * 0.125f;
  r.RL = w * L * 0.5f;
  r.Vx = (L * 0.5f - X) * w;
  r.Mx = (L - X) * w * X * 0.5f;
  r.Dmax = in3_per_ft3 * pow4(L) / (I * E * 384.0f) * w * 5000.0f;
  r.Dx = in3_per_ft3 * (pow3(L) - pow2(X) * L * 2.0f + pow3(X)) /
         (I * E * 24.0f) * w * X * 1000.0f;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("Mmax", "       Max. Positive Moment = ", r.Mmax, "ft-kips");
  out.print_line(" ");
  out.value("RL", "       Reactions LEFT and RIGHT = ", r.RL, "kips");
  out.print_line(" ");
  out.value("Dmax", "       Maximum Deflection = ", r.Dmax, "inches");
  out.print_line(" ");
  out.value("Mx", "       Moment at distance X = ", r.Mx, "ft-kips");
  out.print_line(" ");
  out.value("Vx", "       Shear at distance X = ", r.Vx, "kips");
  out.print_line(" ");
  out.value("Dx", "       Deflection at distance X = ", r.Dx, "inches");
}

// A pin at each end and the load over the whole span.
Beam beam(const Inputs& in) {
  return BeamBuilder("L", in.L)
      .pin(0.0f, "the left support")
      .pin(in.L, "the right support")
      .uniform(0.0f, in.L, in.w, "w")
      .section(in.E, in.I)
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder1 = {
    .case_number = 1,
    .group = CaseGroup::simple,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = false,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=20 w=2 X=5 E=29000000 I=1000",
};
