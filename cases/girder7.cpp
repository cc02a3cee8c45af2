// Simple beam with concentrated load at center.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "                S I M P L E   B E A M ",
    "          Concentrated Load At Center of Beam",
    "          Reference:  AISC Manual, page 2-116",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<─── x ───>│",
    "          │             ",
    "          │<─────── L/2 ──────><────── L/2 ──────>│",
    "          │                   │                   │",
    "          │                  \\│/ P-Load           │",
    "          │═══════════════════════════════════════╡",
    "          ^ R(L)                             R(R) ^",
    "          │<──────────────── L ──────────────────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "          1. Reactions at LEFT and RIGHT supports",
    "          2. Maximum positive Moment",
    "          3. Maximum Deflection",
    " ",
    "   If Moment, Shear and Deflection at a distance X from the",
    "   LEFT support are desired, enter distance X when prompted",
    "  ----------------------------------------------------------",
};

struct Inputs {
  float L, P, X, E, I;
};
struct Results {
  float RL, Mmax, Mx, Dmax, Dx, Vx;
};

Inputs dialogue(Asker& c) {
  Inputs in;
  c.attention_signal();
  in.L = c.ask_number("L", "          Beam Length in feet  ");
  c.attention_signal();
  in.P = c.ask_number("P", "          Concentrated Load 'P', kips");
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
  const auto [L, P, X, E, I] = in;
  // The left-half formulas hold up to the load; on the right half the beam
  // mirrors them, so they are taken at L - X and the shear changes sign.
  const bool right_half = X > L * 0.5f && X <= L;
  const float Xm = right_half ? L - X : X;

  Results r;
  r.RL = P * 0.5f;
  r.Mmax = P * L * 0.25f;
  r.Mx = P * Xm * 0.5f;
  r.Dmax = in3_per_ft3 * pow3(L) / (I * E * 48.0f) * P * 1000.0f;
  r.Dx = in3_per_ft3 * (pow2(L) * 3.0f - pow2(Xm) * 4.0f) / (I * E * 48.0f) *
         P * Xm * 1000.0f;
  r.Vx = right_half ? -(P * 0.5f) : P * 0.5f;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("Mmax", "         Max. Positive Moment = ", r.Mmax, "ft-kips");
  out.print_line(" ");
  out.value("RL", "         Reaction LEFT and RIGHT = ", r.RL, "kips");
  out.print_line(" ");
  out.value("Dmax", "         Maximum Deflection = ", r.Dmax, "inches");
  out.print_line(" ");
  out.value("Mx", "         Moment at distance X = ", r.Mx, "ft-kips");
  out.print_line(" ");
  out.value("Vx", "         Shear at distance X = ", r.Vx, "kips");
  out.print_line(" ");
  out.value("Dx", "         Deflection at distance X = ", r.Dx, "inches");
}

// A pin at each end and the load at the centre.
Beam beam(const Inputs& in) {
  return BeamBuilder("L", in.L)
      .pin(0.0f, "the left support")
      .pin(in.L, "the right support")
      .load(in.L * 0.5f, in.P, "P at the centre")
      .section(in.E, in.I)
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder7 = {
    .case_number = 7,
    .group = CaseGroup::simple,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = false,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=10 P=10 X=2 E=29000000 I=100",
};
