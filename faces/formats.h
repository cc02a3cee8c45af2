// The machine-readable forms of a value: the shortest decimal that reads
// back to the same number, a JSON number, and a CSV field.
#pragma once

#include <cmath>
// Declared only: the batch's files, which make no JSON value, do not parse
// the whole JSON library.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "model/units.h"

namespace beamcalc {

using Json = nlohmann::ordered_json;

// The shortest decimal that reads back to the same float, or the same
// double ("37.5", "0.1", "2.9e+07"); empty when the value is not finite.
std::string shortest_decimal(float value);
std::string shortest_decimal(double value);
// The value as JSON text writes its json_number, appended to `text`;
// nothing when it is not finite.
void append_json_number(std::string& text, float value);
void append_json_number(std::string& text, double value);
// The same, written at `out`, which has room for 32 bytes; returns the end
// of what was written.
char* write_json_number(char* out, float value);
char* write_json_number(char* out, double value);
// True when `text` is what write_json_number writes for the double nearest
// it: a plain decimal ("-20.25", "0.003", "29000000") of at most 15
// significant digits, each of them a double of its own, in the form the
// writer gives (no sign but '-', no zero that is not needed, a point only
// with digits on both sides, fixed where that is no longer than scientific).
// A value read from such a text is written by copying it.
bool writes_itself(std::string_view text);
// The same for a value read by plain_decimal, from how it was written;
// inline, as a batch asks it of every field.
bool fraction_writes_itself(const PlainForm& form);  // one that begins "0."
inline bool writes_itself(double value, const PlainForm& form) {
  // No '+', and a whole part of one digit or more, the first not 0 unless
  // alone.
  if (form.plus || form.whole_digits == 0 ||
      (form.first == '0' && form.whole_digits > 1)) {
    return false;
  }
  if (!form.point) {
    // A whole number, written as its integer: -0 is written 0.
    return form.whole_digits <= 15 && !(value == 0 && std::signbit(value));
  }
  if (form.after_point == 0 || form.last == '0' ||
      form.digits >= 1000000000000000u) {
    return false;
  }
  // Up to 15 significant digits, and the whole part not 0: as many digits
  // as the scientific form and a point, which is shorter.
  return form.first != '0' || fraction_writes_itself(form);
}

// The value as a JSON number that reads back to the same float or double
// (a whole number is written without a fraction); null when not finite.
Json json_number(float value);
Json json_number(double value);

// The document as JSON text, indented by two blanks a level. The library
// writes the structure and the strings; numbers are written by
// std::to_chars, which gives the shortest decimal that reads back (the
// library's own number writer sometimes gives more digits than that:
// 2.2545777999999998e+20 for the double nearest 2.2545778e+20).
std::string json_text(const Json& document);
// The value as it is written nested `depth` levels deep in a document: its
// inner lines indented as there, its first line not.
std::string json_text(const Json& value, int depth);

// A CSV field as RFC 4180 writes it: quoted, with its quotes doubled, when
// it holds a comma, a quote or a line end.
std::string csv_field(std::string_view text);

}  // namespace beamcalc
