// Beam fixed at both ends with uniformly distributed load.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "                  Beam Fixed at Both Ends ",
    "                Uniformly Distributed Load",
    "            reference: AISC Manual, page 2-119",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "           │<───── x ─────>│",
    "           │             ",
    "           │                      W = w * L  ",
    "   Fixed  /│---------------------------------------│/",
    "   End--> /│═══════════════════════════════════════╡/ <-- Fixed End",
    "          /^ R(L)                             R(R) ^/",
    "           │<──────────────── L ──────────────────>│",
    "  ",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reactions at LEFT and RIGHT supports",
    "        2. Maximum positive Moment",
    "        3. Maximum Deflection",
    " ",
    " If Moment, Shear and Deflection at a distance X from the",
    " LEFT support are desired, enter distance X when prompted",
    "-----------------------------------------------------------",
};

struct Inputs {
  float L, w, X, E, I;
};
struct Results {
  float Mend, R, Vx, Mmax, Mx, Dmax, Dx;
};

Inputs dialogue(Asker& c) {
  Inputs in;
  c.attention_signal();
  in.L = c.ask_number("L", "    ENTER Beam Length in feet  ");
  c.attention_signal();
  in.w =
      c.ask_number("w", "    ENTER Uniformly Distributed Load, kips/lin.ft ");
  c.attention_signal();
  c.print_line(" ");
  in.X = c.ask_number("X", "    ENTER Distance X from the LEFT support, ft ");
  c.attention_signal();
  c.print_line(" ");
  in.E = c.ask_number("E", "    ENTER Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  in.I = c.ask_number("I", "    ENTER Moment of Inertia I, in^4 ");
  c.print_line("---------------------------------------------------------");
  return in;
}

Results solve(const Inputs& in) {
  const auto [L, w, X, E, I] = in;
  Results r;
  r.Mend = (-w) * pow2(L) / 12.0f;
  r.R = w * L * 0.5f;
  r.Vx = (L * 0.5f - X) * w;
  r.Mmax = pow2(L) * w / 24.0f;
  r.Mx = (L * X * 6.0f - pow2(L) - pow2(X) * 6.0f) * w / 12.0f;
  r.Dmax = in3_per_ft3 * pow4(L) / (I * E * 384.0f) * w * 1000.0f;
  r.Dx = in3_per_ft3 * pow2(X) * pow2(L - X) / (I * E * 24.0f) * w * 1000.0f;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("Mmax", "       Max. Positive Moment = ", r.Mmax, "ft-kips");
  out.print_line(" ");
  out.value("Mend", "       Moment at Fixed End = ", r.Mend, "ft-kips");
  out.print_line(" ");
  out.value("R", "       Reactions LEFT and RIGHT = ", r.R, "kips");
  out.print_line(" ");
  out.value("Dmax", "       Maximum Deflection = ", r.Dmax, "inches");
  out.print_line(" ");
  out.value("Mx", "       Moment at distance X = ", r.Mx, "ft-kips");
  out.print_line(" ");
  out.value("Vx", "       Shear at distance X = ", r.Vx, "kips");
  out.print_line(" ");
  out.value("Dx", "       Deflection at distance X = ", r.Dx, "inches");
  out.print_line(" ");
  out.pause("       Press <RETURN>  key to continue");
}

// Both ends fixed and the load over the whole span.
Beam beam(const Inputs& in) {
  return BeamBuilder("L", in.L)
      .fixed(0.0f, "the left fixed end")
      .fixed(in.L, "the right fixed end")
      .uniform(0.0f, in.L, in.w, "w")
      .section(in.E, in.I)
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder15 = {
    .case_number = 15,
    .group = CaseGroup::fixed_both,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=12 w=2 X=3 E=29000000 I=100",
};
