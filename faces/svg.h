// The loaded beam with its shear, moment and deflection diagrams as one
// standalone SVG 1.1 document, for a report.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "faces/drawing.h"
#include "faces/output_units.h"
#include "model/beam.h"

namespace beamcalc {

// Where one diagram of the SVG picture lies, in the picture's user units:
// the beam's x (ft) is drawn at x0 + width * x / length, and a value at
// y0 - y_scale * value, so y_scale is negative for the deflection.
struct DiagramPanel {
  std::string name;  // "shear", "moment" or "deflection"
  double top;        // the plot area, within which every curve lies
  double bottom;
  double x0;
  double width;   // of the beam, drawn from x0
  double length;  // the beam's, ft
  double y0;      // the zero line
  double y_scale;

  // The fraction of the length first: a scale of the page's width over a
  // length of a few denormals is past the largest double.
  double x_of(double x) const { return x0 + width * (x / length); }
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
PictureLayout picture_layout(const drawing::Drawn& s,
                             std::size_t caption_lines);

// An SVG 1.1 document: the caption (its title, then one line each), the
// loaded beam, and the diagrams on the beam drawing's x scale. Every
// coordinate it writes is a number near the page, whatever `s` holds.
std::string svg_picture(const Solution& s, const std::string& caption_title,
                        const std::vector<std::string>& caption_lines,
                        OutputUnits units = {});

// The same of an envelope: each diagram's band between its largest and
// its smallest values, both drawn, and their extremes.
std::string svg_picture(const drawing::Drawn& s,
                        const std::string& caption_title,
                        const std::vector<std::string>& caption_lines,
                        OutputUnits units = {});

}  // namespace beamcalc
