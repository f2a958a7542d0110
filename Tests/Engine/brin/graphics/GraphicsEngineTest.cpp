/*
 * Starts the engine in a temporary folder with a chosen set of shader files, and checks whether
 * the start succeeds and what it writes to stderr. A test fills the folder with CopyShader or
 * Write, makes it the working directory and then calls StartEngine, because the shaders are found
 * by relative path. The order matters: the files must be in place before the start.
 */
#include "Engine/brin/Engine.h"

#include "ScopedWorkingDirectory.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace
{
	bool StartEngine()
	{
		Vesk::EngineCreateParameters parameters;
		parameters.windowSize = { 64, 64 };
		parameters.title = L"Graphics engine test";
		parameters.debugFeatures = 0;
		// The result is kept so that the engine is shut down whether or not it started.
		const bool started = Vesk::Engine::Start(parameters);
		Vesk::Engine::Shutdown();
		return started;
	}

	// A shader file with the pieces that shaders include.
	void CopyShader(const TemporaryFolder& aFolder, const std::string& aName)
	{
		const std::filesystem::path shaders = std::filesystem::path(TARNWICK_DATA_DIR) / "shaders";
		std::filesystem::create_directories(aFolder.GetPath() / "shaders");
		// Several shaders may be copied into one folder, so Include can already be there; without
		// skip_existing the second call would throw.
		std::filesystem::copy(shaders / "Include", aFolder.GetPath() / "shaders" / "Include",
			std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
		// This copy has no such option and throws if the file exists, so a name can be copied once
		// per folder.
		std::filesystem::copy_file(shaders / aName, aFolder.GetPath() / "shaders" / aName);
	}
}

// Without its sprite shaders the engine would run until the first sprite or text asserted; it
// refuses to start instead, and names the file that failed and why.
TEST(GraphicsEngine, TheStartFailsWhenTheSpriteShadersCannotBeMade)
{
	struct Case
	{
		const char* name;
		bool withVertexShader;
		std::optional<std::string> pixelShader; // none: missing
		std::string message;
	};
	const Case cases[] = {
		{ "no shaders", false, std::nullopt, "\"shaders/instanced_sprite_shader_VS.glsl\": it does not exist" },
		{ "no pixel shader", true, std::nullopt, "\"shaders/sprite_shader_PS.glsl\": it does not exist" },
		{ "an empty pixel shader", true, "", "\"shaders/sprite_shader_PS.glsl\": it is empty" },
		{ "a pixel shader that does not compile", true, "#version 450 core\nvoid main() { nonsense; }\n",
			"from \"shaders/sprite_shader_PS.glsl\": it does not compile:\nshaders/sprite_shader_PS.glsl:2:" },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		const TemporaryFolder folder;
		if (testCase.withVertexShader)
		{
			CopyShader(folder, "instanced_sprite_shader_VS.glsl");
		}
		// This tests for presence, not content: an empty string still writes an empty file, and
		// only nullopt leaves the file out.
		if (testCase.pixelShader)
		{
			folder.Write("shaders/sprite_shader_PS.glsl", *testCase.pixelShader);
		}
		const ScopedWorkingDirectory workingDirectory(folder.GetPath());
		testing::internal::CaptureStderr();
		EXPECT_FALSE(StartEngine());
		const std::string message = testing::internal::GetCapturedStderr();
		EXPECT_NE(message.find(testCase.message), std::string::npos) << message;
		// The report must speak of the .glsl files alone, with no .cso name anywhere in it.
		EXPECT_EQ(message.find(".cso"), std::string::npos) << message;
	}
}

TEST(GraphicsEngine, StartsWithTheSpriteAndEffectShadersOfTheDataFolder)
{
	const TemporaryFolder folder;
	// The two sprite shaders and six postprocess shaders listed here, with the Include folder, are
	// enough for a start.
	for (const char* name : { "instanced_sprite_shader_VS.glsl", "sprite_shader_PS.glsl", "PostprocessVS.glsl", "PostprocessCopyPS.glsl",
			 "PostprocessTonemapPS.glsl", "PostprocessGaussianV_PS.glsl", "PostprocessGaussianH_PS.glsl", "PostprocessPixelate_PS.glsl" })
	{
		CopyShader(folder, name);
	}
	const ScopedWorkingDirectory workingDirectory(folder.GetPath());
	EXPECT_TRUE(StartEngine());
}
