/*
 * Merges vertices that match in position and skinning by looking each one up in an ordered map,
 * then rewrites the indices to the merged places.
 */
#include "Engine/brin/models/CasterMesh.h"

#include <array>
#include <cstring>
#include <map>

namespace Vesk
{
	namespace
	{
		// Position, joint indices and joint weights, as bits.
		using CornerKey = std::array<uint32_t, 12>;

		CornerKey KeyOf(const ModelVertex& aVertex)
		{
			CornerKey key{};
			std::memcpy(key.data(), aVertex.position.data(), sizeof(aVertex.position));
			// Offsets count 32-bit words: four each for position, joint indices and weights.
			std::memcpy(key.data() + 4, aVertex.boneIndices.data(), sizeof(aVertex.boneIndices));
			std::memcpy(key.data() + 8, aVertex.boneWeights.data(), sizeof(aVertex.boneWeights));
			return key;
		}
	}

	CasterMesh MergeCasterCorners(const std::vector<ModelVertex>& someVertices, const std::vector<uint32_t>& someIndices)
	{
		CasterMesh mesh;
		std::vector<uint32_t> merged(someVertices.size());
		std::map<CornerKey, uint32_t> places;
		for (std::size_t vertex = 0; vertex < someVertices.size(); ++vertex)
		{
			// A new key gets the index its vertex is about to take. Vertices A, B, C, A give
			// merged = 0, 1, 2, 0.
			const auto [place, isNew] = places.try_emplace(KeyOf(someVertices[vertex]), static_cast<uint32_t>(mesh.myVertices.size()));
			if (isNew)
			{
				mesh.myVertices.push_back(someVertices[vertex]);
			}
			merged[vertex] = place->second;
		}
		mesh.myIndices.reserve(someIndices.size());
		for (const uint32_t index : someIndices)
		{
			// An index past the vertex list has no merged place and passes through unchanged.
			mesh.myIndices.push_back(index < merged.size() ? merged[index] : index);
		}
		return mesh;
	}
}
