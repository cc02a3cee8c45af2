// Beam fixed at one end, supported at other, concentrated load at any point.
#include <cmath>

#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "        Beam Fixed at One End, Supported at Other ",
    "            Concentrated Load At Any Point ",
    "          Reference:  AISC Manual, page 2-118",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<─────── x ───────>│",
    "          │             ",
    "          │<───── a ────><────────── b ──────────>│",
    "          │              │                        │",
    "          │             \\│/ P-Load                │/",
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
  float L, P, a, X, E, I;
};
// alim is the limit 0.414 L on a between the two forms of the maximum
// deflection, printed beside each of them.
struct Results {
  float b, RL, RR, MR, Mmax, Mx1, Mx2, Dmax1, xDmax1, Dmax2, xDmax2, Da, Dx1,
      Dx2, alim;
};

Inputs dialogue(Asker& c) {
  Inputs in;
  c.attention_signal();
  in.L = c.ask_number("L", "          Beam Length in feet  ");
  c.attention_signal();
  in.P = c.ask_number("P", "          Concentrated Load 'P', kips");
  c.attention_signal();
  in.a = c.ask_number("a", "          Distance 'a' in feet ");
  // The signal before the echo line also serves the question for X.
  c.attention_signal();
  c.print_items({"          Distance 'b' = ", in.L - in.a, "feet"});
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
  r.b = L - a;
  const float b = r.b;
  r.RL = pow2(b) * (L * 2.0f + a) / pow3(L) * P * 0.5f;
  r.RR = (pow2(L) * 3.0f - pow2(a)) / pow3(L) * P * a * 0.5f;
  r.MR = (-P) * (a + L) / pow2(L) * a * b * 0.5f;
  r.Mmax = r.RL * a;
  r.Mx1 = r.RL * X;
  r.Mx2 = r.RL * X - (X - a) * P;
  r.Dmax1 = in3_per_ft3 * pow3(pow2(L) - pow2(a)) /
            (pow2(pow2(L) * 3.0f - pow2(a)) * I * E * 3.0f) * P * a * 1000.0f;
  r.xDmax1 = (pow2(L) + pow2(a)) / (pow2(L) * 3.0f - pow2(a)) * L;
  r.Dmax2 = in3_per_ft3 * pow2(b) * std::sqrt(a / (L * 2.0f + a)) /
            (I * E * 6.0f) * P * a * 1000.0f;
  r.xDmax2 = std::sqrt(a / (L * 2.0f + a)) * L;
  r.Da = in3_per_ft3 * pow2(a) * pow3(b) * (L * 3.0f + a) /
         (pow3(L) * I * E * 12.0f) * P * 1000.0f;
  r.Dx1 = in3_per_ft3 * pow2(b) *
          (pow2(L) * a * 3.0f - pow2(X) * L * 2.0f - pow2(X) * a) /
          (pow3(L) * I * E * 12.0f) * P * X * 1000.0f;
  r.Dx2 = in3_per_ft3 * pow2(L - X) *
          (pow2(L) * X * 3.0f - pow2(a) * X - pow2(a) * L * 2.0f) /
          (pow3(L) * I * E * 12.0f) * P * a * 1000.0f;
  r.alim = L * 0.414f;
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
  out.print_items({"         Maximum Deflection = ", Item("Dmax1", r.Dmax1),
                   "inches when a < 0.414*L =", Item("alim1", r.alim), "ft"});
  out.value("xDmax1", "         and occurs at ", r.xDmax1,
            "feet from left support");
  out.print_line(" ");
  out.print_items({"         Maximum Deflection = ", Item("Dmax2", r.Dmax2),
                   "inches when a > 0.414*L =", Item("alim2", r.alim), "ft"});
  out.value("xDmax2", "         and occurs at ", r.xDmax2,
            " feet from left support");
  out.print_line(" ");
  out.value("Da", "         Deflection at point of load = ", r.Da, "inches");
  out.print_line(" ");
  out.value("Mx1", "         Moment at distance X = ", r.Mx1,
            "ft-kips when x < a");
  out.value("Mx2", "         Moment at distance X = ", r.Mx2,
            "ft-kips when x > a");
  out.print_line(" ");
  out.value("Dx1", "         Deflection at distance X = ", r.Dx1,
            "inches when x < a");
  out.value("Dx2", "         Deflection at distance X = ", r.Dx2,
            "inches when x > a");
  out.print_line(
      "       -----------------------------------------------------------");
  out.pause(default_pause_prompt);
  out.print_line(" ");
}

// A pin at the left end, the right end fixed, the load at a.
Beam beam(const Inputs& in) {
  return BeamBuilder("L", in.L)
      .pin(0.0f, "the left support")
      .fixed(in.L, "the fixed end")
      .load(in.a, in.P, "P at a")
      .section(in.E, in.I)
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder14 = {
    .case_number = 14,
    .group = CaseGroup::fixed_supported,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=10 P=10 a=3 X=2 E=29000000 I=100",
};
