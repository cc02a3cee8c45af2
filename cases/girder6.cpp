// Simple beam with uniform load partially distributed at each end.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "            -------------------------------------",
    "                  S I M P L E   B E A M ",
    "       Uniform Load Partially Distributed at Each End",
    "           reference: AISC Manual, page 2-115",
    "      -------------------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<───── x ─────>│        ",
    "          │             ",
    "          │<── a ───><────── b ──────><──── c ───>│",
    "          │  w1 * a                      w2 * c   │",
    "          │---------│                │------------│",
    "          │═══════════════════════════════════════╡",
    "          ^ R(L)                             R(R) ^",
    "          │<──────────────── L ──────────────────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "         1. Reactions at LEFT and RIGHT supports",
    "         2. Maximum positive Moment",
    " ",
    "      If Moment and Shear at a distance X from the LEFT ",
    "      support are desired, enter distance X when prompted",
    "     -----------------------------------------------------",
};

struct Inputs {
  float L, a, b, w1, w2, X;
};
struct Results {
  float c, RL, RR, Vx1, Vx2, Vx3, Vx, Mmax1, xMmax1, Mmax2, xMmax2, Mmax, xMmax,
      Mx1, Mx2, Mx3, Mx;
};

Inputs dialogue(Asker& con) {
  Inputs in;
  con.attention_signal();
  in.L = con.ask_number("L", "      Beam Length in feet  ");
  con.attention_signal();
  in.a = con.ask_number("a", "      Distance 'a', feet");
  con.attention_signal();
  in.b = con.ask_number("b", "      Distance 'b', feet");
  con.print_items({"      Distance 'c'= ", in.L - in.b - in.a, "feet"});
  con.attention_signal();
  in.w1 = con.ask_number("w1",
                         "      Uniformly distributed load 'w1', kips/lin.ft ");
  con.attention_signal();
  in.w2 = con.ask_number("w2",
                         "      Uniformly distributed load 'w2', kips/lin.ft ");
  con.print_line(" ");
  in.X = con.ask_number("X", "      Distance X from the LEFT support, ft ");
  con.attention_signal();
  con.print_line("      ----------------------------------------------");
  return in;
}

Results solve(const Inputs& in) {
  const auto [L, a, b, w1, w2, X] = in;
  Results r;
  r.c = L - b - a;
  const float c = r.c;
  r.RL = ((L * 2.0f - a) * w1 * a + pow2(c) * w2) / L * 0.5f;
  r.RR = ((L * 2.0f - c) * w2 * c + pow2(a) * w1) / L * 0.5f;
  r.Vx1 = r.RL - w1 * X;
  r.Vx2 = r.RL - w1 * a;
  // Under the right load the shear falls to -RR at the right support.
  r.Vx3 = (L - X) * w2 - r.RR;
  // The region that holds X, its ends included, gives the shear at X.
  if (X > L) {  // past the right support nothing acts on the beam
    r.Vx = 0.0f;
  } else if (X <= a) {
    r.Vx = r.Vx1;
  } else if (X < a + b) {
    r.Vx = r.Vx2;
  } else {
    r.Vx = r.Vx3;
  }

  r.Mmax1 = pow2(r.RL) / w1 * 0.5f;
  r.xMmax1 = r.RL / w1;
  r.Mmax2 = pow2(r.RR) / w2 * 0.5f;
  r.xMmax2 = L - r.RR / w2;
  // A candidate that does not count compares as 0 (unscaled: it may be
  // infinite).
  const float counted1 = w1 * a > r.RL ? r.Mmax1 : 0.0f;
  const float counted2 = w2 * c > r.RR ? r.Mmax2 : 0.0f;
  // With one load at 0 the other acts alone and its candidate is the
  // maximum: the unused one divides by 0, and for an upward load its test
  // would let it in.
  const bool first = w1 != 0.0f && (w2 == 0.0f || counted1 > counted2);
  r.Mmax = first ? r.Mmax1 : r.Mmax2;
  r.xMmax = first ? r.xMmax1 : r.xMmax2;
  r.Mx1 = r.RL * X - pow2(X) * w1 * 0.5f;
  r.Mx2 = r.RL * X - (X * 2.0f - a) * w1 * a * 0.5f;
  r.Mx3 = (L - X) * r.RR - pow2(L - X) * w2 * 0.5f;
  // The region that holds X gives the moment at X, whatever its sign.
  if (X <= a) {
    r.Mx = r.Mx1;
  } else if (X < a + b) {
    r.Mx = r.Mx2;
  } else {
    r.Mx = r.Mx3;
  }
  return r;
}

void report(Reporter& out, const Results& r) {
  out.pause("            press <RETURN> key to continue");
  out.print_line(" ");
  out.print_line(" ");
  out.print_line(" ");
  out.value("Mmax", "        Max. Positive Moment = ", r.Mmax, "ft-kips");
  out.value("xMmax", "        Max.Moment is", r.xMmax,
            "feet from LEFT support");
  out.print_line(" ");
  out.value("RL", "        Reaction LEFT  = ", r.RL, "kips");
  out.value("RR", "        Reaction RIGHT = ", r.RR, "kips");
  out.print_line(" ");
  out.value("Mx", "        Moment at distance X = ", r.Mx, "ft-kips");
  out.print_line(" ");
  out.value("Vx", "        Shear at distance X = ", r.Vx, "kips ");
}

// A pin at each end, w1 over a at the left and w2 over c at the right.
Beam beam(const Inputs& in) {
  return BeamBuilder("L", in.L)
      .pin(0.0f, "the left support")
      .pin(in.L, "the right support")
      .uniform(0.0f, in.a, in.w1, "w1 over a")
      .uniform(plus(in.a, in.b), in.L, in.w2, "w2 over c")
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder6 = {
    .case_number = 6,
    .group = CaseGroup::simple,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=20 a=4 b=10 w1=2 w2=3 X=5",
};
