// Cantilever beam with concentrated load at any point.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "             C A N T I L E V E R   B E A M  ",
    "            Concentrated Load At Any Point ",
    "          Reference:  AISC Manual, page 2-121",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<─────── x ───────>│",
    "          │             ",
    "          │<───── a ────><────────── b ──────────>│",
    "          │              │                        │",
    "  Free    │             \\│/ P-Load                │/",
    "  End --->│═══════════════════════════════════════╡/ <-- Fixed End",
    "                                                R ^/",
    "          │<──────────────── L ──────────────────>│",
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

// a and X are measured from the free (left) end.
struct Inputs {
  float L, P, a, X, E, I;
};
// b = L - a runs from the load to the fixed end; Mx2 and Dx2 hold beyond
// the load (x > a), Dx1 before it.
struct Results {
  float b, R, Mmax, Mx2, Dmax, Da, Dx1, Dx2;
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
  c.print_items({"          Distance 'b' = ", in.L - in.a, "feet"});
  // The signal before the echo line serves this prompt too.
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
  const auto [L, P, a, X, E, I] = in;
  Results r;
  r.b = L - a;
  const float b = r.b;
  r.R = P;
  // The fixed-end moment hogs, so it prints negative for a downward load.
  r.Mmax = (-P) * b;
  r.Mx2 = (X - a) * P;
  r.Dmax =
      in3_per_ft3 * pow2(b) * (L * 3.0f - b) / (I * E * 6.0f) * P * 1000.0f;
  r.Da = in3_per_ft3 * pow3(b) / (I * E * 3.0f) * P * 1000.0f;
  r.Dx1 = in3_per_ft3 * pow2(b) * (L * 3.0f - X * 3.0f - b) / (I * E * 6.0f) *
          P * 1000.0f;
  r.Dx2 = in3_per_ft3 * pow2(L - X) * (b * 3.0f - L + X) / (I * E * 6.0f) * P *
          1000.0f;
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
  out.value("Da", "         Deflection at point of load = ", r.Da, "inches");
  out.print_line(" ");
  out.value("Mx2", "         Moment at distance X = ", r.Mx2,
            "ft-kips when x > a");
  out.print_line(" ");
  out.value("Dx1", "         Deflection at distance X = ", r.Dx1,
            "inches when x < a");
  out.value("Dx2", "         Deflection at distance X = ", r.Dx2,
            "inches when x > a");
  out.print_line(
      "       -----------------------------------------------------------");
  out.pause(screen::default_pause_prompt);
  out.print_line(" ");
}

// Fixed at the right end, free at the left, and the load at a.
Beam beam(const Inputs& in) {
  return BeamBuilder("L", in.L)
      .fixed(in.L, "the fixed end")
      .load(in.a, in.P, "P at a")
      .section(in.E, in.I)
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder21 = {
    .case_number = 21,
    .group = CaseGroup::cantilever,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=10 P=5 a=4 X=7 E=29000000 I=1000",
};
