/*
 * Reads the first animation stack of an FBX file into one record of matrices and fired events for
 * each frame. The scene is converted to the target units and axes first, then its skeleton is read
 * to learn which bones, events and sockets to follow. After the time span and the size of the clip
 * are checked, a sampler finds the scene node of each name once and evaluates those nodes at every
 * frame time.
 */
#include "External/VeskFBXImporter/source/Importer/FBXImporter.h"

#include "External/VeskFBXImporter/source/Importer/ImportedScene.h"
#include "External/VeskFBXImporter/source/Importer/NodePose.h"
#include "External/VeskFBXImporter/source/Importer/SceneUnits.h"
#include "Platform/Fbx/FbxLimits.h"

namespace FBXImporter
{
	namespace
	{
		// Pairs the name a result is stored under with the node it is read from. It owns neither:
		// the string belongs to the skeleton, event or socket records, which must outlive the
		// lookup and not be moved.
		struct NodeLookup
		{
			const std::string* key;
			const FbxNode* node;
		};

		std::vector<NodeLookup> FindNodes(const FbxScene* aScene, const std::vector<std::pair<const std::string*, const std::string*>>& aNames)
		{
			std::vector<NodeLookup> nodes;
			nodes.reserve(aNames.size());
			for (const auto& [key, nodeName] : aNames)
			{
				// A name that the scene does not contain gives a null node and still keeps its
				// place; Sample deals with it.
				nodes.push_back({ key, aScene->FindNodeByName(nodeName->c_str()) });
			}
			return nodes;
		}

		// An event fires in a frame when its node has moved away from its parent's origin.
		bool Fires(const FbxNode& aNode, NodePose& aPose)
		{
			// Row 4 holds the translation, counting from 1. The test below has no tolerance: an
			// offset of 0.01 on one axis already gives 0.0001 and fires.
			const Vesk::Matrix4x4 local = ConvertMatrix(aPose.Local(aNode));
			const float x = local(4, 1);
			const float y = local(4, 2);
			const float z = local(4, 3);
			return x * x + y * y + z * z > 0.0f;
		}

		// Does the search by name once, in the constructor, so that sampling a frame only
		// evaluates nodes already found.
		class FrameSampler
		{
		public:
			FrameSampler(const FbxScene* aScene, const FBXSkeleton& aSkeleton, const std::vector<FBXBone>& anEvents, const std::vector<FBXSocket>& aSockets)
			{
				std::vector<std::pair<const std::string*, const std::string*>> bones;
				for (const FBXBone& bone : aSkeleton.bones)
				{
					// A bone's node is searched by its full name, but its matrices are stored
					// under the short one.
					bones.emplace_back(&bone.shortName, &bone.name);
				}
				std::vector<std::pair<const std::string*, const std::string*>> others;
				for (const FBXSocket& socket : aSockets)
				{
					others.emplace_back(&socket.name, &socket.name);
				}
				myBones = FindNodes(aScene, bones);
				mySockets = FindNodes(aScene, others);
				// Reusing the list is harmless to mySockets, whose keys point at the names in
				// aSockets and not into this list.
				others.clear();
				for (const FBXBone& event : anEvents)
				{
					others.emplace_back(&event.name, &event.name);
				}
				myEvents = FindNodes(aScene, others);
			}

			void Sample(const FbxTime& aTime, FBXAnimationFrame& aFrame) const
			{
				// One pose serves every lookup of this frame, as they all share the same time.
				NodePose pose(aTime);
				aFrame.localTransforms.reserve(myBones.size());
				aFrame.globalTransforms.reserve(myBones.size());
				for (const NodeLookup& bone : myBones)
				{
					const bool found = bone.node != nullptr;
					// A bone without a node still gets an entry, a default-constructed matrix, so
					// each bone's short name is present in every frame. Where two bones share a
					// short name, emplace keeps the matrix of the first.
					aFrame.localTransforms.emplace(*bone.key, found ? ConvertMatrix(pose.Local(*bone.node)) : Vesk::Matrix4x4());
					aFrame.globalTransforms.emplace(*bone.key, found ? ConvertMatrix(pose.Global(*bone.node)) : Vesk::Matrix4x4());
				}
				for (const NodeLookup& socket : mySockets)
				{
					aFrame.socketTransforms.emplace(*socket.key, socket.node != nullptr ? ConvertMatrix(pose.Global(*socket.node)) : Vesk::Matrix4x4());
				}
				for (const NodeLookup& event : myEvents)
				{
					// Only events that fire are stored; a missing key means the event did not fire
					// in this frame.
					if (event.node != nullptr && Fires(*event.node, pose))
					{
						aFrame.events.emplace(*event.key, true);
					}
				}
			}

		private:
			std::vector<NodeLookup> myBones;
			std::vector<NodeLookup> mySockets;
			std::vector<NodeLookup> myEvents;
		};
	}

	bool LoadAnimation(const std::string& aPath, FBXAnimation& anOut)
	{
		const ImportedScene file(aPath, ImportedScene::Purpose::Animation);
		// A file that was not imported skips all reading and goes straight to the status check at
		// the end.
		if (file.WasImported())
		{
			FbxScene* scene = file.GetScene();
			// Clips play on models converted to centimetres, so they must move in centimetres too.
			ConvertToCentimetres(scene);
			GetInternals().axisSystem.DeepConvertScene(scene);

			FBXSkeleton skeleton;
			std::vector<FBXBone> events;
			std::vector<FBXSocket> sockets;
			// Has to follow the two conversions above, so that the skeleton is read from the
			// converted scene.
			if (!ReadSkeleton(scene->GetRootNode(), skeleton, events, sockets, -1))
			{
				Throw("The file [" + aPath + "] has no skeleton!");
			}
			for (const FBXBone& event : events)
			{
				// Lists every event of the skeleton, including those that fire in no frame.
				anOut.eventNames.push_back(event.name);
			}
			if (file.GetImporter()->GetAnimStackCount() == 0)
			{
				Throw("The file [" + aPath + "] has no animation stack!");
			}
			const FbxAnimStack* stack = scene->GetSrcObject<FbxAnimStack>(0);
			const FbxTakeInfo* take = scene->GetTakeInfo(stack->GetName());
			const FbxTime::EMode mode = scene->GetGlobalSettings().GetTimeMode();
			const std::int64_t first = take != nullptr ? take->mLocalTimeSpan.GetStart().GetFrameCount(mode) : 0;
			// Without a take the span becomes 0 to -1, which is empty, so the check below rejects
			// it together with reversed spans.
			const std::int64_t last = take != nullptr ? take->mLocalTimeSpan.GetStop().GetFrameCount(mode) : -1;
			if (take == nullptr || last < first)
			{
				Throw("The file [" + aPath + "] has no usable animation time span!");
			}
			const long long tracks = static_cast<long long>(skeleton.bones.size() + sockets.size());
			// Limits frames times tracks, dividing instead of multiplying so that a huge span
			// cannot overflow. Were the limit 1000 with 10 tracks, frames 0 to 99 would pass and 0
			// to 100 would throw. It must run before the frames are allocated.
			if (last - first >= Platform::MaximumFbxAnimationSamples / tracks)
			{
				Throw("The file [" + aPath + "] has more animation frames than a clip can hold!");
			}

			anOut.name = aPath;
			// Both ends count: frames 0 to 30 make 31 samples, while the duration covers the 30
			// steps between them, one second at 30 frames per second.
			anOut.frameCount = static_cast<std::uint32_t>(last - first + 1);
			anOut.framesPerSecond = static_cast<float>(FbxTime::GetFrameRate(mode));
			anOut.duration = take->mLocalTimeSpan.GetStop().GetSecondDouble() - take->mLocalTimeSpan.GetStart().GetSecondDouble();
			anOut.frames.resize(anOut.frameCount);
			const FrameSampler sampler(scene, skeleton, events, sockets);
			for (std::int64_t frame = first; frame <= last; ++frame)
			{
				FbxTime time;
				time.SetFrame(frame, mode);
				// The time stays on the file's own timeline and only the index is shifted: a clip
				// that starts at frame 10 stores that frame at index 0.
				sampler.Sample(time, anOut.frames[static_cast<std::size_t>(frame - first)]);
			}
		}
		file.CheckStatus();
		return true;
	}
}
