// Fuzz target for the general solution: the bytes describe a beam (its
// length, up to four supports of any kind, point loads, moments and
// distributed loads, E and I or not, points asked about; then, when the
// input goes on, hinges, springs, settlements and imposed rotations), every
// number either a plain value, a position along the beam, one of the
// awkward doubles (zero of either sign, denormals, the largest double,
// infinities, NaN) or any bit pattern. Solving it must give a reason when
// there is no solution, and otherwise a solution of which every figure the
// faces print is finite: the reactions, the extremes (with their other
// places in order), the deflection ratio, the scales and the residuals,
// the values at and just left of the points asked about and along the
// beam, and no "nan" or "inf" in the block of text, the JSON, the limit
// verdicts, and (when the input asks) the diagrams and picture. When the
// input asks, the beam's structure is also prepared once and solved for
// its loads, which must give what solving the beam gives, and the solution
// is combined with itself, which must be refused or finite too.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "faces/along.h"
#include "faces/beam_json.h"
#include "faces/beam_text.h"
#include "faces/diagram.h"
#include "faces/drawing.h"
#include "faces/formats.h"
#include "faces/limits.h"
#include "faces/svg.h"
#include "fuzz/prints_non_finite.h"
#include "model/beam.h"

namespace {

using beamcalc::Beam;
using beamcalc::Section;
using beamcalc::Solution;

// The bytes of the input, read in turn; past the end every byte is 0.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size)
      : data_(data), size_(size) {}

  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }

  // One of the awkward doubles, or any bit pattern.
  double awkward(std::uint8_t pick) {
    constexpr double max = std::numeric_limits<double>::max();
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    static const double special[] = {
        0.0,      -0.0,   1.0,     -1.0,  0.5,   4.9e-324, -4.9e-324,
        2.3e-308, 1e-300, -1e-300, 1e-30, 1e-8,  1e8,      1e30,
        3.4e38,   1e300,  -1e300,  max,   -max,  inf,      -inf,
        nan,      -nan,   29e6,    1e15,  -1e15, 1e-45,    0.1};
    if (pick % 2 == 0) return special[(pick / 2) % std::size(special)];
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = bits << 8 | byte();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

  // A value: mostly a whole number from -64 to 63.
  double value() {
    const std::uint8_t b = byte();
    return b < 128 ? static_cast<double>(b) - 64.0 : awkward(b);
  }

  // A position: mostly one of 200 places from 0 to the length.
  double position(double length) {
    const std::uint8_t b = byte();
    return b < 200 ? length * (static_cast<double>(b) / 199.0) : awkward(b);
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

[[noreturn]] void fail(const char* what, const Beam& beam,
                       std::string_view text = "") {
  std::fprintf(stderr, "%s\n  beam: L=%a", what, beam.length);
  for (const beamcalc::Support& s : beam.supports) {
    std::fprintf(stderr, " support(%d:%a:%a,%d:%a:%a)@%a",
                 static_cast<int>(s.deflection.hold), s.deflection.stiffness,
                 s.deflection.imposed, static_cast<int>(s.rotation.hold),
                 s.rotation.stiffness, s.rotation.imposed, s.x);
  }
  for (const beamcalc::PointLoad& p : beam.point_loads) {
    std::fprintf(stderr, " P=%a@%a", p.force, p.x);
  }
  for (const beamcalc::AppliedMoment& m : beam.moments) {
    std::fprintf(stderr, " M=%a@%a", m.moment, m.x);
  }
  for (const beamcalc::DistributedLoad& d : beam.distributed_loads) {
    std::fprintf(stderr, " w=%a..%a@%a..%a", d.w1, d.w2, d.x1, d.x2);
  }
  if (beam.E) std::fprintf(stderr, " E=%a", *beam.E);
  if (beam.I) std::fprintf(stderr, " I=%a", *beam.I);
  for (const beamcalc::Hinge& h : beam.hinges) {
    std::fprintf(stderr, " hinge@%a", h.x);
  }
  for (const beamcalc::NamedPoint& p : beam.points) {
    std::fprintf(stderr, " %s@%a", p.input.c_str(), p.x);
  }
  std::fprintf(stderr, "\n%.*s\n", static_cast<int>(text.size()), text.data());
  std::abort();
}

bool all_finite(double x) { return std::isfinite(x); }

bool all_finite(const Section& s, bool deflects) {
  if (s.slope.has_value() != deflects || s.deflection.has_value() != deflects) {
    return false;
  }
  return all_finite(s.shear) && all_finite(s.moment) &&
         (!deflects || (all_finite(*s.slope) && all_finite(*s.deflection)));
}

// Finite, with its other places after it and in order.
bool all_finite(const beamcalc::Extreme& e) {
  double previous = e.x;
  for (double x : e.also) {
    if (!all_finite(x) || !(x > previous)) return false;
    previous = x;
  }
  return all_finite(e.value) && all_finite(e.x);
}

bool all_finite(const beamcalc::Range& r) {
  return all_finite(r.max) && all_finite(r.min);
}

// Every figure of the solution that a face can print is finite.
const char* first_not_finite(const Solution& s) {
  const bool deflects = s.has_deflections();
  for (const beamcalc::Reaction& r : s.reactions()) {
    if (!all_finite(r.x) || !all_finite(r.force) || !all_finite(r.moment) ||
        !all_finite(r.couple)) {
      return "a reaction is not finite";
    }
  }
  if (!all_finite(s.shear_range()) || !all_finite(s.moment_range()) ||
      s.deflection_range().has_value() != deflects ||
      (deflects && !all_finite(*s.deflection_range()))) {
    return "an extreme is not finite";
  }
  if (const auto& ratio = s.deflection_ratio()) {
    if (!all_finite(ratio->ratio) || !all_finite(ratio->length) ||
        !all_finite(ratio->x) || !all_finite(ratio->from) ||
        !all_finite(ratio->to)) {
      return "the deflection ratio is not finite";
    }
  }
  const beamcalc::Scales& scales = s.scales();
  if (!all_finite(scales.force) || !all_finite(scales.moment) ||
      !all_finite(scales.slope) || !all_finite(scales.deflection)) {
    return "a scale is not finite";
  }
  if (!all_finite(s.force_residual()) || !all_finite(s.moment_residual())) {
    return "a residual is not finite";
  }
  for (const beamcalc::NamedPoint& point : s.beam().points) {
    if (!all_finite(s.at(point.x), deflects) ||
        !all_finite(s.left_of(point.x), deflects)) {
      return "a value at a point asked about is not finite";
    }
  }
  if (s.stretches().size() + 1 != s.breaks().size()) {
    return "the stretches are not those between the breaks";
  }
  for (std::size_t i = 0; i < s.stretches().size(); ++i) {
    const beamcalc::Stretch& stretch = s.stretches()[i];
    if (stretch.from != s.breaks()[i] || stretch.to != s.breaks()[i + 1] ||
        !(stretch.to > stretch.from)) {
      return "a stretch is not between its breaks";
    }
  }
  return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  Reader read(data, size);
  Beam beam;
  {
    const std::uint8_t b = read.byte();
    beam.length = b < 128 ? 1.0 + b : read.awkward(b);
  }
  const double L = beam.length;
  const beamcalc::SupportKind kinds[] = {beamcalc::SupportKind::pin,
                                         beamcalc::SupportKind::fixed,
                                         beamcalc::SupportKind::guided};
  for (int n = read.byte() % 5; n > 0; --n) {
    const beamcalc::SupportKind kind = kinds[read.byte() % 3];
    beam.supports.push_back({read.position(L), kind, "a support"});
  }
  for (int n = read.byte() % 5; n > 0; --n) {
    const double x = read.position(L);
    beam.point_loads.push_back({x, read.value(), "P"});
  }
  for (int n = read.byte() % 4; n > 0; --n) {
    const double x = read.position(L);
    beam.moments.push_back({x, read.value(), "M"});
  }
  for (int n = read.byte() % 4; n > 0; --n) {
    const double x1 = read.position(L);
    const double x2 = read.position(L);
    const double w1 = read.value();
    beam.distributed_loads.push_back({x1, x2, w1, read.value(), "w"});
  }
  const std::uint8_t options = read.byte();
  if (options & 1) {
    beam.E = read.value();
    beam.I = read.value();
  }
  for (int n = read.byte() % 5; n > 0; --n) {
    beam.points.push_back({"X" + std::to_string(n), read.position(L)});
  }
  const int steps = 1 + read.byte() % 64;
  // What an input written before hinges and springs does not say is 0, so
  // that its beam stays as it was.
  const std::uint8_t features = read.byte();
  if (features & 1) {
    for (int n = 1 + read.byte() % 3; n > 0; --n) {
      beam.hinges.push_back({read.position(L), "a hinge"});
    }
  }
  if (features & 2) {
    for (beamcalc::Support& support : beam.supports) {
      const std::uint8_t how = read.byte();
      for (beamcalc::Restraint* r : {&support.deflection, &support.rotation}) {
        const int hold = (r == &support.deflection ? how : how / 4) % 4;
        if (hold == 1) *r = beamcalc::Restraint::spring(read.value());
        if (hold == 2) *r = beamcalc::Restraint::rigid(read.value() / 64.0);
        if (hold == 3) *r = beamcalc::Restraint::free();
      }
    }
  }
  const bool superpose = (features & 4) != 0;
  const double factor = superpose ? read.value() : 0.0;

  const beamcalc::Solved solved = Solution::solve(beam);
  const std::string block = beamcalc::beam_block(solved);
  if (!solved.solution) {
    if (solved.error.empty()) fail("no solution and no reason", beam);
    if (block.find("none: " + solved.error) == std::string::npos) {
      fail("the block does not give the reason", beam, block);
    }
    return 0;
  }
  const Solution& s = *solved.solution;
  const bool deflects = s.has_deflections();
  if (const char* what = first_not_finite(s)) fail(what, beam, block);
  beamcalc::along_rows(s, steps, [&](const beamcalc::AlongRow& row) {
    if (!all_finite(row.x) || !all_finite(row.values, deflects)) {
      fail("a value along the beam is not finite", beam, block);
    }
  });
  if (prints_non_finite(block))
    fail("the block prints nan or inf", beam, block);
  // What the solution refuses, the faces that draw would refuse too.
  if (const std::string why = beamcalc::undrawable_value(s); !why.empty()) {
    fail("a value to draw is not finite", beam, why);
  }
  const std::string json =
      beamcalc::json_text(beamcalc::beam_json(s, beamcalc::UnitSystem::si));
  if (prints_non_finite(json)) fail("the JSON prints nan or inf", beam, json);
  if (deflects) {
    for (const beamcalc::DeflectionLimit& limit :
         {beamcalc::DeflectionLimit{"L/360", true, 360.0},
          beamcalc::DeflectionLimit{"1in", false, 1.0}}) {
      const std::string verdict = beamcalc::check_limit(s, limit).verdict;
      if (prints_non_finite(verdict)) {
        fail("a limit's verdict prints nan or inf", beam, verdict);
      }
    }
  }
  if (options & 2) {
    const std::string text = beamcalc::text_diagrams(s, (options & 4) != 0);
    if (prints_non_finite(text)) {
      fail("the diagrams print nan or inf", beam, text);
    }
  }
  if (options & 8) {
    const std::string svg = beamcalc::svg_picture(s, "girder", {"L = 1"});
    if (prints_non_finite(svg)) fail("the picture prints nan or inf", beam);
  }
  if (superpose) {
    // The structure prepared once gives what the beam gives.
    const beamcalc::Prepared prepared = beamcalc::Structure::prepare(beam);
    if (!prepared.structure) fail("a solved beam's structure is refused", beam);
    const beamcalc::Solved again = prepared.structure->solve(
        {beam.point_loads, beam.moments, beam.distributed_loads, beam.points});
    if (!again.solution) fail("its structure does not solve its loads", beam);
    for (const beamcalc::NamedPoint& point : beam.points) {
      const Section a = s.at(point.x);
      const Section b = again.solution->at(point.x);
      if (a.shear != b.shear || a.moment != b.moment ||
          a.deflection != b.deflection) {
        fail("its structure solves its loads otherwise", beam);
      }
    }
    const Solution::Part parts[] = {{1.0, &s}, {factor, &*again.solution}};
    const beamcalc::Solved sum = Solution::combined(parts);
    if (!sum.solution && sum.error.empty()) {
      fail("a combination has no solution and no reason", beam);
    }
    if (sum.solution) {
      if (const char* what = first_not_finite(*sum.solution)) {
        fail(what, beam, "in a combination");
      }
    }
  }
  return 0;
}
