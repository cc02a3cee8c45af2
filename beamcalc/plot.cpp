#include "beamcalc/plot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

namespace beamcalc {

namespace {

// ---- What is drawn, common to the text and the picture ----

enum class Quantity { shear, moment, deflection };

struct Diagram {
  Quantity quantity;
  const char* name;
  const char* title;
  const char* unit;
  double up;  // 1 when positive values are drawn upward, -1 when downward
  const char* fill;  // the picture's colours
  const char* stroke;
};

constexpr Diagram kShear{Quantity::shear, "shear",  "Shear (kips)", "kips", 1.0,
                         "#d6e6f5",       "#1f5f9f"};
constexpr Diagram kMoment{
    Quantity::moment, "moment", "Moment (ft-kips, sagging positive)",
    "ft-kips",        1.0,      "#fbe0c8",
    "#b0540a"};
constexpr Diagram kDeflection{Quantity::deflection,
                              "deflection",
                              "Deflection (inches, drawn as the beam bends)",
                              "inches",
                              -1.0,
                              "#d9eed9",
                              "#2b7a2b"};

std::vector<Diagram> diagrams_of(const Solution& s) {
  std::vector<Diagram> diagrams{kShear, kMoment};
  if (s.has_deflections()) diagrams.push_back(kDeflection);
  return diagrams;
}

double value_at(const Solution& s, Quantity quantity, double x) {
  const Section at = s.at(x);
  switch (quantity) {
    case Quantity::shear:
      return at.shear;
    case Quantity::moment:
      return at.moment;
    case Quantity::deflection:
      return *at.deflection;
  }
  return 0.0;
}

// The value just left of x (s.at gives the one just right).
double value_left_of(const Solution& s, Quantity quantity, double x) {
  return value_at(s, quantity, x - s.beam().length * 1e-9);
}

const Range& range_of(const Solution& s, Quantity quantity) {
  switch (quantity) {
    case Quantity::shear:
      return s.shear_range();
    case Quantity::moment:
      return s.moment_range();
    case Quantity::deflection:
      return *s.deflection_range();
  }
  return s.shear_range();
}

double magnitude(const Range& range) {
  return std::max(std::fabs(range.max.value), std::fabs(range.min.value));
}

// The loads' total in kips, next to which a shear of rounding size is zero.
double load_total(const Beam& beam) {
  double total = 0.0;
  for (const PointLoad& p : beam.point_loads) total += std::fabs(p.force);
  for (const AppliedMoment& m : beam.moments) {
    total += std::fabs(m.moment) / beam.length;
  }
  for (const DistributedLoad& d : beam.distributed_loads) {
    total += std::max(std::fabs(d.w1), std::fabs(d.w2)) * (d.x2 - d.x1);
  }
  return total;
}

// A diagram of rounding-size values only; a beam whose moment is zero
// everywhere does not bend. Values all below 1e-300 are zero too: no scale
// that draws them is a number.
bool is_zero(const Solution& s, Quantity quantity) {
  if (magnitude(range_of(s, quantity)) < 1e-300) return true;
  const double loads = load_total(s.beam()) * 1e-12;
  if (quantity == Quantity::shear) {
    return magnitude(s.shear_range()) <= loads;
  }
  return magnitude(s.moment_range()) <= loads * s.beam().length;
}

// At most `digits` significant digits, as the beam block writes its
// results; a value within rounding of zero next to `scale` is written 0.
std::string number(double value, int digits = 7, double scale = 0.0) {
  if (std::fabs(value) <= scale * 1e-12) value = 0.0;
  if (value == 0.0) return "0";
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value,
                                    std::chars_format::general, digits);
  std::string written(text, result.ptr);
  std::replace(written.begin(), written.end(), 'e', 'E');
  return written;
}

// "max 100 ft-kips at 10 ft"
std::string extreme_label(const char* which, const Extreme& e, const Diagram& d,
                          double scale) {
  return std::string(which) + " " + number(e.value, 7, scale) + " " + d.unit +
         " at " + number(e.x) + " ft";
}

bool is_constant(const Range& range) {
  return std::fabs(range.max.value - range.min.value) <=
         magnitude(range) * 1e-9;
}

// Both extremes joined by `separator`, or the one value of a diagram that
// is constant along the beam.
std::string extremes_text(const Solution& s, const Diagram& d,
                          const std::string& separator) {
  const Range& range = range_of(s, d.quantity);
  const double scale = magnitude(range);
  if (is_constant(range)) {
    return number(range.max.value, 7, scale) + " " + d.unit + " everywhere";
  }
  return extreme_label("max", range.max, d, scale) + separator +
         extreme_label("min", range.min, d, scale);
}

// The highest and the lowest value as drawn, zero among them.
struct Extent {
  double high;
  double low;
};

Extent drawn_extent(const Solution& s, const Diagram& d) {
  if (is_zero(s, d.quantity)) return {0.0, 0.0};
  const Range& range = range_of(s, d.quantity);
  const double scale = magnitude(range) * 1e-9;
  double a = d.up * range.max.value, b = d.up * range.min.value;
  if (std::fabs(a) <= scale) a = 0.0;
  if (std::fabs(b) <= scale) b = 0.0;
  return {std::max({0.0, a, b}), std::min({0.0, a, b})};
}

// The x of the ticks along the beam: about six at a round step, and the
// beam's end when it is not near one.
std::vector<double> tick_points(double length) {
  const double rough = length / 6.0;
  const double decade = std::pow(10.0, std::floor(std::log10(rough)));
  double step = 10.0 * decade;
  for (double factor : {5.0, 2.0, 1.0}) {
    if (factor * decade >= rough) step = factor * decade;
  }
  std::vector<double> xs;
  for (int i = 0; i * step <= length * (1.0 + 1e-9); ++i) {
    xs.push_back(i * step);
  }
  if (length - xs.back() > 0.4 * step) xs.push_back(length);
  return xs;
}

// ---- Text ----

constexpr int kLabelWidth = 10;  // the labels left of the axis
constexpr int kColumns = 66;     // the columns of the beam, 0 to L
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

double x_of_column(int column, double length) {
  return length * column / (kColumns - 1);
}

std::string text_line(std::string label, const char* axis, const Cells& cells) {
  label.insert(
      0, kLabelWidth - std::min<std::size_t>(label.size(), kLabelWidth), ' ');
  std::string line = label + axis;
  for (const std::string& cell : cells) line += cell;
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line + "\n";
}

const char* support_glyph(SupportKind kind, const Glyphs& g) {
  switch (kind) {
    case SupportKind::pin:
      return g.pin;
    case SupportKind::fixed:
      return g.fixed;
    case SupportKind::guided:
      return g.guided;
  }
  return g.pin;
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
    supports[column_of(support.x, length)] =
        support_glyph(support.kind().value_or(SupportKind::pin), g);
  }
  std::string text = std::string(g.legend) + "\n";
  std::string label = "loads";
  if (!beam.point_loads.empty() || !beam.moments.empty()) {
    text += text_line(std::exchange(label, ""), " ", loads);
  }
  if (!beam.distributed_loads.empty()) text += text_line(label, " ", spread);
  text += text_line("beam", " ", Cells(kColumns, g.beam));
  return text + text_line("supports", " ", supports);
}

// The shared x axis: a tick and its x at each round step.
std::string ruler_text(double length, const Glyphs& g) {
  Cells rule(kColumns, g.rule), labels(kColumns, " ");
  std::size_t free_from = 0;  // the first column no label covers yet
  for (double x : tick_points(length)) {
    const std::size_t column = column_of(x, length);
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
  return text_line("", g.corner, rule) + text_line("x (ft)", " ", labels);
}

// The smallest and the largest value drawn in each column: the value at the
// column's x and those on both sides of each break nearest the column, so
// that a jump or a peak at a support or load point is drawn whole.
struct Span {
  double low;
  double high;
};

std::vector<Span> column_spans(const Solution& s, const Diagram& d) {
  const double length = s.beam().length;
  std::vector<Span> spans;
  for (int c = 0; c < kColumns; ++c) {
    const double v = d.up * value_at(s, d.quantity, x_of_column(c, length));
    spans.push_back({v, v});
  }
  for (double x : s.breaks()) {
    Span& span = spans[column_of(x, length)];
    std::vector<double> sides{d.up * value_at(s, d.quantity, x)};
    if (x > 0.0) sides.push_back(d.up * value_left_of(s, d.quantity, x));
    for (double v : sides) {
      span.low = std::min(span.low, v);
      span.high = std::max(span.high, v);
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

std::string zero_line(const Solution& s, const Glyphs& g) {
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

std::string diagram_text(const Solution& s, const Diagram& d, const Glyphs& g) {
  const Extent extent = drawn_extent(s, d);
  if (extent.high == extent.low) {
    return std::string(d.title) + ": zero everywhere\n" + zero_line(s, g);
  }
  const double scale = bar_scale(extent);
  const std::vector<Span> spans = column_spans(s, d);
  const std::string indent(kLabelWidth + 1, ' ');
  return std::string(d.title) + "\n" +
         bar_rows(spans, true, rows_for(extent.high, scale, g), scale,
                  number(d.up * extent.high, 4), g) +
         zero_line(s, g) +
         bar_rows(spans, false, rows_for(-extent.low, scale, g), scale,
                  number(d.up * extent.low, 4), g) +
         indent + extremes_text(s, d, "\n" + indent) + "\n";
}

// ---- SVG ----

constexpr double kWidth = 800.0;
constexpr double kLeft = 100.0;  // the beam's ends
constexpr double kRight = 715.0;
constexpr double kCaptionLine = 18.0;
constexpr double kBeamHeight = 210.0;
constexpr double kBeamLine = 120.0;  // the beam, below the drawing's top
constexpr double kPanelHeight = 230.0;
constexpr double kTitleBand = 30.0;
constexpr double kLabelBand = 26.0;
constexpr const char* kInk = "stroke=\"#222\" stroke-width=\"1.5\"";

double caption_height(std::size_t lines) {
  return 50.0 + kCaptionLine * static_cast<double>(lines);
}

std::string fixed(double v) {
  char text[32];
  const auto result =
      std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 2);
  return std::string(text, result.ptr);
}

std::string escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string text_element(double x, double y, int size, const char* anchor,
                         std::string_view text, const char* extra = "") {
  return "<text x=\"" + fixed(x) + "\" y=\"" + fixed(y) + "\" font-size=\"" +
         std::to_string(size) + "\" text-anchor=\"" + anchor + "\"" + extra +
         ">" + escaped(text) + "</text>\n";
}

std::string line_element(double x1, double y1, double x2, double y2,
                         const char* style) {
  return "<line x1=\"" + fixed(x1) + "\" y1=\"" + fixed(y1) + "\" x2=\"" +
         fixed(x2) + "\" y2=\"" + fixed(y2) + "\" " + style + "/>\n";
}

using Points = std::vector<std::pair<double, double>>;

std::string points_text(const Points& points) {
  std::string text;
  for (const auto& [x, y] : points) {
    if (!text.empty()) text += ' ';
    text += fixed(x) + "," + fixed(y);
  }
  return text;
}

std::string polygon_element(const Points& points, const std::string& style) {
  return "<polygon points=\"" + points_text(points) + "\" " + style + "/>\n";
}

// The picture's labels: kept inside it, and each moved up until it
// overlaps neither a drawing that reserved its room nor a label placed
// before it. They are placed last, when every drawing has reserved its room.
class Labels {
 public:
  void reserve(double left, double right, double top, double bottom) {
    boxes_.push_back({left, right, top, bottom});
  }

  // The text with its anchor ("start", "middle" or "end") at x and its
  // baseline at y.
  void add(std::string text, double x, double y,
           std::string_view anchor = "middle") {
    const double width = 0.6 * kSize * code_points(text);
    double left = anchor == "start" ? x
                  : anchor == "end" ? x - width
                                    : x - width / 2.0;
    left = std::clamp(left, 8.0, kWidth - 8.0 - width);
    pending_.push_back({std::move(text), {left, left + width, y - kSize, y}});
  }

  std::string svg() {
    std::string texts;
    for (auto& [text, box] : pending_) {
      while (overlaps(box)) {
        box.top -= kSize + 3.0;
        box.bottom -= kSize + 3.0;
      }
      boxes_.push_back(box);
      texts += text_element((box.left + box.right) / 2.0, box.bottom, kSize,
                            "middle", text);
    }
    return texts;
  }

 private:
  static constexpr int kSize = 12;

  // Its bottom is the text's baseline: descenders may touch what is below.
  struct Box {
    double left, right, top, bottom;
  };
  struct Pending {
    std::string text;
    Box box;
  };

  static double code_points(std::string_view text) {
    return static_cast<double>(std::count_if(
        text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  }

  bool overlaps(const Box& a) const {
    return std::any_of(boxes_.begin(), boxes_.end(), [&](const Box& b) {
      return a.left < b.right && b.left < a.right && a.top < b.bottom &&
             b.top < a.bottom;
    });
  }

  std::vector<Box> boxes_;
  std::vector<Pending> pending_;
};

// An arrow head with its tip at (x, y), pointing along the unit (dx, dy).
std::string arrow_head(double x, double y, double dx, double dy) {
  const double bx = x - 10.0 * dx, by = y - 10.0 * dy;
  return polygon_element(
      {{x, y}, {bx - 4.5 * dy, by + 4.5 * dx}, {bx + 4.5 * dy, by - 4.5 * dx}},
      "fill=\"#222\"");
}

// An arrow down to the beam, or to the top of a guided end's plate.
std::string point_load_svg(const PointLoad& p, double x, double beam_y,
                           bool on_guide, Labels& labels) {
  const double top = beam_y - 75.0;
  const double bottom = beam_y - (on_guide ? 19.0 : 4.0);
  std::string svg = line_element(x, top, x, bottom, kInk);
  svg += p.force >= 0.0 ? arrow_head(x, bottom, 0.0, 1.0)
                        : arrow_head(x, top, 0.0, -1.0);
  labels.reserve(x - 5.0, x + 5.0, top, beam_y);
  labels.add(number(std::fabs(p.force)) + " kips", x, top - 6.0);
  return svg;
}

// A curved arrow about the point: beside the beam at an end, over it
// elsewhere; its head shows the sense.
std::string moment_svg(const AppliedMoment& m, double x, double beam_y,
                       double length, Labels& labels) {
  const double pi = std::acos(-1.0), r = 30.0;
  const double middle = m.x <= 0.0 ? pi : m.x >= length ? 0.0 : pi / 2.0;
  const bool clockwise = m.moment >= 0.0;
  // Clockwise on the page turns from the larger angle to the smaller.
  const double from = middle + (clockwise ? 0.7 : -0.7);
  const double to = middle + (clockwise ? -0.7 : 0.7);
  const auto at = [&](double angle) {
    return std::pair{x + r * std::cos(angle), beam_y - r * std::sin(angle)};
  };
  const auto [x1, y1] = at(from);
  const auto [x2, y2] = at(to);
  std::string svg = "<path d=\"M " + fixed(x1) + " " + fixed(y1) +
                    " A 30 30 0 0 " + (clockwise ? "1 " : "0 ") + fixed(x2) +
                    " " + fixed(y2) + "\" fill=\"none\" " + kInk + "/>\n";
  const double sense = clockwise ? 1.0 : -1.0;
  svg += arrow_head(x2, y2, sense * std::sin(to), sense * std::cos(to));
  labels.reserve(std::min(x1, x2) - 8.0, std::max(x1, x2) + 8.0,
                 beam_y - r - 2.0, beam_y + r * std::sin(0.7) + 2.0);
  const char* anchor = m.x <= 0.0 ? "end" : m.x >= length ? "start" : "middle";
  labels.add(number(std::fabs(m.moment)) + " ft-kips", x, beam_y - r - 6.0,
             anchor);
  return svg;
}

// A band whose height follows the load, with arrows down to the beam.
std::string distributed_svg(const DistributedLoad& d, const DiagramPanel& map,
                            double beam_y, double largest, Labels& labels) {
  const double base = beam_y - 5.0;
  // Divided first: 32 times a load near the largest double is infinite,
  // and so is the rise between two of opposite signs.
  const double w1 = d.w1 / largest, w2 = d.w2 / largest;
  const auto top_at = [&](double t) {
    return base - 8.0 - 32.0 * std::fabs(w1 + (w2 - w1) * t);
  };
  const double x1 = map.x_of(d.x1), x2 = map.x_of(d.x2);
  std::string svg = polygon_element(
      {{x1, base}, {x1, top_at(0.0)}, {x2, top_at(1.0)}, {x2, base}},
      std::string("fill=\"#eee\" ") + kInk);
  const int arrows = std::max(2, static_cast<int>((x2 - x1) / 28.0));
  for (int i = 0; i <= arrows; ++i) {
    const double t = static_cast<double>(i) / arrows;
    const double x = x1 + (x2 - x1) * t;
    if (top_at(t) > base - 12.0) continue;
    svg += line_element(x, top_at(t), x, base - 6.0,
                        "stroke=\"#222\" stroke-width=\"1\"");
    svg += arrow_head(x, base, 0.0, 0.7);
  }
  const double top = std::min(top_at(0.0), top_at(1.0));
  labels.reserve(x1, x2, top, base);
  std::string label = number(std::fabs(d.w1)) + " kips/ft";
  if (d.w1 != d.w2) {
    label =
        number(std::fabs(d.w1)) + " to " + number(std::fabs(d.w2)) + " kips/ft";
  }
  labels.add(label, (x1 + x2) / 2.0, top - 6.0);
  return svg;
}

// A hatched wall whose face is at x, on the `side` (-1 left, 1 right).
std::string wall_svg(double x, double beam_y, double side) {
  std::string svg = line_element(x, beam_y - 26.0, x, beam_y + 26.0,
                                 "stroke=\"#222\" stroke-width=\"2\"");
  for (double y = beam_y - 22.0; y <= beam_y + 26.0; y += 8.0) {
    svg += line_element(x, y, x + side * 9.0, y - 7.0,
                        "stroke=\"#222\" stroke-width=\"1\"");
  }
  return svg;
}

std::string support_svg(const Support& support, double x, double beam_y,
                        double length) {
  const double side = support.x < length / 2.0 ? -1.0 : 1.0;
  // A support with a spring is drawn as the pin that its deflection
  // holder is most like.
  switch (support.kind().value_or(SupportKind::pin)) {
    case SupportKind::pin:
      return polygon_element({{x, beam_y + 4.0},
                              {x - 10.0, beam_y + 22.0},
                              {x + 10.0, beam_y + 22.0}},
                             std::string("fill=\"#fff\" ") + kInk) +
             line_element(x - 15.0, beam_y + 25.0, x + 15.0, beam_y + 25.0,
                          kInk);
    case SupportKind::fixed:
      return wall_svg(x + side * 2.0, beam_y, side);
    case SupportKind::guided: {
      // The beam's end plate on rollers against the wall: it slides.
      std::string svg = line_element(x, beam_y - 18.0, x, beam_y + 18.0,
                                     "stroke=\"#222\" stroke-width=\"3\"");
      for (double dy : {-9.0, 9.0}) {
        svg += "<circle cx=\"" + fixed(x + side * 7.0) + "\" cy=\"" +
               fixed(beam_y + dy) + "\" r=\"5\" fill=\"#fff\" " + kInk + "/>\n";
      }
      return svg + wall_svg(x + side * 13.0, beam_y, side);
    }
  }
  return "";
}

std::string ruler_svg(const DiagramPanel& map, double length, double y) {
  std::string svg = line_element(map.x_of(0.0), y, map.x_of(length), y, kInk);
  for (double x : tick_points(length)) {
    svg += line_element(map.x_of(x), y - 4.0, map.x_of(x), y + 4.0, kInk);
    svg += text_element(map.x_of(x), y + 18.0, 11, "middle", number(x, 4));
  }
  return svg +
         text_element(map.x_of(length) + 14.0, y + 4.0, 11, "start", "ft");
}

// The beam with its supports and loads, the point loads over the
// distributed ones, and the x axis under it.
std::string beam_svg(const Beam& beam, const DiagramPanel& map, double top,
                     Labels& labels) {
  const double beam_y = top + kBeamLine;
  std::string svg = line_element(map.x_of(0.0), beam_y, map.x_of(beam.length),
                                 beam_y, "stroke=\"#444\" stroke-width=\"7\"");
  for (const Support& support : beam.supports) {
    svg += support_svg(support, map.x_of(support.x), beam_y, beam.length);
  }
  double largest = 0.0;
  for (const DistributedLoad& d : beam.distributed_loads) {
    largest = std::max({largest, std::fabs(d.w1), std::fabs(d.w2)});
  }
  for (const DistributedLoad& d : beam.distributed_loads) {
    if (largest > 0.0) svg += distributed_svg(d, map, beam_y, largest, labels);
  }
  for (const PointLoad& p : beam.point_loads) {
    const bool on_guide = std::any_of(
        beam.supports.begin(), beam.supports.end(), [&](const Support& t) {
          return t.kind() == SupportKind::guided && t.x == p.x;
        });
    svg += point_load_svg(p, map.x_of(p.x), beam_y, on_guide, labels);
  }
  for (const AppliedMoment& m : beam.moments) {
    svg += moment_svg(m, map.x_of(m.x), beam_y, beam.length, labels);
  }
  return svg + ruler_svg(map, beam.length, beam_y + 52.0);
}

// The diagram's outline from the zero line at one end to the other: at 400
// even steps, at the extremes, and on both sides of each break, so that a
// jump is drawn upright.
Points outline_of(const Solution& s, const Diagram& d,
                  const DiagramPanel& panel) {
  const double length = s.beam().length;
  const Range& range = range_of(s, d.quantity);
  std::vector<double> xs = s.breaks();
  for (int i = 0; i <= 400; ++i) xs.push_back(length * i / 400.0);
  xs.push_back(range.max.x);
  xs.push_back(range.min.x);
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  Points points{{panel.x_of(0.0), panel.y0}};
  for (double x : xs) {
    const bool is_break =
        std::binary_search(s.breaks().begin(), s.breaks().end(), x);
    if (is_break && x > 0.0) {
      points.push_back(
          {panel.x_of(x), panel.y_of(value_left_of(s, d.quantity, x))});
    }
    points.push_back({panel.x_of(x), panel.y_of(value_at(s, d.quantity, x))});
  }
  points.push_back({panel.x_of(length), panel.y0});
  return points;
}

// The axis with its values at the top, at the zero line and at the bottom.
std::string axis_svg(const DiagramPanel& p) {
  std::string svg = line_element(p.x0, p.top, p.x0, p.bottom, kInk);
  svg += text_element(p.x0 - 6.0, p.y0 + 4.0, 11, "end", "0");
  const double span = std::fabs((p.bottom - p.top) / p.y_scale);
  for (double y : {p.top, p.bottom}) {
    if (std::fabs(y - p.y0) < 14.0) continue;
    svg += line_element(p.x0 - 4.0, y, p.x0, y, kInk);
    svg += text_element(p.x0 - 6.0, y + 4.0, 11, "end",
                        number((p.y0 - y) / p.y_scale, 5, span));
  }
  return svg;
}

// A dot at each extreme; the label of the one drawn higher above the plot
// area, of the other below it, or one label for a constant diagram on the
// side it is drawn.
std::string extremes_svg(const Solution& s, const Diagram& d,
                         const DiagramPanel& p, Labels& labels) {
  const Range& range = range_of(s, d.quantity);
  std::string svg;
  for (const Extreme& e : {range.max, range.min}) {
    svg += "<circle cx=\"" + fixed(p.x_of(e.x)) + "\" cy=\"" +
           fixed(p.y_of(e.value)) + "\" r=\"3\" fill=\"#222\"/>\n";
  }
  const double above = p.top - 9.0, below = p.bottom + 20.0;
  if (is_constant(range)) {
    const double y = p.y_of(range.max.value) <= p.y0 ? above : below;
    labels.add(extremes_text(s, d, ""), p.x_of(s.beam().length / 2.0), y);
    return svg;
  }
  const double scale = magnitude(range);
  const bool max_higher = p.y_of(range.max.value) < p.y_of(range.min.value);
  labels.add(extreme_label("max", range.max, d, scale), p.x_of(range.max.x),
             max_higher ? above : below);
  labels.add(extreme_label("min", range.min, d, scale), p.x_of(range.min.x),
             max_higher ? below : above);
  return svg;
}

std::string diagram_svg(const Solution& s, const Diagram& d,
                        const DiagramPanel& p, Labels& labels) {
  const double length = s.beam().length;
  const bool zero = p.y_scale == 0.0;
  std::string svg =
      text_element(kLeft - 60.0, p.top - kLabelBand - 10.0, 14, "start",
                   std::string(d.title) + (zero ? ": zero everywhere" : ""),
                   " font-weight=\"bold\"");
  for (double x : marked_points(s.beam())) {
    svg += line_element(p.x_of(x), p.top, p.x_of(x), p.bottom,
                        "stroke=\"#bbb\" stroke-dasharray=\"3,3\"");
  }
  if (zero) {
    svg += text_element(p.x0 - 6.0, p.y0 + 4.0, 11, "end", "0");
  } else {
    const std::string outline = points_text(outline_of(s, d, p));
    svg += "<polygon points=\"" + outline + "\" fill=\"" + d.fill +
           "\" stroke=\"none\"/>\n";
    svg += "<polyline class=\"curve " + std::string(d.name) + "\" points=\"" +
           outline + "\" fill=\"none\" stroke=\"" + d.stroke +
           "\" stroke-width=\"2\"/>\n";
    svg += axis_svg(p) + extremes_svg(s, d, p, labels);
  }
  return svg + line_element(p.x_of(0.0), p.y0, p.x_of(length), p.y0, kInk);
}

}  // namespace

std::string text_diagrams(const Solution& s, bool ascii) {
  const Glyphs& g = ascii ? kAscii : kBlocks;
  std::string text = beam_text(s.beam(), g);
  for (const Diagram& d : diagrams_of(s)) {
    text += "\n" + diagram_text(s, d, g);
  }
  return text + "\n" + ruler_text(s.beam().length, g);
}

PictureLayout picture_layout(const Solution& s, std::size_t caption_lines) {
  PictureLayout layout{kWidth, 0.0, {}};
  const double x_scale = (kRight - kLeft) / s.beam().length;
  double top = caption_height(caption_lines) + kBeamHeight;
  for (const Diagram& d : diagrams_of(s)) {
    DiagramPanel panel{d.name,
                       top + kTitleBand + kLabelBand,
                       top + kPanelHeight - kLabelBand,
                       kLeft,
                       x_scale,
                       0.0,
                       0.0};
    const Extent extent = drawn_extent(s, d);
    panel.y0 = (panel.top + panel.bottom) / 2.0;
    if (extent.high > extent.low) {
      const double scale =
          (panel.bottom - panel.top) / (extent.high - extent.low);
      panel.y0 = panel.top + extent.high * scale;
      panel.y_scale = d.up * scale;
    }
    layout.panels.push_back(panel);
    top += kPanelHeight;
  }
  layout.height = top + 10.0;
  return layout;
}

std::string svg_picture(const Solution& s, const std::string& caption_title,
                        const std::vector<std::string>& caption_lines) {
  const PictureLayout layout = picture_layout(s, caption_lines.size());
  const std::string width = fixed(layout.width), height = fixed(layout.height);
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
      width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " +
      height + "\" font-family=\"sans-serif\">\n";
  svg += "<rect x=\"0\" y=\"0\" width=\"" + width + "\" height=\"" + height +
         "\" fill=\"#fff\"/>\n";
  svg += text_element(40.0, 34.0, 18, "start", caption_title,
                      " font-weight=\"bold\"");
  for (std::size_t i = 0; i < caption_lines.size(); ++i) {
    svg += text_element(40.0, 58.0 + kCaptionLine * static_cast<double>(i), 13,
                        "start", caption_lines[i]);
  }
  Labels labels;
  const std::vector<Diagram> diagrams = diagrams_of(s);
  svg += beam_svg(s.beam(), layout.panels.front(),
                  caption_height(caption_lines.size()), labels);
  for (std::size_t i = 0; i < diagrams.size(); ++i) {
    svg += diagram_svg(s, diagrams[i], layout.panels[i], labels);
  }
  return svg + labels.svg() + "</svg>\n";
}

}  // namespace beamcalc
