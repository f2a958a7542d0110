#pragma once

#include "Platform/Fbx/Fbx.h"

namespace FBXImporter
{
	// Rescales a scene authored in another unit to centimetres, the unit of every model and clip.
	void ConvertToCentimetres(FbxScene* aScene);
}
