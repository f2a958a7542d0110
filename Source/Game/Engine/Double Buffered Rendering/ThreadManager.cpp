#include "Game/Engine/Double Buffered Rendering/ThreadManager.h"

#include "CommonUtilities/Input/ActionManager.h"
#include "CommonUtilities/Input/InputFocusStack.h"
#include "CommonUtilities/Input/InputHandler.h"
#include "CommonUtilities/Input/XInputManager.h"
#include "Engine/brin/drawers/LineDrawer.h"
#include "Engine/brin/drawers/ModelDrawer.h"
#include "Engine/brin/drawers/SpriteDrawer.h"
#include "Engine/brin/Engine.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/DynamicBuffer.h"
#include "Engine/brin/graphics/GraphicsEngine.h"
#include "Engine/brin/graphics/GraphicsStateStack.h"
#include "Engine/brin/models/AnimatedModelInstance.h"
#include "Engine/brin/models/ModelInstance.h"
#include "Engine/brin/settings/AssetPaths.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/Camera2D.h"
#include "Game/Engine/Double Buffered Rendering/DrawRuns.h"
#include "Game/Engine/Double Buffered Rendering/SpriteCommandDrawing.h"
#include "Platform/System/Assert.h"
#include "Platform/Window/WinUser.h"

#include <array>
#include <iostream>
#include <string>

ThreadManager* ThreadManager::ourInstance = nullptr;

namespace
{
	const std::string ourCursorFile = "Sprites/cursor.cur";
	constexpr UINT ourModelConstantSlot = 7;
	constexpr UINT ourShadowMapSlot = 16;
	constexpr UINT ourShadowSamplerSlot = 8;

	Vesk::GraphicsEngine& GetGraphicsEngine()
	{
		return *Vesk::Engine::GetInstance()->GetGraphicsEngine();
	}
}

ThreadManager::ThreadManager()
{
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
}

ThreadManager::~ThreadManager()
{
	ourInstance = nullptr;
}

void ThreadManager::Run(CommonUtilities::InputHandler* anInputHandler, CommonUtilities::XInputManager* anXInputManager,
	CommonUtilities::ActionManager* anActionManager, CommonUtilities::InputFocusStack* anInputFocusStack)
{
	LoadCursor();
	if (!CreateModelConstantBuffer())
	{
		return;
	}
	myShadowPass = std::make_unique<ShadowPass>();
	myShadowPass->Init();
	myInputHandler = anInputHandler;
	myXInputManager = anXInputManager;
	myActionManager = anActionManager;
	myInputFocusStack = anInputFocusStack;

	myDebugger.Init();
	myGameWorld.Init();
	myDebugger.Update();
	SettleWindow();
	CreateDepthStates();
	RenderLoop();
}

void ThreadManager::Quit()
{
	CU_ASSERT(ourInstance != nullptr);
	ourInstance->myFrameLoop.RequestQuit();
}

void ThreadManager::SetBeforePresent(const std::function<void()>& aHook)
{
	myBeforePresent = aHook;
}

void ThreadManager::SetAtBarrier(const std::function<void()>& aHook)
{
	myAtBarrier = aHook;
}

void ThreadManager::RenderModels(const bool aLightPass, Vesk::GraphicsStateStack&)
{
	Vesk::ModelDrawer& drawer = GetGraphicsEngine().GetModelDrawer();
	for (const Vesk::AnimatedModelInstance& model : RenderBuffer::GetAnimatedModels())
	{
		if (aLightPass)
		{
			if (myShadowPass->AddCaster(model))
			{
				drawer.DrawAnimatedWithShader(model, Vesk::ModelDrawer::GetShader("Animated_Light"));
			}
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
	for (const Vesk::ModelInstance& model : RenderBuffer::GetModels())
	{
		if (model.drawOnTop)
		{
			onTop = &model;
		}
		if (aLightPass)
		{
			if (!model.drawOnTop && myShadowPass->AddCaster(model))
			{
				drawer.DrawWithShader(model, Vesk::ModelDrawer::GetShader("Light"), false);
			}
			continue;
		}
		const std::shared_ptr<Vesk::ModelShader> shader = Vesk::ModelDrawer::GetShader(model.GetShaderName());
		WriteModelConstants({ 0, 0 });
		if (!model.drawOnTop)
		{
			DrawStatic(model, shader);
		}
	}
	Vesk::DX11::Context->OMSetDepthStencilState(myDepthOff.Get(), 0);
	if (!aLightPass && onTop != nullptr && onTop->GetModel() != nullptr)
	{
		DrawStatic(*onTop, Vesk::ModelDrawer::GetShader(onTop->GetShaderName()));
	}
	Vesk::DX11::Context->OMSetDepthStencilState(myDepthOn.Get(), 0);
}

void ThreadManager::DrawStatic(const Vesk::ModelInstance& aModel, const std::shared_ptr<Vesk::ModelShader>& aShader)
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

void ThreadManager::WriteModelConstants(const std::array<int32_t, 2>& someShaderParams)
{
	const int32_t constants[4] = { someShaderParams[0], someShaderParams[1], 0, 0 };
	if (!Vesk::WriteDynamicBuffer(myModelConstantBuffer.Get(), constants))
	{
		return;
	}
	ID3D11Buffer* const buffer = myModelConstantBuffer.Get();
	Vesk::DX11::Context->PSSetConstantBuffers(ourModelConstantSlot, 1, &buffer);
}

bool ThreadManager::CreateModelConstantBuffer()
{
	myModelConstantBuffer = Vesk::CreateDynamicBuffer(16, D3D11_BIND_CONSTANT_BUFFER);
	return myModelConstantBuffer != nullptr;
}

void ThreadManager::CreateDepthStates()
{
	D3D11_DEPTH_STENCIL_DESC description{};
	description.DepthEnable = FALSE;
	description.DepthWriteMask = D3D11_DEPTH_WRITE_MASK_ALL;
	description.DepthFunc = D3D11_COMPARISON_LESS;
	Vesk::DX11::Device->CreateDepthStencilState(&description, myDepthOff.ReleaseAndGetAddressOf());
	description.DepthEnable = TRUE;
	if (FAILED(Vesk::DX11::Device->CreateDepthStencilState(&description, myDepthOn.ReleaseAndGetAddressOf())))
	{
		std::cout << "bad" << std::endl;
	}
}

void ThreadManager::BindShadowMap()
{
	ID3D11ShaderResourceView* const shadowMap = myShadowPass->GetShadowMap();
	ID3D11SamplerState* const sampler = myShadowPass->GetComparisonSampler();
	Vesk::DX11::Context->PSSetShaderResources(ourShadowMapSlot, 1, &shadowMap);
	Vesk::DX11::Context->PSSetSamplers(ourShadowSamplerSlot, 1, &sampler);
}

void ThreadManager::UnbindShadowMap()
{
	ID3D11ShaderResourceView* const none[2] = {};
	Vesk::DX11::Context->PSSetShaderResources(ourShadowMapSlot, 2, none);
}

void ThreadManager::LoadCursor()
{
	// Resolved without the error-texture fallback, so that a missing cursor is reported under its own name.
	const std::string path = Vesk::FindAssetPath(ourCursorFile).value_or(ourCursorFile);
	myCursor = LoadCursorFromFileW(Vesk::NarrowToWide(path).c_str());
}

void ThreadManager::SettleWindow()
{
	if (myWindowManager.IsSettled())
	{
		return;
	}
	myWindowManager.Apply();
	Vesk::Engine::GetInstance()->HandleResize(false);
	myWindowManager.SetSettled();
}

void ThreadManager::RenderLoop()
{
	myFrameLoop.Run(
		{ [this] { return myWindowManager.IsSettled(); }, [this] { LogicFrame(); } },
		{ [this] { return RenderFrame(); }, [this] { HandOver(); }, [this] { FinishRenderFrame(); } });
}

void ThreadManager::LogicFrame()
{
	Vesk::Engine::GetInstance()->Tick();
	myLogicTimer.Reset();
	myWindowManager.NotifyResized();
	myActionManager->Update();
	myInputFocusStack->Update();
	myGameWorld.Update();
	myLogicTimer.Update();
}

bool ThreadManager::RenderFrame()
{
	Vesk::Engine* engine = Vesk::Engine::GetInstance();
	Vesk::GraphicsStateStack& graphicsState = GetGraphicsEngine().GetGraphicsStateStack();
	graphicsState.SetRasterizerState(Vesk::RasterizerState::FrontfaceCulling);
	myShadowPass->SetFocus(myCamera3D.myTransform.GetPosition());
	myShadowPass->Render([this](Vesk::GraphicsStateStack& aLightState) { RenderModels(true, aLightState); });
	if (!engine->BeginFrame())
	{
		return false;
	}
	myRenderTimer.Reset();
	myRenderBuffer.Sort();
	SetCursor(myCursor);

	graphicsState.SetSamplerState(Vesk::SamplerFilter::Bilinear, Vesk::SamplerAddressMode::Mirror);
	graphicsState.SetBlendState(Vesk::BlendState::AlphaBlend);
	graphicsState.SetCustomValue(0.0f);
	graphicsState.SetRasterizerState(Vesk::RasterizerState::BackfaceCulling);
	graphicsState.SetDepthStencilState(Vesk::DepthStencilState::ReadWrite);
	graphicsState.SetCamera(myCamera3D);
	Vesk::DX11::BackBuffer->SetAsActiveTarget(Vesk::DX11::DepthBuffer);
	BindShadowMap();
	RenderModels(false, graphicsState);
	UnbindShadowMap();

	graphicsState.SetDepthStencilState(Vesk::DepthStencilState::ReadOnly);
	DrawWorldSprites(graphicsState);
	graphicsState.SetDepthStencilState(Vesk::DepthStencilState::ReadWrite);
	DrawLines(RenderBuffer::GetLines3D());

	Vesk::DX11::BackBuffer->SetAsActiveTarget(nullptr);
	graphicsState.SetCamera(myCamera2D);
	DrawScreenSprites();
	for (const Vesk::Text& text : RenderBuffer::GetTexts())
	{
		text.Render();
	}
	DrawLines(RenderBuffer::GetLines2D());
	graphicsState.Set2DCamera();
	myRenderTimer.Update();
	return true;
}

void ThreadManager::HandOver()
{
	myRenderBuffer.Swap();
	myDebugger.UpdateTimings(myLogicTimer.GetDeltaTime(), myRenderTimer.GetDeltaTime());
	myDebugger.Render();
	myDebugger.Update();
	if (Ptr<Camera> camera = Camera::GetMainCamera(); !camera.Expired())
	{
		myCamera3D = camera->GetEngineCamera();
	}
	if (Ptr<Camera2D> camera = Camera2D::GetMainCamera2D(); !camera.Expired())
	{
		myCamera2D = camera->GetEngineCamera();
	}
	mySceneLight.HandOver(*myShadowPass);
	myInputHandler->Update();
	myXInputManager->Update();
	if (myAtBarrier)
	{
		myAtBarrier();
	}
}

void ThreadManager::FinishRenderFrame()
{
	Vesk::Engine* engine = Vesk::Engine::GetInstance();
	const bool windowPlaced = myWindowManager.Apply();
	if (myBeforePresent)
	{
		myBeforePresent();
	}
	engine->EndFrame();
	// The window manager reports only a fraction of the new size; the engine measures the real one.
	if (windowPlaced)
	{
		engine->HandleResize(false);
	}
	myWindowManager.SetSettled();
}

void ThreadManager::DrawWorldSprites(Vesk::GraphicsStateStack& aGraphicsState)
{
	DrawWorldSpriteCommands(RenderBuffer::GetWorldSprites(), aGraphicsState, GetGraphicsEngine().GetSpriteDrawer());
}

void ThreadManager::DrawScreenSprites()
{
	DrawScreenSpriteCommands(RenderBuffer::GetSprites(), GetGraphicsEngine().GetSpriteDrawer());
}

void ThreadManager::DrawLines(const std::vector<LineCommand>& someLines)
{
	Vesk::LineDrawer& drawer = GetGraphicsEngine().GetLineDrawer();
	ForEachChunk(someLines, Vesk::LineDrawer::MaxLinesPerDraw,
		[&](const LineCommand& aFirst, const std::size_t aCount) { drawer.Draw(&aFirst, static_cast<int>(aCount)); });
}
