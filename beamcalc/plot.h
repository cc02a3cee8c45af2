// Pictures of a solved beam for people to look at: its shear, moment and
// deflection diagrams drawn with text for a terminal (UTF-8 or plain ASCII),
// and the loaded beam with its diagrams as one standalone SVG document for a
// report. Shear and moment are drawn positive upward; the deflection is drawn
// as the beam bends, downward (positive) below the zero line.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "beamcalc/beam.h"

namespace beamcalc {

// The shear, moment and (with E and I) deflection diagrams, one under
// another on one x axis, below the beam with its supports and loads; every
// line is at most 80 characters. With `ascii` the text keeps to printable
// ASCII; otherwise it uses block and box-drawing characters.
std::string text_diagrams(const Solution& s, bool ascii);

// Where one diagram of the SVG picture lies, in the picture's user units:
// the beam's x (ft) is drawn at x0 + x_scale * x, and a value at
// y0 - y_scale * value, so y_scale is negative for the deflection.
struct DiagramPanel {
  std::string name;  // "shear", "moment" or "deflection"
  double top;        // the plot area, within which every curve lies
  double bottom;
  double x0;
  double x_scale;
  double y0;  // the zero line
  double y_scale;

  double x_of(double x) const { return x0 + x_scale * x; }
  double y_of(double value) const { return y0 - y_scale * value; }
};

struct PictureLayout {
  double width;
  double height;
  std::vector<DiagramPanel> panels;  // top to bottom
};

// The layout of svg_picture for a caption of `caption_lines` lines below
// its title.
PictureLayout picture_layout(const Solution& s, std::size_t caption_lines);

// An SVG 1.1 document: the caption (its title, then one line each), the
// loaded beam, and the diagrams on the beam drawing's x scale.
std::string svg_picture(const Solution& s, const std::string& caption_title,
                        const std::vector<std::string>& caption_lines);

}  // namespace beamcalc
