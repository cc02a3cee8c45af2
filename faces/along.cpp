/*
 * Samples a solved beam at even steps merged with its break points, and writes the samples as
 * text, CSV or JSON rows. along_rows alone decides which points appear and in what order; each
 * writer gives it a callback that formats one row. The callbacks append to a Blocks buffer, which
 * goes out whenever it is large enough and once more after the last row. Values stay in the
 * model's units until a writer converts them through OutputUnits.
 */
#include "faces/along.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "faces/beam_text.h"
#include "faces/console.h"
#include "faces/formats.h"

namespace beamcalc {

namespace {

// Writes what has gathered once it is a block, and the rest at the end.
class Blocks {
 public:
  explicit Blocks(std::FILE* out) : out_(out) {}
  // Handed out by reference so that a row is appended in place. Call maybe_write after a whole
  // row, so that no block ends inside one.
  std::string& text() { return text_; }
  void maybe_write() {
    // The limit is 16384 bytes, tested after each row, so the buffer passes it by one row at most.
    if (text_.size() >= 1 << 14) write();
  }
  // Must also be called once after the last row: there is no destructor to write what is still
  // held.
  void write() {
    write_bytes(out_, text_);
    text_.clear();
  }

 private:
  std::FILE* out_;
  std::string text_;
};

}  // namespace

void along_rows(const Solution& s, int steps,
                const std::function<void(const AlongRow&)>& row) {
  const double length = s.beam().length;
  // Relative to the length, so that rounding in length * i / steps does not make a second row
  // beside a break. For a length of 20 it is 2e-11.
  const double near = length * 1e-12;  // an even point this near a break is it
  const std::vector<double>& breaks = s.breaks();
  // Negative while no row is out, so that a first row at x = 0 is not taken for a repeat.
  double last = -1.0;  // the x of the last row
  const auto emit = [&](double x, bool is_break) {
    // Drops a point that coincides with the last row, such as two breaks at one place. The gap is
    // measured from the last row written, not from the last point dropped.
    if (last >= 0.0 && x - last <= near) return;
    last = x;
    if (is_break) {
      // Only breaks are tested for a jump. Where there is one, s.at(x) supplies the values on its
      // right.
      if (const std::optional<Section> left = left_of_jump(s, x)) {
        row({x, Side::left, *left});
        row({x, Side::right, s.at(x)});
        return;
      }
    }
    row({x, Side::none, s.at(x)});
  };
  // The even points and the breaks, both in order, merged.
  std::size_t next = 0;
  for (int i = 0; i <= steps; ++i) {
    // The last point is the length itself, free of rounding. With steps = 0 this choice also
    // avoids a division by zero.
    const double even = i == steps ? length : length * i / steps;
    bool taken = false;
    // Breaks up to this even point go first, and one that coincides with it takes its place. With
    // length 20 and 4 steps, a break at 5 replaces the even point 5, while a break at 7 gives its
    // own row before 10.
    while (next < breaks.size() && breaks[next] <= even + near) {
      taken = taken || std::fabs(breaks[next] - even) <= near;
      emit(breaks[next++], true);
    }
    if (!taken) emit(even, false);
  }
  while (next < breaks.size()) emit(breaks[next++], true);
}

void write_along_text(const Solution& s, int steps, OutputUnits units,
                      std::FILE* out) {
  using enum Quantity;
  const auto column = [](std::string text) {
    // Pads on the left to 15 bytes, which aligns the columns to the right; a longer text is kept
    // whole.
    if (text.size() < 15) text.insert(0, 15 - text.size(), ' ');
    return text;
  };
  const auto heading = [&](const char* name, Quantity quantity) {
    return column(std::string(name) + " " + std::string(units.unit(quantity)));
  };
  write_bytes(out, heading("x", position) + heading("shear", force) +
                       heading("moment", moment) + heading("slope", slope) +
                       heading("deflection", deflection) + "\n");
  // The largest size in each column over the whole beam, passed to text_of with every value so
  // that all rows of a column are measured against the same figure.
  const double shear_scale = largest_size(s.shear_range());
  const double moment_scale = largest_size(s.moment_range());
  const double deflection_scale =
      s.has_deflections() ? largest_size(*s.deflection_range()) : 0.0;
  // A slope has no range of its own here, so its scale is the largest deflection, taken from
  // inches to feet, over the length: 1.2 inches on 20 ft give 0.005.
  const double slope_scale =
      s.has_deflections() ? deflection_scale / 12.0 / s.beam().length : 0.0;
  const auto value = [&](Quantity quantity, double v, double scale) {
    return column(
        text_of(units(quantity, v), std::fabs(units(quantity, scale))));
  };
  Blocks blocks(out);
  along_rows(s, steps, [&](const AlongRow& r) {
    const Section& at = r.values;
    std::string x = text_of(units(position, r.x));
    if (r.side != Side::none) x += std::string(" ") + side_name(r.side);
    blocks.text() +=
        column(x) + value(force, at.shear, shear_scale) +
        value(moment, at.moment, moment_scale) +
        (at.slope ? value(slope, *at.slope, slope_scale) : column("-")) +
        (at.deflection ? value(deflection, *at.deflection, deflection_scale)
                       : column("-")) +
        "\n";
    blocks.maybe_write();
  });
  blocks.write();
}

void write_along_csv(const Solution& s, int steps, OutputUnits units,
                     std::FILE* out) {
  using enum Quantity;
  const auto name = [&](const char* column, Quantity quantity) {
    return std::string(column) + "[" + std::string(units.unit(quantity)) + "]";
  };
  write_bytes(out, name("x", position) + "," + name("shear", force) + "," +
                       name("moment", moment) + "," + name("slope", slope) +
                       "," + name("deflection", deflection) + ",side\n");
  Blocks blocks(out);
  along_rows(s, steps, [&](const AlongRow& r) {
    const Section& at = r.values;
    // An absent slope or deflection leaves its field empty but keeps its comma, so each row has as
    // many fields as the header.
    blocks.text() +=
        shortest_decimal(units(position, r.x)) + "," +
        shortest_decimal(units(force, at.shear)) + "," +
        shortest_decimal(units(moment, at.moment)) + "," +
        (at.slope ? shortest_decimal(units(slope, *at.slope)) : "") + "," +
        (at.deflection ? shortest_decimal(units(deflection, *at.deflection))
                       : "") +
        "," + side_name(r.side) + "\n";
    blocks.maybe_write();
  });
  blocks.write();
}

void write_along_json(const Solution& s, int steps, int depth,
                      OutputUnits units, std::FILE* out) {
  using enum Quantity;
  // depth must not be negative, since the cast would turn it into a huge count.
  const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
  const auto optional = [&](Quantity quantity, const std::optional<double>& v) {
    return v ? json_number(units(quantity, *v)) : Json(nullptr);
  };
  Blocks blocks(out);
  bool first = true;
  along_rows(s, steps, [&](const AlongRow& r) {
    const Section& at = r.values;
    const Json row = {{"x", json_number(units(position, r.x))},
                      {"side", r.side == Side::none ? Json(nullptr)
                                                    : Json(side_name(r.side))},
                      {"shear", json_number(units(force, at.shear))},
                      {"moment", json_number(units(moment, at.moment))},
                      {"slope", optional(slope, at.slope)},
                      {"deflection", optional(deflection, at.deflection)}};
    // The separator goes before each row, so none trails the last one. The text ends without a
    // newline, which is left to the caller along with the brackets.
    blocks.text() += first ? "\n" : ",\n";
    first = false;
    blocks.text() += indent + json_text(row, depth);
    blocks.maybe_write();
  });
  blocks.write();
}

}  // namespace beamcalc
