#include "Engine/brin/Engine.h"
#include "Engine/brin/graphics/DX11.h"
#include "GameRun.h"
#include "MirroredFolder.h"
#include "Platform/Graphics/ReadBack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <ios>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

// The whole program on the shipped data folder: it opens its window, runs frames in lock-step, shows
// the pre-roll's engine logo, fully faded in, in the middle of the window over the pre-roll's black
// backdrop, and ends with exit code 0 when the window is closed.
TEST(GameMain, ShowsTheEngineLogoOverBlackAndEndsCleanlyWhenTheWindowCloses)
{
	// At this step the logo is fully in from the 33rd logic frame to about the 70th.
	constexpr int FramesBeforeClosing = 50;
	Platform::Pixels picture;
	int frames = 0;
	GameMainHooks hooks;
	hooks.fixedStep = 1.0f / 30.0f;
	hooks.beforePresent = [&] {
		if (++frames == FramesBeforeClosing)
		{
			picture = Platform::ReadBackBuffer(Vesk::DX11::SwapChain);
		}
	};

	const GameRunResult run = RunGame(TARNWICK_DATA_DIR, hooks, FramesBeforeClosing);

	EXPECT_EQ(run.exitCode, 0) << run.errors;
	ASSERT_GE(run.presentedFrames, FramesBeforeClosing);
	ASSERT_FALSE(picture.rgba.empty());
	const auto channelAt = [&picture](const std::size_t anX, const std::size_t aY, const int aChannel) {
		return static_cast<int>(picture.rgba[(aY * picture.width + anX) * 4 + static_cast<std::size_t>(aChannel)]);
	};
	for (int channel = 0; channel < 3; ++channel)
	{
		EXPECT_LE(channelAt(0, 0, channel), 1) << "top-left corner, channel " << channel;
	}
	EXPECT_EQ(channelAt(0, 0, 3), 255);
	// The logo's marks, anywhere in the middle quarter of the window.
	int lit = 0;
	for (std::size_t y = picture.height * 3 / 8; y < picture.height * 5 / 8; ++y)
	{
		for (std::size_t x = picture.width * 3 / 8; x < picture.width * 5 / 8; ++x)
		{
			lit += std::max({ channelAt(x, y, 0), channelAt(x, y, 1), channelAt(x, y, 2) }) > 48 ? 1 : 0;
		}
	}
	EXPECT_GT(lit, static_cast<int>(picture.width * picture.height / 16 / 50)) << "no logo at the window's centre";
	EXPECT_EQ(channelAt(picture.width / 2, picture.height / 2, 3), 255);
}

namespace
{
	// A shipped data file with its first occurrence of a part replaced.
	std::string ShippedWith(const std::string& aFile, const std::string& aPart, const std::string& aReplacement)
	{
		std::ifstream file(std::string(TARNWICK_DATA_DIR) + "/" + aFile, std::ios::binary);
		std::string text{ std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
		const std::size_t found = text.find(aPart);
		EXPECT_NE(found, std::string::npos) << aFile << " holds no " << aPart;
		return found == std::string::npos ? text : text.replace(found, aPart.size(), aReplacement);
	}

	std::size_t LinesWith(const std::string& aText, const std::string& aPart)
	{
		std::istringstream lines(aText);
		std::size_t count = 0;
		for (std::string line; std::getline(lines, line);)
		{
			count += line.find(aPart) != std::string::npos ? 1 : 0;
		}
		return count;
	}
}

// Damaged or missing data never crashes the game: what it cannot start without ends it with exit
// code 1 and the cause on the error stream, told once; a missing or damaged cursor only hides the
// cursor.
TEST(GameMain, MissingOrDamagedDataIsReportedClearly)
{
	struct Case
	{
		const char* file;
		std::optional<std::string> content; // none: the file is missing, or a folder when asFolder
		int exitCode;
		std::string message;
		bool asFolder = false;
	};
	const Case cases[] = {
		{ "settings/Game.json", std::nullopt, 1, "Settings file \"settings/Game.json\": the file cannot be opened" },
		{ "settings/Game.json", "{ \"window_settings\": ", 1, "Settings file \"settings/Game.json\"" },
		{ "settings/Game.json", "{ \"window_settings\": { \"window_size\": { \"w\": -5, \"h\": 9 } } }", 1, "window_size" },
		{ "Json/Data/Game.json", std::nullopt, 1, "Json/Data/Game" },
		{ "Json/Data/Game.json", "[1, 2", 1, "Json/Data/Game" },
		{ "Json/Data/Game.json", "{ \"ClearColor\": [0, 0, 0, 1], \"MinimumFrameRate\": 30, \"Physics\": { \"Gravity\": -1 } }", 1,
			"Json/Data/Game.json: \"/WindowedClientSize\" must be present" },
		{ "Json/Data/Game.json",
			"{ \"ClearColor\": [0, 0, 0, 1], \"MinimumFrameRate\": 0, \"WindowedClientSize\": [8, 8], \"Physics\": { \"Gravity\": -1 } }",
			1, "Json/Data/Game.json: \"/MinimumFrameRate\" must be a number from 1.1754944e-38 to 3.4028235e+38, but is 0" },
		{ "Json/Data/Game.json",
			"{ \"ClearColor\": [0, 0, 0, 1], \"MinimumFrameRate\": 1e300, \"WindowedClientSize\": [8, 8], \"Physics\": { \"Gravity\": -1 } }",
			1, "Json/Data/Game.json: \"/MinimumFrameRate\" must be a number from 1.1754944e-38 to 3.4028235e+38, but is 1e+300" },
		{ "Json/Data/Game.json",
			"{ \"ClearColor\": [0, 0, 0, 1], \"MinimumFrameRate\": 1e-300, \"WindowedClientSize\": [8, 8], \"Physics\": { \"Gravity\": -1 } }",
			1, "Json/Data/Game.json: \"/MinimumFrameRate\" must be a number from 1.1754944e-38 to 3.4028235e+38, but is 1e-300" },
		{ "Json/Data/Game.json",
			"{ \"ClearColor\": [0, 0, 0, 1], \"MinimumFrameRate\": 30, \"WindowedClientSize\": [8, 8.5], \"Physics\": { \"Gravity\": 1e39 } }",
			1, "Json/Data/Game.json: \"/WindowedClientSize/1\" must be a whole number from 1 to 4294967295, but is 8.5" },
		{ "Json/Data/Game.json",
			"{ \"ClearColor\": [0, 0, 0, 1], \"MinimumFrameRate\": 30, \"WindowedClientSize\": [8, 8], \"Physics\": { \"Gravity\": -1e39 } }",
			1, "Json/Data/Game.json: \"/Physics/Gravity\" must be a number from -3.4028235e+38 to 3.4028235e+38" },
		{ "Json/Data/Game.json",
			"{ \"ClearColor\": [0, 0, 1e-300, 1], \"MinimumFrameRate\": 30, \"WindowedClientSize\": [8, 8], \"Physics\": { \"Gravity\": -1 } }",
			1, "Json/Data/Game.json: \"/ClearColor/2\" must be a number from -3.4028235e+38 to 3.4028235e+38" },
		{ "Json/Data/Game.json",
			"{ \"ClearColor\": [0, 0, 0], \"MinimumFrameRate\": 30, \"WindowedClientSize\": [8, 8], \"Physics\": { \"Gravity\": -1 } }",
			1, "Json/Data/Game.json: \"/ClearColor\" must be an array of at least 4 items, but is an array of 3 items" },
		{ "Json/Schemas/Game.json", std::nullopt, 1, "JSON document \"Json/Schemas/Game\" (file \"Json/Schemas/Game.json\") was not found" },
		// The camera's planes and field of view, checked before any camera asserts on them.
		{ "Json/Data/Game.json", ShippedWith("Json/Data/Game.json", "\"Near\": 10,", ""), 1,
			"Json/Data/Game.json: \"/CameraController/Near\" must be present" },
		{ "Json/Data/Game.json", ShippedWith("Json/Data/Game.json", "\"Near\": 10,", "\"Near\": 0.00009,"), 1,
			"Json/Data/Game.json: \"/CameraController/Near\" must be a number from 0.0001 (the nearest plane the engine draws with)" },
		{ "Json/Data/Game.json", ShippedWith("Json/Data/Game.json", "\"Near\": 10,", "\"Near\": 20000.0001,"), 1,
			"Json/Data/Game.json: \"/CameraController/Near\" must be less than \"/CameraController/Far\" (20000), but is 20000" },
		{ "Json/Data/Game.json", ShippedWith("Json/Data/Game.json", "\"Far\": 20000,", "\"Far\": 5,"), 1,
			"Json/Data/Game.json: \"/CameraController/Near\" must be less than \"/CameraController/Far\" (5), but is 10" },
		{ "Json/Data/Game.json", ShippedWith("Json/Data/Game.json", "\"FOV\": 40", "\"FOV\": 101.25"), 1,
			"Json/Data/Game.json: \"/CameraController/FOV\" must be a number from 0.0001 to 101.2499" },
		{ "Json/Data/Game.json", ShippedWith("Json/Data/Game.json", "\"FOV\": 40", "\"FOV\": 0"), 1,
			"Json/Data/Game.json: \"/CameraController/FOV\" must be a number from 0.0001 to 101.2499" },
		{ "Json/Data/Game.json", ShippedWith("Json/Data/Game.json", "[45, 45, 0]", "[45, 45]"), 1,
			"Json/Data/Game.json: \"/CameraController/Rotation\" must be an array of exactly 3 items, but is an array of 2 items" },
		// The texts' default font and the menus' tints.
		{ "Json/Data/Game.json", ShippedWith("Json/Data/Game.json", "\"DefaultFont\": \"Fonts/Bremen Regular.ttf\",", ""), 1,
			"Json/Data/Game.json: \"/Text/DefaultFont\" must be present" },
		{ "Json/Data/Game.json", ShippedWith("Json/Data/Game.json", "\"DefaultFontSize\": 20", "\"DefaultFontSize\": 20.5"), 1,
			"Json/Data/Game.json: \"/Text/DefaultFontSize\" must be a whole number of pixels from 1 to 1024, but is 20.5" },
		{ "Json/Data/Game.json", ShippedWith("Json/Data/Game.json", "[0.5, 0.58, 0.54, 0.9]", "[0.5, 0.58, 0.54]"), 1,
			"Json/Data/Game.json: \"/UI/MenuTint\" must be an array of exactly 4 items, but is an array of 3 items" },
		{ "Json/Data/Game.json", ShippedWith("Json/Data/Game.json", "[0, 0, 0, 0.6]", "[0, 0, \"0\", 0.6]"), 1,
			"Json/Data/Game.json: \"/UI/GameTint/2\" must be a number from -3.4028235e+38 to 3.4028235e+38" },
		// The dialogues' typing speed and rumble.
		{ "Json/Data/Game.json", ShippedWith("Json/Data/Game.json", "\"PrintSpeed\": 40", "\"PrintSpeed\": 0"), 1,
			"Json/Data/Game.json: \"/Dialogue/PrintSpeed\" must be a number of characters per second from 0.001 to 1000000, but is 0" },
		{ "Json/Data/Game.json", ShippedWith("Json/Data/Game.json", "\"LeftMotorSpeed\": 0.3", "\"LeftMotorSpeed\": 1.5"), 1,
			"Json/Data/Game.json: \"/Dialogue/Vibration/LeftMotorSpeed\" must be a number from 0 to 1, but is 1.5" },
		// The player's document: whole numbers as whole numbers, and no more icons than a row shows.
		{ "Json/Data/PlayerBase.json", std::nullopt, 1, "JSON document \"Json/Data/PlayerBase\" (file \"Json/Data/PlayerBase.json\") was not found" },
		{ "Json/Data/PlayerBase.json", "{ \"stats\": ", 1, "Json/Data/PlayerBase" },
		{ "Json/Data/PlayerBase.json", ShippedWith("Json/Data/PlayerBase.json", "\"damage\": 100,", ""), 1,
			"Json/Data/PlayerBase.json: \"/stats/damage\" must be present" },
		{ "Json/Data/PlayerBase.json", ShippedWith("Json/Data/PlayerBase.json", "\"interestPointWeightAiming\": 1.5,", ""), 1,
			"Json/Data/PlayerBase.json: \"/reticle/interestPointWeightAiming\" must be present" },
		{ "Json/Data/PlayerBase.json", ShippedWith("Json/Data/PlayerBase.json", "\"health\": 5,", "\"health\": 5.0,"), 1,
			"Json/Data/PlayerBase.json: \"/stats/health\" must be a whole number from 0 to 20 (one icon each in a row of the heads-up display), but is 5.0" },
		{ "Json/Data/PlayerBase.json", ShippedWith("Json/Data/PlayerBase.json", "600.0", "\"600\""), 1,
			"Json/Data/PlayerBase.json: \"/stats/movementSpeed\" must be a number from 0 to 3.4028235e+38, but is \"600\"" },
		{ "Json/Data/PlayerBase.json", ShippedWith("Json/Data/PlayerBase.json", "\"maxHealth\": 5,", "\"maxHealth\": 21,"), 1,
			"Json/Data/PlayerBase.json: \"/stats/maxHealth\" must be a whole number from 1 to 20 (one heart each in a row of the heads-up display), but is 21" },
		{ "Json/Data/PlayerBase.json", ShippedWith("Json/Data/PlayerBase.json", "\"maxAmmo\": 5,", "\"maxAmmo\": 5000,"), 1,
			"Json/Data/PlayerBase.json: \"/stats/maxAmmo\" must be a whole number from 0 to 20 (one icon each in a row of the heads-up display), but is 5000" },
		{ "Json/Data/PlayerBase.json", ShippedWith("Json/Data/PlayerBase.json", "[700, 700]", "[700]"), 1,
			"Json/Data/PlayerBase.json: \"/reticle/range\" must be an array of exactly 2 items, but is an array of 1 items" },
		{ "Json/Schemas/PlayerBase.json", std::nullopt, 1,
			"JSON document \"Json/Schemas/PlayerBase\" (file \"Json/Schemas/PlayerBase.json\") was not found" },
		// The enemies' tuning, each kind's document on its own.
		{ "Json/Data/EnemyGrounded.json", std::nullopt, 1,
			"JSON document \"Json/Data/EnemyGrounded\" (file \"Json/Data/EnemyGrounded.json\") was not found" },
		{ "Json/Data/EnemyFlying.json", ShippedWith("Json/Data/EnemyFlying.json", "\"AttackDelay\": 0.6,", ""), 1,
			"Json/Data/EnemyFlying.json: \"/AttackDelay\" must be present" },
		{ "Json/Data/EnemyGrounded.json", ShippedWith("Json/Data/EnemyGrounded.json", "\"Health\": 300,", "\"Health\": 0,"), 1,
			"Json/Data/EnemyGrounded.json: \"/Health\" must be a whole number from 1 to 2147483647" },
		{ "Json/Schemas/EnemyStats.json", std::nullopt, 1,
			"JSON document \"Json/Schemas/EnemyStats\" (file \"Json/Schemas/EnemyStats.json\") was not found" },
		{ "settings/Game.json", "{ \"window_settings\": { \"clear_color\": { \"r\": 0, \"g\": 1e300, \"b\": 0, \"a\": 1 } } }", 1,
			"Settings file \"settings/Game.json\": \"window_settings/clear_color/g\" must be a number from -3.4028235e+38 to 3.4028235e+38" },
		// Fails once the window exists: the next run must still start and show its frames.
		{ "shaders/Include/CameraBuffer.glsl", std::nullopt, 1,
			"Cannot read the shader file \"shaders/Include/CameraBuffer.glsl\": it is a directory", true },
		{ "Sprites/cursor.cur", std::nullopt, 0, "Cannot load the cursor \"Sprites/cursor.cur\": the file is missing" },
		{ "Sprites/cursor.cur", std::string("\0\0\2\0\1\0", 6), 0,
			"Cannot load the cursor \"Sprites/cursor.cur\": the image directory runs past the end of the file" },
		// A model shader that cannot be read leaves that shader unusable; the sprite shader stops the start.
		{ "shaders/model_shader_PS.glsl", std::nullopt, 0,
			"Cannot read the shader file \"shaders/model_shader_PS.glsl\": it is a directory", true },
		{ "shaders/Fog_PS.glsl", std::nullopt, 0, "Cannot read the shader file \"Shaders/Fog_PS.glsl\": it does not exist" },
		{ "shaders/lineshader_VS.glsl", "", 0, "Cannot read the shader file \"shaders/lineshader_VS.glsl\": it is empty" },
		// Four model shaders are made from this file: its problem is still told once.
		{ "shaders/Textured_PS.glsl", std::nullopt, 0, "Cannot read the shader file \"Shaders/Textured_PS.glsl\": it does not exist" },
		{ "shaders/Textured_PS.glsl", "#version 450\nvoid main() { broken }\n", 0,
			"Cannot create the pixel shader from \"shaders/Textured_PS.glsl\": it does not compile" },
	};
	for (const Case& testCase : cases)
	{
		const std::string description =
			std::string(testCase.file) + (testCase.asFolder ? " a folder" : testCase.content ? " damaged" : " missing");
		MirroredFolder data(TARNWICK_DATA_DIR);
		if (testCase.asFolder)
		{
			data.ReplaceWithFolder(testCase.file);
		}
		else if (testCase.content)
		{
			data.Replace(testCase.file, *testCase.content);
		}
		else
		{
			data.Remove(testCase.file);
		}

		const GameRunResult run = RunGame(data.GetPath(), {}, 3);

		EXPECT_EQ(run.exitCode, testCase.exitCode) << description << "\n" << run.errors;
		EXPECT_EQ(LinesWith(run.errors, testCase.message), 1u) << description << "\n" << run.errors;
		EXPECT_EQ(run.presentedFrames, testCase.exitCode == 0 ? 3 : 0) << description;
	}
}

// Whatever is thrown while the engine or the game world starts ends the game with its message and
// exit code 1, never with an abort, and leaves no engine behind.
TEST(GameMain, AnythingThrownDuringTheStartIsReportedAndEndsTheGame)
{
	struct Case
	{
		const char* where;
		std::function<void(GameMainHooks&)> makeThrow;
		std::string message;
	};
	const Case cases[] = {
		{ "before the engine starts", [](GameMainHooks& someHooks)
			{ someHooks.adjustStartParameters = [](Vesk::EngineCreateParameters&) { throw std::ios_base::failure("no parameters"); }; },
			"Tarnwick stopped: no parameters" },
		{ "while the game world starts", [](GameMainHooks& someHooks) { someHooks.beforeRun = [] { throw 7; }; },
			"Tarnwick stopped: an unknown error" },
	};
	for (const Case& testCase : cases)
	{
		GameMainHooks hooks;
		testCase.makeThrow(hooks);

		const GameRunResult run = RunGame(TARNWICK_DATA_DIR, hooks, 3);

		EXPECT_EQ(run.exitCode, 1) << testCase.where << "\n" << run.errors;
		EXPECT_NE(run.errors.find(testCase.message), std::string::npos) << testCase.where << "\n" << run.errors;
		EXPECT_EQ(run.presentedFrames, 0) << testCase.where;
		EXPECT_EQ(Vesk::Engine::GetInstance(), nullptr) << testCase.where;
	}
}

namespace
{
	// Runs in a fresh process of its own, before anything there has started the window library.
	[[noreturn]] void RunWithEnvironment(const char* aName, const char* aValue)
	{
		setenv(aName, aValue, 1);
		// A failed start waits for Enter when a person may be reading; here no one is.
		std::freopen("/dev/null", "r", stdin);
		ScopedWorkingDirectory data(TARNWICK_DATA_DIR);
		int frames = 0;
		GameMainHooks hooks;
		hooks.beforePresent = [&] {
			if (++frames == 1)
			{
				CloseTheWindow();
			}
		};
		std::exit(GameMain(hooks));
	}
}

// Without a display, or without OpenGL 4.5 (the device fails after the window was made, so the
// window is destroyed again before any input handler exists), the game says so and exits with 1.
TEST(GameMainDeathTest, WithoutADisplayOrAGraphicsDeviceTheGameSaysSoAndEnds)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	struct Case
	{
		const char* name;
		const char* value;
		const char* message;
	};
	for (const Case& testCase : { Case{ "SDL_VIDEODRIVER", "no-such-driver", "no display is available(.|\n)*The engine cannot start" },
			 Case{ "SDL_VIDEODRIVER", "dummy", "The engine cannot start: the window could not be created" },
			 Case{ "MESA_GL_VERSION_OVERRIDE", "3.3", "The engine cannot start: no graphics device" } })
	{
		EXPECT_EXIT(RunWithEnvironment(testCase.name, testCase.value), testing::ExitedWithCode(1), testCase.message)
			<< testCase.name << "=" << testCase.value;
	}
}
