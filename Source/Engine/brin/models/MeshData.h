#pragma once

#include "CommonUtilities/Math/Color.h"
#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"

#include <array>
#include <cstdint>
#include <string>

namespace Vesk
{
	struct MeshBounds
	{
		float myRadius = 0.0f;
		std::array<float, 3> myHalfExtents{};
		std::array<float, 3> myCenter{};
	};

	// One mesh of a model: its GPU buffers (32-bit indices, triangle list) and what draws it.
	struct MeshData
	{
		std::string myName;
		std::string myMaterialName;
		uint32_t myVertexCount = 0;
		uint32_t myIndexCount = 0;
		uint32_t myStride = 180;
		uint32_t myOffset = 0;
		MeshBounds myBounds;
		Microsoft::WRL::ComPtr<ID3D11Buffer> myVertexBuffer;
		Microsoft::WRL::ComPtr<ID3D11Buffer> myIndexBuffer;
		// The same triangles with corners merged by place and skinning (see CasterMesh), for the light
		// pass; absent, the light pass draws the buffers above.
		Microsoft::WRL::ComPtr<ID3D11Buffer> myCasterVertexBuffer;
		Microsoft::WRL::ComPtr<ID3D11Buffer> myCasterIndexBuffer;
		CommonUtilities::Color myColor;
	};
}
