// Simple beam with load increasing uniformly to one end.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "            -------------------------------------",
    "                  S I M P L E   B E A M ",
    "            Load Increasing Uniformly to One End",
    "          (triangular load w/max 'w' at right end)",
    "            reference: AISC Manual, page 2-114",
    "           --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│",
    "        │             ",
    "        │                 W = w * L/2  ",
    "        │<--- w = 0                             │<--- w = max",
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
    " If Moment, Shear, and Deflection at a distance X from the",
    " LEFT support are desired, enter distance X when prompted",
    " --------------------------------------------------------",
};

struct Inputs {
  float L, w, X, E, I;
};
struct Results {
  float W, Mmax, xMmax, RL, RR, Vx, Mx, Dmax, xDmax, Dx;
};

Inputs dialogue(Asker& c) {
  Inputs in;
  c.attention_signal();
  in.L = c.ask_number("L", "        ENTER Beam Length in feet  ");
  c.attention_signal();
  in.w = c.ask_number(
      "w", "        ENTER max 'w' load at right support, kips/lin.ft ");
  c.attention_signal();
  c.print_line(" ");
  in.X =
      c.ask_number("X", "        ENTER Distance X from the LEFT support, ft ");
  c.attention_signal();
  c.print_line(" ");
  in.E = c.ask_number("E", "        ENTER Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  in.I = c.ask_number("I", "        ENTER Moment of Inertia I, in^4 ");
  c.print_line("      ----------------------------------------------");
  return in;
}

Results solve(const Inputs& in) {
  const auto [L, w, X, E, I] = in;
  Results r;
  // Every formula after the first works with the total load W; 13.04 holds
  // the deflection coefficient 0.01304 times 1000.
  r.W = L * w * 0.5f;
  const float W = r.W;
  r.Mmax = W * L * 0.1283f;
  r.xMmax = L * 0.5774f;
  r.RL = W / 3.0f;
  r.RR = W * 2.0f / 3.0f;
  r.Vx = W / 3.0f - pow2(X) / pow2(L) * W;
  r.Mx = (pow2(L) - pow2(X)) / (pow2(L) * 3.0f) * W * X;
  r.Dmax = in3_per_ft3 * pow3(L) / (I * E) * W * 13.04f;
  r.xDmax = L * 0.5193f;
  r.Dx = in3_per_ft3 *
         (pow4(X) * 3.0f - pow2(L) * pow2(X) * 10.0f + pow4(L) * 7.0f) /
         (pow2(L) * I * E * 180.0f) * W * X * 1000.0f;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("Mmax", "       Max. Positive Moment = ", r.Mmax, "ft-kips");
  out.value("xMmax", "       max M(+) is ", r.xMmax, "feet from LEFT support");
  out.print_line(" ");
  out.value("RL", "       Reaction LEFT  = ", r.RL, "kips");
  out.value("RR", "       Reaction RIGHT = ", r.RR, "kips");
  out.print_line(" ");
  out.value("Dmax", "       Maximum Deflection = ", r.Dmax, "inches");
  out.value("xDmax", "       max Deflection is ", r.xDmax,
            "feet from LEFT support");
  out.print_line(" ");
  out.value("Mx", "       Moment at distance X = ", r.Mx, "ft-kips");
  out.value("Vx", "       Shear at distance X = ", r.Vx, "kips");
  out.value("Dx", "       Deflection at distance X = ", r.Dx, "inches");
}

// A pin at each end and the load rising from 0 to w at the right support.
Beam beam(const Inputs& in) {
  return BeamBuilder("L", in.L)
      .pin(0.0f, "the left support")
      .pin(in.L, "the right support")
      .linear(0.0f, in.L, 0.0f, in.w, "w")
      .section(in.E, in.I)
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder2 = {
    .case_number = 2,
    .group = CaseGroup::simple,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = false,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=20 w=2 X=5 E=29000000 I=1000",
};
