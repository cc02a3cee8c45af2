/*
 * Builds the table of case definitions that lookups walk.
 */
#include "cases/cases.h"

namespace beamcalc::cases {

// constinit makes the compiler refuse the table unless it is filled before any code runs.
constinit const std::array<const CaseDefinition*, 33> all = {
    &girder1,  &girder2,  &girder3,  &girder4,  &girder5,  &girder6,  &girder7,
    &girder8,  &girder9,  &girder10, &girder11, &girder12, &girder13, &girder14,
    &girder15, &girder16, &girder17, &girder18, &girder19, &girder20, &girder21,
    &girder22, &girder23, &girder24, &girder25, &girder26, &girder27, &girder28,
    &girder29, &girder30, &girder31, &girder32, &girder33};

}  // namespace beamcalc::cases
