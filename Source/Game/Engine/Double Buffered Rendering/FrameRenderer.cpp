/*
 * Draws one frame on the render thread from the render buffer's read side and from cameras kept by
 * value. DrawShadows measures the 3D view and fills the depth map, Draw uses both for the visible
 * picture, and HandOver then takes the cameras and light for the next frame. Init has to succeed
 * first, because it creates the shadow pass that the other steps dereference. One model routine
 * serves both passes, so a change to it can affect the shadows as well as the picture.
 */
#include "Game/Engine/Double Buffered Rendering/FrameRenderer.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/drawers/LineDrawer.h"
#include "Engine/brin/drawers/ModelDrawer.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/DynamicBuffer.h"
#include "Engine/brin/graphics/GraphicsEngine.h"
#include "Engine/brin/graphics/GraphicsStateStack.h"
#include "Engine/brin/models/AnimatedModelInstance.h"
#include "Engine/brin/models/Model.h"
#include "Engine/brin/models/ModelInstance.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/Camera2D.h"
#include "Game/Engine/Double Buffered Rendering/DrawRuns.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/Double Buffered Rendering/SceneLight.h"
#include "Game/Engine/Double Buffered Rendering/SpriteCommandDrawing.h"

#include <iostream>

namespace
{
	constexpr UINT ourModelConstantSlot = 7;
	constexpr UINT ourShadowMapSlot = 16;
	constexpr UINT ourShadowSamplerSlot = 8;

	Vesk::GraphicsEngine& GetGraphicsEngine()
	{
		return *Vesk::Engine::GetInstance()->GetGraphicsEngine();
	}
}

FrameRenderer::FrameRenderer() = default;

FrameRenderer::~FrameRenderer() = default;

bool FrameRenderer::Init()
{
	// Two 4-byte values and 8 bytes of padding fill these 16 bytes, and Direct3D 11 wants constant
	// buffer sizes in multiples of 16. On failure the shadow pass is never created, so nothing may
	// be drawn afterwards.
	myModelConstantBuffer = Vesk::CreateDynamicBuffer(16, D3D11_BIND_CONSTANT_BUFFER);
	if (myModelConstantBuffer == nullptr)
	{
		return false;
	}
	myShadowPass = std::make_unique<ShadowPass>();
	myShadowPass->Init();
	CreateDepthStates();
	return true;
}

void FrameRenderer::HandOver(const SceneLight& aLight)
{
	if (Ptr<Camera> camera = Camera::GetMainCamera(); !camera.Expired())
	{
		// Assigned by value, as the logic thread may move its camera while Draw still reads this
		// one. The frame loop draws its first frame before any hand-over, so that one uses the
		// default-constructed cameras.
		myCamera3D = camera->GetEngineCamera();
	}
	if (Ptr<Camera2D> camera = Camera2D::GetMainCamera2D(); !camera.Expired())
	{
		myCamera2D = camera->GetEngineCamera();
	}
	aLight.HandOver(*myShadowPass);
}

void FrameRenderer::DrawShadows()
{
	// Has to be measured before Draw, where IsShown dereferences the result to cull models.
	myView.emplace(myCamera3D);
	GetGraphicsEngine().GetGraphicsStateStack().SetRasterizerState(Vesk::RasterizerState::FrontfaceCulling);
	myShadowPass->SetFocus(myCamera3D.myTransform.GetPosition());
	myShadowPass->SetView(*myView);
	myShadowPass->Render([this](Vesk::GraphicsStateStack&) { RenderModels(true); }, [this] { AddShadowReceivers(); });
}

void FrameRenderer::AddShadowReceivers()
{
	for (const ModelCommand<Vesk::AnimatedModelInstance>& model : RenderBuffer::GetAnimatedModels())
	{
		myShadowPass->AddReceiver(model.myBox);
	}
	for (const ModelCommand<Vesk::ModelInstance>& model : RenderBuffer::GetModels())
	{
		myShadowPass->AddReceiver(model.myBox);
	}
}

void FrameRenderer::Draw()
{
	Vesk::GraphicsStateStack& graphicsState = GetGraphicsEngine().GetGraphicsStateStack();
	graphicsState.SetSamplerState(Vesk::SamplerFilter::Bilinear, Vesk::SamplerAddressMode::Mirror);
	graphicsState.SetBlendState(Vesk::BlendState::AlphaBlend);
	graphicsState.SetCustomValue(0.0f);
	graphicsState.SetRasterizerState(Vesk::RasterizerState::BackfaceCulling);
	graphicsState.SetDepthStencilState(Vesk::DepthStencilState::ReadWrite);
	graphicsState.SetCamera(myCamera3D);
	Vesk::DX11::BackBuffer->SetAsActiveTarget(Vesk::DX11::DepthBuffer);
	BindShadowMap();
	RenderModels(false);
	UnbindShadowMap();

	// World sprites are tested against the models' depth but leave none of their own, so
	// overlapping sprites blend in their sorted order instead of cutting holes in each other.
	graphicsState.SetDepthStencilState(Vesk::DepthStencilState::ReadOnly);
	DrawWorldSpriteCommands(RenderBuffer::GetWorldSprites(), graphicsState, GetGraphicsEngine().GetSpriteDrawer());
	graphicsState.SetDepthStencilState(Vesk::DepthStencilState::ReadWrite);
	DrawLines(RenderBuffer::GetLines3D());

	// Without a depth buffer bound, the 2D layer covers the scene purely by draw order: sprites,
	// then texts, then lines.
	Vesk::DX11::BackBuffer->SetAsActiveTarget(nullptr);
	graphicsState.SetCamera(myCamera2D);
	DrawScreenSpriteCommands(RenderBuffer::GetSprites(), GetGraphicsEngine().GetSpriteDrawer());
	for (const Vesk::Text& text : RenderBuffer::GetTexts())
	{
		text.Render();
	}
	DrawLines(RenderBuffer::GetLines2D());
	graphicsState.Set2DCamera();
}

// Animated models are drawn at once in list order, while static ones are gathered and drawn
// sorted. In the light pass nothing is gathered, so the sorted draw at the end does nothing.
void FrameRenderer::RenderModels(const bool aLightPass)
{
	Vesk::ModelDrawer& drawer = GetGraphicsEngine().GetModelDrawer();
	for (const auto& [model, box] : RenderBuffer::GetAnimatedModels())
	{
		if (aLightPass)
		{
			if (myShadowPass->AddCaster(box))
			{
				drawer.DrawAnimatedWithShader(model, Vesk::ModelDrawer::GetShader("Animated_Light"));
			}
			continue;
		}
		if (!IsShown(model, box))
		{
			continue;
		}
		const std::shared_ptr<Vesk::ModelShader> shader = Vesk::ModelDrawer::GetShader(model.GetShaderName());
		WriteModelConstants(model.shaderParams);
		if (shader)
		{
			drawer.DrawAnimatedWithShader(model, shader);
		}
		else
		{
			drawer.DrawAnimated(model);
		}
	}
	// Only the last flagged record is drawn on top: the aiming reticle is the one model that sets the flag.
	const Vesk::ModelInstance* onTop = nullptr;
	myNearestFirst.Begin(myCamera3D.myTransform.GetPosition());
	for (const auto& [model, box] : RenderBuffer::GetModels())
	{
		if (model.drawOnTop)
		{
			// Points into the read side, which stays in place until the next Swap. With flagged
			// records at places 2, 5 and 9, the one at 9 remains.
			onTop = &model;
		}
		if (aLightPass)
		{
			if (!model.drawOnTop && myShadowPass->AddCaster(box))
			{
				drawer.DrawWithShader(model, Vesk::ModelDrawer::GetShader("Light"), false);
			}
			continue;
		}
		if (!model.drawOnTop && IsShown(model, box))
		{
			myNearestFirst.Add(model, box, model.IsOpaque());
		}
	}
	myNearestFirst.Draw(
		[this](const Vesk::ModelInstance& aModel)
		{
			// Static models take the default values; without this write they would be shaded with
			// those of the last animated model.
			WriteModelConstants({});
			DrawStatic(aModel, Vesk::ModelDrawer::GetShader(aModel.GetShaderName()));
		});
	// The gathered models must be drawn before this: with depth testing off, whatever is drawn
	// later covers the picture regardless of distance.
	Vesk::DX11::Context->OMSetDepthStencilState(myDepthOff.Get(), 0);
	if (!aLightPass && onTop != nullptr && onTop->GetModel() != nullptr)
	{
		WriteModelConstants({});
		DrawStatic(*onTop, Vesk::ModelDrawer::GetShader(onTop->GetShaderName()));
	}
	Vesk::DX11::Context->OMSetDepthStencilState(myDepthOn.Get(), 0);
}

bool FrameRenderer::IsShown(const Vesk::PlacedModel& aModel, const Vesk::WorldBox& aBox) const
{
	return aModel.GetModel() == nullptr || myView->MayShow(aBox);
}

void FrameRenderer::DrawStatic(const Vesk::ModelInstance& aModel, const std::shared_ptr<Vesk::ModelShader>& aShader)
{
	Vesk::ModelDrawer& drawer = GetGraphicsEngine().GetModelDrawer();
	if (aShader)
	{
		drawer.DrawWithShader(aModel, aShader, true);
	}
	else
	{
		drawer.Draw(aModel);
	}
}

void FrameRenderer::WriteModelConstants(const Vesk::AnimatedModelInstance::ShaderParams& someShaderParams)
{
	// Nearly every model draws with the same values, and each write stores a new buffer.
	if (someShaderParams != myWrittenModelConstants)
	{
		struct
		{
			float floatValue;
			int32_t intValue;
			int32_t padding[2];
		} const constants{ someShaderParams.floatValue, someShaderParams.intValue, { 0, 0 } };
		static_assert(sizeof(constants) == 16);
		// A failed write leaves the remembered values as they were, so a later call with other
		// values tries again, and the slot keeps its earlier binding for this draw.
		if (!Vesk::WriteDynamicBuffer(myModelConstantBuffer.Get(), constants))
		{
			return;
		}
		myWrittenModelConstants = someShaderParams;
	}
	ID3D11Buffer* const buffer = myModelConstantBuffer.Get();
	Vesk::DX11::Context->PSSetConstantBuffers(ourModelConstantSlot, 1, &buffer);
}

void FrameRenderer::CreateDepthStates()
{
	D3D11_DEPTH_STENCIL_DESC description{};
	description.DepthEnable = FALSE;
	description.DepthWriteMask = D3D11_DEPTH_WRITE_MASK_ALL;
	description.DepthFunc = D3D11_COMPARISON_LESS;
	// The write mask has no effect while depth is disabled, so one description serves both states
	// with only DepthEnable changed.
	const HRESULT off = Vesk::DX11::Device->CreateDepthStencilState(&description, myDepthOff.ReleaseAndGetAddressOf());
	description.DepthEnable = TRUE;
	const HRESULT on = Vesk::DX11::Device->CreateDepthStencilState(&description, myDepthOn.ReleaseAndGetAddressOf());
	// Without them the device's default state tests depth: the aiming reticle is then drawn into the scene, not over it.
	if (FAILED(off) || FAILED(on))
	{
		std::cerr << "The model pass cannot create its depth states: the aiming reticle may be hidden by the scene.\n";
	}
}

void FrameRenderer::BindShadowMap()
{
	ID3D11ShaderResourceView* const shadowMap = myShadowPass->GetShadowMap();
	ID3D11SamplerState* const sampler = myShadowPass->GetComparisonSampler();
	Vesk::DX11::Context->PSSetShaderResources(ourShadowMapSlot, 1, &shadowMap);
	Vesk::DX11::Context->PSSetSamplers(ourShadowSamplerSlot, 1, &sampler);
}

void FrameRenderer::UnbindShadowMap()
{
	// Clears slots 16 and 17, so that the depth map is no longer a shader input when the next
	// light pass draws into it.
	ID3D11ShaderResourceView* const none[2] = {};
	Vesk::DX11::Context->PSSetShaderResources(ourShadowMapSlot, 2, none);
}

void FrameRenderer::DrawLines(const std::vector<LineCommand>& someLines)
{
	// One draw call takes a limited number of lines, so a long list goes out in consecutive
	// pieces, in list order.
	Vesk::LineDrawer& drawer = GetGraphicsEngine().GetLineDrawer();
	ForEachChunk(someLines, Vesk::LineDrawer::MaxLinesPerDraw,
		[&](const LineCommand& aFirst, const std::size_t aCount) { drawer.Draw(&aFirst, static_cast<int>(aCount)); });
}
