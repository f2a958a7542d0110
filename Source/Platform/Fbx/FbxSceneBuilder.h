#pragma once

#include "Platform/Fbx/FbxRecord.h"

class FbxScene;

namespace Platform
{
	// Turns a read document into the scene's objects, connections and node tree. Only nodes
	// reachable from the root through one parent each join the tree, so connection cycles leave
	// their nodes out; deeper trees than the limit, broken geometry, skins or curves throw
	// FbxSceneError. The scene keeps the file's axes and unit.
	void BuildFbxScene(const FbxDocument& aDocument, FbxScene& aScene);
}
