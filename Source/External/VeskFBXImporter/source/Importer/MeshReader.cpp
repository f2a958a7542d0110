/*
 * Turns the mesh on a scene node into vertex and index lists, one FBXMesh for each material slot
 * in use. ReadMesh fetches the skin weights once, then runs a MeshPass per slot, which builds a
 * full vertex for each triangle corner and can merge equal ones through a hash map. Layer data
 * such as UVs and normals is found through ResolveLayerIndex, whatever its mapping. The mesh must
 * already be triangulated and the skeleton already read. The two Collect functions find the nodes
 * to work on.
 */
#include "External/VeskFBXImporter/source/Importer/FBXImporter.h"

#include "External/VeskFBXImporter/source/Importer/SkinWeights.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace FBXImporter
{
	namespace
	{
		// Limits both UV sets and colour sets; further sets in the mesh are ignored.
		constexpr std::size_t MaximumSets = 4;

		// FNV-1a over exactly four bytes, so the argument must point to a value of that size, such
		// as a float or a 32-bit index.
		std::uint64_t HashBytes(const void* aData)
		{
			std::uint64_t hash = 0xcbf29ce484222325ull;
			unsigned char bytes[4];
			std::memcpy(bytes, aData, 4);
			for (const unsigned char byte : bytes)
			{
				hash ^= byte;
				hash *= 0x100000001b3ull;
			}
			return hash;
		}

		// The running seed is mixed into itself, so the result depends on order: the same numbers
		// in other fields give another hash.
		void Combine(std::uint64_t& aSeed, std::uint64_t aHash)
		{
			aSeed ^= aHash + 0x9e3779b9ull + (aSeed << 6) + (aSeed >> 2);
		}

		void CombineFloat(std::uint64_t& aSeed, float aValue)
		{
			// -0.0f equals 0.0f but has other bits. Both are hashed as 0.0f, or vertices that
			// compare equal could hash apart and never be merged.
			const float value = aValue == 0.0f ? 0.0f : aValue;
			Combine(aSeed, HashBytes(&value));
		}

		struct VertexHasher
		{
			std::size_t operator()(const FBXVertex& aVertex) const { return static_cast<std::size_t>(HashVertex(aVertex)); }
		};

		// Builds one material pass's vertices and indices.
		class MeshPass
		{
		public:
			MeshPass(FbxMesh* aMesh, const std::vector<std::vector<Influence>>& anInfluences, std::array<float, 3>& aMin, std::array<float, 3>& aMax)
				: myMesh(aMesh), myInfluences(anInfluences), myMin(aMin), myMax(aMax)
			{
			}

			// Appends the polygons of one slot, or all of them when aFilterBySlot is false. Three
			// corners are read per polygon. A quad split into two triangles gives 6 indices, with
			// 6 vertices unmerged or 4 when the shared corners match in every compared field.
			void Read(FBXMesh& aMesh, int aSlot, bool aFilterBySlot, bool aMerge)
			{
				// An upper limit of three corners per polygon, so the lists need not grow even if
				// this slot takes the whole mesh.
				const std::size_t reserve = 3 * static_cast<std::size_t>(myMesh->GetPolygonCount());
				aMesh.vertices.reserve(reserve);
				aMesh.indices.reserve(reserve);
				std::unordered_map<FBXVertex, std::uint32_t, VertexHasher> known;
				if (aMerge)
				{
					known.reserve(reserve);
				}
				for (int polygon = 0; polygon < myMesh->GetPolygonCount(); ++polygon)
				{
					if (aFilterBySlot && GetSlot(polygon) != aSlot)
					{
						continue;
					}
					for (int corner = 0; corner < 3; ++corner)
					{
						const FBXVertex vertex = BuildVertex(polygon, corner);
						const std::uint32_t next = static_cast<std::uint32_t>(aMesh.vertices.size());
						// When merging, try_emplace leaves a known vertex alone and hands back its
						// entry, whose index is reused. Without merging every corner counts as
						// added, so the end iterator is never dereferenced.
						const auto [entry, added] = aMerge ? known.try_emplace(vertex, next) : std::pair{ known.end(), true };
						if (added)
						{
							aMesh.vertices.push_back(vertex);
						}
						aMesh.indices.push_back(added ? next : entry->second);
					}
				}
			}

		private:
			// The polygon's material slot; polygons the element does not reach use slot 0.
			int GetSlot(int aPolygon) const
			{
				const FbxGeometryElementMaterial* materials = myMesh->GetElementMaterial(0);
				if (materials == nullptr)
				{
					return 0;
				}
				const int slot = ResolveLayerIndex(*materials, myMesh->GetPolygonVertex(aPolygon, 0), myMesh->GetPolygonVertexIndex(aPolygon), aPolygon);
				return std::max(slot, 0);
			}

			FBXVertex BuildVertex(int aPolygon, int aCorner)
			{
				// Two ways to address a corner: cp is the control point, shared between polygons,
				// and pv is the corner's running number over the whole mesh. With triangles only,
				// corner 2 of polygon 5 has pv 15 + 2 = 17. Layer data may be mapped by either one
				// or by polygon, so all three numbers are passed on.
				const int cp = myMesh->GetPolygonVertex(aPolygon, aCorner);
				const int pv = myMesh->GetPolygonVertexIndex(aPolygon) + aCorner;
				FBXVertex vertex;
				const FbxVector4 position = myMesh->GetControlPointAt(cp);
				for (int i = 0; i < 4; ++i)
				{
					vertex.position[static_cast<std::size_t>(i)] = static_cast<float>(position[i]);
				}
				ReadUVs(vertex, cp, pv, aPolygon);
				ReadDirections(vertex, cp, pv, aPolygon);
				ReadColors(vertex, cp, pv, aPolygon);
				// The outer list is empty for a model without bones; otherwise it has an entry for
				// each control point, possibly an empty one.
				const std::vector<Influence>& influences = myInfluences.empty() ? myNoInfluences : myInfluences[static_cast<std::size_t>(cp)];
				// Nothing checks the slot here: the loop relies on ReadSkinWeights keeping at most
				// four influences per control point.
				for (std::size_t slot = 0; slot < influences.size(); ++slot)
				{
					vertex.boneIndices[slot] = influences[slot].bone;
					vertex.boneWeights[slot] = influences[slot].weight;
				}
				for (std::size_t axis = 0; axis < 3; ++axis)
				{
					myMin[axis] = std::min(myMin[axis], vertex.position[axis]);
					myMax[axis] = std::max(myMax[axis], vertex.position[axis]);
				}
				return vertex;
			}

			void ReadUVs(FBXVertex& aVertex, int aControlPoint, int aPolygonVertex, int aPolygon) const
			{
				const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(myMesh->GetElementUVCount()), MaximumSets);
				for (std::size_t set = 0; set < count; ++set)
				{
					const FbxGeometryElementUV* uvs = myMesh->GetElementUV(static_cast<int>(set));
					const int index = ResolveLayerIndex(*uvs, aControlPoint, aPolygonVertex, aPolygon);
					if (index >= 0)
					{
						const FbxVector2& uv = uvs->GetDirectArray().GetAt(index);
						// V is flipped, so 0.25 in the file becomes 0.75. A set with no index for
						// this corner keeps the vertex's default.
						aVertex.uvs[set] = { static_cast<float>(uv[0]), static_cast<float>(1.0 - uv[1]) };
					}
				}
			}

			void ReadDirections(FBXVertex& aVertex, int aControlPoint, int aPolygonVertex, int aPolygon) const
			{
				const std::pair<const FbxLayerElementTemplate<FbxVector4>*, std::array<float, 3>*> targets[] = {
					{ myMesh->GetElementNormal(0), &aVertex.normal },
					{ myMesh->GetElementTangent(0), &aVertex.tangent },
					{ myMesh->GetElementBinormal(0), &aVertex.binormal } };
				for (const auto& [element, target] : targets)
				{
					// Preset because ReadLayerElement leaves its output alone when the element or
					// its index is missing; the direction is then zero.
					double values[3] = { 0.0, 0.0, 0.0 };
					ReadLayerElement(element, aControlPoint, aPolygonVertex, aPolygon, values);
					*target = { static_cast<float>(values[0]), static_cast<float>(values[1]), static_cast<float>(values[2]) };
				}
			}

			void ReadColors(FBXVertex& aVertex, int aControlPoint, int aPolygonVertex, int aPolygon) const
			{
				const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(myMesh->GetElementVertexColorCount()), MaximumSets);
				for (std::size_t set = 0; set < count; ++set)
				{
					const FbxGeometryElementVertexColor* colors = myMesh->GetElementVertexColor(static_cast<int>(set));
					const int index = ResolveLayerIndex(*colors, aControlPoint, aPolygonVertex, aPolygon);
					const FbxColor color = index >= 0 ? colors->GetDirectArray().GetAt(index) : FbxColor();
					aVertex.colors[set] = { static_cast<float>(color.mRed), static_cast<float>(color.mGreen), static_cast<float>(color.mBlue),
						static_cast<float>(color.mAlpha) };
				}
			}

			FbxMesh* myMesh;
			const std::vector<std::vector<Influence>>& myInfluences;
			const std::vector<Influence> myNoInfluences;
			std::array<float, 3>& myMin;
			std::array<float, 3>& myMax;
		};

		// Matches by pointer. A material that the scene does not list gets 0, the same index as
		// the first one.
		std::uint32_t FindMaterialIndex(FbxScene* aScene, FbxSurfaceMaterial* aMaterial)
		{
			for (int i = 0; i < aScene->GetMaterialCount(); ++i)
			{
				if (aScene->GetMaterial(i) == aMaterial)
				{
					return static_cast<std::uint32_t>(i);
				}
			}
			return 0;
		}
	}

	// Gives the position in the element's direct array. Callers treat a negative result as no
	// value and must test it before reading. Reference modes other than the two accepted here
	// throw instead of yielding a wrong index.
	int ResolveLayerIndex(const FbxLayerElement& anElement, int aControlPoint, int aPolygonVertex, int aPolygon)
	{
		const FbxLayerElement::EReferenceMode mode = anElement.GetReferenceMode();
		if (mode != FbxLayerElement::eDirect && mode != FbxLayerElement::eIndexToDirect)
		{
			throw InvalidReferenceMode();
		}
		return anElement.GetDirectIndex(aControlPoint, aPolygonVertex, aPolygon);
	}

	// Copies x, y and z and drops w. The caller must fill anOut beforehand, since it is written
	// only when a value is found.
	void ReadLayerElement(const FbxLayerElementTemplate<FbxVector4>* anElement, int aControlPoint, int aPolygonVertex, int aPolygon, double (&anOut)[3])
	{
		if (anElement == nullptr)
		{
			return;
		}
		const int index = ResolveLayerIndex(*anElement, aControlPoint, aPolygonVertex, aPolygon);
		if (index < 0)
		{
			return;
		}
		const FbxVector4& value = anElement->GetDirectArray().GetAt(index);
		for (int i = 0; i < 3; ++i)
		{
			anOut[i] = value[i];
		}
	}

	// Any field hashed here must also count in vertex equality, or equal vertices could get
	// different hashes. Leaving one out, as with the fourth position component, costs no more than
	// extra collisions.
	std::uint64_t HashVertex(const FBXVertex& aVertex)
	{
		std::uint64_t seed = 0;
		for (std::size_t i = 0; i < 3; ++i)
		{
			CombineFloat(seed, aVertex.position[i]);
		}
		for (const auto& color : aVertex.colors)
		{
			for (const float value : color)
			{
				CombineFloat(seed, value);
			}
		}
		for (const auto& uv : aVertex.uvs)
		{
			for (const float value : uv)
			{
				CombineFloat(seed, value);
			}
		}
		for (const auto* direction : { &aVertex.normal, &aVertex.tangent, &aVertex.binormal })
		{
			for (const float value : *direction)
			{
				CombineFloat(seed, value);
			}
		}
		// Integers have a single zero, so the indices are hashed directly instead of through
		// CombineFloat.
		for (const std::uint32_t index : aVertex.boneIndices)
		{
			Combine(seed, HashBytes(&index));
		}
		for (const float weight : aVertex.boneWeights)
		{
			CombineFloat(seed, weight);
		}
		return seed;
	}

	// Appends to anOutMeshes and leaves earlier entries alone, so callers note the old size to
	// find what was added. The node must carry a mesh.
	bool ReadMesh(FbxScene* aScene, FbxNode* aNode, FBXSkeleton& aSkeleton, std::vector<FBXMesh>& anOutMeshes, bool aMergeDuplicateVertices)
	{
		FbxMesh* mesh = aNode->GetMesh();
		// An empty skeleton means a static model, and the skin is not read at all. This is why the
		// skeleton has to be filled before any mesh.
		const std::vector<std::vector<Influence>> influences =
			aSkeleton.bones.empty() ? std::vector<std::vector<Influence>>() : ReadSkinWeights(aNode, mesh, aSkeleton);
		std::array<float, 3> min{};
		std::array<float, 3> max{};
		const int slotCount = aNode->GetMaterialCount();
		// A node without materials still gets one pass, unfiltered and with material index 0.
		for (int slot = 0; slot < std::max(slotCount, 1); ++slot)
		{
			FBXMesh result;
			result.name = aNode->GetName();
			result.materialIndex = slotCount == 0 ? 0 : FindMaterialIndex(aScene, aNode->GetMaterial(slot));
			MeshPass(mesh, influences, min, max).Read(result, slot, slotCount != 0, aMergeDuplicateVertices);
			// Slots that no polygon uses are dropped. With slots 0, 1 and 2 and nothing on 1, two
			// meshes come out, so a mesh's place in the list is not its slot.
			if (result.vertices.empty())
			{
				continue;
			}
			result.bounds = BoxSphereBounds::FromMinMax(min, max);
			result.box = Box::FromCenterAndExtents(result.bounds.center, result.bounds.halfExtents);
			anOutMeshes.push_back(std::move(result));
		}
		return true;
	}

	// Depth first, parents before their children. The walk tests the descendants, not aNode
	// itself, and the returned count includes whatever the list held before.
	std::size_t CollectMeshNodes(FbxNode* aNode, std::vector<FbxNode*>& aNodes)
	{
		for (int i = 0; i < aNode->GetChildCount(); ++i)
		{
			FbxNode* child = aNode->GetChild(i);
			const FbxNodeAttribute* attribute = child->GetNodeAttribute();
			if (attribute != nullptr && attribute->GetAttributeType() == FbxNodeAttribute::eMesh)
			{
				aNodes.push_back(child);
			}
			CollectMeshNodes(child, aNodes);
		}
		return aNodes.size();
	}

	std::size_t CollectLodGroupNodes(FbxNode* aNode, std::vector<FbxNode*>& aNodes)
	{
		for (int i = 0; i < aNode->GetChildCount(); ++i)
		{
			FbxNode* child = aNode->GetChild(i);
			const FbxNodeAttribute* attribute = child->GetNodeAttribute();
			if (attribute != nullptr && attribute->GetAttributeType() == FbxNodeAttribute::eLODGroup)
			{
				aNodes.push_back(child);
				// The search stops at a group, so a group nested inside another is not listed on
				// its own.
				continue;
			}
			CollectLodGroupNodes(child, aNodes);
		}
		return aNodes.size();
	}
}
