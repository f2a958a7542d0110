/*
 * Checks where an asset name is looked up and what comes back when nothing is found. The fixture
 * points the process-wide asset folders at a temporary folder and makes that the working
 * directory, so relative and absolute candidates both land inside it. Each fixture test writes
 * empty files at chosen places and compares the resolved path, and where it matters the text
 * printed on the way. The last test covers the byte-wise string conversion that the wide lookup
 * depends on.
 */
#include <gtest/gtest.h>

#include "Engine/brin/settings/AssetPaths.h"
#include "ScopedWorkingDirectory.h"
#include "TemporaryFolder.h"

#include <optional>
#include <string>

// An engine folder "engine/" (relative) and "<temp>/engine-absolute/", and the game's editor
// folders "game/" and "<temp>/game-absolute/", with the working directory in the temporary folder.
class AssetPathsTest : public testing::Test
{
protected:
	// The old folders are copied in the initialiser list, before the body overwrites them, and the
	// destructor puts them back for later tests.
	AssetPathsTest() : mySavedAssetPaths(Vesk::ourAssetPaths)
	{
		const std::string folder = myFolder.GetPath().string();
		Vesk::ourAssetPaths = Vesk::AssetPaths{ folder + "/engine-absolute/", "engine/", folder + "/game-absolute/", "game/" };
	}

	~AssetPathsTest() override
	{
		Vesk::ourAssetPaths = mySavedAssetPaths;
	}

	// Declared before myWorkingDirectory, which takes its path. Destruction runs the other way
	// round, so the folder outlives the object that made it the working directory.
	TemporaryFolder myFolder;
	ScopedWorkingDirectory myWorkingDirectory{ myFolder.GetPath() };

private:
	Vesk::AssetPaths mySavedAssetPaths;
};

// The order is the name as given, data/, the relative engine folder, then the absolute one.
// "both.dds" lies in data/ and engine/, and data/ wins. The request in capitals with a backslash
// still gives the path as spelled on disk.
TEST_F(AssetPathsTest, CandidatesAreTriedInOrder)
{
	myFolder.Write("here.dds", "");
	myFolder.Write("data/here.dds", "");
	myFolder.Write("data/Textures/a.dds", "");
	myFolder.Write("data/both.dds", "");
	myFolder.Write("engine/both.dds", "");
	myFolder.Write("engine/relative.dds", "");
	myFolder.Write("engine-absolute/relative.dds", "");
	myFolder.Write("engine-absolute/absolute.dds", "");

	struct ResolveCase
	{
		std::string request;
		std::string expected;
	};
	const std::string absolute = Vesk::ourAssetPaths.engineAbsolute;
	const ResolveCase cases[] = {
		{ "here.dds", "here.dds" },
		{ "Textures/a.dds", "data/Textures/a.dds" },
		{ "TEXTURES\\A.DDS", "data/Textures/a.dds" },
		{ "both.dds", "data/both.dds" },
		{ "relative.dds", "engine/relative.dds" },
		{ "absolute.dds", absolute + "absolute.dds" },
		{ "Textures/missing.dds", "engine/Sprites/error.dds" },
	};
	for (const ResolveCase& resolveCase : cases)
	{
		EXPECT_EQ(Vesk::ResolveAssetPath(resolveCase.request), resolveCase.expected) << resolveCase.request;
	}
	// FindAssetPath reports the miss, where ResolveAssetPath answers with the error picture's
	// path, although no such file was written here.
	EXPECT_EQ(Vesk::FindAssetPath("Textures/missing.dds"), std::nullopt);
}

TEST_F(AssetPathsTest, AssetOnlyInTheEditorFoldersIsReportedAndTreatedAsMissing)
{
	myFolder.Write("game/only-in-editor.dds", "");
	myFolder.Write("game-absolute/only-in-editor-absolute.dds", "");

	testing::internal::CaptureStdout();
	EXPECT_EQ(Vesk::ResolveAssetPath("only-in-editor.dds"), "engine/Sprites/error.dds");
	EXPECT_EQ(Vesk::FindAssetPath("only-in-editor-absolute.dds"), std::nullopt);
	// Both lookups print, one line each in call order, whichever of the two editor folders holds
	// the file.
	EXPECT_EQ(testing::internal::GetCapturedStdout(),
		"ASSET FOUND IN UNITY: only-in-editor.dds\nASSET FOUND IN UNITY: only-in-editor-absolute.dds\n");
}

TEST_F(AssetPathsTest, EngineFolderWinsOverTheEditorFoldersSilently)
{
	myFolder.Write("engine/shared.dds", "");
	myFolder.Write("game/shared.dds", "");

	testing::internal::CaptureStdout();
	EXPECT_EQ(Vesk::ResolveAssetPath("shared.dds"), "engine/shared.dds");
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// The two bytes C3 84 widen to two characters and narrow back to the same bytes, so the file name
// on disk still matches.
TEST_F(AssetPathsTest, WideFormResolvesTheSameBytes)
{
	myFolder.Write("data/Textures/\xC3\x84pfel.dds", "");
	EXPECT_EQ(Vesk::ResolveAssetPath(Vesk::NarrowToWide("Textures/\xC3\x84pfel.dds")), Vesk::NarrowToWide("data/Textures/\xC3\x84pfel.dds"));
	EXPECT_EQ(Vesk::ResolveAssetPath(std::wstring(L"missing.dds")), L"engine/Sprites/error.dds");
}

TEST(WideStrings, ConvertOneByteToOneCharacter)
{
	EXPECT_EQ(Vesk::NarrowToWide("a\xC3\x84"), std::wstring(L"a\u00C3\u0084"));
	EXPECT_EQ(Vesk::WideToNarrow(L"a\u00C3\u0084"), "a\xC3\x84");
	EXPECT_EQ(Vesk::WideToNarrow(L"\u20AC1"), "?1");
}
