#include "ReferencePicture.h"
#include "SteppedWorld.h"

#include "Game/Engine/GO System/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>

// The engine logo held on black at 1.5 s, and the group logo held at 4 s on the menu's backdrop,
// to which the background has eased.
TEST(PrerollPictures, TheLogosAtTwoMoments)
{
	const std::filesystem::path outputFolder = std::filesystem::current_path();
	SteppedWorld world({ .delta = 1.0f / 30.0f, .windowSize = { 640, 360 } });
	// Built again: the stepped world sizes its window only after the start-up scene.
	SceneManager::LoadScene("Preroll");
	world.Step();
	world.Step(44);
	EXPECT_TRUE(MatchesReference(world.Draw(), "preroll_engine_logo", outputFolder));
	world.Step(75);
	EXPECT_TRUE(MatchesReference(world.Draw(), "preroll_group_logo_on_backdrop", outputFolder));
}
