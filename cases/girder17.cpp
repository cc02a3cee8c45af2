// Beam fixed at both ends with concentrated load at any point.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "               Beam Fixed at Both Ends ",
    "            Concentrated Load At Any Point ",
    "          Reference:  AISC Manual, page 2-119",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<─────── x ───────>│",
    "          │             ",
    "          │<───── a ────><────────── b ──────────>│",
    "          │              │                        │",
    " Fixed   /│             \\│/ P-Load                │/",
    " End --> /│═══════════════════════════════════════╡/ <-- Fixed End",
    "         /^ R(L)                             R(R) ^/",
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
struct Results {
  float b, RL, RR, ML, MR, Mmax, Mx1, Dmax, xDmax, Da, Dx1;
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
  r.RL = pow2(b) * (a * 3.0f + b) / pow3(L) * P;
  r.RR = pow2(a) * (b * 3.0f + a) / pow3(L) * P;
  r.ML = (-P) * pow2(b) / pow2(L) * a;
  r.MR = (-P) * pow2(a) / pow2(L) * b;
  r.Mmax = pow2(a) * pow2(b) * P * 2.0f / pow3(L);
  r.Mx1 = r.RL * X - pow2(b) / pow2(L) * P * a;
  // 2000 = 2 * 1000.
  r.Dmax = in3_per_ft3 * pow3(a) * pow2(b) /
           (pow2(a * 3.0f + b) * I * E * 3.0f) * P * 2000.0f;
  r.xDmax = a * L * 2.0f / (a * 3.0f + b);
  r.Da =
      in3_per_ft3 * pow3(a) * pow3(b) / (pow3(L) * I * E * 3.0f) * P * 1000.0f;
  r.Dx1 = in3_per_ft3 * pow2(b) * pow2(X) *
          (a * L * 3.0f - a * X * 3.0f - b * X) / (pow3(L) * I * E * 6.0f) * P *
          1000.0f;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("Mmax", "         Max. Positive Moment = ", r.Mmax,
            "ft-kips at point of load");
  out.print_line(" ");
  out.value("ML", "         Moment at Left Fixed End  = ", r.ML, "ft-kips");
  out.value("MR", "         Moment at Right Fixed End = ", r.MR, "ft-kips");
  out.print_line(" ");
  out.value("RL", "         Reaction LEFT  = ", r.RL, "kips");
  out.value("RR", "         Reaction RIGHT = ", r.RR, "kips");
  out.print_line(" ");
  out.value("Dmax", "         Maximum Deflection = ", r.Dmax,
            "inches when a > b");
  out.value("xDmax", "         and occurs at ", r.xDmax,
            "feet from left support");
  out.print_line(" ");
  out.value("Da", "         Deflection at point of load = ", r.Da, "inches");
  out.print_line(" ");
  out.value("Mx1", "         Moment at distance X = ", r.Mx1,
            "ft-kips when x < a");
  out.print_line(" ");
  out.value("Dx1", "         Deflection at distance X = ", r.Dx1,
            "inches when x < a");
  out.print_line(
      "       -----------------------------------------------------------");
  out.pause(screen::default_pause_prompt);
  out.print_line(" ");
}

// Both ends fixed and the load at a.
Beam beam(const Inputs& in) {
  return BeamBuilder("L", in.L)
      .fixed(0.0f, "the left fixed end")
      .fixed(in.L, "the right fixed end")
      .load(in.a, in.P, "P at a")
      .section(in.E, in.I)
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder17 = {
    .case_number = 17,
    .group = CaseGroup::fixed_both,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=8 P=16 a=6 X=4 E=29000000 I=100",
};
