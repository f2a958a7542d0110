#pragma once

#include "Engine/brin/graphics/Camera.h"

#include <cstdint>
#include <vector>

namespace Vesk
{
	enum class BlendState : uint32_t
	{
		Disabled = 0,
		AlphaBlend = 1,
		AdditiveBlend = 2,
	};

	enum class DepthStencilState : uint32_t
	{
		ReadWrite = 0,
		ReadOnly = 1,
	};

	enum class RasterizerState : uint32_t
	{
		BackfaceCulling = 0,
		FrontfaceCulling = 1,
		NoFaceCulling = 2,
		Wireframe = 3,
		WireframeNoCulling = 4,
	};

	enum class SamplerFilter : uint32_t
	{
		Point = 0,
		Bilinear = 1,
		Trilinear = 2,
	};

	enum class SamplerAddressMode : uint32_t
	{
		Clamp = 0,
		Wrap = 1,
		Mirror = 2,
	};

	// The renderer's fixed-function state that a draw will use.
	struct RenderState
	{
		BlendState myBlendState = BlendState::Disabled;
		DepthStencilState myDepthStencilState = DepthStencilState::ReadWrite;
		RasterizerState myRasterizerState = RasterizerState::BackfaceCulling;
		SamplerFilter mySamplerFilter = SamplerFilter::Point;
		SamplerAddressMode mySamplerAddressMode = SamplerAddressMode::Clamp;
		float myCustomValue = 0.0f;
		Camera myCamera;
	};

	// Holds the render states the frame's drawing selects. For now it only records them: nothing
	// reaches the device yet.
	class GraphicsStateStack
	{
	public:
		GraphicsStateStack();

		bool Init();
		// Once per frame: back to one fresh state.
		void BeginFrame();

		void Push();
		void Pop();

		void SetBlendState(BlendState aState);
		void SetDepthStencilState(DepthStencilState aState);
		void SetRasterizerState(RasterizerState aState);
		void SetSamplerState(SamplerFilter aFilter, SamplerAddressMode anAddressMode);
		void SetCustomValue(float aValue);
		void SetCamera(const Camera& aCamera);
		// A pixel camera over the render size, origin at the bottom left.
		void Set2DCamera();

		Camera& GetCamera();
		const RenderState& GetState() const;

	private:
		RenderState& Top();
		void ResetState();

		std::vector<RenderState> myRenderStateStack;
	};
}
