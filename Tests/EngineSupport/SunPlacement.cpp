/*
 * The sun is moved back from the origin by half the map's width along its own first two axes and
 * by the distance along its third, which are the rotation's rows.
 */
#include "SunPlacement.h"

#include "Engine/brin/graphics/ShadowPass.h"
#include "Engine/brin/math/MatrixFunctions.h"

CommonUtilities::Vector3f SunPositionCentringMap(const CommonUtilities::Vector3f& aRotation)
{
	const Vesk::Matrix4x4 rotation = Vesk::MakeRotationMatrix(aRotation);
	const float half = static_cast<float>(ShadowPass::ourMapSize) * ShadowPass::ourDefaultUnitsPerTexel * 0.5f;
	const float distance = 20000.0f;
	const auto offset = [&](int aColumn)
	{ return -rotation(1, aColumn) * half - rotation(2, aColumn) * half - rotation(3, aColumn) * distance; };
	return { offset(1), offset(2), offset(3) };
}
