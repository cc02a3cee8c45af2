// Simple beam with uniform load partially distributed at one end.
#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs.
float L, a, w, X, E, I;
// Results.
float RL, RR, Va, Vx, Mmax, xMmax, Ma, Mb, Mx, Da, Db, Dx;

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

void dialogue(Console& c) {
  c.attention_signal();
  L = c.ask_number("         Beam Length in feet  ");
  c.attention_signal();
  a = c.ask_number("         Distance 'a', feet");
  c.attention_signal();
  w = c.ask_number("         Uniformly distributed load 'w', kips/lin.ft ");
  c.attention_signal();
  c.print_line(" ");
  X = c.ask_number("         Distance X from the LEFT support, ft ");
  c.attention_signal();
  c.print_line(" ");
  E = c.ask_number("         Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  I = c.ask_number("         Moment of Inertia I, in^4 ");
  c.print_line("   -------------------------------------------------------");
}

void results(Console& c) {
  // The loaded stretch's formulas hold for X up to a, its end included.
  const bool loaded = X <= a;

  RL = (L * 2.0f - a) * w * a / L * 0.5f;
  RR = pow2(a) * w / L * 0.5f;
  Va = RL - w * X;
  Vx = loaded ? Va : -RR;
  pause_for_return(c, "         press <RETURN> key to continue");
  Mmax = pow2(RL) / w * 0.5f;
  xMmax = RL / w;
  Ma = RL * X - pow2(X) * w * 0.5f;
  Mb = (L - X) * RR;
  Mx = loaded ? Ma : Mb;
  // 12^3 turns cubic feet into cubic inches and 1000 kips into pounds.
  Da = pow3(12.0f) *
       (pow2(a) * pow2(L * 2.0f - a) - pow2(X) * (L * 2.0f - a) * a * 2.0f +
        pow3(X) * L) /
       (L * I * E * 24.0f) * w * X * 1000.0f;
  Db = pow3(12.0f) * pow2(a) * (L - X) *
       (X * L * 4.0f - pow2(X) * 2.0f - pow2(a)) / (L * I * E * 24.0f) * w *
       1000.0f;
  Dx = loaded ? Da : Db;

  c.print_line(" ");
  c.print_items({"         Max. Positive Moment = ", Mmax, "ft-kips"});
  c.print_items({"         Max.Moment is", xMmax, "ft from LEFT support"});
  c.print_line(" ");
  c.print_items({"         Reaction LEFT  = ", RL, "kips"});
  c.print_items({"         Reaction RIGHT = ", RR, "kips"});
  c.print_line(" ");
  c.print_items({"         Moment at distance X = ", Mx, "ft-kips"});
  c.print_line(" ");
  c.print_items({"         Shear at distance X = ", Vx, "kips"});
  c.print_line(" ");
  c.print_items({"         Deflection at distance X = ", Dx, "inches"});
}

constexpr CaseDefinition girder5 = {
    .case_number = 5,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder5); }
