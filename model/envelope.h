// A beam's loads by type, combined by the code's factors, with the loads
// of a patterned type placed span by span, and the envelope of it all: the
// largest and smallest reaction, shear, moment and deflection that any
// combination and any placing of the patterned loads gives, where, under
// which, and what acts with it there.
//
// Each load type, and each span's share of a patterned type, is solved
// once on the beam's structure, factorised once. A combination's values
// are the sum of its types' times their factors, and a patterned type's
// spans each add their share or not: at any place, the worst placing
// loads exactly the spans whose share there has the harmful sign. On each
// stretch between breaks the shares are polynomials, so the envelope is
// exact: the stretch is cut where a share changes sign, and on each piece
// between cuts the envelope is one polynomial, whose extremes are found at
// the piece's ends and where its derivative is zero, as a solution's own
// extremes are. Nothing is sampled and no placing is tried.
//
// Imposed settlements and rotations act once in every combination, with
// the factor 1, apart from the loads.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "model/beam.h"
#include "model/combinations.h"

namespace beamcalc {

// What a patterned load is placed on or off as a whole: a span between
// two supports that hold the deflection, or an overhang past the first or
// the last of them.
struct PatternSpan {
  double from;
  double to;
};

// The beam's loads solved apart: a case for each load type, and for a
// patterned type one for each span it loads.
class LoadCases {
 public:
  struct Case {
    LoadType type;
    std::optional<std::size_t> span;  // of spans(), for a patterned type
    Solution solution;
  };

  // The cases of the beam, each load of which has a type; the reason,
  // when one has none or the beam cannot be solved.
  static std::variant<LoadCases, std::string> solve(
      const Beam& beam, std::span<const LoadType> patterned);

  const Beam& beam() const { return beam_; }
  const std::vector<PatternSpan>& spans() const { return spans_; }
  const std::vector<Case>& cases() const { return cases_; }
  // The types of the beam's loads, in the order of LoadType.
  const std::vector<LoadType>& types() const { return types_; }
  bool is_patterned(LoadType type) const;
  const std::optional<Solution>& settlement() const { return settlement_; }

  // The combination with every load in place: each type's loads times its
  // factor, and the imposed movements by the combination's factor of them.
  Solved combined(const Combination& combination) const;

 private:
  Beam beam_;
  std::vector<PatternSpan> spans_;
  std::vector<Case> cases_;
  std::vector<LoadType> types_;
  std::vector<LoadType> patterned_;
  std::optional<Solution> settlement_;
};

// An extreme of the envelope: its value, where (the side of a jump, as a
// solution's extremes say it), the combination and the spans that give it,
// and the values that act there under that loading.
struct EnvelopeExtreme {
  double value = 0.0;
  double x = 0.0;
  Side side = Side::none;
  std::size_t combination = 0;
  // The cases (of LoadCases::cases()) of spans loaded, in order.
  std::vector<std::size_t> loaded;
  Section acting{0.0, 0.0, {}, {}};
};

struct EnvelopeRange {
  EnvelopeExtreme max;
  EnvelopeExtreme min;
};

struct Envelope {
  std::vector<EnvelopeRange> reactions;  // the force of each support
  EnvelopeRange shear;
  EnvelopeRange moment;
  std::optional<EnvelopeRange> deflection;
};

// The envelope of the combinations, which are not empty.
Envelope envelope_of(const LoadCases& cases,
                     std::span<const Combination> combinations);

// The largest and smallest values of the envelope at x, just right of it
// (just left where `left`).
struct EnvelopeAt {
  double shear_max, shear_min;
  double moment_max, moment_min;
  std::optional<double> deflection_max, deflection_min;
};
EnvelopeAt envelope_at(const LoadCases& cases,
                       std::span<const Combination> combinations, double x,
                       bool left);

// The worst deflection ratio of one combination, its patterned loads
// placed span by span, its spans and overhangs rated as a solution rates
// them; none when nothing deflects.
std::optional<DeflectionRatio> envelope_ratio(const LoadCases& cases,
                                              const Combination& combination);

}  // namespace beamcalc
