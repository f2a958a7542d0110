/*
 * Makes the GPU resources for instanced sprite quads and opens batches on them. Init has to
 * succeed before BeginBatch, which binds the shader and two vertex streams, maps the instance
 * buffer and hands over a scope that does the writing and drawing. The batch flag set here is
 * cleared by that scope's destructor, so one batch has to end before the next begins.
 */
#include "Engine/brin/drawers/SpriteDrawer.h"

#include "Engine/brin/drawers/SpriteInstance.h"
#include "Engine/brin/Engine.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/DynamicBuffer.h"
#include "Engine/brin/graphics/GraphicsEngine.h"
#include "Engine/brin/graphics/SpriteShader.h"
#include "Platform/System/Assert.h"

namespace Vesk
{
	namespace
	{
		// Two triangles over x 0..1, y -1..0: the quad's origin is its top-left corner.
		constexpr std::array<SpriteVertex, SpriteDrawer::VertexCount> ourQuad{ {
			{ { 0.0f, -1.0f, 0.0f, 1.0f }, { 0, 0, 0, 0 } },
			{ { 0.0f, 0.0f, 0.0f, 1.0f }, { 1, 0, 0, 0 } },
			{ { 1.0f, -1.0f, 0.0f, 1.0f }, { 2, 0, 0, 0 } },
			{ { 1.0f, 0.0f, 0.0f, 1.0f }, { 3, 0, 0, 0 } },
			{ { 1.0f, -1.0f, 0.0f, 1.0f }, { 4, 0, 0, 0 } },
			{ { 0.0f, 0.0f, 0.0f, 1.0f }, { 5, 0, 0, 0 } },
		} };
	}

	SpriteDrawer::SpriteDrawer()
		: myVertices(ourQuad)
	{
	}

	SpriteDrawer::~SpriteDrawer() = default;

	bool SpriteDrawer::Init()
	{
		// Cleared first, so a repeated Init that fails part-way does not leave the drawer marked
		// as loaded.
		myIsLoaded = false;
		myInstanceBuffer = CreateDynamicBuffer(sizeof(SpriteInstance) * BATCH_SIZE, D3D11_BIND_VERTEX_BUFFER);
		if (!myInstanceBuffer)
		{
			return false;
		}
		myDefaultShader = std::make_unique<SpriteShader>(Engine::GetInstance());
		if (!myDefaultShader->Init(L"shaders/instanced_sprite_shader_VS.cso", L"shaders/sprite_shader_PS.cso"))
		{
			return false;
		}
		myVertexBuffer = CreateDynamicBuffer(sizeof(myVertices), D3D11_BIND_VERTEX_BUFFER, myVertices.data());
		myIsLoaded = static_cast<bool>(myVertexBuffer);
		return myIsLoaded;
	}

	SpriteBatchScope SpriteDrawer::BeginBatch(const SpriteSharedData& aSharedData)
	{
		CU_ASSERT(myIsLoaded && "myIsLoaded");
		CU_ASSERT(!myIsInBatch && "!myIsInBatch");
		myIsInBatch = true;

		// Made before the shader is prepared, so that the early return also yields a scope whose
		// destructor clears the flag.
		SpriteBatchScope scope(*this);
		SpriteShader& shader = aSharedData.myCustomShader != nullptr ? *aSharedData.myCustomShader : *myDefaultShader;
		// A shader that is not loaded binds nothing, and its batch stays unmapped, so it draws nothing.
		if (!shader.PrepareRender(aSharedData))
		{
			return scope;
		}
		ID3D11Buffer* const buffers[] = { myVertexBuffer.Get(), myInstanceBuffer.Get() };
		// Slot 0 steps by 32 bytes per quad vertex and slot 1 by 112 bytes per sprite record.
		const UINT strides[] = { sizeof(SpriteVertex), sizeof(SpriteInstance) };
		const UINT offsets[] = { 0, 0 };
		DX11::Context->IASetVertexBuffers(0, 2, buffers, strides, offsets);
		// If returning the scope moves it, the mapped pointer and the count go along, and the
		// batch stays open.
		scope.Map();
		return scope;
	}

	GraphicsStateStack& SpriteDrawer::GetGraphicsStateStack() const
	{
		return Engine::GetInstance()->GetGraphicsEngine()->GetGraphicsStateStack();
	}
}
