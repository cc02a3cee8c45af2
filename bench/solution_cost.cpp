// What the general solution of a case's beam costs, for valgrind to count.
// It takes the inputs of the case's example (the definition's NAME=VALUE
// list) and repeats one piece of work N times:
//   solve  the example's beam, made once, solved N times as a caller that
//          keeps its beam solves it;
//   row    what a batch does for each row once the inputs are read: the
//          case's formulas with their conditions, and the solution of the
//          beam the inputs describe.
// or, for a beam of SPANS equal spans of 10 ft on pins with LOADS loads
// along it (point loads, a tenth of them distributed loads 15 ft long),
//   solution_cost SPANS LOADS N
// solves it N times, the beam kept; and for a beam of SPANS spans under
// every load type,
//   solution_cost envelope SPANS N
// works out N times the envelope of every strength combination with the
// live load placed span by span, and `typed` in its place solves the beam
// once, N times.
// The instructions of one repetition are the difference between two counts
// over the difference of their N; bench/solution_cost.py does that for
// every case, and for beams of 1 to 1000 spans and 10 to 10000 loads, and
// prints the tables. By hand, the "Collected" count of
//   valgrind --tool=callgrind --callgrind-out-file=/dev/null
//       build/default/bench/solution_cost girder8 solve 1001
// less that of the same with 1, over 1000.
// It prints a sum of the reactions, so that the work cannot be left out.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cases/cases.h"
#include "faces/console.h"
#include "model/beam.h"
#include "model/envelope.h"

namespace {

using namespace beamcalc;
using Values = std::array<double, most_inputs>;

const CaseDefinition* find_case(std::string_view name) {
  for (const CaseDefinition* definition : cases::all) {
    if (name == "girder" + std::to_string(definition->case_number)) {
      return definition;
    }
  }
  return nullptr;
}

// The example's NAME=VALUE inputs, in the order of the case's inputs.
Values example_values(const CaseDefinition& definition) {
  Values values{};
  std::string_view example = definition.example;
  while (!example.empty()) {
    const std::size_t blank = example.find(' ');
    const std::string_view pair = example.substr(0, blank);
    const std::size_t equals = pair.find('=');
    values[*input_index(definition, pair.substr(0, equals))] =
        parse_decimal(pair.substr(equals + 1)).value_or(0.0);
    example = blank == std::string_view::npos ? "" : example.substr(blank + 1);
  }
  return values;
}

// The case's results and its beam, as a batch row computes them.
Beam row(const CaseDefinition& definition, const Values& values) {
  std::array<float, most_inputs> inputs{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    inputs[i] = static_cast<float>(values[i]);
  }
  const CaseResults results = solve_case(
      definition, std::span(inputs.data(), definition.inputs.size()));
  if (!std::isfinite(results.values[0])) std::fputs("", stderr);
  return definition.beam(values.data());
}

// SPANS equal spans on pins, steel, under LOADS loads spread along the
// beam by a fixed sequence, so that every run solves the same beam.
Beam many_spans(long spans, long loads) {
  const double span = 10.0;
  const double length = span * static_cast<double>(spans);
  Beam beam{.length = length, .E = 29e6, .I = 1000.0};
  for (long i = 0; i <= spans; ++i) {
    beam.supports.push_back({span * static_cast<double>(i), SupportKind::pin});
  }
  std::uint64_t state = 1;
  const auto next = [&state] {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<double>(state >> 11) * 0x1p-53;
  };
  for (long i = 0; i < loads; ++i) {
    const double x = next() * length;
    if (i % 10 == 9) {
      beam.distributed_loads.push_back(
          {x, std::min(x + 15.0, length), 1.0, 2.0 + next()});
    } else {
      beam.point_loads.push_back({x, 1.0 + 20.0 * next()});
    }
  }
  return beam;
}

// SPANS equal spans on pins under every load type: uniform dead, live,
// roof live, snow and rain loads on every span and a wind load at each
// mid-span, for the envelope of every strength combination with the live
// load placed span by span.
Beam typed_spans(long spans) {
  const double span = 10.0;
  Beam beam{
      .length = span * static_cast<double>(spans), .E = 29e6, .I = 1000.0};
  for (long i = 0; i <= spans; ++i) {
    beam.supports.push_back({span * static_cast<double>(i), SupportKind::pin});
  }
  const double L = beam.length;
  beam.distributed_loads = {{0, L, 0.75, 0.75, "", LoadType::D},
                            {0, L, 1.5, 1.5, "", LoadType::L},
                            {0, L, 0.3, 0.3, "", LoadType::Lr},
                            {0, L, 0.4, 0.4, "", LoadType::S},
                            {0, L, 0.2, 0.2, "", LoadType::R}};
  for (long i = 0; i < spans; ++i) {
    beam.point_loads.push_back(
        {span * (static_cast<double>(i) + 0.5), -2.0, "", LoadType::W});
  }
  return beam;
}

// The envelope of every strength combination of the typed beam, the live
// load placed span by span: a sum that cannot be left out.
double envelope_sum(const Beam& beam) {
  const LoadType live[] = {LoadType::L};
  auto cases = LoadCases::solve(beam, live);
  const LoadCases& c = std::get<LoadCases>(cases);
  const std::vector<Combination> combinations =
      code_combinations(Code::lrfd, c.types());
  const Envelope e = envelope_of(c, combinations);
  return e.moment.max.value + e.shear.min.value;
}

double reaction_sum(const Solved& solved) {
  double sum = 0.0;
  if (solved.solution) {
    for (const Reaction& r : solved.solution->reactions()) sum += r.force;
  }
  return sum;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::isdigit(static_cast<unsigned char>(argv[1][0]))) {
    const long spans = std::strtol(argv[1], nullptr, 10);
    const long loads = std::strtol(argv[2], nullptr, 10);
    const long times = std::strtol(argv[3], nullptr, 10);
    if (spans < 1 || loads < 0 || times < 1) {
      std::fputs("usage: solution_cost SPANS LOADS TIMES\n", stderr);
      return 2;
    }
    const Beam beam = many_spans(spans, loads);
    double sum = 0.0;
    for (long i = 0; i < times; ++i) sum += reaction_sum(Solution::solve(beam));
    std::printf("%ld spans, %ld loads, %ld times: reactions sum to %.17g\n",
                spans, loads, times, sum);
    return 0;
  }
  if (argc == 4 && (std::string_view(argv[1]) == "envelope" ||
                    std::string_view(argv[1]) == "typed")) {
    const long spans = std::strtol(argv[2], nullptr, 10);
    const long times = std::strtol(argv[3], nullptr, 10);
    if (spans < 1 || times < 1) {
      std::fputs("usage: solution_cost envelope|typed SPANS TIMES\n", stderr);
      return 2;
    }
    const Beam beam = typed_spans(spans);
    const bool envelope = std::string_view(argv[1]) == "envelope";
    double sum = 0.0;
    for (long i = 0; i < times; ++i) {
      sum +=
          envelope ? envelope_sum(beam) : reaction_sum(Solution::solve(beam));
    }
    std::printf("%s %ld spans, %ld times: %.17g\n", argv[1], spans, times, sum);
    return 0;
  }
  const std::string_view mode = argc == 4 ? argv[2] : "";
  const CaseDefinition* definition = argc == 4 ? find_case(argv[1]) : nullptr;
  const long times = argc == 4 ? std::strtol(argv[3], nullptr, 10) : 0;
  if (definition == nullptr || (mode != "solve" && mode != "row") ||
      times < 1) {
    std::fputs(
        "usage: solution_cost girderN solve|row TIMES\n"
        "       solution_cost SPANS LOADS TIMES\n"
        "       solution_cost envelope|typed SPANS TIMES\n",
        stderr);
    return 2;
  }
  const Values values = example_values(*definition);
  if (definition->beam == nullptr) {
    std::fprintf(stderr, "solution_cost: %s describes no beam\n", argv[1]);
    return 1;
  }
  const Beam beam = definition->beam(values.data());
  double sum = 0.0;
  for (long i = 0; i < times; ++i) {
    if (mode == "solve") {
      sum += reaction_sum(Solution::solve(beam));
    } else {
      sum += reaction_sum(Solution::solve(row(*definition, values)));
    }
  }
  std::printf("%s %s %ld: reactions sum to %.17g\n", argv[1], argv[2], times,
              sum);
  return 0;
}
