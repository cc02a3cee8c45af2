/*
 * Translates between the parts a support is written with and the model's Support, and checks the
 * parts on the way in. A kind name becomes a SupportKind, refusal_of looks for a part that cannot
 * stand, and support_of then builds the two restraints, deflection and rotation. parts_of goes the
 * other way, working out the kind from which movements are held. The functions share no state.
 */
#include "faces/support_parts.h"

namespace beamcalc {

std::optional<SupportKind> support_kind_named(std::string_view name) {
  // A roller becomes a pin here, so support_kind_name later gives "pin" for it.
  if (name == "pin" || name == "roller") return SupportKind::pin;
  if (name == "fixed") return SupportKind::fixed;
  if (name == "guided") return SupportKind::guided;
  return std::nullopt;
}

const char* support_kind_name(SupportKind kind) {
  switch (kind) {
    case SupportKind::pin:
      return "pin";
    case SupportKind::fixed:
      return "fixed";
    case SupportKind::guided:
      return "guided";
  }
  // Reached only by a value that is none of the enumerators.
  return "";
}

// Tests run in order and only the first refusal is returned: a guided support with both k and
// settle is refused for k. They ask whether a part is present, not its value, so settle=0 beside a
// k is refused too.
std::optional<PartRefusal> refusal_of(const SupportParts& parts) {
  const bool holds_deflection = parts.kind != SupportKind::guided;
  const bool holds_rotation = parts.kind != SupportKind::pin;
  // A part on a movement the kind leaves free would change what the
  // support is; the kind that holds it says so plainly.
  if (parts.k && !holds_deflection) {
    return PartRefusal{"k",
                       "a guided support is free to deflect: a spring k that "
                       "holds the deflection goes with pin, roller or fixed"};
  }
  if (parts.settle && !holds_deflection) {
    return PartRefusal{"settle",
                       "a guided support is free to deflect: only a pin, "
                       "roller or fixed support settles"};
  }
  if (parts.kr && !holds_rotation) {
    return PartRefusal{"kr",
                       "a pin leaves the rotation free: a spring kr that "
                       "holds the rotation goes with fixed or guided"};
  }
  if (parts.turn && !holds_rotation) {
    return PartRefusal{"turn",
                       "a pin leaves the rotation free: only a fixed or "
                       "guided support is turned"};
  }
  if (parts.settle && parts.k) {
    return PartRefusal{"settle",
                       "a support settles only where it holds the deflection "
                       "rigidly, not by a spring k"};
  }
  if (parts.turn && parts.kr) {
    return PartRefusal{"turn",
                       "a support is turned only where it holds the rotation "
                       "rigidly, not by a spring kr"};
  }
  return std::nullopt;
}

// Does not check the parts itself: a settle beside a k, or a k on a guided support, would be
// dropped silently. A pin with k=50 gets a spring of 50 on the deflection and a free rotation.
Support support_of(double x, const SupportParts& parts, std::string name) {
  const auto hold = [](bool held, const std::optional<double>& k,
                       const std::optional<double>& imposed) {
    if (!held) return Restraint::free();
    if (k) return Restraint::spring(*k);
    // With no movement given, the rigid hold is imposed at zero.
    return Restraint::rigid(imposed.value_or(0.0));
  };
  return Support(x,
                 hold(parts.kind != SupportKind::guided, parts.k, parts.settle),
                 hold(parts.kind != SupportKind::pin, parts.kr, parts.turn),
                 std::move(name));
}

SupportParts parts_of(const Support& support) {
  const bool deflection = support.deflection.hold != Hold::free;
  const bool rotation = support.rotation.hold != Hold::free;
  // A spring counts as holding, so a spring on the deflection with a free rotation still gives a
  // pin. A support holding neither movement would fall through to guided.
  SupportParts parts{deflection && rotation ? SupportKind::fixed
                     : deflection           ? SupportKind::pin
                                            : SupportKind::guided,
                     {},
                     {},
                     {},
                     {}};
  const auto read = [](const Restraint& r, std::optional<double>& k,
                       std::optional<double>& imposed) {
    if (r.hold == Hold::spring) k = r.stiffness;
    // A zero movement is left out, so settle=0 does not come back after support_of.
    if (r.hold == Hold::rigid && r.imposed != 0.0) imposed = r.imposed;
  };
  read(support.deflection, parts.k, parts.settle);
  read(support.rotation, parts.kr, parts.turn);
  return parts;
}

bool has_spring_or_movement(const Support& support) {
  const auto plain = [](const Restraint& r) {
    return r.hold != Hold::spring && r.imposed == 0.0;
  };
  return !plain(support.deflection) || !plain(support.rotation);
}

}  // namespace beamcalc
