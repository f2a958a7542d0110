/*
 * Loads a whole model from a file by running the other readers in a fixed order. The scene is
 * first brought to centimetres, triangles and DirectX axes, with tangents filled in where needed.
 * The skeleton is read next, because ReadMesh takes skin weights only when there are bones. Meshes
 * under LOD groups follow and are struck off the node list, and what remains becomes the model's
 * ordinary meshes. The result is built in a local model and moved to the caller at the end.
 */
#include "External/VeskFBXImporter/source/Importer/FBXImporter.h"

#include "External/VeskFBXImporter/source/Importer/ImportedScene.h"
#include "External/VeskFBXImporter/source/Importer/SceneUnits.h"

#include <algorithm>

namespace FBXImporter
{
	namespace
	{
		void PrepareMeshes(const std::vector<FbxNode*>& aMeshNodes, const ImportedScene& aFile, bool aRegenerateTangents)
		{
			for (FbxNode* node : aMeshNodes)
			{
				FbxMesh* mesh = node->GetMesh();
				if (mesh->GetUVLayerCount() == 0)
				{
					Throw("Cannot load FBX file! No UV layers are present in the file.");
				}
				// A mesh keeps its own data only when it has both binormals and tangents; one
				// without the other is not enough.
				if (mesh->GetElementBinormalCount() != 0 && mesh->GetElementTangentCount() != 0 && !aRegenerateTangents)
				{
					continue;
				}
				if (!mesh->GenerateTangentsData(0, false, false))
				{
					Throw(std::string("Failed to generate Tangent/BiNormal data for the mesh ") + mesh->GetName() + "! FBX Error was: " +
						aFile.GetImporter()->GetStatus().GetErrorString());
				}
			}
		}

		// Takes the namespace of the first bone, so "hero:Hips" gives "hero". Without a colon the
		// file name is used: "models/hero.fbx" also gives "hero". There must be at least one bone.
		std::string NameSkeleton(const FBXSkeleton& aSkeleton, const std::string& aPath)
		{
			const std::string& firstBone = aSkeleton.bones.front().name;
			const std::size_t colon = firstBone.find(':');
			if (colon != std::string::npos)
			{
				return firstBone.substr(0, colon);
			}
			std::string path = aPath;
			std::replace(path.begin(), path.end(), '/', '\\');
			std::string file = path.substr(path.rfind('\\') == std::string::npos ? 0 : path.rfind('\\') + 1);
			// Drops a dot and a three-letter extension by length alone; a shorter name is kept as
			// it is.
			if (file.size() >= 4)
			{
				file.resize(file.size() - 4);
			}
			return file;
		}

		void ReadLodGroups(FbxScene* aScene, const std::vector<FbxNode*>& aLodNodes, std::vector<FbxNode*>& aMeshNodes, FBXModel& aModel,
			BoxSphereBounds& aBounds, bool aMerge)
		{
			for (FbxNode* groupNode : aLodNodes)
			{
				const FbxLODGroup* group = groupNode->GetLodGroup();
				FBXLodGroup levels;
				for (int i = 0; i < groupNode->GetChildCount(); ++i)
				{
					FBXLodLevel level;
					level.levelIndex = static_cast<std::uint32_t>(i);
					FbxDistance threshold;
					// Thresholds lie between levels, so three levels have two: level 1 takes
					// number 0 and level 2 takes number 1. Level 0 keeps the default distance.
					if (i > 0)
					{
						group->GetThreshold(i - 1, threshold);
					}
					level.threshold = threshold.value();
					std::vector<FbxNode*> levelNodes;
					CollectMeshNodes(groupNode->GetChild(i), levelNodes);
					for (FbxNode* node : levelNodes)
					{
						const auto found = std::find_if(aMeshNodes.begin(), aMeshNodes.end(),
							[node](const FbxNode* aNode) { return aNode->GetUniqueID() == node->GetUniqueID(); });
						// Removed here so that LoadModel does not read the same node again as an
						// ordinary mesh.
						if (found != aMeshNodes.end())
						{
							aMeshNodes.erase(found);
						}
						const std::size_t first = level.meshes.size();
						ReadMesh(aScene, node, aModel.skeleton, level.meshes, aMerge);
						for (std::size_t mesh = first; mesh < level.meshes.size(); ++mesh)
						{
							aBounds = aBounds + level.meshes[mesh].bounds;
						}
					}
					levels.push_back(std::move(level));
				}
				aModel.lodGroups.push_back(std::move(levels));
			}
		}
	}

	bool LoadModel(const std::string& aPath, FBXModel& anOut, bool aRegenerateTangents, bool aMergeDuplicateVertices)
	{
		const ImportedScene file(aPath, ImportedScene::Purpose::Model);
		if (file.WasImported())
		{
			FbxScene* scene = file.GetScene();
			ImporterInternals& internals = GetInternals();
			ConvertToCentimetres(scene);
			scene->ConnectMaterials();
			// Tries the SDK's legacy triangulation first and the newer one if that reports
			// failure. MeshPass reads exactly three corners per polygon and depends on this step.
			if (!internals.geometryConverter->Triangulate(scene, true, true))
			{
				internals.geometryConverter->Triangulate(scene, true, false);
			}

			FBXModel model;
			model.materials.resize(static_cast<std::size_t>(scene->GetMaterialCount()));
			for (int i = 0; i < scene->GetMaterialCount(); ++i)
			{
				ReadMaterial(scene->GetMaterial(i), model.materials[static_cast<std::size_t>(i)]);
			}
			std::vector<FbxNode*> meshNodes;
			std::vector<FbxNode*> lodNodes;
			CollectMeshNodes(scene->GetRootNode(), meshNodes);
			CollectLodGroupNodes(scene->GetRootNode(), lodNodes);
			PrepareMeshes(meshNodes, file, aRegenerateTangents);
			// Must come before the skeleton and the meshes are read, so that socket transforms and
			// vertices are in the same axes.
			internals.axisSystem.DeepConvertScene(scene);

			std::vector<FBXBone> events;
			std::vector<FBXSocket> sockets;
			if (ReadSkeleton(scene->GetRootNode(), model.skeleton, events, sockets, -1))
			{
				model.skeleton.name = NameSkeleton(model.skeleton, aPath);
				for (FBXSocket& socket : sockets)
				{
					// When two sockets share a name, the first one found stays.
					model.skeleton.sockets.try_emplace(socket.name, std::move(socket));
				}
			}

			BoxSphereBounds bounds;
			ReadLodGroups(scene, lodNodes, meshNodes, model, bounds, aMergeDuplicateVertices);
			for (FbxNode* node : meshNodes)
			{
				const std::size_t first = model.meshes.size();
				ReadMesh(scene, node, model.skeleton, model.meshes, aMergeDuplicateVertices);
				for (std::size_t mesh = first; mesh < model.meshes.size(); ++mesh)
				{
					bounds = bounds + model.meshes[mesh].bounds;
				}
			}
			// With neither meshes nor LOD groups, anOut is left untouched.
			if (!model.meshes.empty() || !model.lodGroups.empty())
			{
				model.name = aPath;
				model.bounds = bounds;
				model.box = Box::FromCenterAndExtents(bounds.center, bounds.halfExtents);
				anOut = std::move(model);
			}
		}
		file.CheckStatus();
		return true;
	}
}
