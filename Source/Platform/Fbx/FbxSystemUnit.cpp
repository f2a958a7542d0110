/*
 * Converts scenes between length units and compares units with a tolerance.
 */
#include "Platform/Fbx/FbxSystemUnit.h"

#include "Platform/Fbx/FbxScene.h"

#include <cmath>

const FbxSystemUnit FbxSystemUnit::cm(1.0);
const FbxSystemUnit FbxSystemUnit::m(100.0);

void FbxSystemUnit::ConvertScene(FbxScene* aScene, const ConversionOptions&) const
{
	// Old unit over new: metres to centimetres gives 100 / 1 = 100, so a length of 2 becomes 200.
	const double factor = aScene->GetGlobalSettings().GetSystemUnit().GetScaleFactor() / myScaleFactor;
	aScene->ApplyConversion(FbxAMatrix::Scaling(FbxVector4(factor, factor, factor)), FbxAMatrix(), factor);
	// Set last, because the factor depends on the old unit.
	aScene->GetGlobalSettings().SetSystemUnit(*this);
}

bool FbxSystemUnit::operator==(const FbxSystemUnit& aUnit) const
{
	return std::abs(myScaleFactor - aUnit.myScaleFactor) <= 1e-9 * std::abs(aUnit.myScaleFactor);
}
