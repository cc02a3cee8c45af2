/*
 * Turns the results of one case into JSON objects and short texts. results_json walks the results
 * of the definition, converts each value to the output's units and has general_json describe the
 * general value behind it, including the text that general_expression builds. not_holding makes
 * the same walk to list the results whose condition fails. Both read the computed values or flags
 * by the index of the result in the definition, so these lists must keep the same order and
 * length.
 */
#include "faces/case_json.h"

#include <array>

namespace beamcalc {

namespace {

using Value = General::Value;

// The switch has no default, so a compiler that warns of unhandled enumerators points here when
// one is added. The return after it only serves a value outside the enumeration.
const char* of_name(General::Of of) {
  switch (of) {
    case General::Of::shear:
      return "shear";
    case General::Of::moment:
      return "moment";
    case General::Of::deflection:
      return "deflection";
  }
  return "";
}

// The engineer's letter of what an extreme is of.
const char* of_letter(General::Of of) {
  switch (of) {
    case General::Of::shear:
      return "V";
    case General::Of::moment:
      return "M";
    case General::Of::deflection:
      return "D";
  }
  return "";
}

// Tells the values taken at a place known beforehand, where g.at can be evaluated, from the
// extremes, whose place is itself an outcome. It works by exclusion: a new kind of value counts as
// being at a place unless it is listed here.
bool at_a_place(Value value) {
  return value != Value::none && value != Value::largest &&
         value != Value::smallest && value != Value::where_largest &&
         value != Value::where_smallest;
}

}  // namespace

// Programs read these keys, so a changed spelling changes the data format.
std::string_view quantity_key(Quantity quantity) {
  switch (quantity) {
    case Quantity::length:
      return "length";
    case Quantity::position:
      return "position";
    case Quantity::force:
      return "force";
    case Quantity::force_per_length:
      return "force_per_length";
    case Quantity::moment:
      return "moment";
    case Quantity::modulus:
      return "modulus";
    case Quantity::second_moment:
      return "second_moment";
    case Quantity::deflection:
      return "deflection";
    case Quantity::slope:
      return "slope";
    case Quantity::stiffness:
      return "stiffness";
    case Quantity::rotational_stiffness:
      return "rotational_stiffness";
    case Quantity::rotation:
      return "rotation";
  }
  return "";
}

std::string general_expression(const General& g) {
  std::string text = g.sign < 0 ? "-" : "";
  const auto at = [&](const char* name) {
    return text + name + "(" + std::string(g.at.text()) + ")";
  };
  switch (g.value) {
    case Value::none:
      // The sign is dropped too, so that no value gives an empty text and not a lone minus.
      return "";
    case Value::reaction:
      return at("R");
    case Value::shear:
      return at("V");
    case Value::shear_left:
      return at("VL");
    case Value::moment:
      return at("M");
    case Value::moment_left:
      return at("ML");
    case Value::slope:
      return at("S");
    case Value::deflection:
      return at("D");
    case Value::largest:
      return text + "max" + of_letter(g.of);
    case Value::smallest:
      return text + "min" + of_letter(g.of);
    case Value::where_largest:
      return text + "xmax" + of_letter(g.of);
    case Value::where_smallest:
      return text + "xmin" + of_letter(g.of);
  }
  return "";
}

Json general_json(const General& g, std::span<const double> typed,
                  UnitSystem system) {
  // Returning here gives a plain null, not an object with empty fields.
  if (g.value == Value::none) return nullptr;
  Json json;
  switch (g.value) {
    case Value::reaction:
      json["value"] = "reaction";
      break;
    case Value::shear:
    // Both sides share one name; the key "side" below tells them apart.
    case Value::shear_left:
      json["value"] = "shear";
      break;
    case Value::moment:
    case Value::moment_left:
      json["value"] = "moment";
      break;
    case Value::slope:
      json["value"] = "slope";
      break;
    case Value::deflection:
      json["value"] = "deflection";
      break;
    case Value::largest:
      json["value"] = std::string("largest ") + of_name(g.of);
      break;
    case Value::smallest:
      json["value"] = std::string("smallest ") + of_name(g.of);
      break;
    case Value::where_largest:
      json["value"] = std::string("place of the largest ") + of_name(g.of);
      break;
    case Value::where_smallest:
      json["value"] = std::string("place of the smallest ") + of_name(g.of);
      break;
    // Not reached after the early return above; it keeps the switch complete.
    case Value::none:
      break;
  }
  // For an extreme the keys "at", "x" and "side" are absent, not null.
  if (at_a_place(g.value)) {
    json["at"] = g.at.text();
    // The place is an expression in the inputs, so it is worked out from the typed values first
    // and then converted as a position.
    json["x"] =
        json_number(to_output(Quantity::position, system, g.at.value(typed)));
    // A reaction has no side. Everything else that is not a left value says "right", slope and
    // deflection included.
    if (g.value != Value::reaction) {
      json["side"] =
          g.value == Value::shear_left || g.value == Value::moment_left
              ? "left"
              : "right";
    }
  }
  json["sign"] = g.sign;
  // A reader must take a missing "within" as no stated tolerance.
  if (g.within > 0.0) json["within"] = json_number(g.within);
  json["expression"] = general_expression(g);
  return json;
}

Json results_json(const CaseDefinition& definition, const CaseResults& results,
                  std::span<const double> typed, UnitSystem system) {
  Json list = Json::array();
  for (std::size_t i = 0; i < definition.results.size(); ++i) {
    const Result& r = definition.results[i];
    // The index still advances over an echoed result, which keeps it in step with results.values
    // and results.holds.
    if (r.echo) continue;
    const bool conditional = !r.when.empty();
    // A value is converted in double and then rounded to single precision before json_number sees
    // it. A result without a condition gets null for both "condition" and "holds", so a reader can
    // tell it from one whose condition happens to be true.
    list.push_back(
        {{"name", r.symbol},
         {"label", r.label},
         {"value",
          json_number(static_cast<float>(to_output(
              r.quantity, system, static_cast<double>(results.values[i]))))},
         {"unit", output_unit(r.quantity, system).spelling},
         {"quantity", quantity_key(r.quantity)},
         {"condition", conditional ? Json(r.when.text()) : Json(nullptr)},
         {"holds", conditional ? Json(bool(results.holds[i])) : Json(nullptr)},
         {"general", general_json(r.general, typed, system)}});
  }
  return list;
}

std::string not_holding(const CaseDefinition& definition,
                        const CaseResults& results) {
  std::string text;
  for (std::size_t i = 0; i < definition.results.size(); ++i) {
    const Result& r = definition.results[i];
    // A result without a condition cannot fail, so its flag is not looked at.
    if (r.echo || r.when.empty() || results.holds[i]) continue;
    if (!text.empty()) text += ", ";
    text += std::string(r.symbol) + " (" + std::string(r.when.text()) + ")";
  }
  return text;
}

}  // namespace beamcalc
