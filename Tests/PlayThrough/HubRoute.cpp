/*
 * Plays the way from the opening logos through the menu into the hub, and from the hub's big
 * portal back to the menu, checking lengths of time and game state on the way. The routes share no
 * state of their own: they wait until the game shows the scene, level or player state they need,
 * act through aPlayer, and wait for the result within a limit in seconds. PlayBigPortal has to
 * start with the player in the hub or about to arrive there, and PlayBigPortalAndQuit goes on from
 * the menu it ends in.
 */
#include "AutomatedPlayer.h"
#include "FrameHandOff.h"
#include "Route.h"

#include "Game/Game/Components/Characters/PlayerStateMachine.h"

#include <gtest/gtest.h>

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <map>

namespace
{
	// The logos last about six seconds; the intro hands over to Walk eighteen after it starts.
	constexpr float ourLogoSeconds = 6.0f;
	constexpr float ourIntroSeconds = 18.0f;
	constexpr float ourBigPortalFadeSeconds = 2.0f;
	// Two frames of slack either side: an event reaches the logic two frames after it is pushed.
	constexpr float ourSlack = 0.25f;
	constexpr int ourPortalsInTheHub = 3;
	constexpr float ourNearTheBigPortal = 400.0f;

	bool IsMenuAtRest(const GameEyes& someEyes)
	{
		return someEyes.SceneName() == "Menu" && someEyes.IsUiShown("Main Menu") && !someEyes.IsFading();
	}

	void WaitForTheMenuAtRest(AutomatedPlayer& aPlayer)
	{
		aPlayer.WaitUntil("the main menu at rest", [&] { return IsMenuAtRest(aPlayer.Eyes()); }, 15.0f);
	}

	std::map<PlayerStatsKey, int> ReadStatistics(const GameEyes& someEyes)
	{
		std::map<PlayerStatsKey, int> statistics;
		for (const PlayerStatsKey key : { PlayerStatsKey::Health, PlayerStatsKey::MaxHealth, PlayerStatsKey::Ammo, PlayerStatsKey::MaxAmmo,
				 PlayerStatsKey::Currency, PlayerStatsKey::KeystoneProgress })
		{
			statistics[key] = someEyes.Statistic(key);
		}
		return statistics;
	}
}

void PlayLogosMenuAndIntro(AutomatedPlayer& aPlayer)
{
	const GameEyes& eyes = aPlayer.Eyes();
	aPlayer.WaitUntil("the logos", [&] { return eyes.SceneName() == "Preroll"; }, 5.0f);
	const float logosStart = aPlayer.GetSeconds();
	aPlayer.Decide("wait through the logos");
	WaitForTheMenuAtRest(aPlayer);
	// Timed from the first sight of the logos until the menu's fade is over, with a wider
	// tolerance than ourSlack: 4.5 to 7.5 seconds pass.
	EXPECT_NEAR(aPlayer.GetSeconds() - logosStart, ourLogoSeconds, 1.5f) << "the logos' length";

	aPlayer.ClickUi("play", "Play Button");
	aPlayer.WaitUntil("the hub", [&] { return eyes.SceneName() == "Game" && eyes.LevelName() == "Hub"; }, 10.0f);
	EXPECT_FALSE(eyes.IsCursorShown()) << "the cursor in the hub";

	aPlayer.WaitUntil("the intro", [&] { return eyes.PlayerState() == PlayerStateId::Intro; }, 5.0f);
	const float introStart = aPlayer.GetSeconds();
	aPlayer.Decide("wait through the intro");
	// The limit of 23 seconds lies well beyond the 18.25 the next check accepts, so an intro of 20
	// seconds is still measured and reported with its length.
	aPlayer.WaitUntil("walking after the intro", [&] { return eyes.PlayerState() == PlayerStateId::Walk; }, ourIntroSeconds + 5.0f);
	EXPECT_NEAR(aPlayer.GetSeconds() - introStart, ourIntroSeconds, ourSlack) << "the intro's length";

	for (int index = 0; index < ourPortalsInTheHub; ++index)
	{
		const std::optional<GameEyes::SeenPortal> portal = eyes.Portal(static_cast<std::uint32_t>(index));
		// A failed ASSERT leaves the function, which keeps the lines below from reading an empty
		// optional.
		ASSERT_TRUE(portal.has_value()) << "the hub's portal " << index;
		EXPECT_EQ(portal->open, index == 0) << "the hub's portal " << index << " open after the intro";
	}
	// Compared as an optional, so that an empty answer fails too instead of passing for a closed
	// portal.
	EXPECT_EQ(eyes.IsBigPortalOpen(), std::optional<bool>(false)) << "the big portal after the intro";
}

void PlayBigPortal(AutomatedPlayer& aPlayer)
{
	const GameEyes& eyes = aPlayer.Eyes();
	aPlayer.WaitUntil("walking in the hub", [&] { return eyes.IsPlaying() && eyes.LevelName() == "Hub" && eyes.PlayerState() == PlayerStateId::Walk; },
		20.0f);
	EXPECT_EQ(eyes.IsBigPortalOpen(), std::optional<bool>(true)) << "the big portal on arrival in the hub";
	const std::optional<CommonUtilities::Vector3f> portal = eyes.BigPortalPosition();
	if (!portal)
	{
		aPlayer.Fail("into the big portal", "the hub has no big portal");
	}
	// Read before the walk, to compare with the values in the menu. CollectedKeystone is not among
	// the keys read, so the comparison does not cover it.
	const std::map<PlayerStatsKey, int> statistics = ReadStatistics(eyes);
	// Its own fade, not a death's far from it.
	aPlayer.WalkUntil("into the big portal", *portal,
		[&] { return eyes.IsFading() && HorizontalDistance(eyes.PlayerPosition(), *portal) < ourNearTheBigPortal; }, 120.0f);
	aPlayer.GetHands().StopSteering();
	// The clock starts once the walk has seen the fade; the Menu scene has to follow 1.75 to 2.25
	// seconds later.
	const float fadeStart = aPlayer.GetSeconds();
	aPlayer.WaitUntil("the main menu after the big portal", [&] { return eyes.SceneName() == "Menu"; }, ourBigPortalFadeSeconds + 3.0f);
	EXPECT_NEAR(aPlayer.GetSeconds() - fadeStart, ourBigPortalFadeSeconds, ourSlack) << "the big portal's fade";
	WaitForTheMenuAtRest(aPlayer);
	EXPECT_TRUE(eyes.IsCursorShown()) << "the cursor in the main menu";
	EXPECT_EQ(ReadStatistics(eyes), statistics) << "the statistics kept through the big portal";
}

void PlayBigPortalAndQuit(AutomatedPlayer& aPlayer)
{
	PlayBigPortal(aPlayer);
	aPlayer.ClickUi("quit", "Quit Button");
	aPlayer.WaitForTheEnd("the game ends after Quit", 5.0f);
}

void PlayFromLevelSelect(AutomatedPlayer& aPlayer, const std::string& aLabel)
{
	const GameEyes& eyes = aPlayer.Eyes();
	aPlayer.WaitUntil("the logos", [&] { return eyes.SceneName() == "Preroll"; }, 5.0f);
	aPlayer.Decide("skip the logos");
	aPlayer.PressKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
	WaitForTheMenuAtRest(aPlayer);
	aPlayer.ClickUi("the level select", "Level Select Button");
	// The label names both the button and the level: "Level 1" clicks "Level 1 Button" and then
	// waits for the level called "Level 1", so the two names have to agree.
	aPlayer.ClickUi("into " + aLabel, aLabel + " Button");
	aPlayer.WaitUntil("walking in " + aLabel,
		[&] { return eyes.IsPlaying() && eyes.LevelName() == aLabel && eyes.PlayerState() == PlayerStateId::Walk; }, 30.0f);
}
