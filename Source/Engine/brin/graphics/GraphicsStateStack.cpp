#include "Engine/brin/graphics/GraphicsStateStack.h"

#include "CommonUtilities/Other/Assert.h"
#include "Engine/brin/Engine.h"

namespace Vesk
{
	GraphicsStateStack::GraphicsStateStack()
		: myRenderStateStack(1)
	{
	}

	bool GraphicsStateStack::Init()
	{
		myRenderStateStack.resize(1);
		ResetState();
		return true;
	}

	void GraphicsStateStack::BeginFrame()
	{
		CU_ASSERT(myRenderStateStack.size() == 1 && "myRenderStateStack.size() == 1");
		ResetState();
	}

	void GraphicsStateStack::Push()
	{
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
		Top().myCustomValue = aValue;
	}

	void GraphicsStateStack::SetCamera(const Camera& aCamera)
	{
		Top().myCamera = aCamera;
	}

	void GraphicsStateStack::Set2DCamera()
	{
		const Engine* engine = Engine::GetInstance();
		const PixelSize size = engine != nullptr ? engine->GetRenderSize() : PixelSize{ 1, 1 };
		Camera camera;
		camera.SetOrthographicProjection(0.0f, static_cast<float>(size.width), 0.0f, static_cast<float>(size.height), -1.0f, 1.0f);
		Top().myCamera = camera;
	}

	Camera& GraphicsStateStack::GetCamera()
	{
		return Top().myCamera;
	}

	const RenderState& GraphicsStateStack::GetState() const
	{
		return myRenderStateStack.back();
	}

	RenderState& GraphicsStateStack::Top()
	{
		return myRenderStateStack.back();
	}

	void GraphicsStateStack::ResetState()
	{
		Top() = RenderState{};
		Top().myBlendState = BlendState::AlphaBlend;
		Top().mySamplerFilter = SamplerFilter::Trilinear;
		Top().mySamplerAddressMode = SamplerAddressMode::Wrap;
		Set2DCamera();
	}
}
