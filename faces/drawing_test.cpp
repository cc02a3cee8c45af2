#include "faces/drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "faces/diagram.h"
#include "faces/svg.h"
#include "tests/solved.h"

namespace {

using beamcalc::Beam;
using beamcalc::BeamBuilder;
using beamcalc::Extreme;
using beamcalc::picture_layout;
using beamcalc::Solution;
using beamcalc::svg_picture;
using beamcalc::text_diagrams;

// A section for round deflections: E I = 7.2e9 lb in^2, so that a w L^4 or
// P L^3 of 1 kip ft^3 deflects 1000 * 1728 / 7.2e9 = 2.4e-4 inches.
constexpr float E = 30e6f, I = 240.0f;

// Textbook beams, with their extremes as the text and the picture must
// label them, and the extremes of the moment.
struct Case {
  const char* name;
  Beam beam;
  std::vector<std::string> labels;
  Extreme moment_max, moment_min;
};

const std::vector<Case>& textbook_cases() {
  static const std::vector<Case> cases = {
      // Simple beam, uniform load: M = w L^2 / 8 at L / 2, deflection
      // 5 w L^4 / 384 EI.
      {"simple",
       BeamBuilder("L", 20).pin(0).pin(20).uniform(0, 20, 2, "w").section(E, I),
       {"max 20 kips at 0 ft", "min -20 kips at 20 ft",
        "max 100 ft-kips at 10 ft", "max 1 inches at 10 ft"},
       {100, 10},
       {0, 0}},
      // Cantilever, end load: M = -P L at the wall, deflection P L^3 / 3 EI.
      {"cantilever",
       BeamBuilder("L", 10).fixed(0).load(10, 5, "P").section(E, I),
       {"5 kips everywhere", "min -50 ft-kips at 0 ft",
        "max 0.4 inches at 10 ft"},
       {0, 10},
       {-50, 0}},
      // Overhang a = 5 past a span L = 20, load P = 4 at its end: M = -P a
      // over the support, tip deflection P a^2 (L + a) / 3 EI.
      {"overhang",
       BeamBuilder("L + a", 25).pin(0).pin(20).load(25, 4, "P").section(E, I),
       {"min -20 ft-kips at 20 ft", "max 0.2 inches at 25 ft"},
       {0, 0},
       {-20, 20}},
      // Two equal spans L = 10, w on the first: R1 = 7 w L / 16, M = 49 w
      // L^2 / 512 at 7 L / 16, M = -w L^2 / 16 over the middle support.
      {"two spans",
       BeamBuilder("2L", 20).pin(0).pin(10).pin(20).uniform(0, 10, 1.6f, "w"),
       {"max 7 kips at 0 ft", "min -9 kips just left of 10 ft",
        "max 15.3125 ft-kips at 4.375 ft", "min -10 ft-kips at 10 ft"},
       {15.3125, 4.375},
       {-10, 10}},
      // End moments ML = 40 and MR = 20 that hog a simple beam L = 20 under
      // w = 2: RL = w L / 2 + (ML - MR) / L = 21, M = -ML + RL^2 / 2 w at
      // RL / w.
      {"end moments",
       BeamBuilder("L", 20)
           .pin(0)
           .pin(20)
           .uniform(0, 20, 2, "w")
           .moment(0, -40, "ML")
           .moment(20, 20, "MR")
           .section(E, I),
       {"max 21 kips at 0 ft", "min -19 kips at 20 ft",
        "max 70.25 ft-kips at 10.5 ft", "min -40 ft-kips at 0 ft"},
       {70.25, 10.5},
       {-40, 0}},
      // A wall, a hinge at 5 and a spring of k = 100 kips/in at 10, P = 4
      // at 7.5: the part past the hinge is a simple span, 2 kips on each
      // end. The hinge deflects 2 x 5^3 / 3 EI = 0.02 in, as the spring
      // does under its 2 kips, and the span's own P l^3 / 48 EI adds
      // 0.0025 in at its middle.
      {"hinged, on a spring",
       BeamBuilder("L", 10)
           .fixed(0)
           .hinge(5)
           .spring(10, 100)
           .load(7.5, 4, "P")
           .section(E, I),
       {"max 2 kips at 0 ft", "min -2 kips just right of 7.5 ft",
        "max 5 ft-kips at 7.5 ft", "min -10 ft-kips at 0 ft",
        "max 0.0225 inches at 7.5 ft"},
       {5, 7.5},
       {-10, 0}},
  };
  return cases;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The UTF-8 characters of the text, one string each.
std::vector<std::string> characters_of(const std::string& text) {
  std::vector<std::string> characters;
  for (char c : text) {
    if ((c & 0xC0) == 0x80 && !characters.empty()) {
      characters.back() += c;
    } else {
      characters.emplace_back(1, c);
    }
  }
  return characters;
}

TEST(TextDiagrams, LabelTheExtremesOfTextbookBeams) {
  for (const Case& c : textbook_cases()) {
    for (bool ascii : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (ascii ? ", ASCII" : ", UTF-8"));
      const std::string text = text_diagrams(solved(c.beam), ascii);
      for (const std::string& label : c.labels) {
        EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
      }
      EXPECT_NE(text.find("Shear (kips)"), std::string::npos);
      EXPECT_NE(text.find("Moment (ft-kips"), std::string::npos);
      EXPECT_EQ(text.find("Deflection (inches, drawn as the beam bends)") !=
                    std::string::npos,
                c.beam.E.has_value());
    }
  }
}

TEST(TextDiagrams, KeepToEightyColumnsOfTheirOwnCharacters) {
  const std::string drawing = "█▀▄─┼│┤┴└▲╫ξ▓○↓↑↻↺═━";
  for (const Case& c : textbook_cases()) {
    for (bool ascii : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (ascii ? ", ASCII" : ", UTF-8"));
      const std::string text = text_diagrams(solved(c.beam), ascii);
      for (const std::string& line : lines_of(text)) {
        EXPECT_LE(characters_of(line).size(), 80u) << line;
      }
      for (const std::string& ch : characters_of(text)) {
        const bool plain =
            ch.size() == 1 && (ch == "\n" || (ch[0] >= 0x20 && ch[0] <= 0x7e));
        const bool allowed =
            plain || (!ascii && drawing.find(ch) != std::string::npos);
        EXPECT_TRUE(allowed) << "'" << ch << "'";
      }
    }
  }
}

// The rows of the ASCII diagram titled `title`, from its top to its bottom,
// and which of them is the zero line.
struct Rows {
  std::vector<std::string> rows;
  std::size_t zero = 0;
};

Rows rows_of(const std::string& text, const std::string& title) {
  const std::vector<std::string> lines = lines_of(text);
  Rows found;
  std::size_t i = 0;
  while (i < lines.size() && lines[i].rfind(title, 0) != 0) ++i;
  for (++i; i < lines.size() && lines[i].find_first_of("|+") == 10; ++i) {
    if (lines[i].find("0+") == 9) found.zero = found.rows.size();
    found.rows.push_back(lines[i]);
  }
  return found;
}

TEST(TextDiagrams, DrawShearAndMomentUpAndDeflectionAsTheBeamBends) {
  const Case& simple = textbook_cases()[0];
  const Case& cantilever = textbook_cases()[1];
  const struct {
    const Case& beam;
    const char* title;
    bool above, below;  // whether the bars reach above or below the zero line
  } rows[] = {
      {simple, "Moment", true, false},
      {simple, "Deflection", false, true},
      {cantilever, "Moment", false, true},
      {cantilever, "Deflection", false, true},
      {cantilever, "Shear", true, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.beam.name) + ", " + row.title);
    const std::string text = text_diagrams(solved(row.beam.beam), true);
    const Rows diagram = rows_of(text, row.title);
    ASSERT_FALSE(diagram.rows.empty()) << text;
    bool above = false, below = false;
    for (std::size_t i = 0; i < diagram.rows.size(); ++i) {
      const bool filled = diagram.rows[i].find('#') != std::string::npos;
      if (i < diagram.zero) above = above || filled;
      if (i > diagram.zero) below = below || filled;
    }
    EXPECT_EQ(above, row.above) << text;
    EXPECT_EQ(below, row.below) << text;
  }
}

TEST(TextDiagrams, DrawAJumpAtASupportWhole) {
  // The overhang's shear jumps from -P a / L to P over the support at 20:
  // the column of that support is filled on both sides of the zero line.
  const std::string text =
      text_diagrams(solved(textbook_cases()[2].beam), true);
  const Rows shear = rows_of(text, "Shear");
  ASSERT_GT(shear.zero, 0u);
  ASSERT_LT(shear.zero + 1, shear.rows.size());
  const std::string& zero = shear.rows[shear.zero];
  const std::size_t support = zero.find('+', zero.find('+', 11) + 1);
  ASSERT_NE(support, std::string::npos) << text;
  EXPECT_EQ(shear.rows[shear.zero - 1].at(support), '#') << text;
  EXPECT_EQ(shear.rows[shear.zero + 1].at(support), '#') << text;
}

TEST(TextDiagrams, NoteADiagramThatIsZero) {
  // A moment at a cantilever's free end bends it without any shear.
  const std::string text = text_diagrams(
      solved(BeamBuilder("L", 8).fixed(0).moment(8, 10, "M")), false);
  EXPECT_NE(text.find("Shear (kips): zero everywhere"), std::string::npos)
      << text;
  EXPECT_NE(text.find("-10 ft-kips everywhere"), std::string::npos) << text;
}

// A spring, a rotational spring and a hinge each have their symbol, under
// the support or on the beam where they are, and a legend of their own
// that a beam of the classic supports does without.
TEST(TextDiagrams, DrawSpringsAndHingesWithTheirOwnSymbols) {
  const Solution s = solved(BeamBuilder("L", 10)
                                .semi_rigid(0, 5000)
                                .hinge(5)
                                .spring(10, 100)
                                .load(7.5, 4, "P")
                                .section(E, I));
  const struct {
    bool ascii;
    const char *spring, *rotational, *hinge;
  } glyphs[] = {{false, "ξ", "▓", "○"}, {true, "S", "%", "o"}};
  for (const auto& g : glyphs) {
    SCOPED_TRACE(g.ascii ? "ASCII" : "UTF-8");
    const std::vector<std::string> lines = lines_of(text_diagrams(s, g.ascii));
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[1], std::string("        ") + g.spring + " spring  " +
                            g.rotational + " rotational spring  " + g.hinge +
                            " hinge");
    const auto cells = [&](const std::string& label) {
      for (const std::string& line : lines) {
        if (line.starts_with(label)) return characters_of(line.substr(11));
      }
      return std::vector<std::string>();
    };
    // Columns 0 to 65 for 0 to 10 ft: the hinge at 5 ft is in column 33.
    const std::vector<std::string> supports = cells("  supports");
    ASSERT_EQ(supports.size(), 66u);
    EXPECT_EQ(supports.front(), g.rotational);
    EXPECT_EQ(supports.back(), g.spring);
    const std::vector<std::string> beam = cells("      beam");
    ASSERT_EQ(beam.size(), 66u);
    EXPECT_EQ(beam[33], g.hinge);
    EXPECT_EQ(std::count(beam.begin(), beam.end(), g.hinge), 1);
  }
  const std::string classic =
      text_diagrams(solved(textbook_cases()[0].beam), false);
  EXPECT_EQ(lines_of(classic)[1].find("spring"), std::string::npos);
  EXPECT_EQ(lines_of(classic)[1].find("hinge"), std::string::npos);
}

// Every element closes, in order: enough for a document this simple.
bool tags_balance(const std::string& xml) {
  std::vector<std::string> open;
  for (std::size_t at = xml.find('<'); at != std::string::npos;
       at = xml.find('<', at + 1)) {
    const std::size_t end = xml.find('>', at);
    if (end == std::string::npos) return false;
    const std::string tag = xml.substr(at + 1, end - at - 1);
    if (tag.starts_with('?')) continue;
    const std::string name = tag.substr(0, tag.find_first_of(" /"));
    if (tag.starts_with('/')) {
      if (open.empty() || open.back() != tag.substr(1)) return false;
      open.pop_back();
    } else if (!tag.ends_with('/')) {
      open.push_back(name);
    }
  }
  return open.empty();
}

// The points of the polyline whose class is "curve NAME".
std::vector<std::pair<double, double>> curve_points(const std::string& svg,
                                                    const std::string& name) {
  const std::size_t element = svg.find("class=\"curve " + name + "\"");
  if (element == std::string::npos) return {};
  const std::size_t from = svg.find("points=\"", element) + 8;
  std::istringstream in(svg.substr(from, svg.find('"', from) - from));
  std::vector<std::pair<double, double>> points;
  double x, y;
  char comma;
  while (in >> x >> comma >> y) points.push_back({x, y});
  return points;
}

TEST(SvgPicture, IsAPlainStandaloneDocument) {
  const Solution s = solved(textbook_cases()[0].beam);
  const std::string svg =
      svg_picture(s, "girder1 <simple> & \"w\"", {"L = 20 ft", "w = 2"});
  EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
  EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                     "version=\"1.1\" width=\"800.00\""),
            std::string::npos);
  EXPECT_NE(svg.find("font-family=\"sans-serif\""), std::string::npos);
  EXPECT_NE(svg.find("girder1 &lt;simple&gt; &amp; &quot;w&quot;"),
            std::string::npos);
  for (const char* absent : {"<script", "href", "@import", "<style"}) {
    EXPECT_EQ(svg.find(absent), std::string::npos) << absent;
  }
  for (std::size_t at = svg.find("font-size=\""); at != std::string::npos;
       at = svg.find("font-size=\"", at + 1)) {
    EXPECT_GE(std::atof(svg.c_str() + at + 11), 11.0);
  }
  EXPECT_TRUE(tags_balance(svg));
  if (std::system("command -v xmllint > /dev/null 2>&1") == 0) {
    const std::string path = testing::TempDir() + "plot_test.svg";
    std::ofstream(path) << svg;
    EXPECT_EQ(std::system(("xmllint --noout " + path).c_str()), 0);
    std::remove(path.c_str());
  }
}

TEST(SvgPicture, DrawsTheTextbookMomentsOnThePanelsScale) {
  for (const Case& c : textbook_cases()) {
    SCOPED_TRACE(c.name);
    const Solution s = solved(c.beam);
    const std::string svg = svg_picture(s, c.name, {"one", "two"});
    const beamcalc::PictureLayout layout = picture_layout(s, 2);
    ASSERT_EQ(layout.panels.size(), c.beam.E ? 3u : 2u);
    for (const std::string& label : c.labels) {
      EXPECT_NE(svg.find(">" + label + "<"), std::string::npos) << label;
    }
    for (const beamcalc::DiagramPanel& panel : layout.panels) {
      const auto points = curve_points(svg, panel.name);
      ASSERT_FALSE(points.empty()) << panel.name;
      for (const auto& [x, y] : points) {
        EXPECT_GE(x, panel.x_of(0.0) - 0.01);
        EXPECT_LE(x, panel.x_of(c.beam.length) + 0.01);
        EXPECT_GE(y, panel.top - 0.01) << panel.name;
        EXPECT_LE(y, panel.bottom + 0.01) << panel.name;
      }
    }
    const beamcalc::DiagramPanel& moment = layout.panels[1];
    ASSERT_EQ(moment.name, "moment");
    const auto points = curve_points(svg, "moment");
    for (const Extreme& e : {c.moment_max, c.moment_min}) {
      bool found = false;
      for (const auto& [x, y] : points) {
        found = found || (std::fabs(x - moment.x_of(e.x)) <= 0.5 &&
                          std::fabs(y - moment.y_of(e.value)) <= 1.0);
      }
      EXPECT_TRUE(found) << e.value << " ft-kips at " << e.x << " ft";
    }
  }
}

TEST(SvgPicture, DrawsAJumpUpright) {
  // The overhang's shear jumps from -P a / L = -1 to P = 4 over the support
  // at 20: the curve passes through both at that x.
  const Solution s = solved(textbook_cases()[2].beam);
  const beamcalc::DiagramPanel shear = picture_layout(s, 0).panels[0];
  const auto points = curve_points(svg_picture(s, "", {}), "shear");
  for (double value : {-1.0, 4.0}) {
    bool found = false;
    for (const auto& [x, y] : points) {
      found = found || (std::fabs(x - shear.x_of(20.0)) <= 0.01 &&
                        std::fabs(y - shear.y_of(value)) <= 1.0);
    }
    EXPECT_TRUE(found) << value << " kips";
  }
}

TEST(SvgPicture, DrawsTheDeflectionAsTheBeamBends) {
  // The simple beam sags: at midspan its curve lies well below the zero line.
  const Solution s = solved(textbook_cases()[0].beam);
  const beamcalc::DiagramPanel deflection = picture_layout(s, 0).panels[2];
  ASSERT_EQ(deflection.name, "deflection");
  const auto points = curve_points(svg_picture(s, "", {}), "deflection");
  const double mid = deflection.x_of(10.0);
  bool below = false;
  for (const auto& [x, y] : points) {
    if (std::fabs(x - mid) <= 0.5) {
      below = y > (deflection.y0 + deflection.bottom) / 2.0;
    }
  }
  EXPECT_TRUE(below);
}

TEST(SvgPicture, DrawsBeamsAtTheEdgesOfTheDoubles) {
  using beamcalc::SupportKind;
  const struct {
    const char* what;
    Beam beam;
    const char* zero_title;  // the diagram drawn as zero, if any
  } rows[] = {
      // Shears and moments of a few denormals: no scale draws them.
      {"denormal load",
       {.length = 20,
        .supports = {{0, SupportKind::pin}, {20, SupportKind::pin}},
        .point_loads = {{10, 5e-324}},
        .E = E,
        .I = I},
       "Shear (kips): zero everywhere"},
      // A load of no length from the largest double to one of the other
      // sign, which the fuzz target found: the difference of its ends is
      // past the largest double, and its band's top was nan and -inf.
      {"load of no length from the largest double to the other sign",
       {.length = 10,
        .supports = {{0, SupportKind::pin}, {10, SupportKind::pin}},
        .distributed_loads = {{0, 0, std::numeric_limits<double>::max(),
                               -1.27e304}},
        .E = E,
        .I = I},
       "Shear (kips): zero everywhere"},
      // A load of no length near the largest double: its band is drawn,
      // and the labels above it find their place.
      {"largest distributed load",
       {.length = 10,
        .supports = {{0, SupportKind::fixed}},
        .point_loads = {{10, 1}},
        .distributed_loads = {{5, 5, 1.7e308, 1.7e308}}},
       nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const Solution s = solved(row.beam);
    const std::string svg = svg_picture(s, "", {});
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
    EXPECT_TRUE(tags_balance(svg));
    const std::string text = text_diagrams(s, true);
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    EXPECT_EQ(beamcalc::undrawable_value(s), "");
    if (row.zero_title != nullptr) {
      EXPECT_NE(svg.find(row.zero_title), std::string::npos);
      EXPECT_NE(text.find(row.zero_title), std::string::npos) << text;
    }
  }
}

TEST(SvgPicture, DrawsSpringsAndHingesWithALegend) {
  const std::string svg = svg_picture(solved(BeamBuilder("L", 10)
                                                 .semi_rigid(0, 5000)
                                                 .hinge(5)
                                                 .spring(10, 100)
                                                 .load(7.5, 4, "P")
                                                 .section(E, I)),
                                      "girder beam", {"one"});
  for (const char* drawn :
       {"class=\"spring\"", "class=\"rotational-spring\"", "class=\"hinge\"",
        ">spring<", ">rotational spring<", ">hinge<"}) {
    EXPECT_NE(svg.find(drawn), std::string::npos) << drawn;
  }
  EXPECT_TRUE(tags_balance(svg));
  const std::string classic =
      svg_picture(solved(textbook_cases()[0].beam), "girder1", {"one"});
  for (const char* absent : {"spring", "hinge"}) {
    EXPECT_EQ(classic.find(absent), std::string::npos) << absent;
  }
}

}  // namespace

// Two spans of 12 ft and 18 ft under D = 0.75 and L = 1.5 kips/ft, 1.2D +
// 1.6L with L placed span by span. With one combination and two spans the
// envelope at each x is the worst of the four placings of L, each solved
// here as a beam of its own.
struct EnvelopeFixture {
  beamcalc::LoadCases cases;
  std::vector<beamcalc::Combination> combinations;
  beamcalc::Envelope envelope;
  std::vector<Solution> placings;

  static EnvelopeFixture make() {
    using beamcalc::LoadType;
    Beam beam = BeamBuilder("L", 30).pin(0).pin(12).pin(30).section(E, I);
    beam.distributed_loads.push_back({0, 30, 0.75, 0.75, "D", LoadType::D});
    beam.distributed_loads.push_back({0, 30, 1.5, 1.5, "L", LoadType::L});
    const LoadType patterned[] = {LoadType::L};
    auto cases = std::get<beamcalc::LoadCases>(
        beamcalc::LoadCases::solve(beam, patterned));
    std::vector<beamcalc::Combination> combinations{
        std::get<beamcalc::Combination>(
            beamcalc::parse_combination("1.2D+1.6L"))};
    beamcalc::Envelope envelope = envelope_of(cases, combinations);
    std::vector<Solution> placings;
    for (int loaded = 0; loaded < 4; ++loaded) {
      BeamBuilder b("L", 30);
      b.pin(0).pin(12).pin(30).section(E, I).uniform(0, 30, 0.9, "1.2D");
      if (loaded & 1) b.uniform(0, 12, 2.4, "1.6L on span 1");
      if (loaded & 2) b.uniform(12, 30, 2.4, "1.6L on span 2");
      placings.push_back(solved(b));
    }
    return {std::move(cases), std::move(combinations), envelope,
            std::move(placings)};
  }
};

TEST(EnvelopeDiagrams, FollowTheWorstPlacingAtEveryPoint) {
  const EnvelopeFixture f = EnvelopeFixture::make();
  const Solution all = *f.cases.combined(f.combinations[0]).solution;
  const beamcalc::drawing::Drawn drawn(f.cases, f.combinations, f.envelope,
                                       std::span(&all, 1));
  const std::string svg = svg_picture(drawn, "girder beam", {"one"});
  // The combination with L on both spans, thin inside the band.
  EXPECT_NE(svg.find("class=\"combination moment\""), std::string::npos);
  const beamcalc::PictureLayout layout = picture_layout(drawn, 1);
  EXPECT_NE(svg.find("Moment envelope (ft-kips, sagging positive)"),
            std::string::npos);
  // The largest moment comes with L on the long span alone, 93.83 ft-kips
  // by the three-moment equation; the smallest with L on both, -103.95.
  EXPECT_NE(svg.find("max 93.82776 ft-kips at 22.45909 ft"), std::string::npos);
  EXPECT_NE(svg.find("min -103.95 ft-kips at 12 ft"), std::string::npos);
  const beamcalc::DiagramPanel& moment = layout.panels[1];
  const beamcalc::DiagramPanel& deflection = layout.panels[2];
  for (const auto& [panel, curve] :
       {std::pair{&moment, beamcalc::drawing::Curve::moment},
        std::pair{&deflection, beamcalc::drawing::Curve::deflection}}) {
    for (const char* side : {"max", "min"}) {
      const auto points =
          curve_points(svg, panel->name + " " + std::string(side));
      ASSERT_GT(points.size(), 400u) << panel->name << " " << side;
      for (const auto& [px, py] : points) {
        const double x = (px - panel->x0) / panel->width * 30.0;
        double worst = side == std::string("max") ? -1e300 : 1e300;
        for (const Solution& s : f.placings) {
          const double v = beamcalc::drawing::value_at(s, curve, x);
          worst = side == std::string("max") ? std::max(worst, v)
                                             : std::min(worst, v);
        }
        // Its ends close the outline on the zero line.
        if (px == points.front().first || px == points.back().first) continue;
        EXPECT_NEAR(py, panel->y_of(worst), 0.05)
            << panel->name << " " << side << " at " << x << " ft";
      }
    }
  }
  // The text draws the same band, its rows labelled with both extremes:
  // the moment's from 93.83 above the zero line to -104 below it.
  const std::vector<std::string> lines = lines_of(text_diagrams(drawn, true));
  const auto title = std::find(lines.begin(), lines.end(),
                               "Moment envelope (ft-kips, sagging positive)");
  ASSERT_NE(title, lines.end());
  EXPECT_TRUE(title[1].starts_with("     93.83|"));
  const auto zero = std::find_if(title, lines.end(), [](const std::string& l) {
    return l.starts_with("         0+");
  });
  ASSERT_NE(zero, lines.end());
  const auto bottom = std::find_if(zero, lines.end(), [](const std::string& l) {
    return l.starts_with("      -104|");
  });
  EXPECT_NE(bottom, lines.end());
  constexpr std::size_t kLabel = 11;  // the label and the axis
  // Both bars in one column: at 6 ft (column 13) the moment sags with L on
  // span 1 and hogs with L on span 2 alone.
  EXPECT_EQ(title[4][kLabel + 13], '#');
  EXPECT_EQ(zero[1][kLabel + 13], '#');
}
