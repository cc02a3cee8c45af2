// The beam cases, each defined in its own file under cases/: its program
// runs it, and the catalogue of every case lists them all.
#pragma once

#include <array>

#include "model/arithmetic.h"
#include "model/case.h"

namespace beamcalc::cases {

extern const CaseDefinition girder1, girder2, girder3, girder4, girder5,
    girder6, girder7, girder8, girder9, girder10, girder11, girder12, girder13,
    girder14, girder15, girder16, girder17, girder18, girder19, girder20,
    girder21, girder22, girder23, girder24, girder25, girder26, girder27,
    girder28, girder29, girder30, girder31, girder32, girder33;

// Every case in order of its number: all[0] is girder1.
extern const std::array<const CaseDefinition*, 33> all;

}  // namespace beamcalc::cases
