#include "faces/diagram.h"

#include "faces/drawing.h"

namespace beamcalc {

namespace {

using namespace drawing;

constexpr int kLabelWidth = 10;  // the labels left of the axis
constexpr int kBarRows = 8;      // the rows above and below the zero line

struct Glyphs {
  bool half_cells;  // bars end in half cells
  const char* full;
  const char* upper;  // the upper half of a cell
  const char* lower;  // the lower half
  const char* rule;
  const char* mark;  // a support or load point on the zero line
  const char* axis;
  const char* axis_zero;
  const char* tick;
  const char* corner;
  const char* pin;
  const char* fixed;
  const char* guided;
  const char* spring;             // a spring holds the deflection
  const char* rotational_spring;  // one holds the rotation, not the deflection
  const char* hinge;              // on the beam
  const char* down;
  const char* up;
  const char* clockwise;
  const char* counter_clockwise;
  const char* spread;  // under a distributed load
  const char* beam;
  const char* legend;
};

constexpr Glyphs kBlocks{
    .half_cells = true,
    .full = "█",
    .upper = "▀",
    .lower = "▄",
    .rule = "─",
    .mark = "┼",
    .axis = "│",
    .axis_zero = "┤",
    .tick = "┴",
    .corner = "└",
    .pin = "▲",
    .fixed = "█",
    .guided = "╫",
    .spring = "ξ",
    .rotational_spring = "▓",
    .hinge = "○",
    .down = "↓",
    .up = "↑",
    .clockwise = "↻",
    .counter_clockwise = "↺",
    .spread = "═",
    .beam = "━",
    .legend =
        "Legend: ▲ pin  █ fixed  ╫ guided  ↓ ↑ load  ↻ ↺ moment  ═ distributed load"};
constexpr Glyphs kAscii{
    .half_cells = false,
    .full = "#",
    .upper = "#",
    .lower = "#",
    .rule = "-",
    .mark = "+",
    .axis = "|",
    .axis_zero = "+",
    .tick = "+",
    .corner = "+",
    .pin = "^",
    .fixed = "#",
    .guided = "H",
    .spring = "S",
    .rotational_spring = "%",
    .hinge = "o",
    .down = "v",
    .up = "^",
    .clockwise = "@",
    .counter_clockwise = "@",
    .spread = "=",
    .beam = "-",
    .legend =
        "Legend: ^ pin  # fixed  H guided  v ^ load  @ moment  = distributed load"};

using Cells = std::vector<std::string>;

std::size_t column_of(double x, double length) {
  return static_cast<std::size_t>(std::lround(x / length * (kColumns - 1)));
}

std::string text_line(std::string label, const char* axis, const Cells& cells) {
  label.insert(
      0, kLabelWidth - std::min<std::size_t>(label.size(), kLabelWidth), ' ');
  std::string line = label + axis;
  for (const std::string& cell : cells) line += cell;
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line + "\n";
}

// A support of the classic kinds by its kind; one with a spring by the
// spring, the deflection's first.
const char* support_glyph(const Support& support, const Glyphs& g) {
  if (support.deflection.hold == Hold::spring) return g.spring;
  if (support.rotation.hold == Hold::spring) return g.rotational_spring;
  switch (support.kind().value_or(SupportKind::pin)) {
    case SupportKind::pin:
      return g.pin;
    case SupportKind::fixed:
      return g.fixed;
    case SupportKind::guided:
      return g.guided;
  }
  return g.pin;
}

// The legend's second line, of the springs and hinges that the beam has,
// under the first's symbols; none for a beam of the classic supports.
std::string more_legend(const Beam& beam, const Glyphs& g) {
  const auto any = [&](auto holds) {
    return std::any_of(beam.supports.begin(), beam.supports.end(), holds);
  };
  std::string line;
  const auto add = [&](const char* glyph, const char* what) {
    line +=
        (line.empty() ? "        " : "  ") + std::string(glyph) + " " + what;
  };
  if (any([](const Support& s) { return s.deflection.hold == Hold::spring; })) {
    add(g.spring, "spring");
  }
  if (any([](const Support& s) {
        return s.deflection.hold != Hold::spring &&
               s.rotation.hold == Hold::spring;
      })) {
    add(g.rotational_spring, "rotational spring");
  }
  if (!beam.hinges.empty()) add(g.hinge, "hinge");
  return line.empty() ? "" : line + "\n";
}

std::string beam_text(const Beam& beam, const Glyphs& g) {
  const double length = beam.length;
  Cells loads(kColumns, " "), spread(kColumns, " "), supports(kColumns, " ");
  for (const PointLoad& p : beam.point_loads) {
    loads[column_of(p.x, length)] = p.force >= 0.0 ? g.down : g.up;
  }
  for (const AppliedMoment& m : beam.moments) {
    loads[column_of(m.x, length)] =
        m.moment >= 0.0 ? g.clockwise : g.counter_clockwise;
  }
  for (const DistributedLoad& d : beam.distributed_loads) {
    for (std::size_t c = column_of(d.x1, length); c <= column_of(d.x2, length);
         ++c) {
      spread[c] = g.spread;
    }
  }
  for (const Support& support : beam.supports) {
    supports[column_of(support.x, length)] = support_glyph(support, g);
  }
  Cells beam_cells(kColumns, g.beam);
  for (const Hinge& hinge : beam.hinges) {
    beam_cells[column_of(hinge.x, length)] = g.hinge;
  }
  std::string text = std::string(g.legend) + "\n" + more_legend(beam, g);
  std::string label = "loads";
  if (!beam.point_loads.empty() || !beam.moments.empty()) {
    text += text_line(std::exchange(label, ""), " ", loads);
  }
  if (!beam.distributed_loads.empty()) text += text_line(label, " ", spread);
  text += text_line("beam", " ", beam_cells);
  return text + text_line("supports", " ", supports);
}

// The shared x axis: a tick and its x at each round step of the output's
// unit.
std::string ruler_text(double length, const Glyphs& g, OutputUnits units) {
  Cells rule(kColumns, g.rule), labels(kColumns, " ");
  std::size_t free_from = 0;  // the first column no label covers yet
  const double per_foot = units(Quantity::position, 1.0);
  for (double x : tick_points(length * per_foot)) {
    const std::size_t column = column_of(x / per_foot, length);
    rule[column] = g.tick;
    const std::string label = number(x, 4);
    const std::size_t start = std::min(
        column - std::min(column, label.size() / 2), kColumns - label.size());
    if (start < free_from) continue;
    for (std::size_t k = 0; k < label.size(); ++k) {
      labels[start + k] = label.substr(k, 1);
    }
    free_from = start + label.size() + 1;
  }
  return text_line("", g.corner, rule) +
         text_line("x (" + std::string(units.word(Quantity::position)) + ")",
                   " ", labels);
}

// The smallest and the largest value drawn in each column: the value at the
// column's x and those on both sides of each break nearest the column, so
// that a jump or a peak at a support or load point is drawn whole.
struct Span {
  double low;
  double high;
};

// A band as drawn: upward positive.
Span drawn_span(const Band& b, const Diagram& d) {
  const double a = d.up * b.low, c = d.up * b.high;
  return {std::min(a, c), std::max(a, c)};
}

std::vector<Span> column_spans(const Drawn& s, const Diagram& d) {
  const double length = s.beam().length;
  std::vector<Span> spans;
  for (int c = 0; c < kColumns; ++c) {
    spans.push_back(drawn_span(s.at(d.quantity, x_of_column(c, length)), d));
  }
  for (double x : s.breaks()) {
    Span& span = spans[column_of(x, length)];
    std::vector<Span> sides{drawn_span(s.at(d.quantity, x), d)};
    if (x > 0.0) sides.push_back(drawn_span(s.left_of(d.quantity, x), d));
    for (const Span& side : sides) {
      span.low = std::min(span.low, side.low);
      span.high = std::max(span.high, side.high);
    }
  }
  return spans;
}

// The half rows per unit value: the largest with which both the highest and
// the lowest value fit in the rows, shared between the two sides.
double bar_scale(const Extent& extent) {
  double best = 0.0;
  for (int up = 0; up <= kBarRows; ++up) {
    const int down = kBarRows - up;
    if ((extent.high > 0.0 && up == 0) || (extent.low < 0.0 && down == 0)) {
      continue;
    }
    double scale = std::numeric_limits<double>::infinity();
    if (extent.high > 0.0) scale = 2.0 * up / extent.high;
    if (extent.low < 0.0) scale = std::min(scale, 2.0 * down / -extent.low);
    best = std::max(best, scale);
  }
  return best;
}

// The half rows a value's bar fills away from the zero line.
int half_rows(double value, double scale, const Glyphs& g) {
  const double halves = std::max(0.0, value) * scale;
  const double rounded =
      g.half_cells ? std::round(halves) : 2.0 * std::round(halves / 2.0);
  if (!(rounded >= 0.0)) return 0;  // not a number
  return static_cast<int>(std::min(rounded, 2.0 * kBarRows));
}

// The rows a bar of `value` reaches, at least one for a value not zero.
int rows_for(double value, double scale, const Glyphs& g) {
  if (value <= 0.0) return 0;
  return std::max(1, (half_rows(value, scale, g) + 1) / 2);
}

// The cell `row` rows away from the zero line (0 next to it) of a bar
// `filled` half rows long; `near_half` is the half cell next to the line.
const char* bar_cell(int filled, int row, const char* near_half,
                     const Glyphs& g) {
  if (filled >= 2 * row + 2) return g.full;
  if (filled == 2 * row + 1) return near_half;
  return " ";
}

std::string zero_line(const Drawn& s, const Glyphs& g) {
  Cells cells(kColumns, g.rule);
  for (double x : marked_points(s.beam())) {
    cells[column_of(x, s.beam().length)] = g.mark;
  }
  return text_line("0", g.axis_zero, cells);
}

// The rows on one side of the zero line, the farthest first when `above`;
// the farthest row is labelled with `end_label`.
std::string bar_rows(const std::vector<Span>& spans, bool above, int rows,
                     double scale, const std::string& end_label,
                     const Glyphs& g) {
  std::string text;
  for (int i = 0; i < rows; ++i) {
    const int row = above ? rows - 1 - i : i;
    Cells cells;
    for (const Span& span : spans) {
      const int filled = half_rows(above ? span.high : -span.low, scale, g);
      cells.push_back(bar_cell(filled, row, above ? g.lower : g.upper, g));
    }
    text += text_line(row == rows - 1 ? end_label : "", g.axis, cells);
  }
  return text;
}

std::string diagram_text(const Drawn& s, const Diagram& d, const Glyphs& g,
                         OutputUnits units) {
  const Extent extent = drawn_extent(s, d);
  const std::string title = title_of(d, units, s.is_envelope());
  if (extent.high == extent.low) {
    return title + ": zero everywhere\n" + zero_line(s, g);
  }
  const double scale = bar_scale(extent);
  const std::vector<Span> spans = column_spans(s, d);
  const std::string indent(kLabelWidth + 1, ' ');
  return title + "\n" +
         bar_rows(spans, true, rows_for(extent.high, scale, g), scale,
                  number(units(d.unit, d.up * extent.high), 4), g) +
         zero_line(s, g) +
         bar_rows(spans, false, rows_for(-extent.low, scale, g), scale,
                  number(units(d.unit, d.up * extent.low), 4), g) +
         indent + extremes_text(s, d, "\n" + indent, units) + "\n";
}

}  // namespace

std::string text_diagrams(const Drawn& s, bool ascii, OutputUnits units) {
  const Glyphs& g = ascii ? kAscii : kBlocks;
  std::string text = beam_text(s.beam(), g);
  for (const Diagram& d : diagrams_of(s)) {
    text += "\n" + diagram_text(s, d, g, units);
  }
  return text + "\n" + ruler_text(s.beam().length, g, units);
}

std::string text_diagrams(const Solution& s, bool ascii, OutputUnits units) {
  return text_diagrams(Drawn(s), ascii, units);
}

}  // namespace beamcalc
