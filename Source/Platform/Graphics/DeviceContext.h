#pragma once

#include "Platform/Graphics/ComObject.h"
#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"
#include "Platform/Graphics/GlClearFramebuffer.h"
#include "Platform/Graphics/GlContext.h"
#include "Platform/Graphics/GlDrawFramebuffer.h"
#include "Platform/Graphics/TextureView.h"

#include <array>
#include <memory>

namespace Platform
{
	// The immediate context: render thread only. Each call first runs the GL work that device
	// calls posted, so every object exists in GL before its first use.
	class DeviceContext final : public ComObject<ID3D11DeviceContext>
	{
	public:
		// On the render thread, with the GL context current.
		explicit DeviceContext(std::shared_ptr<GlContext> aGlContext);

		void OMSetRenderTargets(UINT aViewCount, ID3D11RenderTargetView* const* aRenderTargetViews,
			ID3D11DepthStencilView* aDepthStencilView) override;
		void OMSetDepthStencilState(ID3D11DepthStencilState* aState, UINT aStencilReference) override;
		void RSSetViewports(UINT aViewportCount, const D3D11_VIEWPORT* aViewports) override;
		void ClearRenderTargetView(ID3D11RenderTargetView* aView, const FLOAT aColor[4]) override;
		void ClearDepthStencilView(ID3D11DepthStencilView* aView, UINT aClearFlags, FLOAT aDepth, UINT8 aStencil) override;
		void ClearState() override;
		void Flush() override;

		GlContext& GetGlContext() const { return *myGlContext; }

	private:
		// Places the viewports on the bound target, whose height turns Direct3D's top-left
		// placement into OpenGL's bottom-left one.
		void ApplyViewports();

		std::shared_ptr<GlContext> myGlContext;
		GlDrawFramebuffer myDrawFramebuffer;
		GlClearFramebuffer myClearFramebuffer;
		std::array<Microsoft::WRL::ComPtr<RenderTargetView>, D3D11_SIMULTANEOUS_RENDER_TARGET_COUNT> myRenderTargets;
		Microsoft::WRL::ComPtr<DepthStencilView> myDepthStencil;
		std::array<D3D11_VIEWPORT, D3D11_VIEWPORT_AND_SCISSORRECT_OBJECT_COUNT_PER_PIPELINE> myViewports{};
		UINT myViewportCount = 0;
		Microsoft::WRL::ComPtr<ID3D11DepthStencilState> myDepthStencilState;
		float myTargetHeight = 0.0f;
	};
}
