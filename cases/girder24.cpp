// Beam overhanging one support with uniformly distributed load.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// The case's inputs in one layout for two users: solve takes them as floats and works the closed
// formulas, while beam takes them as doubles and describes the same beam by its supports, load and
// section. The definition at the end joins both to the tables and screens.
template <typename T>
struct Inputs {
  // Order matters here: solve unpacks the members by place, and since they share one type a
  // swapped pair would still compile and feed wrong figures to the formulas.
  T L, w, a, X, X1, E, I;
};
// The rows follow the order and names of the members of Inputs. The places and conditions in
// results and the keys in dialogue use these names too, so a rename has to reach them all.
constexpr Input inputs[] = {
    {"L", length, "span between the supports"},
    {"w", force_per_length, "uniformly distributed load"},
    {"a", length, "length of the overhang"},
    {"X", position, "distance X from the left support"},
    {"X1", length, "distance X1 from the right support, on the overhang"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

// X is a place between the supports and X1 one on the overhang: on the
// other stretch the beam has values too, but their formulas do not give
// them. Mov is the hogging moment on the overhang, negative for a
// downward load.
struct Results {
  // Plain floats without initial values, so solve has to set each one before it returns.
  float Mmax, xMmax, MR, RL, RR, V1, V2, V3, Vx, Vov, Mx, Mov, Dx, Dov;
};
// Places count from the left support, so the overhang point X1 becomes L + X1: with L = 20 and X1
// = 2 that is 22. The moment runs on unbroken over the right support, so Mov needs no a > 0, while
// the shear jumps there by the reaction and Vov does.
constexpr auto results = results_of(
    inputs,
    {
        // With a >= L no moment is positive, and the case prints 0.
        {"Mmax", moment, "Max. Positive Moment", always, maxM},
        {"xMmax", position,
         "Max. positive moment occurs, from the left support", "a < L", xmaxM},
        // Hogging: printed negative.
        {"MR", moment, "Moment over RIGHT support", always, M("L")},
        {"RL", force, "Reaction LEFT", always, R("0")},
        {"RR", force, "Reaction RIGHT", always, R("L")},
        {"V1", force, "Shear at LEFT support", always, V("0")},
        // Printed as a size.
        {"V2", force, "Shear to the left from RIGHT support", always, -VL("L")},
        // With no overhang L is the right end, where the shear is the
        // span's.
        {"V3", force, "Shear to the right from RIGHT support", "a > 0", V("L")},
        // The span's shear, so at the right support the one left of it.
        {"Vx", force, "Shear at distance 'X'", "X <= L", VL("X")},
        {"Vov", force, "Shear at distance 'X1'", "a > 0 and X1 >= 0",
         V("L + X1")},
        {"Mx", moment, "Moment at distance X between supports", "X <= L",
         M("X")},
        {"Mov", moment, "Moment at distance X1 for overhang", "X1 >= 0",
         M("L + X1")},
        {"Dx", deflection, "Deflection at distance X between supports",
         "X <= L", D("X")},
        // Negative where the overhang rises.
        {"Dov", deflection, "Deflection at distance X1 for overhang", "X1 >= 0",
         D("L + X1")},
    });

Results solve(const Inputs<float>& in) {
  const auto [L, w, a, X, X1, E, I] = in;
  Results r;
  // Moments about the right support give this. For L = 20, a = 5, w = 1 it is 375 / 20 / 2 =
  // 9.375, and it turns negative once a exceeds L. It comes first because V1 and Vx read it.
  r.RL = (pow2(L) - pow2(a)) * w / L * 0.5f;
  r.RR = pow2(L + a) * w / L * 0.5f;
  r.V1 = r.RL;
  r.V3 = w * a;
  // V2 and V3 add up to RR: 10.625 + 5 = 15.625 in the example.
  r.V2 = (pow2(L) + pow2(a)) * w / L * 0.5f;
  r.Vx = r.RL - w * X;
  r.Vov = (a - X1) * w;
  // This equals RL squared over 2w, but written without dividing by w, so an unloaded beam gives
  // 0.
  r.Mmax = pow2(L + a) * pow2(L - a) / pow2(L) * w * 0.125f;
  // The place where Vx passes through zero, RL / w, again without dividing by w: 9.375 in the
  // example.
  r.xMmax = (1.0f - pow2(a) / pow2(L)) * L * 0.5f;
  // With a > L no moment between the supports is positive: 0 at 0, as at a = L.
  if (a > L) {
    // The square hides the sign of L - a: L = 10, a = 12, w = 1 would give a moment of 2.42 at
    // -2.2, off the beam.
    r.Mmax = 0.0f;
    r.xMmax = 0.0f;
  }
  r.MR = (-w) * pow2(a) * 0.5f;
  // At X = L this comes to MR, so the moments of the span and the overhang meet at the support.
  r.Mx = (pow2(L) - pow2(a) - X * L) * w * X / L * 0.5f;
  r.Mov = -(pow2(a - X1) * w * 0.5f);
  r.Dx = in3_per_ft3 *
         (pow4(L) - pow2(L) * pow2(X) * 2.0f - pow2(a) * pow2(L) * 2.0f +
          pow3(X) * L + pow2(a) * pow2(X) * 2.0f) /
         (L * I * E * 24.0f) * w * X * 1000.0f;
  // The -L^3 term is the rise caused by the load between the supports. In the example it outweighs
  // the rest, and the result is about -0.029 inches.
  r.Dov = in3_per_ft3 *
          (pow2(a) * L * 4.0f - pow3(L) - pow2(X1) * a * 4.0f +
           pow2(a) * X1 * 6.0f + pow3(X1)) /
          (I * E * 24.0f) * w * X1 * 1000.0f;
  return r;
}

// Pins at 0 and L, the overhang a beyond, and the load over the whole length.
Beam beam(const Inputs<double>& in) {
  return BeamBuilder("L + a", in.L + in.a)
      .pin(0.0, "the left support")
      .pin(in.L, "the right support")
      .uniform(0.0, in.L + in.a, in.w, "w over L + a")
      .section(in.E, in.I)
      .point("X", in.X)
      .point("X1", in.L + in.X1);
}

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "               Beam Overhanging One Support ",
    "                Uniformly Distributed Load",
    "            reference: AISC Manual, page 2-122",
    "           ----------------------------------------",
    " ",
};

// The box-drawing characters take several bytes each in UTF-8, so align these rows by column and
// not by string length.
constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│           │<── x1 ──>│ ",
    "        │             ",
    "        │   W = w * (L+a)  ",
    "        │---------------------------│---------------│",
    "        │═══════════════════════════│═══════════════╡",
    "        ^ R(L)                 R(R) ^",
    "        │<─────────── L ───────────>│<───── a ─────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reactions at LEFT and RIGHT supports",
    "        2. Maximum positive and negative Moments",
    "        3. Maximum Deflection",
    " ",
    " If Moment, Shear and Deflection at a distance X or X1  ",
    " are desired, enter distances X and X1 when prompted",
    "--------------------------------------------------------",
};

// The units asked for here are the ones the factors in solve rely on; change a prompt's unit and
// the formulas must follow.
constexpr Step dialogue[] = {
    attention_signal,
    ask("L", "    ENTER Beam Length in feet  "),
    attention_signal,
    ask("w", "    ENTER Uniformly distributed load, kips/lin.ft "),
    attention_signal,
    ask("a", "    ENTER Distance 'a', in feet "),
    attention_signal,
    ask("X", "    ENTER Distance X from the LEFT support, ft "),
    attention_signal,
    ask("X1", "    ENTER Distance X1 from the RIGHT support, ft "),
    attention_signal,
    ask("E", "    ENTER Modulus of Elasticity E,  #/sq.in. "),
    attention_signal,
    ask("I", "    ENTER Moment of Inertia I, in^4 "),
    line("---------------------------------------------------------"),
};

constexpr Step report[] = {
    line(" "),
    show("       Max. Positive Moment = ", "Mmax", "ft-kips"),
    show("       occurs ", "xMmax", " feet from LEFT support"),
    line(" "),
    show("       Moment over RIGHT support = ", "MR", "ft-kips"),
    line(" "),
    show("       Reaction LEFT  = ", "RL", "kips"),
    show("       Reaction RIGHT = ", "RR", "kips"),
    line(" "),
    show("       Shear at LEFT support = ", "V1", "kips"),
    show("       Shear to the left from RIGHT support  =", "V2", "kips"),
    show("       Shear to the right from RIGHT support =", "V3", "kips"),
    line(" "),
    show("       Shear at distance 'X'  = ", "Vx", "kips"),
    show("       Shear at distance 'X1' = ", "Vov", "kips"),
    line(" "),
    show("       Moment at distance X between supports = ", "Mx", "ft-kips"),
    show("       Moment at distance X1 for overhang    = ", "Mov", "ft-kips"),
    line(" "),
    show("       Deflection at distance X btwn supports = ", "Dx", "inches"),
    show("       Deflection at distance X1 for overhang = ", "Dov", "inches"),
    line("      ------------------------------------------------------------"),
    pause("              Press <RETURN> key to continue "),
    line(" "),
};

}  // namespace

// constinit makes the compiler reject any initializer that is not constant, so the definition is
// ready before dynamic initialization starts.
constinit const beamcalc::CaseDefinition beamcalc::cases::girder24 = {
    .case_number = 24,
    .group = CaseGroup::overhanging,
    .title = "Beam overhanging one support, uniformly distributed load",
    .loading = "Uniformly Distributed Load",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=20 w=1 a=5 X=10 X1=2 E=29000000 I=1000",
};
