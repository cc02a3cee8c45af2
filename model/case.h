// A beam case as data: its inputs and results, each with its quantity, the
// condition under which a result's formula holds and the value of the
// general solution it is; a pure function from the inputs to the results,
// and the beam the inputs describe; and the texts of its screens, which
// only the faces that show them read. A case file defines one.
#pragma once

#include <array>
#include <bitset>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "model/beam.h"
#include "model/expression.h"
#include "model/units.h"

namespace beamcalc {

// The kind of beam a case loads, by its supports, in the order the cases
// are listed: each group is a section of the list of cases.
enum class CaseGroup {
  simple,           // a span on a pin at each end
  fixed_supported,  // fixed at one end, supported at the other
  fixed_both,       // fixed at both ends
  cantilever,       // fixed at one end, free at the other
  fixed_guided,     // fixed at one end, guided at the other
  overhanging,      // overhanging one support
  continuous,       // continuous over two equal spans
};

// One input of a case, by the symbol the engineer knows.
struct Input {
  std::string_view symbol;
  Quantity quantity;
  std::string_view description = {};  // "distance X from the left support"
};

// What a result is in the general solution of the case's beam, written as
// the engineer writes it: M("X") is the bending moment at X, -VL("L") the
// shear just left of L with its sign turned, maxD the largest deflection,
// xmaxM where the largest moment is.
struct General {
  enum class Value : unsigned char {
    none,        // not a value of the general solution
    reaction,    // the force of the support at the place, upward
    shear,       // just right of the place (just left at the right end)
    shear_left,  // just left of the place (just right at the left end)
    moment,
    moment_left,
    slope,
    deflection,
    largest,
    smallest,
    where_largest,  // the x of the largest
    where_smallest,
  };
  enum class Of : unsigned char { shear, moment, deflection };

  Value value = Value::none;
  Of of = Of::moment;  // for the extremes
  Expression at;       // for the values at a place
  signed char sign = 1;
  // How closely the case's formula meets the general value, as a fraction
  // of the beam's scale of that kind; 0 for single-precision rounding.
  double within = 0.0;

  constexpr General operator-() const {
    General negated = *this;
    negated.sign = static_cast<signed char>(-sign);
    return negated;
  }
  // The same value, met only to `tolerance`: the case's formula rounds a
  // constant (0.5774 for 1 / sqrt(3)).
  constexpr General to_within(double tolerance) const {
    General g = *this;
    g.within = tolerance;
    return g;
  }
};

// The values of the general solution, by the engineer's names for them.
namespace general {
constexpr General at_place(General::Value value, std::string_view place) {
  return {value, General::Of::moment, Expression(place), 1, 0.0};
}
constexpr General R(std::string_view x) {
  return at_place(General::Value::reaction, x);
}
constexpr General V(std::string_view x) {
  return at_place(General::Value::shear, x);
}
constexpr General VL(std::string_view x) {
  return at_place(General::Value::shear_left, x);
}
constexpr General M(std::string_view x) {
  return at_place(General::Value::moment, x);
}
constexpr General ML(std::string_view x) {
  return at_place(General::Value::moment_left, x);
}
constexpr General S(std::string_view x) {
  return at_place(General::Value::slope, x);
}
constexpr General D(std::string_view x) {
  return at_place(General::Value::deflection, x);
}
constexpr General extreme(General::Value value, General::Of of) {
  return {value, of, {}, 1, 0.0};
}
using V_ = General::Value;
using Of = General::Of;
inline constexpr General maxV = extreme(V_::largest, Of::shear);
inline constexpr General minV = extreme(V_::smallest, Of::shear);
inline constexpr General maxM = extreme(V_::largest, Of::moment);
inline constexpr General minM = extreme(V_::smallest, Of::moment);
inline constexpr General maxD = extreme(V_::largest, Of::deflection);
inline constexpr General minD = extreme(V_::smallest, Of::deflection);
inline constexpr General xmaxV = extreme(V_::where_largest, Of::shear);
inline constexpr General xminV = extreme(V_::where_smallest, Of::shear);
inline constexpr General xmaxM = extreme(V_::where_largest, Of::moment);
inline constexpr General xminM = extreme(V_::where_smallest, Of::moment);
inline constexpr General xmaxD = extreme(V_::where_largest, Of::deflection);
inline constexpr General xminD = extreme(V_::where_smallest, Of::deflection);
// Not a value of the general solution.
inline constexpr General none = {};
}  // namespace general

// The condition under which a result's formula holds, as a formula of the
// case's inputs and results ("0 <= X <= a"); empty when it always holds.
using Condition = Expression;
inline constexpr Condition always = {};

// One result of a case.
struct Result {
  std::string_view symbol = {};
  Quantity quantity = Quantity::length;
  std::string_view label = {};  // "Moment at distance X"
  Condition when = always;
  General general = {};
  // A value the dialogue shows while it asks (the distance b = L - a),
  // not among the results of the report.
  bool echo = false;
};

// The most inputs and results a case may have.
inline constexpr std::size_t most_inputs = 12;
inline constexpr std::size_t most_results = 24;

// The results table of a case, each condition and place compiled against
// the case's inputs and results.
template <std::size_t I, std::size_t N>
constexpr std::array<Result, N> results_of(const Input (&inputs)[I],
                                           const Result (&results)[N]) {
  static_assert(I <= most_inputs && N <= most_results);
  std::array<Result, N> compiled{};
  for (std::size_t i = 0; i < N; ++i) compiled[i] = results[i];
  for (Result& r : compiled) {
    r.when.compile(inputs, compiled);
    r.general.at.compile(inputs, std::span<const Result>{});
    // A condition is stated with what the results give: a value that the
    // dialogue echoes is not among them.
    for (std::size_t i = 0; i < N; ++i) {
      if (compiled[i].echo && r.when.names_result(i)) {
        throw "a condition names a value that only the dialogue echoes";
      }
    }
  }
  return compiled;
}

// A marker for a result that the dialogue echoes.
inline constexpr bool echo = true;

// One step of a screen: a line of text, the attention signal, a question
// for an input, a line that shows one or two values, a check of the inputs
// asked so far, or a pause.
struct Step {
  enum class Kind : unsigned char { line, signal, ask, show, check, pause };
  Kind kind = Kind::line;
  std::string_view text = {};     // the line, the prompt, the text before
                                  // the value, the check's line, the
                                  // pause's prompt
  std::string_view symbol = {};   // the input asked, the value shown, the
                                  // input a refused check asks again from
  std::string_view after = {};    // the text after the value
  std::string_view symbol2 = {};  // a second value on the line, and the
  std::string_view after2 = {};   // text after it
};

namespace screen {
constexpr Step line(std::string_view text) { return {Step::Kind::line, text}; }
inline constexpr Step attention_signal = {Step::Kind::signal};
constexpr Step ask(std::string_view symbol, std::string_view prompt) {
  return {Step::Kind::ask, prompt, symbol};
}
constexpr Step show(std::string_view before, std::string_view symbol,
                    std::string_view after) {
  return {Step::Kind::show, before, symbol, after};
}
constexpr Step show(std::string_view before, std::string_view symbol,
                    std::string_view after, std::string_view symbol2,
                    std::string_view after2) {
  return {Step::Kind::show, before, symbol, after, symbol2, after2};
}
// Where the case refuses the inputs asked so far: the line that says so,
// and the input from which the dialogue asks again.
constexpr Step check(std::string_view refusal, std::string_view from) {
  return {Step::Kind::check, refusal, from};
}
constexpr Step pause(std::string_view prompt) {
  return {Step::Kind::pause, prompt};
}
// The prompt of a pause in the results that gives none of its own.
inline constexpr std::string_view default_pause_prompt =
    "          Press <RETURN> key to continue";
}  // namespace screen

using Lines = std::span<const std::string_view>;

// The screens of a case, as the dialogue shows them.
struct Screens {
  Lines title_block = {};  // every line after the heading up to the diagram
  Lines diagram = {};      // the drawing and the blank or empty line after it
  bool signal_before_title_pause = false;
  Lines scope_lines = {};  // every line after "The Program calculates:"
  std::span<const Step> dialogue = {};  // the questions, with their signals
  std::span<const Step> report = {};    // the result lines, with pauses
};

// The results of a case for one set of inputs.
struct CaseResults {
  std::array<float, most_results> values{};
  // For each result with a condition, whether it holds for the inputs.
  std::bitset<most_results> holds;
};

struct CaseDefinition {
  int case_number;
  CaseGroup group;
  // The beam and its loading in words ("Simple beam, concentrated load at
  // any point"), and the loading as the list of cases writes it.
  std::string_view title = {};
  std::string_view loading = {};
  std::span<const Input> inputs = {};
  std::span<const Result> results = {};
  // The case's formulas: from the inputs, each rounded to single precision
  // as the dialogue reads it, to the results, in the order of `results`.
  void (*solve)(const float* inputs, float* results) = nullptr;
  // Why the case refuses these inputs, or nothing.
  std::string (*refusal)(const float* inputs) = nullptr;
  // The beam that the inputs, as typed, describe; null for a case that
  // describes none.
  Beam (*beam)(const double* inputs) = nullptr;
  Screens screens = {};
  // The inputs of an example run, as NAME=VALUE arguments.
  std::string_view example = {};
};

// The case's results for inputs rounded to single precision, with their
// conditions. The conditions are held to the inputs as typed, `typed`,
// where they are known (empty: the inputs themselves): they say where the
// formulas give the values of the general solution of the beam that the
// typed values describe, whose places the conditions compare.
CaseResults solve_case(const CaseDefinition& definition,
                       std::span<const float> inputs,
                       std::span<const double> typed = {});

// Why the case refuses the inputs, or empty.
std::string refusal_of(const CaseDefinition& definition,
                       std::span<const float> inputs);

// The index of the input or result of that symbol, or nothing.
std::optional<std::size_t> input_index(const CaseDefinition& definition,
                                       std::string_view symbol);
std::optional<std::size_t> result_index(const CaseDefinition& definition,
                                        std::string_view symbol);

// Whether the case describes a beam with E and I, so that it deflects.
bool deflects(const CaseDefinition& definition);

// The number of fields of a struct of one type of number.
template <typename Struct, typename Number>
constexpr std::size_t fields_of() {
  static_assert(std::is_trivially_copyable_v<Struct> &&
                sizeof(Struct) % sizeof(Number) == 0);
  return sizeof(Struct) / sizeof(Number);
}

// The adapters that make a case file's typed functions the definition's,
// checking the case's structs against its tables: `Inputs<T>` holds the
// inputs as T in the order of the table of inputs, and the struct that
// `solve` returns the results as floats in the order of the table of
// results.
template <template <typename> class Inputs, auto solve>
void solve_with(const float* inputs, float* results) {
  Inputs<float> in;
  std::memcpy(&in, inputs, sizeof in);
  const auto r = solve(in);
  std::memcpy(results, &r, sizeof r);
}

template <template <typename> class Inputs, auto solve, std::size_t I,
          std::size_t N>
consteval auto solver(const Input (&)[I], const std::array<Result, N>&) {
  using Results = decltype(solve(std::declval<const Inputs<float>&>()));
  static_assert(fields_of<Inputs<float>, float>() == I,
                "the struct of inputs does not match the table of inputs");
  static_assert(fields_of<Results, float>() == N,
                "the struct of results does not match the table of results");
  return &solve_with<Inputs, solve>;
}

template <template <typename> class Inputs, auto refuse>
std::string refuse_with(const float* inputs) {
  Inputs<float> in;
  std::memcpy(&in, inputs, sizeof in);
  return refuse(in);
}

template <template <typename> class Inputs, auto refuse>
consteval auto refuser() {
  return &refuse_with<Inputs, refuse>;
}

template <template <typename> class Inputs, auto beam>
Beam describe_with(const double* inputs) {
  Inputs<double> in;
  std::memcpy(&in, inputs, sizeof in);
  return beam(in);
}

template <template <typename> class Inputs, auto beam, std::size_t I>
consteval auto describer(const Input (&)[I]) {
  static_assert(fields_of<Inputs<double>, double>() == I,
                "the struct of inputs does not match the table of inputs");
  return &describe_with<Inputs, beam>;
}

}  // namespace beamcalc
