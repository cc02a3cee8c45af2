#include "faces/svg.h"

#include "faces/drawing.h"

namespace beamcalc {

namespace {

using namespace drawing;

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

// A coordinate, with two decimals. Whatever the drawing computed, it is a
// number near the page: one that is not a number is put at 0, and one far
// off it is held at a distance that no renderer chokes on.
std::string fixed(double v) {
  constexpr double far = 1e6;
  v = std::isnan(v) ? 0.0 : std::clamp(v, -far, far);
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
    boxes_.push_back(finite({left, right, top, bottom}));
  }

  // The text with its anchor ("start", "middle" or "end") at x and its
  // baseline at y.
  void add(std::string text, double x, double y,
           std::string_view anchor = "middle") {
    const double width = 0.6 * kSize * code_points(text);
    double left = anchor == "start" ? x
                  : anchor == "end" ? x - width
                                    : x - width / 2.0;
    left = std::clamp(left, 8.0, std::max(8.0, kWidth - 8.0 - width));
    pending_.push_back(
        {std::move(text), finite({left, left + width, y - kSize, y})});
  }

  std::string svg() {
    std::string texts;
    for (auto& [text, box] : pending_) {
      // Moved up no further than above the page.
      while (overlaps(box) && box.bottom > -kSize) {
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

  // A box held near the page, as every coordinate is, so that moving a
  // label past it takes a bounded number of steps.
  static Box finite(Box box) {
    for (double* v : {&box.left, &box.right, &box.top, &box.bottom}) {
      *v = std::isnan(*v) ? 0.0 : std::clamp(*v, -1e4, 1e4);
    }
    return box;
  }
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
                           bool on_guide, Labels& labels, OutputUnits units) {
  const double top = beam_y - 75.0;
  const double bottom = beam_y - (on_guide ? 19.0 : 4.0);
  std::string svg = line_element(x, top, x, bottom, kInk);
  svg += p.force >= 0.0 ? arrow_head(x, bottom, 0.0, 1.0)
                        : arrow_head(x, top, 0.0, -1.0);
  labels.reserve(x - 5.0, x + 5.0, top, beam_y);
  labels.add(number(units(Quantity::force, std::fabs(p.force))) + " " +
                 std::string(units.word(Quantity::force)),
             x, top - 6.0);
  return svg;
}

// A curved arrow about the point: beside the beam at an end, over it
// elsewhere; its head shows the sense.
std::string moment_svg(const AppliedMoment& m, double x, double beam_y,
                       double length, Labels& labels, OutputUnits units) {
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
  labels.add(number(units(Quantity::moment, std::fabs(m.moment))) + " " +
                 std::string(units.word(Quantity::moment)),
             x, beam_y - r - 6.0, anchor);
  return svg;
}

// A band whose height follows the load, with arrows down to the beam.
std::string distributed_svg(const DistributedLoad& d, const DiagramPanel& map,
                            double beam_y, double largest, Labels& labels,
                            OutputUnits units) {
  const double base = beam_y - 5.0;
  // Each end divided by the largest first: 32 times a load near the
  // largest double is infinite, and so is the difference of two of
  // opposite signs.
  const double r1 = d.w1 / largest, r2 = d.w2 / largest;
  const auto top_at = [&](double t) {
    return base - 8.0 - 32.0 * std::fabs(r1 + (r2 - r1) * t);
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
  const auto w = [&](double value) {
    return number(units(Quantity::force_per_length, std::fabs(value)));
  };
  const std::string unit(units.word(Quantity::force_per_length));
  std::string label = w(d.w1) + " " + unit;
  if (d.w1 != d.w2) label = w(d.w1) + " to " + w(d.w2) + " " + unit;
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

// The ground under a support, its top at y: a line with hatching below.
std::string ground_svg(double x, double y) {
  std::string svg = line_element(x - 15.0, y, x + 15.0, y, kInk);
  for (double hx = x - 12.0; hx <= x + 12.0; hx += 6.0) {
    svg += line_element(hx, y, hx - 5.0, y + 5.0,
                        "stroke=\"#222\" stroke-width=\"1\"");
  }
  return svg;
}

// A coil spring from under the beam down to the ground.
std::string coil_svg(double x, double beam_y) {
  Points points{{x, beam_y + 4.0}, {x, beam_y + 8.0}};
  for (int i = 0; i < 7; ++i) {
    points.push_back({x + (i % 2 == 0 ? 8.0 : -8.0), beam_y + 10.0 + 3.5 * i});
  }
  points.push_back({x, beam_y + 33.0});
  points.push_back({x, beam_y + 35.0});
  return "<polyline class=\"spring\" points=\"" + points_text(points) +
         "\" fill=\"none\" " + kInk + "/>\n" + ground_svg(x, beam_y + 35.0);
}

// A spiral spring about the beam's axis at the support, tied to the ground
// at its outer end: it resists the rotation there.
std::string spiral_svg(double x, double beam_y, double side) {
  const double pi = std::acos(-1.0);
  Points points;
  for (int i = 0; i <= 48; ++i) {
    const double t = i / 48.0;
    const double angle = pi / 2.0 + side * 4.0 * pi * t;
    const double r = 4.0 + 12.0 * t;
    points.push_back({x + r * std::cos(angle), beam_y - r * std::sin(angle)});
  }
  // The outer end, above the beam, runs out to a post on the ground side.
  const double post = x + side * 24.0;
  points.push_back({post, beam_y - 16.0});
  return "<polyline class=\"rotational-spring\" points=\"" +
         points_text(points) + "\" fill=\"none\" stroke=\"#222\" " +
         "stroke-width=\"1.2\"/>\n" +
         line_element(post, beam_y - 22.0, post, beam_y + 35.0, kInk) +
         ground_svg(post, beam_y + 35.0);
}

// A support that a spring holds, drawn by what holds each movement: a coil
// for a spring on the deflection, a pin for a rigid one, rollers against a
// wall where the rotation alone is held rigidly; and a spiral for a spring
// on the rotation.
std::string elastic_support_svg(const Support& support, double x, double beam_y,
                                double side) {
  std::string svg;
  if (support.deflection.hold == Hold::spring) {
    svg += coil_svg(x, beam_y);
  } else if (support.deflection.hold == Hold::rigid) {
    svg += polygon_element({{x, beam_y + 4.0},
                            {x - 10.0, beam_y + 22.0},
                            {x + 10.0, beam_y + 22.0}},
                           std::string("fill=\"#fff\" ") + kInk) +
           line_element(x - 15.0, beam_y + 25.0, x + 15.0, beam_y + 25.0, kInk);
  }
  if (support.rotation.hold == Hold::spring) {
    svg += spiral_svg(x, beam_y, side);
  } else if (support.rotation.hold == Hold::rigid) {
    svg += line_element(x, beam_y - 18.0, x, beam_y + 4.0,
                        "stroke=\"#222\" stroke-width=\"3\"");
    for (double dy : {-13.0, -3.0}) {
      svg += "<circle cx=\"" + fixed(x + side * 7.0) + "\" cy=\"" +
             fixed(beam_y + dy) + "\" r=\"4\" fill=\"#fff\" " + kInk + "/>\n";
    }
    svg += line_element(x + side * 12.0, beam_y - 22.0, x + side * 12.0,
                        beam_y + 4.0, "stroke=\"#222\" stroke-width=\"2\"");
  }
  return svg;
}

// An internal hinge: a ring on the beam.
std::string hinge_svg(double x, double beam_y) {
  return "<circle class=\"hinge\" cx=\"" + fixed(x) + "\" cy=\"" +
         fixed(beam_y) + "\" r=\"6\" fill=\"#fff\" " + kInk + "/>\n";
}

std::string support_svg(const Support& support, double x, double beam_y,
                        double length) {
  const double side = support.x < length / 2.0 ? -1.0 : 1.0;
  if (!support.kind()) return elastic_support_svg(support, x, beam_y, side);
  switch (*support.kind()) {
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

// The symbols of the springs and hinges the beam has, each with its name,
// at the right of the title's line; none for a beam of the classic
// supports, whose symbols need no telling.
std::string legend_svg(const Beam& beam) {
  const auto any = [&](auto holds) {
    return std::any_of(beam.supports.begin(), beam.supports.end(), holds);
  };
  struct Item {
    const char* name;
    std::string (*symbol)(double x, double y);
  };
  std::vector<Item> items;
  if (any([](const Support& s) { return s.deflection.hold == Hold::spring; })) {
    items.push_back({"spring", [](double x, double y) {
                       Points points{{x, y - 14.0}};
                       for (int i = 0; i < 5; ++i) {
                         points.push_back({x + (i % 2 == 0 ? 5.0 : -5.0),
                                           y - 12.0 + 3.0 * i});
                       }
                       points.push_back({x, y + 1.0});
                       return "<polyline points=\"" + points_text(points) +
                              "\" fill=\"none\" " + kInk + "/>\n";
                     }});
  }
  if (any([](const Support& s) { return s.rotation.hold == Hold::spring; })) {
    items.push_back({"rotational spring", [](double x, double y) {
                       const double pi = std::acos(-1.0);
                       Points points;
                       for (int i = 0; i <= 32; ++i) {
                         const double t = i / 32.0;
                         const double angle = pi / 2.0 - 4.0 * pi * t;
                         const double r = 2.0 + 6.0 * t;
                         points.push_back({x + r * std::cos(angle),
                                           y - 5.0 - r * std::sin(angle)});
                       }
                       return "<polyline points=\"" + points_text(points) +
                              "\" fill=\"none\" stroke=\"#222\" " +
                              "stroke-width=\"1.2\"/>\n";
                     }});
  }
  if (!beam.hinges.empty()) {
    items.push_back({"hinge", [](double x, double y) {
                       return "<circle cx=\"" + fixed(x) + "\" cy=\"" +
                              fixed(y - 5.0) + "\" r=\"5\" fill=\"#fff\" " +
                              kInk + "/>\n";
                     }});
  }
  // Left to right from where the row, as wide as its texts may be, ends
  // at the page's margin.
  const auto width_of = [](const Item& item) {
    return 0.55 * 12.0 *
           static_cast<double>(std::string_view(item.name).size());
  };
  double x = kWidth - 30.0;
  for (const Item& item : items) x -= 24.0 + width_of(item);
  std::string svg;
  const double y = 34.0;
  for (const Item& item : items) {
    svg += item.symbol(x + 6.0, y);
    svg += text_element(x + 16.0, y, 12, "start", item.name);
    x += 24.0 + width_of(item);
  }
  return svg;
}

std::string ruler_svg(const DiagramPanel& map, double length, double y,
                      OutputUnits units) {
  std::string svg = line_element(map.x_of(0.0), y, map.x_of(length), y, kInk);
  const double per_foot = units(Quantity::position, 1.0);
  for (double x : tick_points(length * per_foot)) {
    const double at = map.x_of(x / per_foot);
    svg += line_element(at, y - 4.0, at, y + 4.0, kInk);
    svg += text_element(at, y + 18.0, 11, "middle", number(x, 4));
  }
  return svg + text_element(map.x_of(length) + 14.0, y + 4.0, 11, "start",
                            units.word(Quantity::position));
}

// The beam with its supports and loads, the point loads over the
// distributed ones, and the x axis under it.
std::string beam_svg(const Beam& beam, const DiagramPanel& map, double top,
                     Labels& labels, OutputUnits units) {
  const double beam_y = top + kBeamLine;
  std::string svg = line_element(map.x_of(0.0), beam_y, map.x_of(beam.length),
                                 beam_y, "stroke=\"#444\" stroke-width=\"7\"");
  for (const Support& support : beam.supports) {
    svg += support_svg(support, map.x_of(support.x), beam_y, beam.length);
  }
  for (const Hinge& hinge : beam.hinges) {
    svg += hinge_svg(map.x_of(hinge.x), beam_y);
  }
  double largest = 0.0;
  for (const DistributedLoad& d : beam.distributed_loads) {
    largest = std::max({largest, std::fabs(d.w1), std::fabs(d.w2)});
  }
  for (const DistributedLoad& d : beam.distributed_loads) {
    if (largest > 0.0) {
      svg += distributed_svg(d, map, beam_y, largest, labels, units);
    }
  }
  for (const PointLoad& p : beam.point_loads) {
    const bool on_guide = std::any_of(
        beam.supports.begin(), beam.supports.end(), [&](const Support& t) {
          return t.kind() == SupportKind::guided && t.x == p.x;
        });
    svg += point_load_svg(p, map.x_of(p.x), beam_y, on_guide, labels, units);
  }
  for (const AppliedMoment& m : beam.moments) {
    svg += moment_svg(m, map.x_of(m.x), beam_y, beam.length, labels, units);
  }
  return svg + ruler_svg(map, beam.length, beam_y + 52.0, units);
}

// The outline of the highest values of each band, or of the lowest.
Points outline_of(const Drawn& s, const Diagram& d, const DiagramPanel& panel,
                  bool highest) {
  const double length = s.beam().length;
  const auto value = [&](const Band& b) { return highest ? b.high : b.low; };
  Points points{{panel.x_of(0.0), panel.y0}};
  for (double x : outline_points(s, d)) {
    const bool is_break =
        std::binary_search(s.breaks().begin(), s.breaks().end(), x);
    if (is_break && x > 0.0) {
      points.push_back(
          {panel.x_of(x), panel.y_of(value(s.left_of(d.quantity, x)))});
    }
    points.push_back({panel.x_of(x), panel.y_of(value(s.at(d.quantity, x)))});
  }
  points.push_back({panel.x_of(length), panel.y0});
  return points;
}

// The axis with its values at the top, at the zero line and at the bottom.
std::string axis_svg(const DiagramPanel& p, const Diagram& d,
                     OutputUnits units) {
  std::string svg = line_element(p.x0, p.top, p.x0, p.bottom, kInk);
  svg += text_element(p.x0 - 6.0, p.y0 + 4.0, 11, "end", "0");
  const double span = std::fabs((p.bottom - p.top) / p.y_scale);
  for (double y : {p.top, p.bottom}) {
    if (std::fabs(y - p.y0) < 14.0) continue;
    svg += line_element(p.x0 - 4.0, y, p.x0, y, kInk);
    svg += text_element(p.x0 - 6.0, y + 4.0, 11, "end",
                        number(units(d.unit, (p.y0 - y) / p.y_scale), 5,
                               std::fabs(units(d.unit, span))));
  }
  return svg;
}

// A dot at each extreme; the label of the one drawn higher above the plot
// area, of the other below it, or one label for a constant diagram on the
// side it is drawn.
std::string extremes_svg(const Drawn& s, const Diagram& d,
                         const DiagramPanel& p, Labels& labels,
                         OutputUnits units) {
  const Range& range = range_of(s, d.quantity);
  std::string svg;
  for (const Extreme& e : {range.max, range.min}) {
    svg += "<circle cx=\"" + fixed(p.x_of(e.x)) + "\" cy=\"" +
           fixed(p.y_of(e.value)) + "\" r=\"3\" fill=\"#222\"/>\n";
  }
  const double above = p.top - 9.0, below = p.bottom + 20.0;
  if (is_constant(range)) {
    const double y = p.y_of(range.max.value) <= p.y0 ? above : below;
    labels.add(extremes_text(s, d, "", units), p.x_of(s.beam().length / 2.0),
               y);
    return svg;
  }
  const double scale = magnitude(range);
  const bool max_higher = p.y_of(range.max.value) < p.y_of(range.min.value);
  labels.add(extreme_label("max", range.max, d, scale, units),
             p.x_of(range.max.x), max_higher ? above : below);
  labels.add(extreme_label("min", range.min, d, scale, units),
             p.x_of(range.min.x), max_higher ? below : above);
  return svg;
}

std::string diagram_svg(const Drawn& s, const Diagram& d, const DiagramPanel& p,
                        Labels& labels, OutputUnits units) {
  const double length = s.beam().length;
  const bool zero = p.y_scale == 0.0;
  std::string svg = text_element(
      kLeft - 60.0, p.top - kLabelBand - 10.0, 14, "start",
      title_of(d, units, s.is_envelope()) + (zero ? ": zero everywhere" : ""),
      " font-weight=\"bold\"");
  for (double x : marked_points(s.beam())) {
    svg += line_element(p.x_of(x), p.top, p.x_of(x), p.bottom,
                        "stroke=\"#bbb\" stroke-dasharray=\"3,3\"");
  }
  if (zero) {
    svg += text_element(p.x0 - 6.0, p.y0 + 4.0, 11, "end", "0");
  } else {
    // An envelope's band is filled from its highest values to its lowest,
    // both drawn; a solution's one curve is filled to the zero line.
    std::vector<std::pair<std::string, std::string>> curves;  // class, points
    if (s.is_envelope()) {
      const Points high = outline_of(s, d, p, true);
      Points band = outline_of(s, d, p, false);
      std::reverse(band.begin(), band.end());
      band.insert(band.begin(), high.begin(), high.end());
      svg += polygon_element(
          band, std::string("fill=\"") + d.fill + "\" stroke=\"none\"");
      // Each combination with every load in place, thin, inside the band.
      for (const Solution& c : s.combination_solutions()) {
        svg += "<polyline class=\"combination " + std::string(d.name) +
               "\" points=\"" + points_text(outline_of(Drawn(c), d, p, true)) +
               "\" fill=\"none\" stroke=\"" + d.stroke +
               "\" stroke-width=\"0.75\" stroke-opacity=\"0.6\"/>\n";
      }
      curves = {{std::string(d.name) + " max", points_text(high)},
                {std::string(d.name) + " min",
                 points_text(outline_of(s, d, p, false))}};
    } else {
      const std::string outline = points_text(outline_of(s, d, p, true));
      svg += "<polygon points=\"" + outline + "\" fill=\"" + d.fill +
             "\" stroke=\"none\"/>\n";
      curves = {{d.name, outline}};
    }
    for (const auto& [name, points] : curves) {
      svg += "<polyline class=\"curve " + name + "\" points=\"" + points +
             "\" fill=\"none\" stroke=\"" + d.stroke +
             "\" stroke-width=\"2\"/>\n";
    }
    svg += axis_svg(p, d, units) + extremes_svg(s, d, p, labels, units);
  }
  return svg + line_element(p.x_of(0.0), p.y0, p.x_of(length), p.y0, kInk);
}

}  // namespace

PictureLayout picture_layout(const Drawn& s, std::size_t caption_lines) {
  PictureLayout layout{kWidth, 0.0, {}};
  double top = caption_height(caption_lines) + kBeamHeight;
  for (const Diagram& d : diagrams_of(s)) {
    DiagramPanel panel{d.name,
                       top + kTitleBand + kLabelBand,
                       top + kPanelHeight - kLabelBand,
                       kLeft,
                       kRight - kLeft,
                       s.beam().length,
                       0.0,
                       0.0};
    const Extent extent = drawn_extent(s, d);
    panel.y0 = (panel.top + panel.bottom) / 2.0;
    if (extent.high > extent.low) {
      // Halves: the difference of values near the largest double of
      // either sign is past it.
      const double scale = (panel.bottom - panel.top) / 2.0 /
                           (extent.high / 2.0 - extent.low / 2.0);
      panel.y0 = panel.top + extent.high * scale;
      panel.y_scale = d.up * scale;
    }
    layout.panels.push_back(panel);
    top += kPanelHeight;
  }
  layout.height = top + 10.0;
  return layout;
}

PictureLayout picture_layout(const Solution& s, std::size_t caption_lines) {
  return picture_layout(Drawn(s), caption_lines);
}

std::string svg_picture(const Drawn& s, const std::string& caption_title,
                        const std::vector<std::string>& caption_lines,
                        OutputUnits units) {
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
  svg += legend_svg(s.beam());
  Labels labels;
  const std::vector<Diagram> diagrams = diagrams_of(s);
  svg += beam_svg(s.beam(), layout.panels.front(),
                  caption_height(caption_lines.size()), labels, units);
  for (std::size_t i = 0; i < diagrams.size(); ++i) {
    svg += diagram_svg(s, diagrams[i], layout.panels[i], labels, units);
  }
  return svg + labels.svg() + "</svg>\n";
}

std::string svg_picture(const Solution& s, const std::string& caption_title,
                        const std::vector<std::string>& caption_lines,
                        OutputUnits units) {
  return svg_picture(Drawn(s), caption_title, caption_lines, units);
}

}  // namespace beamcalc
