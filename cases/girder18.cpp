// Cantilever beam with load increasing uniformly to fixed end.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "            -------------------------------------",
    "               C A N T I L E V E R   B E A M ",
    "           Load Increasing Uniformly to Fixed End",
    "          (triangular load w/max 'w' at right end)",
    "            reference: AISC Manual, page 2-120",
    "           --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│",
    "        │             ",
    "        │                 W = w * L/2           │<--- w = max",
    " Free   │<--- w = 0                             │/",
    " End -->│═══════════════════════════════════════╡/<--- Fixed End",
    "                                              R ^/",
    "        │<──────────────── L ──────────────────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reaction at Fixed End",
    "        2. Maximum Moment at Fixed End",
    "        3. Maximum Deflection",
    " ",
    " If Moment, Shear, and Deflection at a distance X from the",
    " LEFT end of beam are desired, enter distance X when prompted",
    " -------------------------------------------------------------",
};

// X is measured from the free (left) end.
struct Inputs {
  float L, w, X, E, I;
};
struct Results {
  float W, Mmax, R, Vx, Mx, Dmax, Dx;
};

Inputs dialogue(Asker& c) {
  Inputs in;
  c.attention_signal();
  in.L = c.ask_number("L", "        ENTER Beam Length in feet  ");
  c.attention_signal();
  in.w = c.ask_number("w",
                      "        ENTER max 'w' load at fixed end, kips/lin.ft ");
  c.attention_signal();
  c.print_line(" ");
  in.X = c.ask_number(
      "X", "        ENTER Distance X from the LEFT end of beam, ft ");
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
  // Everything after the total load works on W, not on the intensity w.
  r.W = w * L * 0.5f;
  const float W = r.W;
  r.Mmax = W * L / 3.0f;
  r.R = W;
  r.Vx = pow2(X) / pow2(L) * W;
  r.Mx = pow3(X) / (pow2(L) * 3.0f) * W;
  r.Dmax = in3_per_ft3 * pow3(L) / (I * E * 15.0f) * W * 1000.0f;
  r.Dx = in3_per_ft3 * (pow5(X) - pow4(L) * X * 5.0f + pow5(L) * 4.0f) /
         (pow2(L) * I * E * 60.0f) * W * 1000.0f;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("Mmax", "       Max.Moment at Fixed End = ", r.Mmax, "ft-kips");
  out.print_line(" ");
  out.value("R", "       Reaction at Fixed End = ", r.R, "kips");
  out.print_line(" ");
  out.value("Dmax", "       Max Deflection at Free End = ", r.Dmax, "inches");
  out.print_line(" ");
  out.value("Mx", "       Moment at distance X = ", r.Mx, "ft-kips");
  out.value("Vx", "       Shear at distance X = ", r.Vx, "kips");
  out.value("Dx", "       Deflection at distance X = ", r.Dx, "inches");
}

// Fixed at the right end; the load rises from 0 at the free end to w.
Beam beam(const Inputs& in) {
  return BeamBuilder("L", in.L)
      .fixed(in.L, "the fixed end")
      .linear(0.0f, in.L, 0.0f, in.w, "w rising over L")
      .section(in.E, in.I)
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder18 = {
    .case_number = 18,
    .group = CaseGroup::cantilever,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=12 w=2 X=6 E=29000000 I=1000",
};
