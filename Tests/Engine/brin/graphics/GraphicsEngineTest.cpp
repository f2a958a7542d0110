#include "Engine/brin/Engine.h"

#include "ScopedWorkingDirectory.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{
	bool StartEngine()
	{
		Vesk::EngineCreateParameters parameters;
		parameters.windowSize = { 64, 64 };
		parameters.title = L"Graphics engine test";
		parameters.debugFeatures = 0;
		const bool started = Vesk::Engine::Start(parameters);
		Vesk::Engine::Shutdown();
		return started;
	}

	void CopyShader(const TemporaryFolder& aFolder, const std::string& aName)
	{
		const std::filesystem::path source = std::filesystem::path(TARNWICK_DATA_DIR) / "shaders" / aName;
		std::filesystem::create_directories(aFolder.GetPath() / "shaders");
		std::filesystem::copy_file(source, aFolder.GetPath() / "shaders" / aName);
	}
}

// Without its sprite shaders the engine would run until the first sprite or text asserted; it
// refuses to start instead, and says why.
TEST(GraphicsEngine, TheStartFailsWhenTheSpriteShadersCannotBeMade)
{
	struct Case
	{
		const char* name;
		bool withVertexShader;
		const char* brokenPixelShader;
	};
	const Case cases[] = {
		{ "no shaders", false, nullptr },
		{ "no pixel shader", true, nullptr },
		{ "a pixel shader that does not compile", true, "#version 450 core\nvoid main() { nonsense; }\n" },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		const TemporaryFolder folder;
		if (testCase.withVertexShader)
		{
			CopyShader(folder, "instanced_sprite_shader_VS.glsl");
		}
		if (testCase.brokenPixelShader != nullptr)
		{
			folder.Write("shaders/sprite_shader_PS.glsl", testCase.brokenPixelShader);
		}
		const ScopedWorkingDirectory workingDirectory(folder.GetPath());
		testing::internal::CaptureStderr();
		EXPECT_FALSE(StartEngine());
		const std::string message = testing::internal::GetCapturedStderr();
		EXPECT_NE(message.find("shaders/sprite_shader_PS.cso"), std::string::npos) << message;
	}
}

TEST(GraphicsEngine, StartsWithTheSpriteAndEffectShadersOfTheDataFolder)
{
	const TemporaryFolder folder;
	for (const char* name : { "instanced_sprite_shader_VS.glsl", "sprite_shader_PS.glsl", "PostprocessVS.glsl", "PostprocessCopyPS.glsl",
			 "PostprocessTonemapPS.glsl", "PostprocessGaussianV_PS.glsl", "PostprocessGaussianH_PS.glsl", "PostprocessPixelate_PS.glsl" })
	{
		CopyShader(folder, name);
	}
	const ScopedWorkingDirectory workingDirectory(folder.GetPath());
	EXPECT_TRUE(StartEngine());
}
