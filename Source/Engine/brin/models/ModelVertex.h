#pragma once

#include <array>

namespace Vesk
{
	// The vertex of every model mesh, laid out as the model shaders' input layout reads it (180 bytes).
	struct ModelVertex
	{
		std::array<float, 4> position{ 0.0f, 0.0f, 0.0f, 1.0f };
		std::array<std::array<float, 4>, 4> colors{};
		std::array<std::array<float, 2>, 4> uvs{};
		std::array<float, 3> normal{};
		std::array<float, 3> tangent{};
		std::array<float, 3> binormal{};
		// Joint indices stored as float values.
		std::array<float, 4> boneIndices{};
		std::array<float, 4> boneWeights{};
	};

	static_assert(sizeof(ModelVertex) == 180);
}
