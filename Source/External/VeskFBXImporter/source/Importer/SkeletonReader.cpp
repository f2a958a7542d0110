/*
 * Walks the node tree once and sorts it into bones, event markers and sockets. ReadSkeleton calls
 * itself for each child and hands down the index of the nearest bone above, which AddBone and
 * AddMarker store as the parent. A bone is added before its children are visited, so a parent's
 * index is always lower than its child's.
 */
#include "External/VeskFBXImporter/source/Importer/FBXImporter.h"

namespace FBXImporter
{
	namespace
	{
		bool EndsWith(const std::string& aName, std::string_view aSuffix)
		{
			// The size test comes first, since the subtraction would wrap around for a name
			// shorter than the suffix.
			return aName.size() >= aSuffix.size() && aName.compare(aName.size() - aSuffix.size(), aSuffix.size(), aSuffix) == 0;
		}

		void AddBone(FbxNode* aNode, FBXSkeleton& aSkeleton, std::int32_t aParent)
		{
			FBXBone bone;
			bone.parent = aParent;
			bone.name = aNode->GetName();
			bone.shortName = GetShortName(bone.name);
			// Names are compared without their namespace, so "a:Hand" and "b:Hand" clash. Skin
			// clusters find their bone by this short name, which must therefore be unique.
			if (aSkeleton.boneIndex.contains(bone.shortName))
			{
				Throw("Found more than one bone with the same name [" + bone.name + "]!");
			}
			const std::uint64_t index = aSkeleton.bones.size();
			aSkeleton.boneIndex.emplace(bone.shortName, index);
			aSkeleton.bones.push_back(std::move(bone));
			if (aParent >= 0)
			{
				aSkeleton.bones[static_cast<std::size_t>(aParent)].children.push_back(static_cast<std::uint32_t>(index));
			}
		}

		void AddMarker(FbxNode* aNode, std::vector<FBXBone>& anEvents, std::vector<FBXSocket>& aSockets, std::int32_t aParent)
		{
			const std::string name = aNode->GetName();
			if (EndsWith(name, "_evt") || EndsWith(name, "_event"))
			{
				FBXBone event;
				event.parent = aParent;
				event.name = name;
				anEvents.push_back(std::move(event));
			}
			else if (EndsWith(name, "_skt") || EndsWith(name, "_socket"))
			{
				aSockets.push_back({ ConvertMatrix(aNode->EvaluateGlobalTransform(FbxTime())), aParent, name });
			}
		}
	}

	bool ReadSkeleton(FbxNode* aNode, FBXSkeleton& aSkeleton, std::vector<FBXBone>& anEvents, std::vector<FBXSocket>& aSockets, std::int32_t aParent)
	{
		const FbxNodeAttribute* attribute = aNode->GetNodeAttribute();
		const FbxNodeAttribute::EType type = attribute != nullptr ? attribute->GetAttributeType() : FbxNodeAttribute::eUnknown;
		// Nodes that are not bones pass their own parent on: in Hips, Group, Leg, with Group no
		// bone, Leg is attached to Hips.
		std::int32_t childParent = aParent;
		if (type == FbxNodeAttribute::eSkeleton)
		{
			AddBone(aNode, aSkeleton, aParent);
			childParent = static_cast<std::int32_t>(aSkeleton.bones.size() - 1);
		}
		else if (type == FbxNodeAttribute::eNull)
		{
			AddMarker(aNode, anEvents, aSockets, aParent);
		}
		for (int child = 0; child < aNode->GetChildCount(); ++child)
		{
			ReadSkeleton(aNode->GetChild(child), aSkeleton, anEvents, aSockets, childParent);
		}
		return !aSkeleton.bones.empty();
	}
}
