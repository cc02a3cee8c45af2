// Simple beam with concentrated load at center and variable end moments.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "  ------------------------------------------------------",
    "                S I M P L E   B E A M ",
    "          Concentrated Load At Center of Beam",
    "          and Variable End Moments ML and MR",
    "          Reference:  AISC Manual, page 2-125",
    "  ------------------------------------------------------",
};

constexpr std::string_view diagram[] = {
    "                          ML is positive when turning ",
    "       │<─── x ───>│         counter-clockwise",
    "       │                  MR is positive when turning clockwise",
    "       │<─────── L/2 ──────><────── L/2 ──────>│",
    "       │                   │                   │",
    "       │                  \\│/ P-Load           │",
    "    ML │═══════════════════════════════════════╡ MR",
    "       ^ R(L)                             R(R) ^",
    "       │<──────────────── L ──────────────────>│  Assumption: ML > MR",
    " ",
};

constexpr std::string_view scope_lines[] = {
    "          1. Reactions at LEFT and RIGHT supports",
    "          2. Maximum positive and negative Moments",
    "          3. Maximum Deflections",
    " ",
    "   If Moment, Shear and Deflection at a distance X from the",
    "   LEFT support are desired, enter distance X when prompted",
    "  ----------------------------------------------------------",
};

// ML and MR are positive when they hog the beam's ends.
struct Inputs {
  float L, P, ML, MR, X, E, I;
};
// Mx1 and Dx1 hold left of the load, Mx2 right of it. Kd and Pd are the
// factor and the bracket of the deflection at X; Cm = Sm * Fm is the end
// moments' share of the bracket.
struct Results {
  float RL, RR, Mmax, Mx1, Mx2, Kd, Sm, Fm, Cm, Pd, Dx1;
};

Inputs dialogue(Asker& c) {
  Inputs in;
  c.attention_signal();
  in.L = c.ask_number("L", "          Beam Length in feet  ");
  c.attention_signal();
  in.P = c.ask_number("P", "          Concentrated Load 'P', kips");
  c.attention_signal();
  in.ML = c.ask_number("ML", "          End Moment at Left  Support ");
  c.attention_signal();
  in.MR = c.ask_number("MR", "          End Moment at Right Support ");
  c.attention_signal();
  in.X = c.ask_number("X", "          Distance X from the LEFT support, ft ");
  c.attention_signal();
  in.E = c.ask_number("E", "          Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  in.I = c.ask_number("I", "          Moment of Inertia I, in^4 ");
  c.print_line("        ----------------------------------------------");
  return in;
}

Results solve(const Inputs& in) {
  const auto [L, P, ML, MR, X, E, I] = in;
  Results r;
  r.RL = P * 0.5f + (ML - MR) / L;
  r.RR = P * 0.5f - (ML - MR) / L;
  r.Mmax = P * L * 0.25f - (ML + MR) * 0.5f;
  r.Mx1 = (P * 0.5f + (ML - MR) / L) * X - ML;
  r.Mx2 = (L - X) * P * 0.5f + (ML - MR) * X / L - ML;
  r.Kd = in3_per_ft3 / (I * E * 48.0f) * P * X * 1000.0f;
  r.Sm = (L * 2.0f - X) * ML + (L + X) * MR;
  r.Fm = (L - X) * 8.0f / (L * P);
  r.Cm = r.Sm * r.Fm;
  r.Pd = pow2(L) * 3.0f - pow2(X) * 4.0f - r.Cm;
  r.Dx1 = r.Kd * r.Pd;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("Mmax", "         Max. Positive Moment = ", r.Mmax, "ft-kips");
  out.print_line(" ");
  out.value("RL", "         Reaction LEFT  = ", r.RL, "kips");
  out.value("RR", "         Reaction RIGHT = ", r.RR, "kips");
  out.print_line(" ");
  out.value("Mx1", "         Moment at X = ", r.Mx1, "ft-kips when x < L/2");
  out.value("Mx2", "         Moment at X = ", r.Mx2, "ft-kips when x > L/2");
  out.print_line(" ");
  // Only the left-half form is given; its unit text says where it holds.
  out.value("Dx1", "         Deflection at X = ", r.Dx1, "inches when x < L/2");
}

// A pin at each end, the load at the centre and a moment at each end.
Beam beam(const Inputs& in) {
  return BeamBuilder("L", in.L)
      .pin(0.0f, "the left support")
      .pin(in.L, "the right support")
      .load(in.L * 0.5f, in.P, "P at L/2")
      .moment(0.0f, -in.ML, "ML")
      .moment(in.L, in.MR, "MR")
      .section(in.E, in.I)
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder33 = {
    .case_number = 33,
    .group = CaseGroup::simple,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=24 P=12 ML=30 MR=18 X=6 E=29000000 I=800",
};
