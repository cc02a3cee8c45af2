// Simple beam with uniform load partially distributed at one end.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "                S I M P L E   B E A M ",
    "      Uniform Load Partially Distributed at One End",
    "          reference: AISC Manual, page 2-115",
    "     ----------------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "           │<─── x ───>│",
    "           │  ",
    "           │<──────── a ─────────>",
    "           │     W = w * a ",
    "           │---------------------│",
    "           │═══════════════════════════════════════╡",
    "           ^ R(L)                             R(R) ^",
    "           │<──────────────── L ──────────────────>│",
    " ",
};

constexpr std::string_view scope_lines[] = {
    "           1. Reactions at LEFT and RIGHT supports",
    "           2. Maximum positive Moment",
    " ",
    "    If Moment, Shear and Deflection at a distance X from the ",
    "    LEFT support are desired, enter distance X when prompted",
    "   ----------------------------------------------------------",
};

struct Inputs {
  float L, a, w, X, E, I;
};
struct Results {
  float RL, RR, Va, Vx, Mmax, xMmax, Ma, Mb, Mx, Da, Db, Dx;
};

Inputs dialogue(Asker& c) {
  Inputs in;
  c.attention_signal();
  in.L = c.ask_number("L", "         Beam Length in feet  ");
  c.attention_signal();
  in.a = c.ask_number("a", "         Distance 'a', feet");
  c.attention_signal();
  in.w = c.ask_number("w",
                      "         Uniformly distributed load 'w', kips/lin.ft ");
  c.attention_signal();
  c.print_line(" ");
  in.X = c.ask_number("X", "         Distance X from the LEFT support, ft ");
  c.attention_signal();
  c.print_line(" ");
  in.E = c.ask_number("E", "         Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  in.I = c.ask_number("I", "         Moment of Inertia I, in^4 ");
  c.print_line("   -------------------------------------------------------");
  return in;
}

Results solve(const Inputs& in) {
  const auto [L, a, w, X, E, I] = in;
  // The loaded stretch's formulas hold for X up to a, its end included.
  const bool loaded = X <= a;

  Results r;
  r.RL = (L * 2.0f - a) * w * a / L * 0.5f;
  r.RR = pow2(a) * w / L * 0.5f;
  r.Va = r.RL - w * X;
  r.Vx = loaded ? r.Va : -r.RR;
  r.Mmax = pow2(r.RL) / w * 0.5f;
  r.xMmax = r.RL / w;
  r.Ma = r.RL * X - pow2(X) * w * 0.5f;
  r.Mb = (L - X) * r.RR;
  r.Mx = loaded ? r.Ma : r.Mb;
  r.Da = in3_per_ft3 *
         (pow2(a) * pow2(L * 2.0f - a) - pow2(X) * (L * 2.0f - a) * a * 2.0f +
          pow3(X) * L) /
         (L * I * E * 24.0f) * w * X * 1000.0f;
  r.Db = in3_per_ft3 * pow2(a) * (L - X) *
         (X * L * 4.0f - pow2(X) * 2.0f - pow2(a)) / (L * I * E * 24.0f) * w *
         1000.0f;
  r.Dx = loaded ? r.Da : r.Db;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.pause("         press <RETURN> key to continue");
  out.print_line(" ");
  out.value("Mmax", "         Max. Positive Moment = ", r.Mmax, "ft-kips");
  out.value("xMmax", "         Max.Moment is", r.xMmax, "ft from LEFT support");
  out.print_line(" ");
  out.value("RL", "         Reaction LEFT  = ", r.RL, "kips");
  out.value("RR", "         Reaction RIGHT = ", r.RR, "kips");
  out.print_line(" ");
  out.value("Mx", "         Moment at distance X = ", r.Mx, "ft-kips");
  out.print_line(" ");
  out.value("Vx", "         Shear at distance X = ", r.Vx, "kips");
  out.print_line(" ");
  out.value("Dx", "         Deflection at distance X = ", r.Dx, "inches");
}

// A pin at each end and the load over a from the left support.
Beam beam(const Inputs& in) {
  return BeamBuilder("L", in.L)
      .pin(0.0f, "the left support")
      .pin(in.L, "the right support")
      .uniform(0.0f, in.a, in.w, "w over a")
      .section(in.E, in.I)
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder5 = {
    .case_number = 5,
    .group = CaseGroup::simple,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=20 a=8 w=2 X=5 E=29000000 I=1000",
};
