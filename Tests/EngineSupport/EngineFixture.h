#pragma once

#include "Engine/brin/EngineCreateParameters.h"
#include "Platform/Graphics/ReadBack.h"
#include "EngineSession.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Vesk
{
	class GraphicsStateStack;
	class SpriteDrawer;
	class TextureManager;
	class TextureResource;
}

// The whole engine on a small offscreen window, started from the data folder as the game starts,
// so that its shader and texture paths resolve. The test's thread is the render thread.
class EngineTest : public testing::Test
{
protected:
	static constexpr uint32_t ourWidth = 128;
	static constexpr uint32_t ourHeight = 128;

	void SetUp() override;
	void TearDown() override;

	// Clears to the engine's clear colour (mid grey) and resets the graphics state stack.
	void BeginFrame();
	// Finishes the frame's drawing and reads the back buffer.
	Platform::Pixels ReadFrame();

	Vesk::GraphicsStateStack& GetStateStack();
	Vesk::SpriteDrawer& GetSpriteDrawer();
	Vesk::TextureManager& GetTextureManager();
	// A texture from the sprite fixtures folder, read as sRGB.
	Vesk::TextureResource* LoadFixture(const std::string& aName);

	// Where failing comparisons leave their pictures: the folder the test was started in.
	std::filesystem::path myOutputFolder;
	// The engine's debug-feature mask, for fixtures that set it before SetUp.
	uint32_t myDebugFeatures = 0;
	// The window's client size, for fixtures that set it before SetUp.
	Vesk::PixelSize myWindowSize{ ourWidth, ourHeight };

private:
	std::optional<EngineSession> mySession;
};
