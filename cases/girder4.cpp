// Simple beam with uniform load partially distributed.
#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs.
float L, a, b, w, X;
// Results.
float c, RL, RR, Va, Vb, Vx, Ma, Mb, Mc, Mx, Mmax, xMmax;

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

void dialogue(Console& con) {
  con.attention_signal();
  L = con.ask_number("        Beam Length in feet  ");
  con.attention_signal();
  a = con.ask_number("        Distance 'a', feet");
  con.attention_signal();
  b = con.ask_number("        Distance 'b', feet");
  c = L - b - a;
  con.print_items({"        Distance 'c'= ", c, "feet"});
  con.attention_signal();
  w = con.ask_number("        Uniformly distributed load, kips/lin.ft ");
  con.attention_signal();
  con.print_line(" ");
  X = con.ask_number("        Distance X from the LEFT support, ft ");
  con.attention_signal();
  con.print_line("     --------------------------------------------------");
}

void results(Console& con) {
  RL = (c * 2.0f + b) * w * b / L * 0.5f;
  RR = (a * 2.0f + b) * w * b / L * 0.5f;
  Va = RL;
  Vb = RL - (X - a) * w;
  Ma = RL * X;
  Mb = RL * X - pow2(X - a) * w * 0.5f;
  Mc = (L - X) * RR;
  // The stretch that holds X, its ends included, gives the shear and moment.
  if (X > L) {  // past the right support nothing acts on the beam
    Vx = 0.0f;
    Mx = 0.0f;
  } else if (X <= a) {
    Vx = Va;
    Mx = Ma;
  } else if (X < a + b) {
    Vx = Vb;
    Mx = Mb;
  } else {
    Vx = -RR;
    Mx = Mc;
  }
  Mmax = (RL / w * 0.5f + a) * RL;
  xMmax = RL / w + a;

  con.print_line(" ");
  con.print_items({"        Max. Positive Moment = ", Mmax, "ft-kips"});
  con.print_items({"        max.Moment is", xMmax, "ft from LEFT support"});
  con.print_line(" ");
  con.print_items({"        Reaction LEFT  = ", RL, "kips"});
  con.print_items({"        Reaction RIGHT = ", RR, "kips"});
  con.print_line(" ");
  con.print_items({"        Moment at distance X = ", Mx, "ft-kips"});
  con.print_line(" ");
  con.print_items({"        Shear at distance X = ", Vx, "kips"});
}

constexpr CaseDefinition girder4 = {
    .case_number = 4,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder4); }
