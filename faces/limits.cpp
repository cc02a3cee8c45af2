#include "faces/limits.h"

#include <charconv>
#include <cmath>
#include <variant>

#include "faces/beam_text.h"
#include "faces/console.h"
#include "faces/formats.h"

namespace beamcalc {

namespace {

// The figure a verdict prints, with as many digits as it takes for the
// figure read back to meet the limit just as the value does: a deflection
// rounded to 10 significant digits, or more; a ratio rounded down to
// tenths, or finer. `meets` tells a figure that meets the limit.
std::string held_figure(double value, bool ratio, bool pass,
                        bool (*meets)(double, double), double limit) {
  char digits[64];
  for (int places = ratio ? 1 : 10; places <= (ratio ? 6 : 17); ++places) {
    std::string text;
    if (ratio) {
      const double scale = std::pow(10.0, places);
      const double down = std::floor(value * scale) / scale;
      if (!std::isfinite(down)) return text_of(std::floor(value));
      text = text_of(down);
      if (places > 1) {
        const auto [end, error] =
            std::to_chars(digits, digits + sizeof digits, down,
                          std::chars_format::fixed, places);
        text = std::string(digits, end);
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
      }
    } else {
      const auto [end, error] =
          std::to_chars(digits, digits + sizeof digits, value,
                        std::chars_format::general, places);
      text = std::string(digits, end);
    }
    double back = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    if (meets(back, limit) == pass) return text;
  }
  // The shortest decimal of the value is the value itself.
  return shortest_decimal(value);
}

}  // namespace

std::optional<DeflectionLimit> parse_limit(std::string_view text) {
  DeflectionLimit limit{std::string(text), false, 0.0};
  std::string_view number = text;
  if (number.starts_with("L/")) {
    number.remove_prefix(2);
    const std::optional<double> value = parse_decimal(number);
    if (!value || !(*value > 0.0) || number.find_first_of(" \t\r") == 0 ||
        (!number.empty() && number.back() == ' ')) {
      return std::nullopt;
    }
    limit.is_ratio = true;
    limit.value = *value;
    return limit;
  }
  // A deflection needs its unit: a bare number could be inches or mm.
  if (unit_spelling_of(text).empty() || text != trim(text)) return std::nullopt;
  const std::variant<double, UnitError> value =
      parse_value(text, Quantity::deflection);
  if (!std::holds_alternative<double>(value) ||
      !(std::get<double>(value) > 0.0)) {
    return std::nullopt;
  }
  limit.value = std::get<double>(value);
  return limit;
}

LimitCheck check_limit(const Solution& solution, const DeflectionLimit& limit,
                       OutputUnits units) {
  return check_limit(solution, limit, solution.deflection_ratio(),
                     larger_in_size(*solution.deflection_range()).value, units);
}

LimitCheck check_limit(const Solution& solution, const DeflectionLimit& limit,
                       const std::optional<DeflectionRatio>& ratio,
                       double largest_deflection, OutputUnits units) {
  if (limit.is_ratio) {
    // A beam that does not deflect, or too little for a ratio, meets every
    // ratio.
    if (!ratio) return {true, "pass (" + no_ratio(solution) + ")"};
    const auto meets = [](double r, double n) { return r >= n; };
    const bool pass = meets(ratio->ratio, limit.value);
    return {pass,
            std::string(pass ? "pass" : "fail") + " (L/" +
                held_figure(ratio->ratio, true, pass, meets, limit.value) +
                " over " + ratio_length(solution, *ratio, units) + ")"};
  }
  // Held in the output's unit, where the figure is written.
  const double deflection =
      units(Quantity::deflection, std::fabs(largest_deflection));
  const double most = units(Quantity::deflection, limit.value);
  const auto meets = [](double d, double at_most) { return d <= at_most; };
  const bool pass = meets(deflection, most);
  return {pass, std::string(pass ? "pass" : "fail") + " (largest deflection " +
                    held_figure(deflection, false, pass, meets, most) + " " +
                    std::string(units.word(Quantity::deflection)) + ")"};
}

}  // namespace beamcalc
