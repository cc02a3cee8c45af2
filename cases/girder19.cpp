// Cantilever beam with uniformly distributed load.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "              C A N T I L E V E R    B E A M ",
    "                Uniformly Distributed Load",
    "            reference: AISC Manual, page 2-120",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│",
    "        │             ",
    "        │   W = w * L  ",
    " Free   │---------------------------------------│/",
    " End -->│═══════════════════════════════════════╡/<--- Fixed End",
    "                                              R ^/",
    "        │<──────────────── L ──────────────────>│",
    " ",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reaction at Fixed End",
    "        2. Maximum Moment at Fixed End",
    "        3. Maximum Deflection",
    " ",
    " If Moment, Shear and Deflection at a distance X from the",
    " LEFT end of beam are desired, enter distance X when prompted",
    "--------------------------------------------------------------",
};

// X is measured from the free (left) end.
struct Inputs {
  float L, w, X, E, I;
};
struct Results {
  float Mmax, R, Vx, Mx, Dmax, Dx;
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
  in.X =
      c.ask_number("X", "    ENTER Distance X from the LEFT end of beam, ft ");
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
  r.Mmax = pow2(L) * w * 0.5f;
  r.R = w * L;
  r.Vx = w * X;
  r.Mx = pow2(X) * w * 0.5f;
  // 125 is 1000 / 8, the coefficient of w L^4 / 8EI at the free end.
  r.Dmax = in3_per_ft3 * pow4(L) / (I * E) * w * 125.0f;
  r.Dx = in3_per_ft3 * (pow4(X) - pow3(L) * X * 4.0f + pow4(L) * 3.0f) /
         (I * E * 24.0f) * w * 1000.0f;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("Mmax", "       Max.Moment at Fixed End = ", r.Mmax, "ft-kips");
  out.print_line(" ");
  out.value("R", "       Reactions at Fixed End = ", r.R, "kips");
  out.print_line(" ");
  out.value("Dmax", "       Max Deflection at Free End = ", r.Dmax, "inches");
  out.print_line(" ");
  out.value("Mx", "       Moment at distance X = ", r.Mx, "ft-kips");
  out.print_line(" ");
  out.value("Vx", "       Shear at distance X = ", r.Vx, "kips");
  out.print_line(" ");
  out.value("Dx", "       Deflection at distance X = ", r.Dx, "inches");
}

// Fixed at the right end, free at the left, and the load over the length.
Beam beam(const Inputs& in) {
  return BeamBuilder("L", in.L)
      .fixed(in.L, "the fixed end")
      .uniform(0.0f, in.L, in.w, "w over L")
      .section(in.E, in.I)
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder19 = {
    .case_number = 19,
    .group = CaseGroup::cantilever,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=10 w=2 X=5 E=29000000 I=1000",
};
