// Cantilever beam with concentrated load at free end.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "             C A N T I L E V E R   B E A M  ",
    "             Concentrated Load At Free End ",
    "          Reference:  AISC Manual, page 2-121",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "           │<─────── x ───────>│",
    "           │                                       │",
    "  Free    \\│/ P-Load                               │/",
    "  End ---> │═══════════════════════════════════════╡/ <-- Fixed End",
    "                                                 R ^/",
    "           │<──────────────── L ──────────────────>│",
    " ",
};

constexpr std::string_view scope_lines[] = {
    "          1. Reaction at Fixed End",
    "          2. Maximum Moment at Fixed End",
    "          3. Maximum Deflection",
    " ",
    "   If Moment, Shear and Deflection at a distance X from the",
    "   LEFT end of beam are desired, enter distance X when prompted",
    "  --------------------------------------------------------------",
};

// X is measured from the free (left) end.
struct Inputs {
  float L, P, X, E, I;
};
struct Results {
  float R, Mmax, Mx, Dmax, Dx;
};

Inputs dialogue(Asker& c) {
  Inputs in;
  c.attention_signal();
  in.L = c.ask_number("L", "          Beam Length in feet  ");
  c.attention_signal();
  in.P = c.ask_number("P", "          Concentrated Load 'P', kips");
  c.attention_signal();
  in.X =
      c.ask_number("X", "          Distance X from the LEFT end of beam, ft ");
  c.attention_signal();
  c.print_line(" ");
  in.E = c.ask_number("E", "          Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  in.I = c.ask_number("I", "          Moment of Inertia I, in^4 ");
  c.print_line("        ----------------------------------------------");
  return in;
}

Results solve(const Inputs& in) {
  const auto [L, P, X, E, I] = in;
  Results r;
  // The fixed-end moment prints negative for a downward load while the
  // moment at X prints as a positive size.
  r.R = P;
  r.Mmax = (-P) * L;
  r.Mx = P * X;
  r.Dmax = in3_per_ft3 * pow3(L) / (I * E * 3.0f) * P * 1000.0f;
  r.Dx = in3_per_ft3 * (pow3(L) * 2.0f - pow2(L) * X * 3.0f + pow3(X)) /
         (I * E * 6.0f) * P * 1000.0f;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("Mmax", "         Max Moment at Fixed End = ", r.Mmax, "ft-kips ");
  out.print_line(" ");
  out.value("R", "         Reaction at Fixed End = ", r.R, "kips");
  out.print_line(" ");
  out.value("Dmax", "         Deflection at Free End = ", r.Dmax, "inches ");
  out.print_line(" ");
  out.value("Mx", "         Moment at distance X = ", r.Mx, "ft-kips ");
  out.print_line(" ");
  out.value("Dx", "         Deflection at distance X = ", r.Dx, "inches");
  out.print_line(
      "       -----------------------------------------------------------");
  out.pause(screen::default_pause_prompt);
  out.print_line(" ");
}

// Fixed at the right end, and the load at the free left end.
Beam beam(const Inputs& in) {
  return BeamBuilder("L", in.L)
      .fixed(in.L, "the fixed end")
      .load(0.0f, in.P, "P at the free end")
      .section(in.E, in.I)
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder22 = {
    .case_number = 22,
    .group = CaseGroup::cantilever,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=10 P=5 X=4 E=29000000 I=1000",
};
