#pragma once

#include "Platform/Fbx/FbxNode.h"

#include <unordered_map>

namespace FBXImporter
{
	// The nodes' transforms at one time, each worked out once: every bone's global transform is its
	// ancestors' composed with its own, so evaluating each one from the root would redo the chain above
	// it for every bone below.
	class NodePose
	{
	public:
		explicit NodePose(FbxTime aTime);

		FbxAMatrix Local(const FbxNode& aNode);
		FbxAMatrix Global(const FbxNode& aNode);

	private:
		FbxTime myTime;
		std::unordered_map<const FbxNode*, FbxAMatrix> myLocals;
		std::unordered_map<const FbxNode*, FbxAMatrix> myGlobals;
	};
}
