/*
 * Checks how a JSON settings file turns into the process-wide engine settings and asset folders.
 * The fixture saves both, resets them to defaults and works in a temporary folder. Load writes a
 * document under settings/ there and has the engine read it, after which the tests inspect the
 * shared values. LoadError does the same for documents that must be refused and hands back the
 * message. Tests that load several documents which must not affect each other call Reset in
 * between.
 */
#include <gtest/gtest.h>

#include "Engine/brin/settings/AssetPaths.h"
#include "Engine/brin/settings/settings.h"
#include "ScopedWorkingDirectory.h"
#include "TemporaryFolder.h"

#include <stdexcept>
#include <string>

namespace
{

	// One document with the three sizes it must give; what names the row when a check fails.
	struct SizeCase
	{
		const char* what;
		std::string document;
		Vesk::PixelSize window;
		Vesk::PixelSize render;
		Vesk::PixelSize target;
	};
}

// Settings and asset folders are process-wide: each test starts from the defaults in a folder of
// its own, and the previous values come back afterwards.
class SettingsTest : public testing::Test
{
protected:
	// Both globals are copied by the initialisers before Reset overwrites them, so the destructor
	// has the earlier values to restore.
	SettingsTest() : mySavedSettings(Vesk::GetSettings()), mySavedAssetPaths(Vesk::ourAssetPaths)
	{
		Reset();
	}

	~SettingsTest() override
	{
		Vesk::GetSettings() = mySavedSettings;
		Vesk::ourAssetPaths = mySavedAssetPaths;
	}

	static void Reset()
	{
		// GetSettings gives a reference to the shared object, so assigning through it replaces the
		// settings for the whole process.
		Vesk::GetSettings() = Vesk::EngineCreateParameters();
		Vesk::ourAssetPaths = Vesk::AssetPaths();
	}

	// aName needs its extension: LoadSettings appends .json to a name without a dot and would then
	// look for a different file from the one written here.
	void Load(const std::string& aDocument, const std::string& aName = "Game.json")
	{
		myFolder.Write("settings/" + aName, aDocument);
		Vesk::LoadSettings(aName);
	}

	// The message of the error that loading the document raises.
	std::string LoadError(const std::string& aDocument)
	{
		try
		{
			Load(aDocument);
		}
		catch (const std::runtime_error& anError)
		{
			return anError.what();
		}
		// FAIL() works only in functions returning void, so the missing error is recorded with
		// ADD_FAILURE and the caller goes on with an empty message. An exception of another type
		// is not caught here and fails the test through GoogleTest.
		ADD_FAILURE() << "no error for " << aDocument;
		return "";
	}

	// Nested(2) gives "[[]]", so aDepth is the number of arrays inside each other.
	static std::string Nested(const int aDepth)
	{
		return std::string(aDepth, '[') + std::string(aDepth, ']');
	}

	// The folder has to be declared before the working directory that enters it, and is destroyed
	// after it.
	TemporaryFolder myFolder;
	ScopedWorkingDirectory myWorkingDirectory{ myFolder.GetPath() };

private:
	Vesk::EngineCreateParameters mySavedSettings;
	Vesk::AssetPaths mySavedAssetPaths;
};

TEST_F(SettingsTest, SizesFollowWindowThenRenderSizeAndTargetDefaultsToZero)
{
	const SizeCase cases[] = {
		{ "window size alone", R"({"window_settings": {"window_size": {"w": 1920, "h": 1080}}})", { 1920, 1080 }, { 1920, 1080 }, { 0, 0 } },
		{ "render size alone", R"({"window_settings": {"render_size": {"w": 640, "h": 360}}})", { 640, 360 }, { 640, 360 }, { 0, 0 } },
		{ "all three", R"({"window_settings": {"window_size": {"w": 1920, "h": 1080}, "render_size": {"w": 1280, "h": 720},
			"target_size": {"w": 1600, "h": 900}}})", { 1920, 1080 }, { 1280, 720 }, { 1600, 900 } },
		{ "no sizes", R"({"window_settings": {}})", { 1280, 720 }, { 1280, 720 }, { 0, 0 } },
		{ "no window settings", R"({})", { 1280, 720 }, { 1280, 720 }, { 0, 0 } },
		{ "null root", "null", { 1280, 720 }, { 1280, 720 }, { 0, 0 } },
		{ "null sizes", R"({"window_settings": {"window_size": null, "render_size": null}})", { 1280, 720 }, { 1280, 720 }, { 0, 0 } },
		{ "fractions and booleans", R"({"window_settings": {"window_size": {"w": 800.9, "h": true}}})", { 800, 1 }, { 800, 1 }, { 0, 0 } },
	};
	for (const SizeCase& sizeCase : cases)
	{
		// Without this, a row that expects defaults would see the sizes loaded by the row before
		// it.
		Reset();
		Load(sizeCase.document);
		const Vesk::EngineCreateParameters& settings = Vesk::GetSettings();
		EXPECT_EQ(settings.windowSize, sizeCase.window) << sizeCase.what;
		EXPECT_EQ(settings.renderSize, sizeCase.render) << sizeCase.what;
		EXPECT_EQ(settings.targetSize, sizeCase.target) << sizeCase.what;
	}
}

TEST_F(SettingsTest, FlagsTitleAndColourAreRead)
{
	// The two enable_vsync keys disagree, false inside window_settings and true at the root, so
	// the last check also shows that the root one counts.
	Load(R"({"window_settings": {"title": "Tarnwick", "clear_color": {"r": 0.25, "g": 0.5, "b": 0.75, "a": 1},
		"start_in_fullscreen": true, "use_letterbox_and_pillarbox": true, "enable_vsync": false}, "enable_vsync": true})");
	const Vesk::EngineCreateParameters& settings = Vesk::GetSettings();
	EXPECT_EQ(settings.title, L"Tarnwick");
	EXPECT_FLOAT_EQ(settings.clearColor.r, 0.25f);
	EXPECT_FLOAT_EQ(settings.clearColor.g, 0.5f);
	EXPECT_FLOAT_EQ(settings.clearColor.b, 0.75f);
	EXPECT_FLOAT_EQ(settings.clearColor.a, 1.0f);
	EXPECT_TRUE(settings.startInFullscreen);
	EXPECT_TRUE(settings.useLetterboxAndPillarbox);
	EXPECT_TRUE(settings.enableVsync);
}

TEST_F(SettingsTest, VsyncIsReadFromTheRootOnly)
{
	Load(R"({"window_settings": {"enable_vsync": true}})");
	EXPECT_FALSE(Vesk::GetSettings().enableVsync);
}

// Null acts like an absent key for these settings. The assets_path object is stricter: the error
// table below expects null there to be refused.
TEST_F(SettingsTest, AbsentAndNullKeysKeepTheDefaults)
{
	Load(R"({"window_settings": {"title": null, "clear_color": null, "start_in_fullscreen": null}, "enable_vsync": null})");
	const Vesk::EngineCreateParameters defaults;
	const Vesk::EngineCreateParameters& settings = Vesk::GetSettings();
	EXPECT_EQ(settings.title, L"");
	EXPECT_EQ(settings.clearColor.g, defaults.clearColor.g);
	EXPECT_FALSE(settings.startInFullscreen);
	EXPECT_FALSE(settings.enableVsync);
	EXPECT_EQ(Vesk::ourAssetPaths.engineRelative, "");
}

TEST_F(SettingsTest, TitleBytesEachBecomeOneWideCharacter)
{
	// An ordinary literal is used because a raw string would keep the \x escapes as text. The
	// escape ends after 84, since r is not a hexadecimal digit.
	Load("{\"window_settings\": {\"title\": \"\xC3\x84rger\"}}");
	EXPECT_EQ(Vesk::GetSettings().title, std::wstring(L"\u00C3\u0084rger"));
}

TEST_F(SettingsTest, AssetFoldersAreReadWhenPresent)
{
	Load(R"({"assets_path": {"engine": {"absolute": "/opt/engine/", "relative": "engine/"},
		"game": {"absolute": "/opt/game/", "relative": "game/"}}})");
	EXPECT_EQ(Vesk::ourAssetPaths.engineAbsolute, "/opt/engine/");
	EXPECT_EQ(Vesk::ourAssetPaths.engineRelative, "engine/");
	EXPECT_EQ(Vesk::ourAssetPaths.gameAbsolute, "/opt/game/");
	EXPECT_EQ(Vesk::ourAssetPaths.gameRelative, "game/");
}

// The three titles tell which file was opened. "my" leads to my.json even though a file named
// exactly "my" exists, while "my.settings" already has a dot and is taken as it is.
TEST_F(SettingsTest, NameWithoutDotGetsJsonAppended)
{
	myFolder.Write("settings/my.json", R"({"window_settings": {"title": "json"}})");
	myFolder.Write("settings/my.settings", R"({"window_settings": {"title": "settings"}})");
	myFolder.Write("settings/my", R"({"window_settings": {"title": "bare"}})");

	Vesk::LoadSettings("my");
	EXPECT_EQ(Vesk::GetSettings().title, L"json");
	Vesk::LoadSettings("my.settings");
	EXPECT_EQ(Vesk::GetSettings().title, L"settings");
}

// Reading stops at the brace that closes the root object, so the trailing words raise no parse
// error.
TEST_F(SettingsTest, ContentAfterTheFirstValueIsIgnored)
{
	Load(R"({"enable_vsync": true} and then some)");
	EXPECT_TRUE(Vesk::GetSettings().enableVsync);
}

TEST_F(SettingsTest, ErrorsNameTheFileAndWhatIsWrong)
{
	struct ErrorCase
	{
		// The expected text may be any part of the message, so rows can leave out its tail.
		std::string document;
		std::string expected;
	};
	const ErrorCase cases[] = {
		{ "", "parse error at line 1, column 1" },
		{ "{\n\t\"window_settings\": {\n\t\t\"title\": \"Tarnwick\",\n\t}\n}", "parse error at line 4, column 2" },
		{ "{\"a\": tru}", "(byte 10)" },
		{ "[1, 2]", "the document root must be an object, but is array" },
		{ R"({"window_settings": "big"})", "\"window_settings\" must be an object, but is string" },
		{ R"({"window_settings": {"title": 7}})", "\"window_settings/title\" must be a string, but is number" },
		{ R"({"window_settings": {"window_size": {"w": "1920", "h": 1080}}})", "\"window_settings/window_size/w\" must be a number" },
		{ R"({"window_settings": {"render_size": {"w": 1920}}})", "\"window_settings/render_size/h\" is missing" },
		{ R"({"window_settings": {"target_size": {"w": -1, "h": 720}}})",
			"\"window_settings/target_size/w\" must be a whole number from 0 to 4294967295, but is -1" },
		{ R"({"window_settings": {"window_size": {"w": 1280, "h": 4294967296}}})",
			"\"window_settings/window_size/h\" must be a whole number from 0 to 4294967295, but is 4294967296" },
		{ R"({"window_settings": {"clear_color": {"r": 1e300, "g": 1, "b": 1, "a": 1}}})",
			"\"window_settings/clear_color/r\" must be a number from -3.4028235e+38 to 3.4028235e+38, either 0 or no nearer to 0 than "
			"1.1754944e-38, but is 1e+300" },
		{ R"({"window_settings": {"clear_color": {"r": 1, "g": 1e-300, "b": 1, "a": 1}}})",
			"\"window_settings/clear_color/g\" must be a number from -3.4028235e+38" },
		{ R"({"window_settings": {"clear_color": {"r": 1, "g": 1, "b": 1}}})", "\"window_settings/clear_color/a\" is missing" },
		{ R"({"enable_vsync": 1})", "\"enable_vsync\" must be true or false, but is number" },
		{ R"({"window_settings": {"use_letterbox_and_pillarbox": "yes"}})", "\"window_settings/use_letterbox_and_pillarbox\" must be true or false" },
		{ R"({"assets_path": null})", "\"assets_path\" must be an object, but is null" },
		{ R"({"assets_path": {"engine": {"absolute": "/e/", "relative": "e/"}, "game": {"absolute": "/g/"}}})",
			"\"assets_path/game/relative\" is missing" },
		{ R"({"deep": )" + Nested(64) + "}", "nested more than 64 levels deep" },
	};
	for (const ErrorCase& errorCase : cases)
	{
		const std::string message = LoadError(errorCase.document);
		// Searching backwards from position 0 can match only at the start, so this checks that the
		// message begins with the file's name.
		EXPECT_EQ(message.rfind("Settings file \"settings/Game.json\": ", 0), 0u) << message;
		EXPECT_NE(message.find(errorCase.expected), std::string::npos) << "document " << errorCase.document << "\nmessage " << message;
	}
}

TEST_F(SettingsTest, NestingUpToTheBoundIsAccepted)
{
	// The root object and 63 arrays make exactly 64 levels, the deepest that is accepted. The key
	// after them shows that reading carried on past the nesting.
	Load(R"({"deep": )" + Nested(63) + R"(, "enable_vsync": true})");
	EXPECT_TRUE(Vesk::GetSettings().enableVsync);
}

TEST_F(SettingsTest, MissingFileIsNamed)
{
	try
	{
		// The name has no dot, so the message is expected to show it with .json appended.
		Vesk::LoadSettings("Missing");
		FAIL() << "no error for a missing file";
	}
	catch (const std::runtime_error& anError)
	{
		EXPECT_STREQ(anError.what(), "Settings file \"settings/Missing.json\": the file cannot be opened");
	}
}

TEST_F(SettingsTest, FailedLoadChangesNothing)
{
	Load(R"({"window_settings": {"window_size": {"w": 1920, "h": 1080}}})");
	// The asset folders and the window size are valid here and only start_in_fullscreen is wrong.
	// Neither valid part may take effect, so a load has to check the whole document before it
	// changes the shared values. LoadError still fails the test if nothing is thrown, though its
	// message is not used.
	LoadError(R"({"assets_path": {"engine": {"absolute": "/e/", "relative": "e/"}, "game": {"absolute": "/g/", "relative": "g/"}},
		"window_settings": {"window_size": {"w": 640, "h": 360}, "start_in_fullscreen": 3}})");
	// The extra parentheses keep the macro from splitting its arguments at the comma inside the
	// braces.
	EXPECT_EQ(Vesk::GetSettings().windowSize, (Vesk::PixelSize{ 1920, 1080 }));
	EXPECT_EQ(Vesk::ourAssetPaths.engineRelative, "");
}
