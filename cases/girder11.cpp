// Simple beam with two unequal concentrated loads unsymmetrically placed.
#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs.
float L, P1, P2, a, b, X;
// Results.
float RL, RR, Vx, M1, M2, Mx1, Mx2;

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "                S I M P L E   B E A M ",
    "   Two Unequal Concentrated Loads Unsymmetrically Placed ",
    "          Reference:  AISC Manual, page 2-117",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<────── x ──────>│",
    "          │             ",
    "          │<─── a ───>             <───── b ─────>│",
    "          │          │             │              │",
    "          │         \\│/ P(1)      \\│/ P(2)        │  ",
    "          │═══════════════════════════════════════╡",
    "          ^ R(L)                             R(R) ^",
    "          │<──────────────── L ──────────────────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "          1. Reactions at LEFT and RIGHT supports",
    "          2. Maximum positive Moment ",
    " ",
    "   If Moment and Shear at a distance X from the LEFT",
    "   support are desired, enter distance X when prompted",
    "  ----------------------------------------------------------",
};

// Fills the file's input variables, which results() reads, so it has to run first. L is asked
// before the loop because the sum test needs it.
void dialogue(Console& c) {
  c.attention_signal();
  L = c.ask_number("          Beam Length in feet  ");
  c.attention_signal();
  P1 = c.ask_number("          Concentrated Load 'P(1)', kips");
  c.attention_signal();
  P2 = c.ask_number("          Concentrated Load 'P(2)', kips");
  c.attention_signal();
  // After a sum that is too large only a and b are asked again; L, P1 and P2 keep their values.
  for (;;) {
    a = c.ask_number("          Distance 'a' in feet ");
    c.attention_signal();
    b = c.ask_number("          Distance 'b' in feet ");
    // A sum equal to L on paper may round above it in float: that passes.
    if (!sum_exceeds(a, b, L)) break;
    c.print_line(
        " The sum of 'a' and 'b' is greater than 'L'. Please start over again !!!");
  }
  c.attention_signal();
  c.print_line(" ");
  X = c.ask_number("          Distance X from the LEFT support, ft ");
  c.print_line(" ");
  c.print_line("        ----------------------------------------------");
}

void results(Console& c) {
  // Moments about the right support. With L=10, P1=10, P2=20, a=3, b=4 this is (7 * 10 + 20 * 4) /
  // 10 = 15 kips. The reactions come first because the shear and the moments are built from them.
  RL = ((L - a) * P1 + P2 * b) / L;
  RR = (P1 * a + (L - b) * P2) / L;
  // Holds between the loads, where only P1 has been passed: 15 - 10 = 5 kips.
  Vx = RL - P1;
  M1 = RL * a;
  M2 = RR * b;
  Mx1 = RL * X;
  // Takes off the moment of P1 about X, so it applies from a to L - b: X=5 gives 75 - 20 = 55
  // ft-kips, between M1 = 45 and M2 = 60.
  Mx2 = RL * X - (X - a) * P1;

  c.print_line(" ");
  // When RL is less than P1 the shear turns negative right after P1, so the moment peaks there;
  // the note for P(2) is the same argument from the right end.
  c.print_items({"         Max. Moment at P(1) = ", M1,
                 "ft-kips (max. when R(L) < P(1)"});
  c.print_items({"         Max. Moment at P(2) = ", M2,
                 "ft-kips (max. when R(R) < P(2)"});
  c.print_line(" ");
  c.print_items({"         Reaction LEFT  = ", RL, "kips"});
  c.print_items({"         Reaction RIGHT = ", RR, "kips"});
  c.print_line(" ");
  c.print_items(
      {"         Moment at distance X = ", Mx1, "ft-kips when x < a"});
  c.print_items(
      {"         Moment at distance X = ", Mx2, "ft-kips when x>a & <(L-b)"});
  c.print_line(" ");
  c.print_items(
      {"         Shear at distance X = ", Vx, "kips when x>a & <(L-b)"});
}

// The two functions share values through the file's variables, so the definition itself holds none
// of them.
constexpr CaseDefinition girder11 = {
    .case_number = 11,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder11); }
