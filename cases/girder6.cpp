// Simple beam with uniform load partially distributed at each end.
#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs.
float L, a, b, w1, w2, X;
// Results.
float c, RL, RR, Vx1, Vx2, Vx3, Vx, Mmax1, xMmax1, Mmax2, xMmax2, Mmax, xMmax,
    Mx1, Mx2, Mx3, Mx;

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

void dialogue(Console& con) {
  con.attention_signal();
  L = con.ask_number("      Beam Length in feet  ");
  con.attention_signal();
  a = con.ask_number("      Distance 'a', feet");
  con.attention_signal();
  b = con.ask_number("      Distance 'b', feet");
  c = L - b - a;
  con.print_items({"      Distance 'c'= ", c, "feet"});
  con.attention_signal();
  w1 = con.ask_number("      Uniformly distributed load 'w1', kips/lin.ft ");
  con.attention_signal();
  w2 = con.ask_number("      Uniformly distributed load 'w2', kips/lin.ft ");
  con.print_line(" ");
  X = con.ask_number("      Distance X from the LEFT support, ft ");
  con.attention_signal();
  con.print_line("      ----------------------------------------------");
}

void results(Console& con) {
  RL = ((L * 2.0f - a) * w1 * a + pow2(c) * w2) / L * 0.5f;
  RR = ((L * 2.0f - c) * w2 * c + pow2(a) * w1) / L * 0.5f;
  Vx1 = RL - w1 * X;
  Vx2 = RL - w1 * a;
  // Under the right load the shear falls to -RR at the right support.
  Vx3 = (L - X) * w2 - RR;
  // The region that holds X, its ends included, gives the shear at X.
  if (X > L) {  // past the right support nothing acts on the beam
    Vx = 0.0f;
  } else if (X <= a) {
    Vx = Vx1;
  } else if (X < a + b) {
    Vx = Vx2;
  } else {
    Vx = Vx3;
  }
  pause_for_return(con, "            press <RETURN> key to continue");

  Mmax1 = pow2(RL) / w1 * 0.5f;
  xMmax1 = RL / w1;
  Mmax2 = pow2(RR) / w2 * 0.5f;
  xMmax2 = L - RR / w2;
  // A candidate that does not count compares as 0 (unscaled: it may be
  // infinite).
  const float counted1 = w1 * a > RL ? Mmax1 : 0.0f;
  const float counted2 = w2 * c > RR ? Mmax2 : 0.0f;
  // With one load at 0 the other acts alone and its candidate is the maximum:
  // the unused one divides by 0, and for an upward load its test would let it
  // in.
  const bool first = w1 != 0.0f && (w2 == 0.0f || counted1 > counted2);
  if (first) {
    Mmax = Mmax1;
    xMmax = xMmax1;
  } else {
    Mmax = Mmax2;
    xMmax = xMmax2;
  }
  Mx1 = RL * X - pow2(X) * w1 * 0.5f;
  Mx2 = RL * X - (X * 2.0f - a) * w1 * a * 0.5f;
  Mx3 = (L - X) * RR - pow2(L - X) * w2 * 0.5f;
  // The region that holds X gives the moment at X, whatever its sign.
  if (X <= a) {
    Mx = Mx1;
  } else if (X < a + b) {
    Mx = Mx2;
  } else {
    Mx = Mx3;
  }

  con.print_line(" ");
  con.print_line(" ");
  con.print_line(" ");
  con.print_items({"        Max. Positive Moment = ", Mmax, "ft-kips"});
  con.print_items({"        Max.Moment is", xMmax, "feet from LEFT support"});
  con.print_line(" ");
  con.print_items({"        Reaction LEFT  = ", RL, "kips"});
  con.print_items({"        Reaction RIGHT = ", RR, "kips"});
  con.print_line(" ");
  con.print_items({"        Moment at distance X = ", Mx, "ft-kips"});
  con.print_line(" ");
  con.print_items({"        Shear at distance X = ", Vx, "kips "});
}

constexpr CaseDefinition girder6 = {
    .case_number = 6,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder6); }
