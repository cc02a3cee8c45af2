// Beam overhanging one support, concentrated load at end of overhang.
#include <cmath>

#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "                Beam Overhanging One Support ",
    "             Concentrated Load at End of Overhang",
    "              reference: AISC Manual, page 2-123",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│           │<── x1 ──>│ ",
    "        │                                           │",
    "        │                                           │ P-Load",
    "        │                           │              \\│/",
    "        │═══════════════════════════│═══════════════╡",
    "        ^ R(L)                 R(R) ^",
    "        │<─────────── L ───────────>│<───── a ─────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reactions at LEFT and RIGHT supports",
    "        2. Maximum Negative Moment",
    "        3. Maximum Deflections",
    " ",
    " If Moment, Shear and Deflection at a distance X or X1  ",
    " are desired, enter distances X and X1 when prompted",
    "--------------------------------------------------------",
};

struct Inputs {
  float L, P, a, X, X1, E, I;
};
// The values as shown: the left reaction pulls down and the span rises, so
// RL, Dmax and Dx are negative for a downward load.
struct Results {
  float RL, RR, MR, Mx, Mov, Dmax, xDmax, Dtip, Dx, Dov;
};

Inputs dialogue(Asker& c) {
  Inputs in;
  c.attention_signal();
  in.L = c.ask_number("L", "    ENTER Beam Length in feet  ");
  c.attention_signal();
  in.P = c.ask_number("P", "    ENTER Concentrated Load 'P', in kips ");
  c.attention_signal();
  in.a = c.ask_number("a", "    ENTER Distance 'a', in feet ");
  c.attention_signal();
  in.X = c.ask_number("X", "    ENTER Distance X from the LEFT support, ft ");
  c.attention_signal();
  in.X1 =
      c.ask_number("X1", "    ENTER Distance X1 from the RIGHT support, ft ");
  c.attention_signal();
  in.E = c.ask_number("E", "    ENTER Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  in.I = c.ask_number("I", "    ENTER Moment of Inertia I, in^4 ");
  c.print_line("---------------------------------------------------------");
  return in;
}

Results solve(const Inputs& in) {
  const auto [L, P, a, X, X1, E, I] = in;
  Results r;
  r.RL = -(P * a / L);
  r.RR = (L + a) * P / L;
  r.MR = (-P) * a;
  r.Mx = (-P) * a * X / L;
  r.Mov = (-P) * (a - X1);
  // 64.15 is the deflection coefficient 0.06415 times 1000.
  r.Dmax = -(in3_per_ft3 * pow2(L) / (I * E) * P * a * 64.15f);
  r.xDmax = L / std::sqrt(3.0f);
  r.Dtip = in3_per_ft3 * pow2(a) * (L + a) / (I * E * 3.0f) * P * 1000.0f;
  r.Dx = -(in3_per_ft3 * (pow2(L) - pow2(X)) / (L * I * E * 6.0f) * P * a * X *
           1000.0f);
  r.Dov = in3_per_ft3 * (a * L * 2.0f - pow2(X1) + a * X1 * 3.0f) /
          (I * E * 6.0f) * P * X1 * 1000.0f;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("MR", "       Moment over RIGHT support = ", r.MR, "ft-kips");
  out.print_line(" ");
  out.value("RL", "       Reaction LEFT  = ", r.RL, "kips");
  out.value("RR", "       Reaction RIGHT = ", r.RR, "kips");
  out.print_line(" ");
  out.value("Mx", "       Moment at distance X between supports = ", r.Mx,
            "ft-kips");
  out.value("Mov", "       Moment at distance X1 for overhang    = ", r.Mov,
            "ft-kips");
  out.print_line(" ");
  out.value("Dmax", "       Max Deflection between supports = ", r.Dmax,
            "inches");
  out.value("xDmax", "       occurs ", r.xDmax, "feet from LEFT support");
  out.print_line(" ");
  out.value("Dtip", "       Max Deflection for Overhang (at X1 = a) = ", r.Dtip,
            "inches");
  out.print_line(" ");
  out.value("Dx", "       Deflection at distance X btwn supports = ", r.Dx,
            "inches");
  out.value("Dov", "       Deflection at distance X1 for overhang = ", r.Dov,
            "inches");
  out.print_line(
      "      ------------------------------------------------------------");
  out.pause("              Press <RETURN> key to continue ");
  out.print_line(" ");
}

// A pin at each support and the load at the overhang's free end.
Beam beam(const Inputs& in) {
  return BeamBuilder("L + a", plus(in.L, in.a))
      .pin(0.0f, "the left support")
      .pin(in.L, "the right support")
      .load(plus(in.L, in.a), in.P, "P at L + a")
      .section(in.E, in.I)
      .point("X", in.X)
      .point("X1", plus(in.L, in.X1));
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder26 = {
    .case_number = 26,
    .group = CaseGroup::overhanging,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=15 P=10 a=5 X=6 X1=3 E=29000000 I=800",
};
