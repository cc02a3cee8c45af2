// Simple beam with concentrated load at any point.
#include <cmath>

#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "                S I M P L E   B E A M ",
    "            Concentrated Load At Any Point",
    "          Reference:  AISC Manual, page 2-116",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<────── x ──────>│",
    "          │             ",
    "          │<─── a ───><─────────── b ────────────>│",
    "          │           │                           │",
    "          │          \\│/ P-Load                   │",
    "          │═══════════════════════════════════════╡",
    "          ^ R(L)                             R(R) ^",
    "          │<──────────────── L ──────────────────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "          1. Reactions at LEFT and RIGHT supports",
    "          2. Maximum positive Moment and 3. Maximum Deflection",
    " ",
    "   If Moment, Shear and Deflection at a distance X from the",
    "   LEFT support are desired, enter distance X when prompted",
    "  ----------------------------------------------------------",
};

struct Inputs {
  float L, P, a, X, E, I;
};
struct Results {
  float b, RL, RR, Mmax, Mx, Dmax, Da, Dx, xDmax;
};

Inputs dialogue(Asker& c) {
  Inputs in;
  c.attention_signal();
  in.L = c.ask_number("L", "          Beam Length in feet  ");
  c.attention_signal();
  in.P = c.ask_number("P", "          Concentrated Load 'P', kips");
  c.attention_signal();
  in.a = c.ask_number("a", "          Distance 'a' in feet ");
  c.print_items({"          Distance 'b' = ", in.L - in.a, "feet"});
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
  const auto [L, P, a, X, E, I] = in;
  Results r;
  r.b = L - a;  // the distance the dialogue echoes
  const float b = r.b;
  r.RL = P * b / L;
  r.RR = P * a / L;
  r.Mmax = P * a * b / L;
  r.Mx = P * b * X / L;
  r.Dmax = in3_per_ft3 * (b * 2.0f + a) * std::sqrt((b * 2.0f + a) * a * 3.0f) /
           (L * I * E * 27.0f) * P * a * b * 1000.0f;
  r.Da = in3_per_ft3 * pow2(a) * pow2(b) / (L * I * E * 3.0f) * P * 1000.0f;
  r.Dx = in3_per_ft3 * (pow2(L) - pow2(b) - pow2(X)) / (L * I * E * 6.0f) * P *
         b * X * 1000.0f;
  r.xDmax = std::sqrt((b * 2.0f + a) * a / 3.0f);
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("Mmax", "         Max. Positive Moment = ", r.Mmax, "ft-kips");
  out.print_line(" ");
  out.value("RL", "         Reaction LEFT  = ", r.RL, "kips");
  out.value("RR", "         Reaction RIGHT = ", r.RR, "kips");
  out.print_line(" ");
  out.value("Mx", "         Moment at distance X = ", r.Mx,
            "ft-kips (only when x < a)");
  out.print_line(" ");
  out.value("Dmax", "         Maximum Deflection = ", r.Dmax,
            "inches, (only when a > b)");
  out.value("xDmax", "         when a > b then Max Defl. occurs ", r.xDmax,
            "feet from left support");
  out.value("Da", "         Deflection at point of load = ", r.Da, "inches");
  out.value("Dx", "         Deflection at distance X = ", r.Dx,
            "inches, (only when x < a)");
}

// A pin at each end and the load at a.
Beam beam(const Inputs& in) {
  return BeamBuilder("L", in.L)
      .pin(0.0f, "the left support")
      .pin(in.L, "the right support")
      .load(in.a, in.P, "P at a")
      .section(in.E, in.I)
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder8 = {
    .case_number = 8,
    .group = CaseGroup::simple,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=10 P=10 a=4 X=2 E=29000000 I=100",
};
