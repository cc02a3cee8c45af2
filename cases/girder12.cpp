// Beam fixed at one end, supported at the other, uniformly distributed load.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "           Beam Fixed at One End, Supported at Other ",
    "                Uniformly Distributed Load",
    "            reference: AISC Manual, page 2-117",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│",
    "        │             ",
    "        │   W = w * L  ",
    "        │---------------------------------------│/",
    "        │═══════════════════════════════════════╡/ <-- Fixed End",
    "        ^ R(L)                             R(R) ^/",
    "        │<──────────────── L ──────────────────>│",
    "  ",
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
  float MR, RL, RR, Vx, Mmax, Mx, Dmax, Dx, xMmax, xDmax;
};

Inputs dialogue(Asker& c) {
  Inputs in;
  c.attention_signal();
  in.L = c.ask_number("L", "    ENTER Beam Length in feet  ");
  c.attention_signal();
  in.w =
      c.ask_number("w", "    ENTER Uniformly Distributed Load, kips/lin.ft ");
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
  r.MR = (-w) * pow2(L) * 0.125f;
  r.RL = w * L * 0.375f;
  r.RR = w * L * 0.625f;
  r.Vx = r.RL - w * X;
  r.Mmax = pow2(L) * w * 0.0703125f;
  r.Mx = r.RL * X - pow2(X) * w * 0.5f;
  r.Dmax = in3_per_ft3 * pow4(L) / (I * E * 185.0f) * w * 1000.0f;
  r.Dx = in3_per_ft3 * (pow3(L) - pow2(X) * L * 3.0f + pow3(X) * 2.0f) /
         (I * E * 48.0f) * w * X * 1000.0f;
  r.xMmax = L * 0.375f;
  r.xDmax = L * 0.4215f;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("Mmax", "       Max. Positive Moment = ", r.Mmax, "ft-kips");
  out.value("xMmax", "       occurs at ", r.xMmax, "feet from left support");
  out.print_line(" ");
  out.value("MR", "       Moment at Fixed End = ", r.MR, "ft-kips");
  out.print_line(" ");
  out.value("RL", "       Reaction LEFT  = ", r.RL, "kips");
  out.value("RR", "       Reaction RIGHT = ", r.RR, "kips");
  out.print_line(" ");
  out.value("Dmax", "       Maximum Deflection = ", r.Dmax, "inches");
  out.value("xDmax", "       occurs at ", r.xDmax, "feet from left support");
  out.print_line(" ");
  out.value("Mx", "       Moment at distance X = ", r.Mx, "ft-kips");
  out.print_line(" ");
  out.value("Vx", "       Shear at distance X = ", r.Vx, "kips");
  out.print_line(" ");
  out.value("Dx", "       Deflection at distance X = ", r.Dx, "inches");
  out.print_line(" ");
  out.pause("       Press <RETURN>  key to continue");
}

// A pin at the left end, the right end fixed, the load over the whole span.
Beam beam(const Inputs& in) {
  return BeamBuilder("L", in.L)
      .pin(0.0f, "the left support")
      .fixed(in.L, "the fixed end")
      .uniform(0.0f, in.L, in.w, "w")
      .section(in.E, in.I)
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder12 = {
    .case_number = 12,
    .group = CaseGroup::fixed_supported,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=20 w=2 X=5 E=29000000 I=100",
};
