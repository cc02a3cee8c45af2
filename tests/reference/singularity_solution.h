// The general solution of a beam as it was solved before the stiffness
// method: the bending moment as singularity functions, one dense system for
// every reaction and the constants of integration (full pivoting), the
// extremes by bisection. It stays in the test tree only so that the new
// solution can be held to it on every beam it takes: classic supports (pin,
// fixed, guided) without springs, imposed movements or hinges.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/beam.h"

namespace reference {

struct Extreme {
  double value;
  double x;
};

struct Range {
  Extreme max;
  Extreme min;
};

struct Reaction {
  double x;
  double force;
  double moment;
};

struct DeflectionRatio {
  double ratio;
  double length;
  double x;
};

struct Solved;

class SingularitySolution {
 public:
  static Solved solve(beamcalc::Beam beam);

  const beamcalc::Beam& beam() const { return beam_; }
  bool has_deflections() const { return beam_.E && beam_.I; }
  const std::vector<Reaction>& reactions() const { return reactions_; }
  beamcalc::Section at(double x) const;
  beamcalc::Section left_of(double x) const;
  const Range& shear_range() const { return shear_range_; }
  const Range& moment_range() const { return moment_range_; }
  const std::optional<Range>& deflection_range() const {
    return deflection_range_;
  }
  const std::optional<DeflectionRatio>& deflection_ratio() const {
    return deflection_ratio_;
  }
  double force_residual() const { return force_residual_; }
  double moment_residual() const { return moment_residual_; }

 private:
  struct Term {
    double c;
    double a;
    int n;
  };

  explicit SingularitySolution(beamcalc::Beam&& beam)
      : beam_(std::move(beam)) {}

  static double integral(std::span<const Term> terms, int k, double x,
                         bool right);
  double integral(int k, double x, bool right) const;
  beamcalc::Section section(double x, bool right) const;
  double deflection(double x, bool right) const;
  double moment_at(double x) const;
  double deflection_at(double x) const;
  void add_loads();
  std::string add_reactions();
  std::string solve_conditions(std::size_t first_unknown);
  void find_residuals();
  void find_breaks();
  std::array<double, 7> stretch_polynomial(int k, double p) const;
  void find_extremes();
  void find_ratio(const std::vector<Extreme>& deflections);

  beamcalc::Beam beam_;
  std::vector<Term> terms_;
  double slope0_ = 0.0;
  double deflection0_ = 0.0;
  double stiffness_ = 1.0;
  std::vector<Reaction> reactions_;
  std::vector<double> breaks_;
  Range shear_range_{};
  Range moment_range_{};
  std::optional<Range> deflection_range_;
  std::optional<DeflectionRatio> deflection_ratio_;
  double force_residual_ = 0.0;
  double moment_residual_ = 0.0;
};

struct Solved {
  std::optional<SingularitySolution> solution;
  std::string error;
};

}  // namespace reference
