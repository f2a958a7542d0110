/*
 * Gives each test a running engine and takes it down again afterwards. SetUp creates the session
 * that all the other helpers depend on, since they reach the engine through its singleton without
 * checking it. A test then calls BeginFrame, draws through the sprite drawer or under the state
 * stack's settings, and calls ReadFrame to get the pixels of the swap chain.
 */
#include "EngineFixture.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/GraphicsEngine.h"
#include "Engine/brin/graphics/GraphicsStateStack.h"
#include "Engine/brin/loaders/TextureManager.h"

void EngineTest::SetUp()
{
	myOutputFolder = std::filesystem::current_path();
	Vesk::EngineCreateParameters parameters;
	parameters.windowSize = myWindowSize;
	parameters.renderSize = myWindowSize;
	parameters.targetSize = myWindowSize;
	parameters.windowStyle = 0;
	parameters.clearColor = { 0.5f, 0.5f, 0.5f, 1.0f };
	parameters.title = L"Engine test";
	parameters.debugFeatures = myDebugFeatures;
	mySession.emplace(parameters);
	// A fatal failure here makes the framework skip the test body, which would otherwise call
	// through a null engine.
	ASSERT_NE(Vesk::Engine::GetInstance(), nullptr);
}

void EngineTest::TearDown()
{
	mySession.reset();
}

void EngineTest::BeginFrame()
{
	ASSERT_TRUE(Vesk::Engine::GetInstance()->BeginFrame());
}

Platform::Pixels EngineTest::ReadFrame()
{
	return Platform::ReadBackBuffer(Vesk::DX11::SwapChain);
}

Vesk::GraphicsStateStack& EngineTest::GetStateStack()
{
	return Vesk::Engine::GetInstance()->GetGraphicsEngine()->GetGraphicsStateStack();
}

Vesk::SpriteDrawer& EngineTest::GetSpriteDrawer()
{
	return Vesk::Engine::GetInstance()->GetGraphicsEngine()->GetSpriteDrawer();
}

Vesk::TextureManager& EngineTest::GetTextureManager()
{
	return *Vesk::Engine::GetInstance()->GetTextureManager();
}

Vesk::TextureResource* EngineTest::LoadFixture(const std::string& aName)
{
	return GetTextureManager().GetTexture(std::string(TARNWICK_TEST_DATA) + "/Engine/brin/drawers/Data/" + aName, true, false);
}
