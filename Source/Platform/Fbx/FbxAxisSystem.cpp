/*
 * Describes axis conventions as basis matrices and derives from two of them the matrix that
 * converts a scene. DeepConvertScene applies that matrix through the scene and then records the
 * new system.
 */
#include "Platform/Fbx/FbxAxisSystem.h"

#include "Platform/Fbx/FbxScene.h"

FbxAxisSystem::FbxAxisSystem(EPreDefinedAxisSystem aSystem)
{
	switch (aSystem)
	{
	case eMayaZUp:
	case eMax:
		*this = FbxAxisSystem({ 0, 1 }, { 2, 1 }, { 1, -1 });
		break;
	case eDirectX:
	case eLightwave:
		*this = FbxAxisSystem({ 0, 1 }, { 1, 1 }, { 2, -1 });
		break;
	default:
		*this = FbxAxisSystem({ 0, 1 }, { 1, 1 }, { 2, 1 });
		break;
	}
}

bool FbxAxisSystem::IsValid() const
{
	for (const Axis& axis : { myRight, myUp, myToward })
	{
		if (axis.axis < 0 || axis.axis > 2 || (axis.sign != 1 && axis.sign != -1))
		{
			return false;
		}
	}
	return myRight.axis != myUp.axis && myRight.axis != myToward.axis && myUp.axis != myToward.axis;
}

FbxAMatrix FbxAxisSystem::GetBasis() const
{
	// Columns (stored rows) are the right, up and toward directions in file coordinates.
	FbxAMatrix basis;
	const Axis axes[3] = { myRight, myUp, myToward };
	for (int column = 0; column < 3; ++column)
	{
		FbxVector4 direction(0.0, 0.0, 0.0, 0.0);
		direction[axes[column].axis] = axes[column].sign;
		basis.SetRow(column, direction);
	}
	return basis;
}

FbxAMatrix FbxAxisSystem::GetConversionTo(const FbxAxisSystem& aTarget) const
{
	// The inverse turns file coordinates into right, up and toward amounts, which the target's
	// basis lays out on its own axes. From eMax to the default system, (x, y, z) becomes (x, z,
	// -y).
	return aTarget.GetBasis() * GetBasis().Inverse();
}

void FbxAxisSystem::DeepConvertScene(FbxScene* aScene) const
{
	// Must be computed before SetAxisSystem, which overwrites the system being converted from.
	const FbxAMatrix change = aScene->GetGlobalSettings().GetAxisSystem().GetConversionTo(*this);
	aScene->ApplyConversion(change, change, 1.0);
	aScene->GetGlobalSettings().SetAxisSystem(*this);
}
