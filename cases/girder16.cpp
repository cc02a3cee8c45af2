// Beam fixed at both ends with concentrated load at center.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "                Beam Fixed at Both Ends ",
    "              Concentrated Load At Center ",
    "          Reference:  AISC Manual, page 2-119",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "           │<─── x ───>│",
    "           │             ",
    "           │<─────── L/2 ──────><────── L/2 ──────>│",
    "           │                   │                   │",
    "  Fixed   /│                  \\│/ P-Load           │/ <--Fixed",
    "  End --> /│═══════════════════════════════════════╡/    End",
    "          /^ R(L)                             R(R) ^/",
    "           │<──────────────── L ──────────────────>│",
    " ",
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
  float R, Mmax, Mx, Dmax, Dx, Vx;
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
  Results r;
  r.R = P * 0.5f;
  r.Mmax = P * L * 0.125f;
  r.Mx = (X * 4.0f - L) * P * 0.125f;
  r.Dmax = in3_per_ft3 * pow3(L) / (I * E * 192.0f) * P * 1000.0f;
  r.Dx = in3_per_ft3 * pow2(X) * (L * 3.0f - X * 4.0f) / (I * E * 48.0f) * P *
         1000.0f;
  // The shear line holds for every X, so right of the load it is negative.
  r.Vx = X > L * 0.5f ? -(P * 0.5f) : P * 0.5f;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("Mmax", "         Moments at Ends and at Center = ", r.Mmax,
            "ft-kips");
  out.print_line(" ");
  out.value("R", "         Reaction LEFT and RIGHT = ", r.R, "kips");
  out.print_line(" ");
  out.value("Dmax", "         Maximum Deflection = ", r.Dmax,
            "inches at center");
  out.print_line(" ");
  out.value("Mx", "         Moment at distance X = ", r.Mx,
            "ft-kips when x < L/2");
  out.print_line(" ");
  out.value("Vx", "         Shear at distance X = ", r.Vx, "kips");
  out.print_line(" ");
  out.value("Dx", "         Deflection at distance X = ", r.Dx,
            "inches when x < L/2");
}

// Both ends fixed and the load at the centre.
Beam beam(const Inputs& in) {
  return BeamBuilder("L", in.L)
      .fixed(0.0f, "the left fixed end")
      .fixed(in.L, "the right fixed end")
      .load(in.L * 0.5f, in.P, "P at L/2")
      .section(in.E, in.I)
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder16 = {
    .case_number = 16,
    .group = CaseGroup::fixed_both,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=8 P=10 X=0 E=29000000 I=100",
};
