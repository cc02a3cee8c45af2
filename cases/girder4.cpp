// Simple beam with uniform load partially distributed.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "                 S I M P L E   B E A M ",
    "            Uniform Load Partially Distributed",
    "            reference: AISC Manual, page 2-115",
    "          --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "         │<───── x ─────>│",
    "         │             ",
    "         │<── a ───><────── b ──────><──── c ───>│",
    "         │            w * b                      │",
    "         │         │----------------│            │",
    "         │═══════════════════════════════════════╡",
    "         ^ R(L)                             R(R) ^",
    "         │<──────────────── L ──────────────────>│",
    "                                      ",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reactions at LEFT and RIGHT supports",
    "        2. Maximum positive Moment",
    " ",
    "   If Moment and Shear at a distance X from the LEFT ",
    "   support are desired, enter distance X when prompted",
    "  -----------------------------------------------------",
};

struct Inputs {
  float L, a, b, w, X;
};
struct Results {
  float c, RL, RR, Va, Vb, Vx, Ma, Mb, Mc, Mx, Mmax, xMmax;
};

Inputs dialogue(Asker& con) {
  Inputs in;
  con.attention_signal();
  in.L = con.ask_number("L", "        Beam Length in feet  ");
  con.attention_signal();
  in.a = con.ask_number("a", "        Distance 'a', feet");
  con.attention_signal();
  in.b = con.ask_number("b", "        Distance 'b', feet");
  con.print_items({"        Distance 'c'= ", in.L - in.b - in.a, "feet"});
  con.attention_signal();
  in.w =
      con.ask_number("w", "        Uniformly distributed load, kips/lin.ft ");
  con.attention_signal();
  con.print_line(" ");
  in.X = con.ask_number("X", "        Distance X from the LEFT support, ft ");
  con.attention_signal();
  con.print_line("     --------------------------------------------------");
  return in;
}

Results solve(const Inputs& in) {
  const auto [L, a, b, w, X] = in;
  Results r;
  r.c = L - b - a;
  const float c = r.c;
  r.RL = (c * 2.0f + b) * w * b / L * 0.5f;
  r.RR = (a * 2.0f + b) * w * b / L * 0.5f;
  r.Va = r.RL;
  r.Vb = r.RL - (X - a) * w;
  r.Ma = r.RL * X;
  r.Mb = r.RL * X - pow2(X - a) * w * 0.5f;
  r.Mc = (L - X) * r.RR;
  // The stretch that holds X, its ends included, gives the shear and moment.
  if (X > L) {  // past the right support nothing acts on the beam
    r.Vx = 0.0f;
    r.Mx = 0.0f;
  } else if (X <= a) {
    r.Vx = r.Va;
    r.Mx = r.Ma;
  } else if (X < a + b) {
    r.Vx = r.Vb;
    r.Mx = r.Mb;
  } else {
    r.Vx = -r.RR;
    r.Mx = r.Mc;
  }
  r.Mmax = (r.RL / w * 0.5f + a) * r.RL;
  r.xMmax = r.RL / w + a;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("Mmax", "        Max. Positive Moment = ", r.Mmax, "ft-kips");
  out.value("xMmax", "        max.Moment is", r.xMmax, "ft from LEFT support");
  out.print_line(" ");
  out.value("RL", "        Reaction LEFT  = ", r.RL, "kips");
  out.value("RR", "        Reaction RIGHT = ", r.RR, "kips");
  out.print_line(" ");
  out.value("Mx", "        Moment at distance X = ", r.Mx, "ft-kips");
  out.print_line(" ");
  out.value("Vx", "        Shear at distance X = ", r.Vx, "kips");
}

// A pin at each end and the load over b, which starts at a.
Beam beam(const Inputs& in) {
  return BeamBuilder("L", in.L)
      .pin(0.0f, "the left support")
      .pin(in.L, "the right support")
      .uniform(in.a, plus(in.a, in.b), in.w, "w over b")
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder4 = {
    .case_number = 4,
    .group = CaseGroup::simple,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=20 a=4 b=8 w=2 X=6",
};
