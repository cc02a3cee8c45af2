// The load combinations of the building code, and the user's own: the
// factor of each load type in each combination. The strength (LRFD) and
// allowable-stress (ASD) combinations are those of ASCE 7 (2.3.1 and 2.4.1,
// without earthquake), each "or" expanded into its alternatives and each
// combination named as the code writes it; a load type that the beam does
// not have drops out of them.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/beam.h"

namespace beamcalc {

inline constexpr std::size_t load_type_count = 7;

inline std::size_t index_of(LoadType type) {
  return static_cast<std::size_t>(type);
}

// "D", "L", "Lr", "S", "R", "W"; "" for none.
std::string_view load_type_name(LoadType type);

// The type that `text` names exactly, or none when it names no type.
LoadType load_type_named(std::string_view text);

// What each type is, for the help: "dead", "live", "roof live", ...
std::string_view load_type_meaning(LoadType type);

struct Combination {
  std::string name;  // "1.2D + 1.6L + 0.5S"
  // The factor of each load type, by index_of(type); none's is unused.
  std::array<double, load_type_count> factors{};
  // The factor of the imposed settlements and turns: 1 in a combination,
  // 0 under loads alone (a deflection limit under L is the live load's).
  double movements = 1.0;

  double factor(LoadType type) const { return factors[index_of(type)]; }
};

enum class Code { lrfd, asd };

// The code's combinations of the types in `present`, in the code's order:
// a term of a type not present drops out, a combination left with no term
// is none, and one with the factors of an earlier one is that one.
std::vector<Combination> code_combinations(Code code,
                                           std::span<const LoadType> present);

// A combination written as terms joined by "+": each a type with a factor
// before it or not ("1.2D+1.6L", "D + 0.75L + 0.75S"); its name is the
// terms as the code writes them. The reason, when `text` is no
// combination.
std::variant<Combination, std::string> parse_combination(std::string_view text);

}  // namespace beamcalc
