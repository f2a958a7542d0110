#pragma once

#include "Engine/brin/graphics/RenderState.h"
#include "Engine/brin/graphics/StateObjectTable.h"
#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"

#include <cstdint>
#include <vector>

namespace Vesk
{
	// The render states the frame's drawing selects, as a stack, with the device objects and the
	// shared constant buffers (frame b0, camera b1, lights b2, custom value b3) behind them. Setters
	// only change the top state; ApplyState, called when a shader prepares to draw, sends what
	// differs from the state it sent last. Render thread only.
	class GraphicsStateStack
	{
	public:
		GraphicsStateStack();
		~GraphicsStateStack();
		GraphicsStateStack(const GraphicsStateStack&) = delete;
		GraphicsStateStack& operator=(const GraphicsStateStack&) = delete;

		// False at the first device object that cannot be made. Leaves one fresh state, applied.
		bool Init();
		// Once per frame, before any drawing: fills the frame buffer and resets to one fresh state.
		void BeginFrame();

		void Push();
		// The last state is never removed.
		void Pop();

		void SetBlendState(BlendState aState);
		void SetDepthStencilState(DepthStencilState aState);
		void SetRasterizerState(RasterizerState aState);
		void SetSamplerState(SamplerFilter aFilter, SamplerAddressMode anAddressMode);
		void SetCustomValue(float aValue);
		void SetCamera(const Camera& aCamera);
		// A pixel camera over the render resolution, origin at the bottom left.
		void Set2DCamera();

		Camera& GetCamera();
		// What the drawers multiply their own matrices with.
		Matrix4x4& GetTransform();
		const RenderState& GetState() const;

		// Sends the top state: everything with aForce, otherwise only what changed since the last call.
		void ApplyState(bool aForce);
		// Replaces the top state by a fresh one and applies it.
		void ResetState(bool aForce);

	private:
		static Camera MakePixelCamera();

		RenderState& Top();
		bool CreateBuffers();
		bool UploadCustomValue(const RenderState& aState);
		bool UploadCamera(const RenderState& aState);
		bool UploadLights(const RenderState& aState);
		void BindSamplers(const RenderState& aState);
		void BindConstantBuffers();

		RenderState myLastAppliedState;
		std::vector<RenderState> myRenderStateStack;
		uint32_t myCustomValueCounter = 0;
		uint32_t myLightCounter = 0;
		uint32_t myCameraCounter = 0;
		StateObjectTable myStateObjects;
		Microsoft::WRL::ComPtr<ID3D11Buffer> myCustomValueBuffer;
		Microsoft::WRL::ComPtr<ID3D11Buffer> myFrameBuffer;
		Microsoft::WRL::ComPtr<ID3D11Buffer> myCameraBuffer;
		Microsoft::WRL::ComPtr<ID3D11Buffer> myLightBuffer;
	};
}
