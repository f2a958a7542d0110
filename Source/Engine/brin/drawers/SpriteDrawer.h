#pragma once

#include "Engine/brin/drawers/SpriteBatchScope.h"
#include "Engine/brin/drawers/SpriteInstanceData.h"
#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace Vesk
{
	class GraphicsStateStack;
	class SpriteShader;

	// The quad every sprite is drawn from: position, then the vertex index.
	struct SpriteVertex
	{
		float myPosition[4];
		uint32_t myIndex[4];
	};
	static_assert(sizeof(SpriteVertex) == 32);

	// Draws textured quads, one instanced draw call for up to BATCH_SIZE sprites that share a
	// texture and shader. Screen sprites and world sprites differ only in how their placement is
	// built. Render thread only.
	class SpriteDrawer
	{
	public:
		static constexpr std::size_t BATCH_SIZE = 1024;
		static constexpr UINT VertexCount = 6;

		SpriteDrawer();
		~SpriteDrawer();
		SpriteDrawer(const SpriteDrawer&) = delete;
		SpriteDrawer& operator=(const SpriteDrawer&) = delete;

		// False, leaving the drawer unloaded, when its buffers or the default sprite shader cannot be made.
		bool Init();
		bool IsLoaded() const { return myIsLoaded; }

		// Binds the batch's shader, textures and the current render state; one batch at a time.
		SpriteBatchScope BeginBatch(const SpriteSharedData& aSharedData);

	private:
		friend class SpriteBatchScope;

		GraphicsStateStack& GetGraphicsStateStack() const;

		Microsoft::WRL::ComPtr<ID3D11Buffer> myVertexBuffer;
		Microsoft::WRL::ComPtr<ID3D11Buffer> myInstanceBuffer;
		std::array<SpriteVertex, VertexCount> myVertices;
		std::unique_ptr<SpriteShader> myDefaultShader;
		bool myIsLoaded = false;
		bool myIsInBatch = false;
	};
}
