// Simple beam with load increasing uniformly to center.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "       --------------------------------------",
    "             S I M P L E   B E A M ",
    "        Load Increasing Uniformly to Center",
    "        reference: AISC Manual, page 2-114",
    "      ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<──── x ────>│",
    "        │                  │<──────  L/2 ──────>│",
    "        │                  │<── w = max         │",
    "        │<--- w = 0                             │<--- w = 0",
    "        │═══════════════════════════════════════╡",
    "        ^ R(L)                             R(R) ^",
    "        │<──────────────── L ──────────────────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "       1. Reactions at LEFT and RIGHT supports",
    "       2. Maximum positive Moment",
    "       3. Maximum Deflection",
    " ",
    "  If Moment, Shear, and Deflection at a distance X from the",
    "  LEFT support are desired, enter distance X when prompted",
    " -----------------------------------------------------------",
};

struct Inputs {
  float L, w, X, E, I;
};
struct Results {
  float W, Mmax, RL, Vx, Mx, Dmax, Dx;
};

Inputs dialogue(Asker& c) {
  Inputs in;
  c.attention_signal();
  in.L = c.ask_number("L", "       Beam Length in feet  ");
  c.attention_signal();
  in.w =
      c.ask_number("w", "       Max 'w' load at center of beam, kips/lin.ft ");
  c.attention_signal();
  c.print_line(" ");
  in.X = c.ask_number("X", "       Distance X from the LEFT support, ft ");
  c.attention_signal();
  c.print_line(" ");
  in.E = c.ask_number("E", "       Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  in.I = c.ask_number("I", "       Moment of Inertia I, in^4 ");
  c.print_line("----------------------------------------------");
  return in;
}

Results solve(const Inputs& in) {
  const auto [L, w, X, E, I] = in;
  // The left-half formulas hold up to the centre; the right half mirrors them.
  const bool right_half = L * 0.5f < X && X <= L;
  const float Xm = right_half ? L - X : X;

  Results r;
  r.W = L * w * 0.5f;
  const float W = r.W;
  r.Mmax = W * L / 6.0f;
  r.RL = W * 0.5f;
  r.Vx = (pow2(L) - pow2(Xm) * 4.0f) / pow2(L) * W * 0.5f;
  if (right_half) r.Vx = -r.Vx;  // the mirrored shear changes sign
  r.Mx = (0.5f - pow2(Xm) * 2.0f / (pow2(L) * 3.0f)) * W * Xm;
  r.Dmax = in3_per_ft3 * pow3(L) / (I * E * 60.0f) * W * 1000.0f;
  r.Dx = in3_per_ft3 * pow2(pow2(L) * 5.0f - pow2(Xm) * 4.0f) /
         (pow2(L) * I * E * 480.0f) * W * Xm * 1000.0f;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("Mmax", "       Max. Positive Moment = ", r.Mmax, "ft-kips");
  out.print_line(" ");
  out.value("RL", "       Reactions LEFT and RIGHT  = ", r.RL, "kips");
  out.print_line(" ");
  out.value("Dmax", "       Maximum Deflection = ", r.Dmax, "inches");
  out.print_line(" ");
  out.value("Mx", "       Moment at distance X = ", r.Mx, "ft-kips");
  out.value("Vx", "       Shear at distance X = ", r.Vx, "kips");
  out.value("Dx", "       Deflection at distance X = ", r.Dx, "inches");
}

// A pin at each end and the load rising from each support to w at centre.
Beam beam(const Inputs& in) {
  return BeamBuilder("L", in.L)
      .pin(0.0f, "the left support")
      .pin(in.L, "the right support")
      .linear(0.0f, in.L * 0.5f, 0.0f, in.w, "w rising to the centre")
      .linear(in.L * 0.5f, in.L, in.w, 0.0f, "w falling from the centre")
      .section(in.E, in.I)
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder3 = {
    .case_number = 3,
    .group = CaseGroup::simple,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = false,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=20 w=2 X=5 E=29000000 I=1000",
};
