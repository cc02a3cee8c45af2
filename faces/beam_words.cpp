/*
 * Turns short words such as pin@0, P.crane=5@10 or w=1..3@0..12ft into a Beam. One function cuts a
 * text into words, and another takes the words in order and tells by whether the @ or the = comes
 * first if a word gives a place to stand on or a value. The helpers cut a word into views of its
 * own characters and read numbers through a Word, which holds the whole word so that a refusal can
 * quote it. The first word refused ends the reading with a BeamWordError, so no half-filled beam
 * is returned.
 */
#include "faces/beam_words.h"

#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <variant>

#include "faces/support_parts.h"
#include "model/combinations.h"
#include "model/units.h"

namespace beamcalc {

// Worded to read on from "a beam's words are " in the refusals of beam_of_words. The list is
// written by hand, so a new kind of word has to be added here as well as to the branches that read
// it.
const char beam_words_help[] =
    "L=LENGTH, pin@X, roller@X, fixed@X, guided@X (each may be followed by "
    ":k=STIFFNESS, :kr=ROTATIONAL_STIFFNESS, :settle=DEFLECTION or "
    ":turn=ROTATION), hinge@X, P=FORCE@X, M=MOMENT@X, "
    "w=LOAD@X1..X2, w=LOAD1..LOAD2@X1..X2, E=MODULUS, I=SECOND_MOMENT or "
    "X=POSITION";

namespace {

// The word being read, for its messages.
class Word {
 public:
  explicit Word(const std::string& text) : text_(text) {}

  // Leaves by an exception, and the attribute tells the compiler so: the readers below go on after
  // an if without a return, sure that the refused case does not reach the next line.
  [[noreturn]] void refuse(const std::string& why) const {
    throw BeamWordError{text_, why};
  }

  // The value of a part of the word, of the quantity; `bare_unit` is the
  // unit of a bare number (the model's unless given).
  double value(std::string_view part, Quantity quantity, std::string_view name,
               const Unit* bare_unit = nullptr) const {
    const std::variant<double, UnitError> value =
        bare_unit == nullptr ? parse_value(part, quantity)
                             : parse_value(part, quantity, *bare_unit);
    // The error has to be taken out first, since std::get<double> on a variant that holds a
    // UnitError would throw std::bad_variant_access instead of the message for the word.
    if (const UnitError* error = std::get_if<UnitError>(&value)) {
      refuse(explain(*error, quantity, name));
    }
    return std::get<double>(value);
  }

  // The two ends of "A..B", each of the quantity; an end without a unit
  // takes the other's.
  std::pair<double, double> range(std::string_view part, Quantity quantity,
                                  std::string_view name) const {
    const std::size_t dots = part.find("..");
    if (dots == std::string_view::npos) {
      refuse(std::string(name) + " is a range FROM..TO, such as 0..12ft");
    }
    const std::string_view from = part.substr(0, dots);
    const std::string_view to = part.substr(dots + 2);
    const Unit* from_unit = unit_of(from, quantity, name);
    const Unit* to_unit = unit_of(to, quantity, name);
    // An end with its own unit is read by itself; a bare one borrows the other's. So 0..12ft is 0
    // ft to 12 ft, and 6ft..12 is 6 ft to 12 ft. With no unit on either side both pointers are
    // null and value() falls back to the model's unit.
    return {value(from, quantity, name, from_unit ? nullptr : to_unit),
            value(to, quantity, name, to_unit ? nullptr : from_unit)};
  }

  const std::string& text() const { return text_; }

 private:
  // The unit written in `part`, or null for a bare number (a unit that
  // is not one is left for value() to refuse).
  const Unit* unit_of(std::string_view part, Quantity quantity,
                      std::string_view) const {
    const std::string_view spelling = unit_spelling_of(part);
    if (spelling.empty()) return nullptr;
    const std::variant<const Unit*, UnitError> unit =
        parse_unit(spelling, quantity);
    if (const Unit* const* found = std::get_if<const Unit*>(&unit)) {
      return *found;
    }
    // Null here covers a misspelled unit too, so that value(), which parses the whole part again,
    // gives the one message for it.
    return nullptr;
  }

  // A reference, not a copy: the string must outlive the Word. In beam_of_words it is an element
  // of the caller's span.
  const std::string& text_;
};

// "P.crane" is the kind P named crane.
struct Head {
  // Both are views into the word, so a name kept in the beam is first copied to a string by
  // name_of.
  std::string_view kind;
  std::string_view name;
};

Head head_of(std::string_view text) {
  // The first dot splits, so P.a.b has the name a.b, which is_name then refuses for its dot. A dot
  // with nothing after it gives an empty name, the same as no dot.
  const std::size_t dot = text.find('.');
  if (dot == std::string_view::npos) return {text, {}};
  return {text.substr(0, dot), text.substr(dot + 1)};
}

// An empty name is refused here, so callers for whom a name is optional test for empty first. The
// ranges are spelled out so that the locale has no say in what a letter is.
bool is_name(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                    (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// The name a support or load goes by in messages and outputs: its own, or
// the word that gives it.
// The name the word gives, or none: messages then say what and where.
std::string name_of(const Head& head) { return std::string(head.name); }

// The value of one part of a support word, "k=50kip/in", into `parts`.
void read_support_part(const Word& word, std::string_view part,
                       SupportParts& parts) {
  const std::size_t equals = part.find('=');
  const std::string_view key = part.substr(0, std::min(equals, part.size()));
  const std::string_view value = equals == std::string_view::npos
                                     ? std::string_view()
                                     : part.substr(equals + 1);
  // Each key is tied to the field it fills and the quantity its number is read as, so a new part
  // is one more row here. Keys are compared whole, so k does not catch kr.
  const struct {
    std::string_view key;
    std::optional<double> SupportParts::*member;
    Quantity quantity;
  } keys[] = {
      {"k", &SupportParts::k, Quantity::stiffness},
      {"kr", &SupportParts::kr, Quantity::rotational_stiffness},
      {"settle", &SupportParts::settle, Quantity::deflection},
      {"turn", &SupportParts::turn, Quantity::rotation},
  };
  for (const auto& k : keys) {
    if (equals == std::string_view::npos || key != k.key) continue;
    // The optional itself records whether the part was given, so a second k= is refused even when
    // the first was 0.
    std::optional<double>& held = parts.*k.member;
    if (held) word.refuse(std::string(key) + " is given twice");
    held = word.value(value, k.quantity, key);
    return;
  }
  // Reached by a part without "=", an unknown key, and the empty part that a trailing colon
  // leaves.
  word.refuse(
      "after a support's place come :k=STIFFNESS, :kr=ROTATIONAL_STIFFNESS, "
      ":settle=DEFLECTION or :turn=ROTATION, not '" +
      std::string(part) + "'");
}

// pin@X, fixed.wall@0:kr=20000kip-ft/rad, hinge@X and the like.
void read_support(const Word& word, const Head& head, std::string_view rest,
                  Beam& beam) {
  const std::size_t colon = rest.find(':');
  const std::string_view at = rest.substr(0, colon);
  // Hinges go to a list of their own and take no parts, so they are dealt with before the support
  // kinds are looked up.
  if (head.kind == "hinge") {
    if (colon != std::string_view::npos) {
      word.refuse("a hinge is hinge@X, with nothing after its place");
    }
    const double x = word.value(at, Quantity::position, "the hinge's place");
    beam.hinges.push_back({x, name_of(head)});
    return;
  }
  const std::optional<SupportKind> kind = support_kind_named(head.kind);
  if (!kind) {
    word.refuse(head.kind == "spring"
                    ? "a spring support is pin@X:k=STIFFNESS, a rotational "
                      "spring fixed@X:kr=ROTATIONAL_STIFFNESS"
                    : "a support is pin@X, roller@X, fixed@X or guided@X, a "
                      "hinge hinge@X");
  }
  const double x = word.value(at, Quantity::position, "the support's place");
  SupportParts parts{*kind, {}, {}, {}, {}};
  // Each turn reads from one colon to the next. In 0:k=5:kr=2 the colons are at 1 and 5, so the
  // first part is 3 characters from 2, "k=5". For the last part next is npos, and substr cuts the
  // huge count at the end of the text. Without a colon the loop does not run.
  for (std::size_t from = colon; from != std::string_view::npos;) {
    const std::size_t next = rest.find(':', from + 1);
    read_support_part(word, rest.substr(from + 1, next - from - 1), parts);
    from = next;
  }
  // Checked only once all parts are in, so the parts are judged together and their order in the
  // word does not matter.
  if (const std::optional<PartRefusal> refusal = refusal_of(parts)) {
    word.refuse(refusal->message);
  }
  beam.supports.push_back(support_of(x, parts, name_of(head)));
}

// "FORCE@X" and the like: the value and the place, split at the @.
std::pair<std::string_view, std::string_view> split_at(const Word& word,
                                                       std::string_view value,
                                                       const char* form) {
  const std::size_t at = value.rfind('@');
  if (at == std::string_view::npos) {
    word.refuse(std::string("a load is written ") + form);
  }
  return {value.substr(0, at), value.substr(at + 1)};
}

// The load type after the last ':' of a load's value ("0..30ft:D"),
// which it leaves without it; none without one.
LoadType type_of(const Word& word, std::string_view& value) {
  // Takes 10@5:D apart into the type D and a value of 10@5. The caller's view is shortened only
  // when the type is known.
  const std::size_t colon = value.rfind(':');
  if (colon == std::string_view::npos) return LoadType::none;
  const LoadType type = load_type_named(value.substr(colon + 1));
  if (type == LoadType::none) {
    word.refuse("a load's type, after the ':', is D, L, Lr, S, R or W");
  }
  value = value.substr(0, colon);
  return type;
}

void read_load(const Word& word, const Head& head, std::string_view value,
               Beam& beam, bool need_type) {
  // Must come before split_at: otherwise the place would still carry its ":D" and be read as part
  // of the number.
  const LoadType type = type_of(word, value);
  if (need_type && type == LoadType::none) {
    word.refuse(
        "with combinations or a limit under some loads, each load has its "
        "type after a colon: :D, :L, :Lr, :S, :R or :W");
  }
  if (head.kind == "P") {
    const auto [force, at] = split_at(word, value, "P=FORCE@X");
    const double x = word.value(at, Quantity::position, "the load's place");
    beam.point_loads.push_back(
        {x, word.value(force, Quantity::force, "P"), name_of(head), type});
  } else if (head.kind == "M") {
    const auto [moment, at] = split_at(word, value, "M=MOMENT@X");
    const double x = word.value(at, Quantity::position, "the moment's place");
    beam.moments.push_back(
        {x, word.value(moment, Quantity::moment, "M"), name_of(head), type});
  } else {
    // The caller passes only P, M and w, so what is left here is w.
    const auto [load, at] =
        split_at(word, value, "w=LOAD@X1..X2 or w=LOAD1..LOAD2@X1..X2");
    const auto [x1, x2] =
        word.range(at, Quantity::position, "the load's place");
    double w1 = 0.0;
    double w2 = 0.0;
    // A single load is uniform, the same at both ends. In w=1..3@0..12ft, 1 goes with 0 ft and 3
    // with 12 ft; the load's own ".." is looked for only before the @.
    if (load.find("..") == std::string_view::npos) {
      w1 = w2 = word.value(load, Quantity::force_per_length, "w");
    } else {
      std::tie(w1, w2) = word.range(load, Quantity::force_per_length, "w");
    }
    beam.distributed_loads.push_back({x1, x2, w1, w2, name_of(head), type});
  }
}

}  // namespace

Beam beam_of_words(std::span<const std::string> words, bool need_types) {
  Beam beam;
  // NaN stands for a length not given. If no L= word comes, the beam is returned with it, so a
  // caller has to allow for that.
  beam.length = std::numeric_limits<double>::quiet_NaN();
  beam.length_name = "L";
  bool has_length = false;
  for (const std::string& text : words) {
    const Word word(text);
    const std::size_t equals = text.find('=');
    const std::size_t at = text.find('@');
    // A support's place comes before its parts' "=", a load's after its
    // value's.
    if (at != std::string::npos && at < equals) {
      const Head head = head_of(std::string_view(text).substr(0, at));
      if (!head.name.empty() && !is_name(head.name)) {
        word.refuse("a name is letters, digits, _ and -");
      }
      read_support(word, head, std::string_view(text).substr(at + 1), beam);
      continue;
    }
    if (equals == std::string::npos) {
      word.refuse(std::string("a beam's words are ") + beam_words_help);
    }
    const Head head = head_of(std::string_view(text).substr(0, equals));
    const std::string_view value = std::string_view(text).substr(equals + 1);
    if (!head.name.empty() && !is_name(head.name)) {
      word.refuse("a name is letters, digits, _ and -");
    }
    if (head.kind == "L" && head.name.empty()) {
      if (has_length) word.refuse("the length is given twice");
      beam.length = word.value(value, Quantity::length, "L");
      has_length = true;
    } else if (head.kind == "E" && head.name.empty()) {
      if (beam.E) word.refuse("E is given twice");
      beam.E = word.value(value, Quantity::modulus, "E");
    } else if (head.kind == "I" && head.name.empty()) {
      if (beam.I) word.refuse("I is given twice");
      beam.I = word.value(value, Quantity::second_moment, "I");
    } else if (head.kind == "X") {
      // Points may be given many times, each one added to the list, and an unnamed one is called
      // X.
      beam.points.push_back({head.name.empty() ? "X" : std::string(head.name),
                             word.value(value, Quantity::position, "X")});
    } else if (head.kind == "P" || head.kind == "M" || head.kind == "w") {
      read_load(word, head, value, beam, need_types);
    } else {
      word.refuse(std::string("a beam's words are ") + beam_words_help);
    }
  }
  return beam;
}

// Blanks always part words, so 12 ft comes out as two words and a value must be written without
// spaces. A # starts a comment even in the middle of a word: L=20#span gives L=20.
std::vector<std::string> words_of_text(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  bool comment = false;
  for (char c : text) {
    // The line's end closes a comment before the skip below, and then goes on to count as a blank
    // itself.
    if (c == '\n' || c == '\r') comment = false;
    if (comment) continue;
    if (c == '#') {
      comment = true;
    } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      if (!word.empty()) words.push_back(std::move(word));
      // A moved-from string holds an unspecified value, so it is cleared before the next word is
      // gathered.
      word.clear();
      continue;
    } else {
      word += c;
      continue;
    }
    // Only # gets this far: the word before it is complete and is stored now, as the comment's
    // characters are skipped.
    if (!word.empty()) words.push_back(std::move(word));
    word.clear();
  }
  // The last word has no blank after it when the text ends without a newline.
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

}  // namespace beamcalc
