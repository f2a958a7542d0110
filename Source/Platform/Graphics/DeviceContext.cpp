#include "Platform/Graphics/DeviceContext.h"

#include "CommonUtilities/Other/Assert.h"
#include "Platform/Graphics/GlPipelineDefaults.h"
#include "Platform/Graphics/Origin.h"

#include <epoxy/gl.h>

namespace Platform
{
	namespace
	{
		// Views reach the context only from this platform's device.
		template <typename Implementation, typename Interface>
		Implementation* ImplementationOf(Interface* anObject)
		{
			Implementation* const implementation = dynamic_cast<Implementation*>(anObject);
			CU_ASSERT((anObject == nullptr || implementation != nullptr) && "The view was not made by this device");
			return implementation;
		}
	}

	DeviceContext::DeviceContext(std::shared_ptr<GlContext> aGlContext)
		: myGlContext(std::move(aGlContext))
		, myDrawFramebuffer(myGlContext->GetWorkQueue())
		, myClearFramebuffer(myGlContext->GetWorkQueue())
	{
		ApplyDirect3DConventions();
		ApplyDirect3DDefaultState();
	}

	void DeviceContext::OMSetRenderTargets(UINT aViewCount, ID3D11RenderTargetView* const* aRenderTargetViews,
		ID3D11DepthStencilView* aDepthStencilView)
	{
		myGlContext->Enter();
		CU_ASSERT(aViewCount <= D3D11_SIMULTANEOUS_RENDER_TARGET_COUNT && "At most eight render targets");
		std::array<const RenderTargetView*, D3D11_SIMULTANEOUS_RENDER_TARGET_COUNT> views{};
		for (UINT slot = 0; slot < D3D11_SIMULTANEOUS_RENDER_TARGET_COUNT; ++slot)
		{
			RenderTargetView* const view =
				slot < aViewCount ? ImplementationOf<RenderTargetView>(aRenderTargetViews[slot]) : nullptr;
			myRenderTargets[slot] = view;
			views[slot] = view;
		}
		myDepthStencil = ImplementationOf<DepthStencilView>(aDepthStencilView);
		myDrawFramebuffer.Attach(aViewCount, views.data(), myDepthStencil.Get());

		myTargetHeight = myDepthStencil != nullptr ? static_cast<float>(myDepthStencil->GetImage().height) : 0.0f;
		for (UINT slot = 0; slot < aViewCount; ++slot)
		{
			if (views[slot] != nullptr)
			{
				myTargetHeight = static_cast<float>(views[slot]->GetImage().height);
				break;
			}
		}
		ApplyViewports();
	}

	void DeviceContext::OMSetDepthStencilState(ID3D11DepthStencilState* aState, UINT aStencilReference)
	{
		myGlContext->Enter();
		myDepthStencilState = aState;
		D3D11_DEPTH_STENCIL_DESC description = DefaultDepthStencilDescription();
		if (aState != nullptr)
		{
			aState->GetDesc(&description);
		}
		ApplyDepthStencilState(description, aStencilReference);
	}

	void DeviceContext::RSSetViewports(UINT aViewportCount, const D3D11_VIEWPORT* aViewports)
	{
		myGlContext->Enter();
		CU_ASSERT(aViewportCount <= D3D11_VIEWPORT_AND_SCISSORRECT_OBJECT_COUNT_PER_PIPELINE && "At most sixteen viewports");
		std::copy(aViewports, aViewports + aViewportCount, myViewports.begin());
		myViewportCount = aViewportCount;
		ApplyViewports();
	}

	void DeviceContext::ClearRenderTargetView(ID3D11RenderTargetView* aView, const FLOAT aColor[4])
	{
		myGlContext->Enter();
		if (const RenderTargetView* const view = ImplementationOf<RenderTargetView>(aView))
		{
			myClearFramebuffer.ClearColor(*view, aColor);
		}
	}

	void DeviceContext::ClearDepthStencilView(ID3D11DepthStencilView* aView, UINT aClearFlags, FLOAT aDepth, UINT8 aStencil)
	{
		myGlContext->Enter();
		if (const DepthStencilView* const view = ImplementationOf<DepthStencilView>(aView))
		{
			myClearFramebuffer.ClearDepthStencil(*view, aClearFlags, aDepth, aStencil);
		}
	}

	void DeviceContext::ClearState()
	{
		myGlContext->Enter();
		for (Microsoft::WRL::ComPtr<RenderTargetView>& view : myRenderTargets)
		{
			view.Reset();
		}
		myDepthStencil.Reset();
		myDrawFramebuffer.Attach(0, nullptr, nullptr);
		myTargetHeight = 0.0f;
		myViewportCount = 0;
		myDepthStencilState.Reset();
		ApplyDirect3DDefaultState();
	}

	void DeviceContext::Flush()
	{
		myGlContext->Enter();
		glFlush();
	}

	void DeviceContext::VSSetConstantBuffers(UINT, UINT, ID3D11Buffer* const*) {}
	void DeviceContext::PSSetShaderResources(UINT, UINT, ID3D11ShaderResourceView* const*) {}
	void DeviceContext::PSSetShader(ID3D11PixelShader*, ID3D11ClassInstance* const*, UINT) {}
	void DeviceContext::PSSetSamplers(UINT, UINT, ID3D11SamplerState* const*) {}
	void DeviceContext::VSSetShader(ID3D11VertexShader*, ID3D11ClassInstance* const*, UINT) {}
	void DeviceContext::DrawIndexed(UINT, UINT, INT) {}
	void DeviceContext::Draw(UINT, UINT) {}
	HRESULT DeviceContext::Map(ID3D11Resource*, UINT, D3D11_MAP, UINT, D3D11_MAPPED_SUBRESOURCE*) { return E_NOTIMPL; }
	void DeviceContext::Unmap(ID3D11Resource*, UINT) {}
	void DeviceContext::PSSetConstantBuffers(UINT, UINT, ID3D11Buffer* const*) {}
	void DeviceContext::IASetInputLayout(ID3D11InputLayout*) {}
	void DeviceContext::IASetVertexBuffers(UINT, UINT, ID3D11Buffer* const*, const UINT*, const UINT*) {}
	void DeviceContext::IASetIndexBuffer(ID3D11Buffer*, DXGI_FORMAT, UINT) {}
	void DeviceContext::DrawIndexedInstanced(UINT, UINT, UINT, INT, UINT) {}
	void DeviceContext::DrawInstanced(UINT, UINT, UINT, UINT) {}
	void DeviceContext::GSSetShader(ID3D11GeometryShader*, ID3D11ClassInstance* const*, UINT) {}
	void DeviceContext::IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY) {}
	void DeviceContext::VSSetShaderResources(UINT, UINT, ID3D11ShaderResourceView* const*) {}
	void DeviceContext::VSSetSamplers(UINT, UINT, ID3D11SamplerState* const*) {}
	void DeviceContext::OMSetBlendState(ID3D11BlendState*, const FLOAT*, UINT) {}
	void DeviceContext::RSSetState(ID3D11RasterizerState*) {}
	void DeviceContext::UpdateSubresource(ID3D11Resource*, UINT, const D3D11_BOX*, const void*, UINT, UINT) {}
	void DeviceContext::GenerateMips(ID3D11ShaderResourceView*) {}

	void DeviceContext::ApplyViewports()
	{
		for (UINT index = 0; index < myViewportCount; ++index)
		{
			const D3D11_VIEWPORT& viewport = myViewports[index];
			glViewportIndexedf(index, viewport.TopLeftX, BottomFromTop(viewport.TopLeftY, viewport.Height, myTargetHeight),
				viewport.Width, viewport.Height);
			glDepthRangeIndexed(index, viewport.MinDepth, viewport.MaxDepth);
		}
	}
}
