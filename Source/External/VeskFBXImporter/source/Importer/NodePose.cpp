/*
 * Caches transforms by node address and never clears them, so a pose fits only while its nodes
 * stay alive and unchanged.
 */
#include "External/VeskFBXImporter/source/Importer/NodePose.h"

namespace FBXImporter
{
	NodePose::NodePose(FbxTime aTime)
		: myTime(aTime)
	{
	}

	FbxAMatrix NodePose::Local(const FbxNode& aNode)
	{
		if (const auto known = myLocals.find(&aNode); known != myLocals.end())
		{
			return known->second;
		}
		const FbxAMatrix local = aNode.EvaluateLocalTransform(myTime);
		myLocals.emplace(&aNode, local);
		return local;
	}

	FbxAMatrix NodePose::Global(const FbxNode& aNode)
	{
		if (const auto known = myGlobals.find(&aNode); known != myGlobals.end())
		{
			return known->second;
		}
		const FbxNode* parent = aNode.GetParent();
		// The parent goes on the left: for Root, Hip and Leg the product is Root * Hip * Leg. The
		// recursion ends at the node without a parent.
		const FbxAMatrix global = parent != nullptr ? Global(*parent) * Local(aNode) : Local(aNode);
		myGlobals.emplace(&aNode, global);
		return global;
	}
}
