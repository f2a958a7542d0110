#pragma once

#include "CommonUtilities/Math/Vector3.h"

// Where a sun turned by aRotation stands so that the middle of its shadow map lies on the world's
// origin, far enough back that every scene of the tests and benchmarks lies in front of it.
CommonUtilities::Vector3f SunPositionCentringMap(const CommonUtilities::Vector3f& aRotation);
