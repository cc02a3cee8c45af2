/*
 * Produces load combinations by two routes that end in the same Combination, a name and a factor
 * for each load type. code_combinations walks a table of templates and expands each into a list
 * shared by the whole code, leaving out absent types and repeated factors. parse_combination reads
 * one combination from text, term by term, and returns a message at the first term it cannot
 * accept. Both use the table of type names, whose order ties a name to its index in the factors.
 */
#include "model/combinations.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <initializer_list>

namespace beamcalc {

namespace {

using enum LoadType;

// Indexed by index_of, so the order must be that of LoadType, with the empty name at 0 for none.
constexpr std::array<std::string_view, load_type_count> names = {
    "", "D", "L", "Lr", "S", "R", "W"};

// A term of a combination: its factor, its type, and how the code writes
// it ("1.6L", "0.75(0.6W)").
struct Term {
  // Nothing derives text from factor or checks one against the other: change them together.
  double factor;
  LoadType type;
  std::string_view text;
};

// One place of a combination: a term, or the alternatives of an "or".
using Slot = std::initializer_list<Term>;
using Template = std::initializer_list<Slot>;

const std::initializer_list<Template> lrfd = {
    {{{1.4, D, "1.4D"}}},
    {{{1.2, D, "1.2D"}},
     {{1.6, L, "1.6L"}},
     {{0.5, Lr, "0.5Lr"}, {0.5, S, "0.5S"}, {0.5, R, "0.5R"}}},
    {{{1.2, D, "1.2D"}},
     {{1.6, Lr, "1.6Lr"}, {1.6, S, "1.6S"}, {1.6, R, "1.6R"}},
     {{1.0, L, "L"}, {0.5, W, "0.5W"}}},
    {{{1.2, D, "1.2D"}},
     {{1.0, W, "1.0W"}},
     {{1.0, L, "L"}},
     {{0.5, Lr, "0.5Lr"}, {0.5, S, "0.5S"}, {0.5, R, "0.5R"}}},
    {{{0.9, D, "0.9D"}}, {{1.0, W, "1.0W"}}},
};

// The text keeps the product as written while the factor is its value: "0.75(0.6W)" counts W at
// 0.45.
const std::initializer_list<Template> asd = {
    {{{1.0, D, "D"}}},
    {{{1.0, D, "D"}}, {{1.0, L, "L"}}},
    {{{1.0, D, "D"}}, {{1.0, Lr, "Lr"}, {1.0, S, "S"}, {1.0, R, "R"}}},
    {{{1.0, D, "D"}},
     {{0.75, L, "0.75L"}},
     {{0.75, Lr, "0.75Lr"}, {0.75, S, "0.75S"}, {0.75, R, "0.75R"}}},
    {{{1.0, D, "D"}}, {{0.6, W, "0.6W"}}},
    {{{1.0, D, "D"}},
     {{0.75, L, "0.75L"}},
     {{0.75 * 0.6, W, "0.75(0.6W)"}},
     {{0.75, Lr, "0.75Lr"}, {0.75, S, "0.75S"}, {0.75, R, "0.75R"}}},
    {{{0.6, D, "0.6D"}}, {{0.6, W, "0.6W"}}},
};

// Every expansion of the template's alternatives, in order, with the terms
// of types present: into `out`, each unless an earlier has its factors.
void expand(const Template& slots, std::span<const LoadType> present,
            std::vector<Combination>& out) {
  // One index per slot, turned like an odometer. With D, L, Lr, S and R present, the second lrfd
  // template gives 1.2D + 1.6L with 0.5Lr, then 0.5S, then 0.5R. A template needs at least one
  // slot and a slot at least one term, since the only return is in the loop over the slots.
  std::vector<std::size_t> choice(slots.size(), 0);
  for (;;) {
    Combination c;
    std::size_t i = 0;
    for (const Slot& slot : slots) {
      const Term& term = *(slot.begin() + choice[i++]);
      if (std::find(present.begin(), present.end(), term.type) ==
          present.end()) {
        continue;
      }
      c.name += (c.name.empty() ? "" : " + ") + std::string(term.text);
      c.factors[index_of(term.type)] += term.factor;
    }
    // Factors decide, not names, and the first name stays. With only D and L present, the three
    // choices of that template all come to 1.2D + 1.6L and one is kept.
    const bool known = std::any_of(
        out.begin(), out.end(),
        [&](const Combination& o) { return o.factors == c.factors; });
    if (!c.name.empty() && !known) out.push_back(std::move(c));
    // The next choice, the last slot's alternatives turning fastest.
    std::size_t k = slots.size();
    while (k > 0) {
      --k;
      if (++choice[k] < (slots.begin() + k)->size()) break;
      choice[k] = 0;
      // The first slot has wrapped round too, so every choice has been made.
      if (k == 0) return;
    }
  }
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::string_view load_type_name(LoadType type) { return names[index_of(type)]; }

LoadType load_type_named(std::string_view text) {
  // Starts past the empty name, so empty text falls through to none. The match is exact: "LR" is
  // no type.
  for (std::size_t i = 1; i < names.size(); ++i) {
    if (text == names[i]) return static_cast<LoadType>(i);
  }
  return none;
}

std::string_view load_type_meaning(LoadType type) {
  switch (type) {
    case D:
      return "dead";
    case L:
      return "live";
    case Lr:
      return "roof live";
    case S:
      return "snow";
    case R:
      return "rain";
    case W:
      return "wind";
    case none:
      break;
  }
  return "";
}

std::vector<Combination> code_combinations(Code code,
                                           std::span<const LoadType> present) {
  std::vector<Combination> out;
  // One list serves all the templates, so a repeat is dropped across them as well: with only D
  // present, lrfd leaves 1.4D, 1.2D and 0.9D.
  for (const Template& t : code == Code::lrfd ? lrfd : asd) {
    expand(t, present, out);
  }
  return out;
}

std::variant<Combination, std::string> parse_combination(
    std::string_view text) {
  // Kept whole for the message, because text is shortened as the terms are read.
  const std::string written(text);
  const auto refuse = [&](const std::string& why) {
    return "'" + written + "' is not a combination: " + why +
           " (a combination is terms such as 1.2D+1.6L, of the types D, L, "
           "Lr, S, R and W)";
  };
  Combination c;
  if (trimmed(text).empty()) return refuse("it has no term");
  while (true) {
    const std::size_t plus = text.find('+');
    const std::string_view term = trimmed(text.substr(0, plus));
    // The factor is the number the term begins with, if any.
    std::size_t digits = 0;
    // Takes digits and points only, so a sign or an exponent is left to the type and refused
    // there: "-1.2D" has no factor and "-1.2D" is no type.
    while (digits < term.size() &&
           (std::isdigit(static_cast<unsigned char>(term[digits])) ||
            term[digits] == '.')) {
      ++digits;
    }
    double factor = 1.0;
    if (digits > 0) {
      const auto [end, error] =
          std::from_chars(term.data(), term.data() + digits, factor);
      // The number must use up the whole run: "1.2.3D" stops after 1.2 and is refused, as is a
      // factor too large for a double.
      if (error != std::errc() || end != term.data() + digits ||
          !std::isfinite(factor)) {
        return refuse("'" + std::string(term) +
                      "' has no factor that is a number");
      }
    }
    std::string_view type_text = trimmed(term.substr(digits));
    // A star between factor and type is accepted but left out of the name: "1.2 * D" becomes
    // "1.2D".
    if (!type_text.empty() && type_text.front() == '*') {
      type_text = trimmed(type_text.substr(1));
    }
    const LoadType type = load_type_named(type_text);
    if (type == none) {
      return refuse(term.empty() ? std::string("a term is empty")
                                 : "'" + std::string(term) +
                                       "' is not a factor and a load type");
    }
    if (c.factors[index_of(type)] != 0.0) {
      return refuse(std::string(load_type_name(type)) + " is in it twice");
    }
    c.factors[index_of(type)] = factor;
    // Named as written: "1.0W" stays so.
    c.name += (c.name.empty() ? "" : " + ") +
              std::string(term.substr(0, digits)) +
              std::string(load_type_name(type));
    // The last term ends the loop here. After a trailing "+", as in "D+", there is one more round
    // with an empty term, which is refused.
    if (plus == std::string_view::npos) break;
    text.remove_prefix(plus + 1);
  }
  return c;
}

}  // namespace beamcalc
