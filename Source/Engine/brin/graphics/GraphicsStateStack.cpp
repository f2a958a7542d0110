/*
 * Keeps the wanted render states on the CPU and sends them to the device context as late as
 * possible. Setters edit the top entry, and ApplyState compares it with the state it last sent.
 * Blend, depth, rasterizer and sampler choices are compared by value; the custom value, camera and
 * lights by version number, which avoids comparing their content. Init must succeed first, then
 * BeginFrame opens each frame with a stack of exactly one entry, so each Push needs its Pop before
 * the next frame.
 */
#include "Engine/brin/graphics/GraphicsStateStack.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/DynamicBuffer.h"
#include "Engine/brin/graphics/ShaderConstants.h"
#include "Platform/System/Assert.h"

namespace Vesk
{
	// The stack is never empty from here on, which Top and GetState rely on, since back() on an
	// empty vector is undefined.
	GraphicsStateStack::GraphicsStateStack()
		: myRenderStateStack(1)
	{
	}

	GraphicsStateStack::~GraphicsStateStack() = default;

	bool GraphicsStateStack::Init()
	{
		if (!myStateObjects.Create() || !CreateBuffers())
		{
			return false;
		}
		// Drops any pushed entries, so that Init can also run again on a stack in use.
		myRenderStateStack.resize(1);
		ResetState(true);
		return true;
	}

	void GraphicsStateStack::BeginFrame()
	{
		// A larger size means that some Push in the previous frame had no matching Pop.
		CU_ASSERT(myRenderStateStack.size() == 1 && "myRenderStateStack.size() == 1");
		const PixelSize resolution = DX11::GetResolution();
		// Without an engine instance the frame still gets its resolution, with total time and step
		// both 0.
		const Engine* engine = Engine::GetInstance();
		const FrameConstants frame = BuildFrameConstants(static_cast<float>(resolution.width),
			static_cast<float>(resolution.height), engine != nullptr ? engine->GetTotalTime() : 0.0f,
			engine != nullptr ? engine->GetStepDelta() : 0.0f);
		if (!WriteDynamicBuffer(myFrameBuffer.Get(), frame))
		{
			return;
		}
		ResetState(true);
	}

	void GraphicsStateStack::Push()
	{
		// The new entry starts as a copy of the current one, so a caller changes only what it
		// needs and Pop brings the rest back. Growing the vector may move its entries, so
		// references from GetCamera, GetTransform or GetState must not be kept across a Push.
		myRenderStateStack.push_back(Top());
	}

	void GraphicsStateStack::Pop()
	{
		CU_ASSERT(myRenderStateStack.size() > 1 && "myRenderStateStack.size() > 1");
		myRenderStateStack.pop_back();
	}

	void GraphicsStateStack::SetBlendState(BlendState aState)
	{
		Top().myBlendState = aState;
	}

	void GraphicsStateStack::SetDepthStencilState(DepthStencilState aState)
	{
		Top().myDepthStencilState = aState;
	}

	void GraphicsStateStack::SetRasterizerState(RasterizerState aState)
	{
		Top().myRasterizerState = aState;
	}

	void GraphicsStateStack::SetSamplerState(SamplerFilter aFilter, SamplerAddressMode anAddressMode)
	{
		Top().mySamplerFilter = aFilter;
		Top().mySamplerAddressMode = anAddressMode;
	}

	void GraphicsStateStack::SetCustomValue(float aValue)
	{
		// Every change takes a new number, so equal versions mean equal values. If version 3 is
		// pushed and then set, the top becomes 4; after Pop it is 3 again, differs from the
		// applied 4, and the old value is uploaded once more.
		Top().myCustomValueVersion = ++myCustomValueCounter;
		Top().myCustomValue = aValue;
	}

	void GraphicsStateStack::SetCamera(const Camera& aCamera)
	{
		Top().myCameraVersion = ++myCameraCounter;
		Top().myCamera = aCamera;
	}

	void GraphicsStateStack::Set2DCamera()
	{
		SetCamera(MakePixelCamera());
	}

	Camera& GraphicsStateStack::GetCamera()
	{
		// Editing the camera through this reference leaves its version as it was; SetCamera is the
		// way to have ApplyState notice a change.
		return Top().myCamera;
	}

	Matrix4x4& GraphicsStateStack::GetTransform()
	{
		return Top().myCurrentTransform;
	}

	const RenderState& GraphicsStateStack::GetState() const
	{
		return myRenderStateStack.back();
	}

	void GraphicsStateStack::ApplyState(bool aForce)
	{
		const RenderState& top = Top();
		const RenderState& last = myLastAppliedState;
		ID3D11DeviceContext* context = DX11::Context;
		if (aForce || top.myBlendState != last.myBlendState)
		{
			// A null blend factor means 1 in all four channels.
			context->OMSetBlendState(myStateObjects.GetBlendState(top.myBlendState), nullptr, D3D11_DEFAULT_SAMPLE_MASK);
		}
		if (aForce || top.myDepthStencilState != last.myDepthStencilState)
		{
			context->OMSetDepthStencilState(myStateObjects.GetDepthStencilState(top.myDepthStencilState), 0);
		}
		if (aForce || top.myRasterizerState != last.myRasterizerState)
		{
			context->RSSetState(myStateObjects.GetRasterizerState(top.myRasterizerState));
		}
		if (aForce || top.mySamplerFilter != last.mySamplerFilter || top.mySamplerAddressMode != last.mySamplerAddressMode)
		{
			BindSamplers(top);
		}
		// A failed upload returns before the top is recorded as applied, so the next call finds
		// the same differences and tries again.
		if ((aForce || top.myCustomValueVersion != last.myCustomValueVersion) && !UploadCustomValue(top))
		{
			return;
		}
		if ((aForce || top.myCameraVersion != last.myCameraVersion) && !UploadCamera(top))
		{
			return;
		}
		if ((aForce || top.myLightVersion != last.myLightVersion) && !UploadLights(top))
		{
			return;
		}
		// Uploads rewrite the same buffer objects, so their bindings stay valid and need to be set
		// only on a forced apply.
		if (aForce)
		{
			BindConstantBuffers();
		}
		myLastAppliedState = top;
	}

	void GraphicsStateStack::ResetState(bool aForce)
	{
		RenderState fresh;
		fresh.myBlendState = BlendState::AlphaBlend;
		fresh.mySamplerFilter = SamplerFilter::Trilinear;
		fresh.mySamplerAddressMode = SamplerAddressMode::Wrap;
		fresh.myAmbientLight.myColor = { 1.0f, 1.0f, 1.0f, 1.0f };
		fresh.myCamera = MakePixelCamera();
		if (aForce)
		{
			// The numbering can restart, because a forced apply sends everything without comparing
			// versions.
			myCustomValueCounter = 0;
			myLightCounter = 0;
			myCameraCounter = 0;
		}
		else
		{
			fresh.myCustomValueVersion = Top().myCustomValueVersion;
			fresh.myLightVersion = Top().myLightVersion;
			fresh.myCameraVersion = Top().myCameraVersion;
		}
		Top() = fresh;
		ApplyState(aForce);
	}

	Camera GraphicsStateStack::MakePixelCamera()
	{
		const PixelSize resolution = DX11::GetResolution();
		Camera camera;
		// One unit is one pixel: at 1280 by 720, the point (1280, 720) is the top right corner.
		// Depths from -1 to 1 are kept.
		camera.SetOrthographicProjection(0.0f, static_cast<float>(resolution.width), 0.0f, static_cast<float>(resolution.height),
			-1.0f, 1.0f);
		return camera;
	}

	RenderState& GraphicsStateStack::Top()
	{
		return myRenderStateStack.back();
	}

	bool GraphicsStateStack::CreateBuffers()
	{
		myCustomValueBuffer = CreateDynamicBuffer(sizeof(CustomValueConstants), D3D11_BIND_CONSTANT_BUFFER);
		myFrameBuffer = CreateDynamicBuffer(sizeof(FrameConstants), D3D11_BIND_CONSTANT_BUFFER);
		myLightBuffer = CreateDynamicBuffer(sizeof(LightConstants), D3D11_BIND_CONSTANT_BUFFER);
		myCameraBuffer = CreateDynamicBuffer(sizeof(CameraConstants), D3D11_BIND_CONSTANT_BUFFER);
		// One missing buffer is enough to make Init fail, before any state is applied.
		return myCustomValueBuffer && myFrameBuffer && myLightBuffer && myCameraBuffer;
	}

	bool GraphicsStateStack::UploadCustomValue(const RenderState& aState)
	{
		return WriteDynamicBuffer(myCustomValueBuffer.Get(), BuildCustomValueConstants(aState));
	}

	bool GraphicsStateStack::UploadCamera(const RenderState& aState)
	{
		return WriteDynamicBuffer(myCameraBuffer.Get(), BuildCameraConstants(aState.myCamera));
	}

	bool GraphicsStateStack::UploadLights(const RenderState& aState)
	{
		if (!WriteDynamicBuffer(myLightBuffer.Get(), BuildLightConstants(aState)))
		{
			return false;
		}
		// The ambient cube map travels with the light constants and takes pixel shader slot t0. A
		// null view clears the slot, so a cube map from an earlier state does not linger.
		ID3D11ShaderResourceView* const cubeMap = aState.myAmbientLight.myCubeMap.Get();
		DX11::Context->PSSetShaderResources(0, 1, &cubeMap);
		return true;
	}

	void GraphicsStateStack::BindSamplers(const RenderState& aState)
	{
		// The index names the first of two neighbouring samplers in the table, which go to s0 and
		// s1 together.
		const uint32_t index = StateObjectTable::GetSamplerIndex(aState.mySamplerFilter, aState.mySamplerAddressMode);
		ID3D11SamplerState* const samplers[] = { myStateObjects.GetSampler(index), myStateObjects.GetSampler(index + 1) };
		DX11::Context->PSSetSamplers(0, 2, samplers);
	}

	void GraphicsStateStack::BindConstantBuffers()
	{
		// The position in this array is the register number, so the order must match the shaders'
		// b0 to b3.
		ID3D11Buffer* const buffers[] = { myFrameBuffer.Get(), myCameraBuffer.Get(), myLightBuffer.Get(), myCustomValueBuffer.Get() };
		DX11::Context->VSSetConstantBuffers(0, 4, buffers);
		DX11::Context->PSSetConstantBuffers(0, 4, buffers);
	}
}
