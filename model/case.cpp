/*
 * Runs a beam case that is given as a table: solve_case calls the case's own function for the
 * results, then evaluates the conditions over inputs and results together. The other functions
 * read the same definition for its refusal, the place of a symbol and whether it deflects. Nothing
 * is kept between calls, and solve_case does not consult the refusal, so a caller that wants it
 * asks separately.
 */
#include "model/case.h"

namespace beamcalc {

CaseResults solve_case(const CaseDefinition& definition,
                       std::span<const float> inputs,
                       std::span<const double> typed) {
  CaseResults r;
  definition.solve(inputs.data(), r.values.data());
  // The values the conditions are of, made once a result has one: a
  // condition names only the case's own inputs and results.
  std::array<double, most_inputs> in;
  std::array<double, most_results> out;
  bool made = false;
  for (std::size_t j = 0; j < definition.results.size(); ++j) {
    const Condition& when = definition.results[j].when;
    // The bit in holds stays false for a result without a condition, so false means failed only
    // where when is not empty.
    if (when.empty()) continue;
    if (!made) {
      for (std::size_t i = 0; i < inputs.size(); ++i) {
        // Rounding can tip a comparison: 0.1 widened from float is about 0.1000000015, above a
        // typed 0.1. A typed that is not empty must be as long as inputs.
        in[i] = typed.empty() ? static_cast<double>(inputs[i]) : typed[i];
      }
      for (std::size_t k = 0; k < definition.results.size(); ++k) {
        out[k] = static_cast<double>(r.values[k]);
      }
      made = true;
    }
    r.holds[j] = when.holds(std::span(in.data(), inputs.size()),
                            std::span(out.data(), definition.results.size()));
  }
  return r;
}

std::string refusal_of(const CaseDefinition& definition,
                       std::span<const float> inputs) {
  if (definition.refusal == nullptr) return "";
  return definition.refusal(inputs.data());
}

std::optional<std::size_t> input_index(const CaseDefinition& definition,
                                       std::string_view symbol) {
  for (std::size_t i = 0; i < definition.inputs.size(); ++i) {
    if (definition.inputs[i].symbol == symbol) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> result_index(const CaseDefinition& definition,
                                        std::string_view symbol) {
  for (std::size_t i = 0; i < definition.results.size(); ++i) {
    if (definition.results[i].symbol == symbol) return i;
  }
  return std::nullopt;
}

bool deflects(const CaseDefinition& definition) {
  bool modulus = false;
  bool second_moment = false;
  for (const Input& input : definition.inputs) {
    modulus = modulus || input.quantity == Quantity::modulus;
    second_moment = second_moment || input.quantity == Quantity::second_moment;
  }
  return definition.beam != nullptr && modulus && second_moment;
}

}  // namespace beamcalc
