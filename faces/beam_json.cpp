/*
 * Converts a solved beam to a JSON object and such an object back to a beam. Writing passes the
 * solution's quantities through Writer, which turns them into the units of one system, and names
 * those units in the object itself. Reading checks the top-level members, then builds Units from
 * "units", and scales each quantity by its factors into the model's units. Both directions walk
 * the tables unit_members and part_members, which keeps keys and quantities alike on both sides.
 * The first thing that does not fit ends the reading with a BeamJsonError, so a caller gets a
 * whole beam or none.
 */
#include "faces/beam_json.h"

#include <cmath>
#include <set>
#include <variant>

#include "faces/beam_text.h"
#include "faces/support_parts.h"
#include "model/combinations.h"

namespace beamcalc {

namespace {

// The members of "units", with the quantity of each.
constexpr std::pair<const char*, Quantity> unit_members[] = {
    {"x", Quantity::position},
    {"force", Quantity::force},
    {"force_per_length", Quantity::force_per_length},
    {"moment", Quantity::moment},
    {"modulus", Quantity::modulus},
    {"second_moment", Quantity::second_moment},
    {"deflection", Quantity::deflection},
    {"slope", Quantity::slope},
    {"stiffness", Quantity::stiffness},
    {"rotational_stiffness", Quantity::rotational_stiffness},
    {"rotation", Quantity::rotation},
};

// A support's parts as members: its k, kr, settle and turn, each in the
// unit of its quantity (settle in the deflection's).
constexpr struct {
  // The pointer to member lets one loop write the parts and another read them. A part added here
  // must also be named in the list of a support's known members in beam_from_json, or reading
  // refuses what writing produced.
  const char* key;
  std::optional<double> SupportParts::*member;
  Quantity quantity;
} part_members[] = {
    {"k", &SupportParts::k, Quantity::stiffness},
    {"kr", &SupportParts::kr, Quantity::rotational_stiffness},
    {"settle", &SupportParts::settle, Quantity::deflection},
    {"turn", &SupportParts::turn, Quantity::rotation},
};

// A load's type, or null for none.
Json type_json(LoadType type) {
  // Both branches are made a Json because the conditional operator needs one common type.
  return type == LoadType::none ? Json(nullptr)
                                : Json(std::string(load_type_name(type)));
}

// A name, or null for none.
Json name_json(const std::string& name) {
  // An empty string is how the model says "no name"; name() turns the null back into an empty
  // string, so an unnamed support or hinge survives the round trip.
  return name.empty() ? Json(nullptr) : Json(name);
}

// The words for "over" in the deflection ratio. The switch has no default, so a compiler that
// checks enum switches can point out a kind added later; the empty string after it serves a value
// that no case covers.
const char* ratio_kind_name(RatioKind kind) {
  switch (kind) {
    case RatioKind::span:
      return "span";
    case RatioKind::overhang:
      return "overhang";
    case RatioKind::guided:
      return "span to a guided end";
    case RatioKind::open_overhang:
      return "overhang of any length";
  }
  return "";
}

// Values written in the output's units.
class Writer {
 public:
  // The system is fixed here once, so the numbers and the unit names written beside them cannot
  // come from different systems.
  explicit Writer(UnitSystem system) : system_(system) {}

  // Takes a value in the model's unit: a length of 24 (feet) is written as 24 in US units and as
  // 24 * 0.3048 = 7.3152 in SI.
  Json operator()(Quantity quantity, double value) const {
    return json_number(to_output(quantity, system_, value));
  }
  // A missing value becomes a null member, not a missing one, so a reader of the output finds the
  // same keys whether or not the beam has E and I.
  Json optional(Quantity quantity, const std::optional<double>& value) const {
    if (!value) return nullptr;
    return (*this)(quantity, *value);
  }
  // Null when there is no range, as for deflections that could not be computed. The extreme's
  // value is in the given quantity's unit, but x and the places in "also" are positions whatever
  // the quantity is.
  Json range(Quantity quantity, const std::optional<Range>& range) const {
    if (!range) return nullptr;
    const auto extreme = [&](const Extreme& e) {
      Json also = Json::array();
      for (double x : e.also) also.push_back((*this)(Quantity::position, x));
      return Json{{"value", (*this)(quantity, e.value)},
                  {"x", (*this)(Quantity::position, e.x)},
                  {"side", side_json(e.side)},
                  {"also", also}};
    };
    return {{"max", extreme(range->max)}, {"min", extreme(range->min)}};
  }
  // The spelling goes into "units" and is parsed again by Units when the object is read back, so
  // parse_unit has to accept it for the same quantity.
  std::string_view unit(Quantity quantity) const {
    return output_unit(quantity, system_).spelling;
  }

 private:
  UnitSystem system_;
};

// Being noreturn, it lets callers go on after a failed check without an else or a dummy return. An
// empty where points at the beam object as a whole.
[[noreturn]] void refuse(const std::string& where, const std::string& why) {
  throw BeamJsonError{where, why};
}

// The factor from a beam object's unit of each quantity to the model's.
class Units {
 public:
  // Factors start at 1.0, which stands for the model's own unit, so a quantity that "units" does
  // not name passes through unchanged. With "x": "mm" the factor becomes 1 / 304.8, and a length
  // of 6000 is read as about 19.685 ft.
  explicit Units(const Json& object) {
    factors_.fill(1.0);
    if (!object.contains("units")) return;
    const Json& units = object["units"];
    // A null "units" is refused as well; leaving the member out is the way to ask for the
    // defaults.
    if (!units.is_object()) refuse("/units", "units is an object");
    for (const auto& item : units.items()) {
      const std::string& key = item.key();
      const Json& value = item.value();
      // Comparing a std::string with the table's char pointer compares the text, not the
      // addresses.
      const auto* member =
          std::find_if(std::begin(unit_members), std::end(unit_members),
                       [&](const auto& m) { return key == m.first; });
      if (member == std::end(unit_members)) {
        refuse("/units/" + key, "no quantity is called " + key);
      }
      if (!value.is_string()) refuse("/units/" + key, "a unit is a string");
      // The quantity goes along with the text, so a unit that exists but measures something else
      // is an error too: "kip" for x is refused with the message that it is a force.
      const std::variant<const Unit*, UnitError> unit =
          parse_unit(value.get<std::string>(), member->second);
      if (const UnitError* error = std::get_if<UnitError>(&unit)) {
        refuse("/units/" + key, explain(*error, member->second, key));
      }
      // The error alternative has been refused just above, so this get cannot throw.
      const Unit& chosen = *std::get<const Unit*>(unit);
      factors_[static_cast<std::size_t>(member->second)] =
          model_per_unit(chosen, member->second);
      // The length of the beam and of its spans is in the unit of x.
      if (member->second == Quantity::position) {
        // Length is a quantity of its own but has no entry in unit_members. Without this line its
        // factor would stay 1.0, and a beam of 6000 mm would be read as 6000 ft while its supports
        // were placed in millimetres.
        factors_[static_cast<std::size_t>(Quantity::length)] =
            model_per_unit(chosen, Quantity::length);
      }
    }
  }

  // A multiplication by the model units in one given unit: a settlement of 5.08 mm times 1 / 25.4
  // is 0.2 in.
  double in_model(Quantity quantity, double value) const {
    return value * factors_[static_cast<std::size_t>(quantity)];
  }

 private:
  // Indexed by the Quantity's numeric value, hence one slot for each of quantity_count quantities,
  // used or not.
  std::array<double, quantity_count> factors_;
};

// The members a beam object may hold besides its description: those of the
// solution, which output writes and input leaves aside.
const std::set<std::string> solution_members = {
    "signs",    "reactions",        "at",       "extremes",
    "residual", "deflection_ratio", "messages",
};
// Together with solution_members this is what the top level may hold. A member newly written by
// beam_json must join one of the two sets, or its output can no longer be read back.
const std::set<std::string> description_members = {
    "units", "length", "supports", "hinges",        "loads",
    "E",     "I",      "points",   "open_overhang",
};

// A required, finite number. Null is not a number here, so callers that let null stand for
// "absent" test for it before they call.
double number(const Json& object, const std::string& key,
              const std::string& where) {
  // A missing member is reported at the object that lacks it, since there is no member to point
  // at; a wrong value is reported at the member itself, as "/length".
  if (!object.contains(key)) refuse(where, "it has no " + key);
  const Json& value = object[key];
  if (!value.is_number()) refuse(where + "/" + key, key + " is a number");
  const double number = value.get<double>();
  // JSON text has no infinity or NaN, but a Json value built in code can hold one, and it would
  // spread through every result.
  if (!std::isfinite(number)) refuse(where + "/" + key, key + " is not finite");
  return number;
}

// The name, or none (absent or null).
std::string name(const Json& object, const std::string& where) {
  if (!object.contains("name") || object["name"].is_null()) return {};
  if (!object["name"].is_string())
    refuse(where + "/name", "a name is a string");
  return object["name"].get<std::string>();
}

// A load's type, or none (absent or null).
LoadType type(const Json& object, const std::string& where) {
  if (!object.contains("type") || object["type"].is_null()) {
    return LoadType::none;
  }
  const Json& t = object["type"];
  // Absent and null have already returned, so none can now mean only a value that names no type. A
  // value that is not a string is folded into the same case to share its message.
  const LoadType type =
      t.is_string() ? load_type_named(t.get<std::string>()) : LoadType::none;
  if (type == LoadType::none) {
    refuse(where + "/type", "a load's type is D, L, Lr, S, R, W or null");
  }
  return type;
}

// Refuses the first member that is not among the keys. Ignoring it would hide a slip: a point load
// with a stray "w" would be solved without it and nobody told.
void only(const Json& object, const std::string& where,
          std::initializer_list<const char*> keys) {
  for (const auto& item : object.items()) {
    const std::string& key = item.key();
    if (std::none_of(keys.begin(), keys.end(),
                     [&](const char* k) { return key == k; })) {
      refuse(where + "/" + key, "a member " + key + " is not known here");
    }
  }
}

// A missing array reads as an empty one, so the callers' loops need no special case. The result is
// a reference, either to the static empty array or into the object, which therefore has to outlive
// it; a null member is refused.
const Json& array(const Json& object, const char* key) {
  static const Json none = Json::array();
  if (!object.contains(key)) return none;
  if (!object[key].is_array()) {
    refuse(std::string("/") + key, std::string(key) + " is an array");
  }
  return object[key];
}

}  // namespace

// Each top-level member is written for every beam, as null or an empty array where there is
// nothing to say, while a support's parts appear only when set.
Json beam_json(const Solution& s, UnitSystem system) {
  const Beam& beam = s.beam();
  const Writer out(system);
  using enum Quantity;
  // An object from the start: a null turned into one by its first member
  // cannot be destroyed when the allocation of it fails.
  Json json = Json::object();
  // This reference, like those to the arrays below, is filled before the next member is added to
  // json, so none is used after the object has grown.
  Json& units = json["units"] = Json::object();
  for (const auto& [key, quantity] : unit_members) {
    units[key] = out.unit(quantity);
  }
  // These texts do not depend on the unit system; they have to change together with any change of
  // sign in the model.
  json["signs"] = {
      {"loads",
       "a force and a distributed load downward positive; an "
       "applied moment clockwise positive"},
      {"reaction", "upward positive"},
      {"shear", "the sum of the forces left of x, upward positive"},
      {"moment", "sagging positive"},
      {"deflection", "downward positive"},
      {"slope", "the rate of change of the deflection along x"},
  };
  json["length"] = out(length, beam.length);
  Json& supports = json["supports"] = Json::array();
  for (const Support& support : beam.supports) {
    // The model keeps a support as two restraints; parts_of turns these into the kind and the
    // optional parts that beam_from_json reads and support_of turns back.
    const SupportParts parts = parts_of(support);
    // The reference from emplace_back stays valid only until the next support is appended, so the
    // parts are added to it within the same pass.
    Json& written =
        supports.emplace_back(Json{{"kind", support_kind_name(parts.kind)},
                                   {"x", out(position, support.x)},
                                   {"name", name_json(support.name)}});
    for (const auto& [key, member, quantity] : part_members) {
      if (const std::optional<double>& value = parts.*member) {
        written[key] = out(quantity, *value);
      }
    }
  }
  Json& hinges = json["hinges"] = Json::array();
  for (const Hinge& hinge : beam.hinges) {
    hinges.push_back(
        {{"x", out(position, hinge.x)}, {"name", name_json(hinge.name)}});
  }
  // The model's three lists become one array told apart by "kind". Order is kept within a kind,
  // but a mixed input comes back with points first, then moments, then distributed loads.
  Json& loads = json["loads"] = Json::array();
  for (const PointLoad& p : beam.point_loads) {
    loads.push_back({{"kind", "point"},
                     {"x", out(position, p.x)},
                     {"force", out(force, p.force)},
                     {"name", name_json(p.name)},
                     {"type", type_json(p.type)}});
  }
  for (const AppliedMoment& m : beam.moments) {
    loads.push_back({{"kind", "moment"},
                     {"x", out(position, m.x)},
                     {"moment", out(moment, m.moment)},
                     {"name", name_json(m.name)},
                     {"type", type_json(m.type)}});
  }
  for (const DistributedLoad& d : beam.distributed_loads) {
    loads.push_back({{"kind", "distributed"},
                     {"x1", out(position, d.x1)},
                     {"x2", out(position, d.x2)},
                     {"w1", out(force_per_length, d.w1)},
                     {"w2", out(force_per_length, d.w2)},
                     {"name", name_json(d.name)},
                     {"type", type_json(d.type)}});
  }
  // Null without E or I, which beam_from_json takes as absent.
  json["E"] = out.optional(modulus, beam.E);
  json["I"] = out.optional(second_moment, beam.I);
  json["open_overhang"] = beam.open_overhang;
  Json& points = json["points"] = Json::array();
  for (const NamedPoint& point : beam.points) {
    points.push_back({{"name", point.input}, {"x", out(position, point.x)}});
  }
  // "moment" is the value just right of the support. "moment_left" is null unless the moment jumps
  // there, and also at the ends of the beam, where one side has no beam.
  Json& reactions = json["reactions"] = Json::array();
  for (const Reaction& r : s.reactions()) {
    reactions.push_back(
        {{"x", out(position, r.x)},
         {"force", out(force, r.force)},
         {"moment", out(moment, r.moment)},
         {"moment_left", out.optional(moment, moment_left_of(s, r))},
         {"couple", out(moment, r.couple)}});
  }
  Json& at = json["at"] = Json::array();
  for (const NamedPoint& point : beam.points) {
    // The section holds the values just right of the point. "left" is filled only where shear,
    // moment or slope differs on the other side, and carries no deflection, since that is
    // continuous along the beam.
    const Section section = s.at(point.x);
    Json left = nullptr;
    if (const std::optional<Section> jump = left_of_jump(s, point.x)) {
      left = {{"shear", out(force, jump->shear)},
              {"moment", out(moment, jump->moment)},
              {"slope", out.optional(slope, jump->slope)}};
    }
    at.push_back({{"input", point.input},
                  {"x", out(position, point.x)},
                  {"shear", out(force, section.shear)},
                  {"moment", out(moment, section.moment)},
                  {"slope", out.optional(slope, section.slope)},
                  {"deflection", out.optional(deflection, section.deflection)},
                  {"left", left}});
  }
  // The shear and moment ranges exist for each solution; the deflection range may be missing and
  // is then written as null.
  json["extremes"] = {
      {"shear", out.range(force, s.shear_range())},
      {"moment", out.range(moment, s.moment_range())},
      {"deflection", out.range(deflection, s.deflection_range())}};
  json["residual"] = {{"force", out(force, s.force_residual())},
                      {"moment", out(moment, s.moment_residual())}};
  if (const std::optional<DeflectionRatio>& ratio = s.deflection_ratio()) {
    // The ratio itself has no unit, so it goes to json_number without the Writer. An overhang of
    // any length has no length to give, hence the null.
    json["deflection_ratio"] = {
        {"ratio", json_number(ratio->ratio)},
        {"length", ratio->kind == RatioKind::open_overhang
                       ? Json(nullptr)
                       : out(length, ratio->length)},
        {"x", out(position, ratio->x)},
        {"over", ratio_kind_name(ratio->kind)},
        {"from", out(position, ratio->from)},
        {"to", out(position, ratio->to)}};
  } else {
    json["deflection_ratio"] = nullptr;
  }
  return json;
}

Beam beam_from_json(const Json& object) {
  using enum Quantity;
  if (!object.is_object()) refuse("", "a beam is a JSON object");
  // Unknown members are looked for before anything is read, so "lenght" is reported as itself and
  // not as a missing length.
  for (const auto& [key, value] : object.items()) {
    if (description_members.count(key) == 0 &&
        solution_members.count(key) == 0) {
      refuse("/" + key, "a beam has no member " + key);
    }
  }
  // Built before the first number is read, because each number below needs its factor.
  const Units units(object);
  Beam beam;
  beam.length = units.in_model(length, number(object, "length", ""));
  const Json& supports = array(object, "supports");
  for (std::size_t i = 0; i < supports.size(); ++i) {
    const std::string where = "/supports/" + std::to_string(i);
    const Json& s = supports[i];
    if (!s.is_object()) refuse(where, "a support is an object");
    only(s, where, {"kind", "x", "name", "k", "kr", "settle", "turn"});
    if (!s.contains("kind") || !s["kind"].is_string()) {
      refuse(where, "a support has a kind: pin, roller, fixed or guided");
    }
    const std::string kind = s["kind"].get<std::string>();
    const std::optional<SupportKind> k = support_kind_named(kind);
    if (!k) {
      // "spring" gets a hint of its own, because a spring is not a kind but a pin or a fixed
      // support with a stiffness.
      refuse(where + "/kind",
             "a support's kind is pin, roller, fixed or guided, not " + kind +
                 (kind == "spring" ? " (a spring is a pin with k, a "
                                     "rotational spring a fixed support "
                                     "with kr)"
                                   : ""));
    }
    const double x = units.in_model(position, number(s, "x", where));
    // The four parts start out absent; the loop below sets those the object gives.
    SupportParts parts{*k, {}, {}, {}, {}};
    for (const auto& [key, member, quantity] : part_members) {
      // A null part counts as absent, so "k": null leaves a pin rigid instead of giving it a zero
      // stiffness.
      if (s.contains(key) && !s[key].is_null()) {
        parts.*member = units.in_model(quantity, number(s, key, where));
      }
    }
    // Judges the parts together once all are known, before support_of builds the support from
    // them. The part at fault completes the pointer: "kr" on a pin is reported at
    // "/supports/0/kr".
    if (const std::optional<PartRefusal> refusal = refusal_of(parts)) {
      refuse(where + "/" + refusal->part, refusal->message);
    }
    beam.supports.push_back(support_of(x, parts, name(s, where)));
  }
  const Json& hinges = array(object, "hinges");
  for (std::size_t i = 0; i < hinges.size(); ++i) {
    const std::string where = "/hinges/" + std::to_string(i);
    const Json& h = hinges[i];
    if (!h.is_object()) refuse(where, "a hinge is an object");
    only(h, where, {"x", "name"});
    beam.hinges.push_back(
        {units.in_model(position, number(h, "x", where)), name(h, where)});
  }
  const Json& loads = array(object, "loads");
  for (std::size_t i = 0; i < loads.size(); ++i) {
    const std::string where = "/loads/" + std::to_string(i);
    const Json& l = loads[i];
    if (!l.is_object()) refuse(where, "a load is an object");
    // A missing kind, or one that is not a string, becomes an empty string and so ends in the last
    // branch with the same message as an unknown kind.
    const std::string kind = l.contains("kind") && l["kind"].is_string()
                                 ? l["kind"].get<std::string>()
                                 : "";
    // Known members are checked per kind, because a member right for one kind, such as "w1", is a
    // mistake in another.
    if (kind == "point") {
      only(l, where, {"kind", "x", "force", "name", "type"});
      const double x = units.in_model(position, number(l, "x", where));
      beam.point_loads.push_back(
          {x, units.in_model(force, number(l, "force", where)), name(l, where),
           type(l, where)});
    } else if (kind == "moment") {
      only(l, where, {"kind", "x", "moment", "name", "type"});
      const double x = units.in_model(position, number(l, "x", where));
      beam.moments.push_back(
          {x, units.in_model(moment, number(l, "moment", where)),
           name(l, where), type(l, where)});
    } else if (kind == "distributed") {
      // Reading x1 and x2 first, and the rest in a braced list, which is evaluated left to right,
      // gives a fixed order in which errors are found.
      only(l, where, {"kind", "x1", "x2", "w1", "w2", "name", "type"});
      const double x1 = units.in_model(position, number(l, "x1", where));
      const double x2 = units.in_model(position, number(l, "x2", where));
      beam.distributed_loads.push_back(
          {x1, x2, units.in_model(force_per_length, number(l, "w1", where)),
           units.in_model(force_per_length, number(l, "w2", where)),
           name(l, where), type(l, where)});
    } else {
      refuse(where + "/kind", "a load's kind is point, moment or distributed");
    }
  }
  for (const auto& [key, quantity] :
       {std::pair{"E", modulus}, std::pair{"I", second_moment}}) {
    if (object.contains(key) && !object[key].is_null()) {
      // The key is a char pointer here, so it is made a std::string to compare text; the
      // comparison picks which of the two members is assigned.
      const double value = number(object, key, "");
      (key == std::string("E") ? beam.E : beam.I) =
          units.in_model(quantity, value);
    }
  }
  // Unlike E and I, a null is refused; leaving the member out keeps the Beam's default.
  if (object.contains("open_overhang")) {
    const Json& open = object["open_overhang"];
    if (!open.is_boolean()) {
      refuse("/open_overhang", "open_overhang is true or false");
    }
    beam.open_overhang = open.get<bool>();
  }
  const Json& points = array(object, "points");
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::string where = "/points/" + std::to_string(i);
    const Json& p = points[i];
    if (!p.is_object()) refuse(where, "a point is an object");
    only(p, where, {"name", "x"});
    // A point without a name, or with an empty one, is called X, so that the text and the "at"
    // entries have something to call it by.
    beam.points.push_back({name(p, where).empty() ? "X" : name(p, where),
                           units.in_model(position, number(p, "x", where))});
  }
  return beam;
}

}  // namespace beamcalc
