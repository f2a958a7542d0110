/*
 * Has the SDK rescale the scene in place; a scene already in centimetres is left alone, so a
 * repeated call changes nothing.
 */
#include "External/VeskFBXImporter/source/Importer/SceneUnits.h"

#include "Platform/System/Assert.h"

namespace FBXImporter
{
	void ConvertToCentimetres(FbxScene* aScene)
	{
		if (aScene->GetGlobalSettings().GetSystemUnit() == FbxSystemUnit::cm)
		{
			return;
		}
		FbxSystemUnit::ConversionOptions options;
		// Rrs nodes, those that do not inherit their parent's scale, are left out.
		options.mConvertRrsNodes = false;
		options.mConvertLimits = true;
		options.mConvertClusters = true;
		options.mConvertLightIntensity = true;
		options.mConvertPhotometricLProperties = true;
		options.mConvertCameraClipPlanes = true;
		FbxSystemUnit::cm.ConvertScene(aScene, options);
		CU_ASSERT(aScene->GetGlobalSettings().GetSystemUnit() == FbxSystemUnit::cm);
	}
}
