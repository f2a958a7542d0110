#pragma once

#include "Platform/Graphics/ComObject.h"
#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"
#include "Platform/Graphics/GlClearFramebuffer.h"
#include "Platform/Graphics/GlContext.h"
#include "Platform/Graphics/GlDrawFramebuffer.h"
#include "Platform/Graphics/GlVertexInput.h"
#include "Platform/Graphics/Shader.h"
#include "Platform/Graphics/ShaderStageBindings.h"
#include "Platform/Graphics/TextureView.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Platform
{
	// The immediate context: render thread only, but for the uploads that may be queued from other
	// threads. Each call first runs the GL work that device calls posted, so every object exists in
	// GL before its first use. A draw applies what changed since the last one; a draw whose shaders
	// failed to compile draws nothing.
	class DeviceContext final : public ComObject<ID3D11DeviceContext>
	{
	public:
		// On the render thread, with the GL context current.
		explicit DeviceContext(std::shared_ptr<GlContext> aGlContext);

		void VSSetConstantBuffers(UINT aStartSlot, UINT aBufferCount, ID3D11Buffer* const* aBuffers) override;
		void PSSetShaderResources(UINT aStartSlot, UINT aViewCount, ID3D11ShaderResourceView* const* aViews) override;
		void PSSetShader(ID3D11PixelShader* aShader, ID3D11ClassInstance* const* aClassInstances,
			UINT aClassInstanceCount) override;
		void PSSetSamplers(UINT aStartSlot, UINT aSamplerCount, ID3D11SamplerState* const* aSamplers) override;
		void VSSetShader(ID3D11VertexShader* aShader, ID3D11ClassInstance* const* aClassInstances,
			UINT aClassInstanceCount) override;
		void DrawIndexed(UINT anIndexCount, UINT aStartIndexLocation, INT aBaseVertexLocation) override;
		void Draw(UINT aVertexCount, UINT aStartVertexLocation) override;
		HRESULT Map(ID3D11Resource* aResource, UINT aSubresource, D3D11_MAP aMapType, UINT aMapFlags,
			D3D11_MAPPED_SUBRESOURCE* aMappedResource) override;
		void Unmap(ID3D11Resource* aResource, UINT aSubresource) override;
		void PSSetConstantBuffers(UINT aStartSlot, UINT aBufferCount, ID3D11Buffer* const* aBuffers) override;
		void IASetInputLayout(ID3D11InputLayout* anInputLayout) override;
		void IASetVertexBuffers(UINT aStartSlot, UINT aBufferCount, ID3D11Buffer* const* aVertexBuffers, const UINT* aStrides,
			const UINT* anOffsets) override;
		void IASetIndexBuffer(ID3D11Buffer* anIndexBuffer, DXGI_FORMAT aFormat, UINT anOffset) override;
		void DrawIndexedInstanced(UINT anIndexCountPerInstance, UINT anInstanceCount, UINT aStartIndexLocation,
			INT aBaseVertexLocation, UINT aStartInstanceLocation) override;
		void DrawInstanced(UINT aVertexCountPerInstance, UINT anInstanceCount, UINT aStartVertexLocation,
			UINT aStartInstanceLocation) override;
		void GSSetShader(ID3D11GeometryShader* aShader, ID3D11ClassInstance* const* aClassInstances,
			UINT aClassInstanceCount) override;
		void IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY aTopology) override;
		void VSSetShaderResources(UINT aStartSlot, UINT aViewCount, ID3D11ShaderResourceView* const* aViews) override;
		void VSSetSamplers(UINT aStartSlot, UINT aSamplerCount, ID3D11SamplerState* const* aSamplers) override;
		void OMSetBlendState(ID3D11BlendState* aState, const FLOAT aBlendFactor[4], UINT aSampleMask) override;
		void OMSetRenderTargets(UINT aViewCount, ID3D11RenderTargetView* const* aRenderTargetViews,
			ID3D11DepthStencilView* aDepthStencilView) override;
		void OMSetDepthStencilState(ID3D11DepthStencilState* aState, UINT aStencilReference) override;
		void RSSetViewports(UINT aViewportCount, const D3D11_VIEWPORT* aViewports) override;
		void RSSetState(ID3D11RasterizerState* aState) override;
		void ClearRenderTargetView(ID3D11RenderTargetView* aView, const FLOAT aColor[4]) override;
		void ClearDepthStencilView(ID3D11DepthStencilView* aView, UINT aClearFlags, FLOAT aDepth, UINT8 aStencil) override;
		void ClearState() override;
		void Flush() override;
		void UpdateSubresource(ID3D11Resource* aResource, UINT aSubresource, const D3D11_BOX* aBox, const void* aSourceData,
			UINT aSourceRowPitch, UINT aSourceDepthPitch) override;
		void GenerateMips(ID3D11ShaderResourceView* aView) override;

		GlContext& GetGlContext() const { return *myGlContext; }

	private:
		// Applies what the draw needs; the GL primitive mode, or nothing when it must not draw.
		std::optional<unsigned> PrepareDraw();
		// Prepares and runs a GL draw call given the primitive mode; colour is not written without
		// a pixel shader.
		template <typename DrawCall>
		void RunDraw(const DrawCall& aDraw);
		void SetShader(ShaderStage aStage, const std::shared_ptr<GlProgram>& aProgram);
		// Runs the work at once on the render thread; from another thread, queues it.
		void RunOrQueue(std::function<void()> aWork);

		std::shared_ptr<GlContext> myGlContext;
		GlDrawFramebuffer myDrawFramebuffer;
		GlClearFramebuffer myClearFramebuffer;
		GlVertexInput myVertexInput;
		ShaderStageBindings myVertexStage{ShaderStage::Vertex};
		ShaderStageBindings myPixelStage{ShaderStage::Pixel};
		std::shared_ptr<GlName> myPipeline;
		std::shared_ptr<GlName> myEmptyTexture;
		std::shared_ptr<GlName> myDefaultSampler;
		Microsoft::WRL::ComPtr<VertexShader> myVertexShader;
		Microsoft::WRL::ComPtr<PixelShader> myPixelShader;
		unsigned myTopology = 0;
		std::array<Microsoft::WRL::ComPtr<RenderTargetView>, D3D11_SIMULTANEOUS_RENDER_TARGET_COUNT> myRenderTargets;
		Microsoft::WRL::ComPtr<DepthStencilView> myDepthStencil;
		Microsoft::WRL::ComPtr<ID3D11DepthStencilState> myDepthStencilState;
		Microsoft::WRL::ComPtr<ID3D11BlendState> myBlendState;
		Microsoft::WRL::ComPtr<ID3D11RasterizerState> myRasterizerState;
	};
}
