#include "faces/formats.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace beamcalc {

namespace {

template <typename Number>
void append_shortest(std::string& text, Number value) {
  if (!std::isfinite(value)) return;
  if (value == 0) value = 0;  // -0 reads as 0
  char digits[64];
  auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  text.append(digits, end);
}

template <typename Number>
std::string shortest(Number value) {
  std::string text;
  append_shortest(text, value);
  return text;
}

// A JSON library writes a double with the digits it needs; the double
// nearest to a float's shortest decimal has the same digits, so a float
// keeps its own.
Json json_from_double(double value) {
  if (!std::isfinite(value)) return nullptr;
  if (std::fabs(value) < 9007199254740992.0 && value == std::trunc(value)) {
    return static_cast<std::int64_t>(value);
  }
  return value;
}

}  // namespace

std::string shortest_decimal(float value) { return shortest(value); }
std::string shortest_decimal(double value) { return shortest(value); }

void append_json_number(std::string& text, double value) {
  if (!std::isfinite(value)) return;
  if (std::fabs(value) < 9007199254740992.0 && value == std::trunc(value)) {
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits,
                                            static_cast<std::int64_t>(value));
    text.append(digits, end);
    return;
  }
  append_shortest(text, value);
}

void append_json_number(std::string& text, float value) {
  if (!std::isfinite(value)) return;
  if (value != std::trunc(value)) {
    append_shortest(text, value);  // the double read from these digits
    return;                        // has them as its shortest too
  }
  // A whole float reads as the double of its shortest decimal, which for a
  // large one may be another whole number (1.1258999e+15 for 2^50).
  char digits[64];
  const auto [end, error] =
      std::to_chars(digits, digits + sizeof digits, value);
  double nearest = 0.0;
  std::from_chars(digits, end, nearest);
  append_json_number(text, nearest);
}

Json json_number(float value) {
  if (!std::isfinite(value)) return nullptr;
  const std::string text = shortest(value);
  double nearest = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), nearest);
  return json_from_double(nearest);
}

Json json_number(double value) { return json_from_double(value); }

namespace {

void append_json(std::string& text, const Json& value, int depth) {
  const auto new_line = [&](int level) {
    text += '\n';
    text.append(static_cast<std::size_t>(level) * 2, ' ');
  };
  switch (value.type()) {
    case Json::value_t::object: {
      if (value.empty()) {
        text += "{}";
        return;
      }
      text += '{';
      bool first = true;
      for (const auto& [key, member] : value.items()) {
        if (!first) text += ',';
        first = false;
        new_line(depth + 1);
        text += Json(key).dump() + ": ";
        append_json(text, member, depth + 1);
      }
      new_line(depth);
      text += '}';
      return;
    }
    case Json::value_t::array: {
      if (value.empty()) {
        text += "[]";
        return;
      }
      text += '[';
      bool first = true;
      for (const Json& element : value) {
        if (!first) text += ',';
        first = false;
        new_line(depth + 1);
        append_json(text, element, depth + 1);
      }
      new_line(depth);
      text += ']';
      return;
    }
    case Json::value_t::number_float:
      text += shortest(value.get<double>());
      return;
    default:
      text += value.dump();
  }
}

}  // namespace

std::string json_text(const Json& document) { return json_text(document, 0); }

std::string json_text(const Json& value, int depth) {
  std::string text;
  append_json(text, value, depth);
  return text;
}

std::string csv_field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    return std::string(text);
  }
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

}  // namespace beamcalc
