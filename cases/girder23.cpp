// Beam fixed at one end, free to deflect vertically but not rotate at other,
// with concentrated load at deflected end.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "          Beam Fixed at One End, Free To Deflect   ",
    "            Vertically but Not Rotate at Other",
    "          * Concentrated Load At Deflected End *",
    "          Reference:  AISC Manual, page 2-121",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "           │<─────── x ───────>│",
    "           │                                       │",
    "          \\│/ P-Load                               │/",
    "       (M) │═══════════════════════════════════════╡/ <-- Fixed End",
    "                                                 R ^/",
    "           │<──────────────── L ──────────────────>│",
    " ",
};

constexpr std::string_view scope_lines[] = {
    "          1. Reaction at Fixed End",
    "          2. Maximum Moments at Both Ends",
    "          3. Maximum Deflection",
    " ",
    "   If Moment, Shear and Deflection at a distance X from the",
    "   LEFT end of beam are desired, enter distance X when prompted",
    "  --------------------------------------------------------------",
};

// X is measured from the deflected (left) end.
struct Inputs {
  float L, P, X, E, I;
};
// Mmax is the size of the moment that both ends share.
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
  r.R = P;
  r.Mmax = P * L * 0.5f;
  // The moment at X falls from Mmax at the deflected end through zero at
  // the centre to -Mmax at the fixed end.
  r.Mx = (L * 0.5f - X) * P;
  r.Dmax = in3_per_ft3 * pow3(L) / (I * E * 12.0f) * P * 1000.0f;
  r.Dx = in3_per_ft3 * pow2(L - X) * (X * 2.0f + L) / (I * E * 12.0f) * P *
         1000.0f;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("Mmax", "         Max Moment at Both Ends = ", r.Mmax, "ft-kips ");
  out.print_line(" ");
  out.value("R", "         Reaction at Fixed End = ", r.R, "kips");
  out.print_line(" ");
  out.value("Dmax", "         Deflection at Deflected End = ", r.Dmax,
            "inches ");
  out.print_line(" ");
  out.value("Mx", "         Moment at distance X = ", r.Mx, "ft-kips ");
  out.print_line(" ");
  out.value("Dx", "         Deflection at distance X = ", r.Dx, "inches");
  out.print_line(
      "       -----------------------------------------------------------");
  out.pause(screen::default_pause_prompt);
  out.print_line(" ");
}

// Guided at the left end, fixed at the right, and the load at the guided end.
Beam beam(const Inputs& in) {
  return BeamBuilder("L", in.L)
      .guided(0.0f, "the deflected end")
      .fixed(in.L, "the fixed end")
      .load(0.0f, in.P, "P at the deflected end")
      .section(in.E, in.I)
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder23 = {
    .case_number = 23,
    .group = CaseGroup::fixed_guided,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=10 P=4 X=2 E=29000000 I=1000",
};
