// Beam fixed at one end, supported at the other, concentrated load at center.
#include <cmath>

#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "        Beam Fixed at One End, Supported at Other ",
    "          Concentrated Load At Center of Beam",
    "          Reference:  AISC Manual, page 2-118",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<─── x ───>│",
    "          │             ",
    "          │<─────── L/2 ──────><────── L/2 ──────>│",
    "          │                   │                   │",
    "          │                  \\│/ P-Load           │/",
    "          │═══════════════════════════════════════╡/ <-- Fixed End",
    "          ^ R(L)                             R(R) ^/",
    "          │<──────────────── L ──────────────────>│",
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
  float RL, RR, MR, Mmax, Mx1, Mx2, Dmax, xDmax, Da, Dx1, Dx2;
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
  r.RL = P * 0.3125f;
  r.RR = P * 0.6875f;
  r.MR = P * L * (-0.1875f);
  r.Mmax = P * L * 0.15625f;
  r.Mx1 = P * X * 0.3125f;
  r.Mx2 = (L * 0.5f - X * 0.6875f) * P;
  r.Dmax =
      in3_per_ft3 * pow3(L) / (std::sqrt(5.0f) * I * E * 48.0f) * P * 1000.0f;
  r.xDmax = L * 0.4472f;
  // 7000 = 7 * 1000.
  r.Da = in3_per_ft3 * pow3(L) / (I * E * 768.0f) * P * 7000.0f;
  r.Dx1 = in3_per_ft3 * (pow2(L) * 3.0f - pow2(X) * 5.0f) / (I * E * 96.0f) *
          P * X * 1000.0f;
  r.Dx2 = in3_per_ft3 * pow2(X - L) * (X * 11.0f - L * 2.0f) / (I * E * 96.0f) *
          P * 1000.0f;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("Mmax", "         Max. Positive Moment = ", r.Mmax,
            "ft-kips at point of load");
  out.value("MR", "         Moment at Fixed End  = ", r.MR, "ft-kips");
  out.print_line(" ");
  out.value("RL", "         Reaction LEFT  = ", r.RL, "kips");
  out.value("RR", "         Reaction RIGHT = ", r.RR, "kips");
  out.print_line(" ");
  out.value("Dmax", "         Maximum Deflection = ", r.Dmax, "inches");
  out.value("xDmax", "         occurs at ", r.xDmax, "feet from left support");
  out.print_line(" ");
  out.value("Da", "         Deflection at point of load = ", r.Da, "inches");
  out.print_line(" ");
  out.value("Mx1", "         Moment at distance X = ", r.Mx1,
            "ft-kips when x < L/2");
  out.value("Mx2", "         Moment at distance X = ", r.Mx2,
            "ft-kips when x > L/2");
  out.print_line(" ");
  out.value("Dx1", "         Deflection at distance X = ", r.Dx1,
            "inches when x < L/2");
  out.value("Dx2", "         Deflection at distance X = ", r.Dx2,
            "inches when x > L/2");
  out.print_line("       ---------------------------------------------");
  out.pause(screen::default_pause_prompt);
  out.print_line(" ");
}

// A pin at the left end, the right end fixed, the load at the centre.
Beam beam(const Inputs& in) {
  return BeamBuilder("L", in.L)
      .pin(0.0f, "the left support")
      .fixed(in.L, "the fixed end")
      .load(in.L * 0.5f, in.P, "P at L/2")
      .section(in.E, in.I)
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder13 = {
    .case_number = 13,
    .group = CaseGroup::fixed_supported,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=20 P=10 X=4 E=29000000 I=100",
};
