#include "Engine/brin/Engine.h"
#include "Engine/brin/Time.h"
#include "Engine/brin/loaders/TextureManager.h"
#include "Engine/brin/settings/AssetPaths.h"
#include "Engine/brin/text/InternalTextAndFontData.h"
#include "Engine/brin/text/Text.h"
#include "FightYardFolder.h"
#include "FrameStep.h"
#include "GameRun.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/Text.h"
#include "IntoTheFightYard.h"
#include "IntoTheGame.h"
#include "ObjectCount.h"
#include "PlayerPosition.h"
#include "ReticleAim.h"
#include "ShownUi.h"
#include "Steering.h"
#include "Tour.h"
#include "TourRun.h"
#include "WindowEvents.h"
#include "WindowSizes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	constexpr float ourStrikingDistance = 200.0f;

	PlayerStats::Statistics& Statistics()
	{
		return Player::GetInstance()->GetStats()->GetBlackboard();
	}

	float FlatDistance(const Vector3f& aFrom, const Vector3f& aTo)
	{
		return Vector3f(aTo.x - aFrom.x, 0.0f, aTo.z - aFrom.z).Length();
	}

	// The display as the player sees it: "F" and "E" per icon, the amount and the coin's colour.
	struct DisplayReading
	{
		std::string hearts;
		std::string energy;
		std::string amount;
		CommonUtilities::Color coin;
		int health = 0;
		int ammo = 0;
	};

	std::string Icons(Ptr<Transform> aRoot, const std::string& aName, const std::string& aFull)
	{
		Vesk::TextureResource* full = Vesk::Engine::GetInstance()->GetTextureManager()->GetTexture(aFull, true, false);
		std::string icons;
		for (int child = 0; child < aRoot->GetChildCount(); ++child)
		{
			Ptr<GameObject> icon = aRoot->GetChild(child)->GetGameObject();
			if (icon->GetName() == aName)
			{
				icons += icon->GetComponent<Image>()->GetTexture() == full ? "F" : "E";
			}
		}
		return icons;
	}

	DisplayReading ReadDisplay()
	{
		Ptr<Transform> root = GameObjectManager::Find("In-Game UI")->GetTransform();
		Ptr<Transform> currency = root->FindChild("Currency UI");
		return { Icons(root, "Heart Image", "Sprites/UI_heartFull.dds"), Icons(root, "Ammo Image", "Sprites/UI_energyFull.dds"),
			currency->FindChild("Currency Text")->GetGameObject()->GetComponent<Text>()->GetText(),
			currency->FindChild("Currency Image")->GetGameObject()->GetComponent<Image>()->GetColor(),
			Statistics().Get<int>(PlayerStatsKey::Health), Statistics().Get<int>(PlayerStatsKey::Ammo) };
	}

	// One thing the run waits for: what it does at each meeting until it comes about, in logic frames.
	struct Step
	{
		std::string name;
		std::function<void(int)> act; // the frames since the step began
		std::function<bool()> done;
		int frameLimit;
	};

	// The fight yard entered as the level select enters it, by portal 0, with five hearts, three
	// energy icons and the ranged attack unlocked; then the steps in order, through the window's
	// queue only, the display read at the meeting each one comes about.
	class DisplayRun
	{
	public:
		explicit DisplayRun(std::vector<Step> someSteps) : mySteps(std::move(someSteps)) {}

		GameRunResult Run()
		{
			GameMainHooks hooks;
			hooks.fixedStep = ourFrameStep;
			hooks.randomSeed = 11;
			hooks.atBarrier = [this] { AtBarrier(); };
			return RunGame(myYard.GetPath(), hooks, 0, std::chrono::seconds(400));
		}

		std::string GetFailure() const
		{
			return myStep < mySteps.size() ? "step \"" + mySteps[myStep].name + "\" did not come about" : "";
		}

		const std::vector<DisplayReading>& GetReadings() const { return myReadings; }

	private:
		void AtBarrier()
		{
			if (myFinished)
			{
				return;
			}
			const int frame = static_cast<int>(Vesk::Time::GetFrameCount());
			if (!myPlaying)
			{
				myPlaying = myWay.Next() && IntoTheFightYard::IsPlaying();
				myStepStart = frame;
				return;
			}
			Step& step = mySteps[myStep];
			if (step.done())
			{
				myReadings.push_back(ReadDisplay());
				myStepStart = frame;
				if (++myStep == mySteps.size())
				{
					Finish();
				}
				return;
			}
			if (frame - myStepStart > step.frameLimit)
			{
				Finish();
				return;
			}
			step.act(frame - myStepStart);
		}

		void Finish()
		{
			myFinished = true;
			CloseTheWindow();
		}

		FightYardFolder myYard;
		IntoTheFightYard myWay{ 0, [] {
			PlayerStats::Statistics& statistics = Statistics();
			statistics.Get<int>(PlayerStatsKey::MaxHealth) = 5;
			statistics.Get<int>(PlayerStatsKey::Health) = 5;
			statistics.Get<int>(PlayerStatsKey::MaxAmmo) = 3;
			statistics.Get<int>(PlayerStatsKey::Ammo) = 3;
			statistics.Get<int>(PlayerStatsKey::Currency) = 0;
			statistics.Get<bool>(PlayerStatsKey::RangedAttackUnlocked) = true;
		} };
		std::vector<Step> mySteps;
		std::size_t myStep = 0;
		int myStepStart = 0;
		bool myPlaying = false;
		bool myFinished = false;
		std::vector<DisplayReading> myReadings;
	};

	// Clicks the left button with the pointer over a spot, every second: down, then up a meeting later.
	void ClickOver(const Vector3f& aSpot, const int& aFrame)
	{
		if (aFrame % 30 == 0)
		{
			PushMouseMotion(GetPointerOverSpot(PlayerPosition(), aSpot));
			PushMouseButton(SDL_BUTTON_LEFT, true, GetPointerOverSpot(PlayerPosition(), aSpot));
		}
		else if (aFrame % 30 == 1)
		{
			PushMouseButton(SDL_BUTTON_LEFT, false, GetPointerOverSpot(PlayerPosition(), aSpot));
		}
	}

	std::string Pattern(const int& aFull, const int& aCount)
	{
		return std::string(static_cast<std::size_t>(aFull), 'F') + std::string(static_cast<std::size_t>(aCount - aFull), 'E');
	}

	int Statistic(const PlayerStatsKey& aKey)
	{
		return Statistics().Get<int>(aKey);
	}
}

// The display follows the play: swings break the crystal and the amount rises, lit; a shot empties
// one energy icon; an enemy's blow empties one heart.
TEST(HeadsUpDisplayWholeGame, FollowsTheCurrencyTheShotsAndTheBlows)
{
	Steering steering;
	const Vector3f crystal = FightYard::ourCrystalA;
	const Vector3f enemy = FightYard::ourGroundedEnemyA;
	std::vector<Step> steps = {
		{ "to the crystal",
			[&](int) { steering.Towards(PlayerPosition(), crystal); },
			[&] {
				const bool near = FlatDistance(PlayerPosition(), crystal) < ourStrikingDistance;
				if (near)
				{
					steering.Stop();
				}
				return near;
			},
			300 },
		{ "swings break the crystal", [&](int aFrame) { ClickOver(crystal, aFrame + 10); }, [] { return Statistic(PlayerStatsKey::Currency) > 0; }, 600 },
		{ "one frame later", [](int) {}, [] { return true; }, 5 },
		{ "a shot",
			[&](int aFrame) {
				// Each second: aim ahead, fire, let go; a blow that stuns the player spoils only that try.
				const Vector3f ahead = PlayerPosition() + Vector3f(-400.0f, 0.0f, 400.0f);
				const CommonUtilities::Vector2f pointer = GetPointerOverSpot(PlayerPosition(), ahead);
				switch (aFrame % 30)
				{
				case 0: PushMouseMotion(pointer); PushMouseButton(SDL_BUTTON_RIGHT, true, pointer); break;
				case 15: PushMouseButton(SDL_BUTTON_LEFT, true, pointer); break;
				case 16: PushMouseButton(SDL_BUTTON_LEFT, false, pointer); break;
				case 25: PushMouseButton(SDL_BUTTON_RIGHT, false, pointer); break;
				default: break;
				}
			},
			[] { return Statistic(PlayerStatsKey::Ammo) < 3; }, 300 },
		{ "one frame later", [](int) {}, [] { return true; }, 5 },
		{ "towards the enemy",
			[&](int aFrame) {
				if (aFrame == 0)
				{
					PushMouseButton(SDL_BUTTON_RIGHT, false, GetWindowMiddle());
				}
				if (FlatDistance(PlayerPosition(), enemy) > 300.0f)
				{
					steering.Towards(PlayerPosition(), enemy);
				}
				else
				{
					steering.Stop();
				}
			},
			[] { return Statistic(PlayerStatsKey::Health) < 5; }, 900 },
		{ "one frame later", [&](int) { steering.Stop(); }, [] { return true; }, 5 },
	};
	DisplayRun run(std::move(steps));
	const GameRunResult result = run.Run();
	EXPECT_EQ(result.exitCode, 0);
	EXPECT_EQ(UnexpectedErrors(result), "");
	ASSERT_EQ(run.GetFailure(), "");
	const std::vector<DisplayReading>& readings = run.GetReadings();
	ASSERT_EQ(readings.size(), 7u);

	EXPECT_EQ(readings[0].amount, "0");
	// The frame after the currency rose: the amount written and the display lit.
	EXPECT_NE(readings[2].amount, "0");
	EXPECT_EQ(readings[2].coin.r, 1.0f);
	EXPECT_EQ(readings[2].coin.a, 1.0f);
	// On arrival and a frame after each change: the rows show the statistics.
	for (const std::size_t index : { 0u, 2u, 4u, 6u })
	{
		SCOPED_TRACE(index);
		EXPECT_EQ(readings[index].hearts, Pattern(readings[index].health, 5));
		EXPECT_EQ(readings[index].energy, Pattern(readings[index].ammo, 3));
	}
	EXPECT_LT(readings[4].ammo, 3);
	EXPECT_LT(readings[6].health, 5);
}

namespace
{
	// How far the display's hearts stand from where the layout puts them for the render size: the
	// n-th centred at (m + n * 65 * s, H - m), with s = W / 1920 and the margin m = W / 20.
	float WorstHeartOffset()
	{
		const Vesk::PixelSize size = MeasureWindowSizes().render;
		const float width = static_cast<float>(size.width);
		const float margin = 0.05f * width;
		Ptr<Transform> root = GameObjectManager::Find("In-Game UI")->GetTransform();
		float worst = 0.0f;
		int column = 0;
		for (int child = 0; child < root->GetChildCount(); ++child)
		{
			Ptr<GameObject> icon = root->GetChild(child)->GetGameObject();
			if (icon->GetName() != "Heart Image")
			{
				continue;
			}
			const Vector3f at = icon->GetTransform()->GetWorldPosition();
			const float x = margin + static_cast<float>(column++) * 65.0f * width / 1920.0f;
			const float y = static_cast<float>(size.height) - margin;
			worst = std::max({ worst, std::fabs(at.x - x), std::fabs(at.y - y) });
		}
		return column == 0 ? INFINITY : worst;
	}
}

// A smaller window chosen on the pause menu's options in the hub leaves one display, its hearts laid
// out for the new width, and the game on the options; back on the pause menu, Continue resumes and W
// moves the player. Once the window is large again, the small window's currency font is let go.
TEST(HeadsUpDisplayWholeGame, ANewWindowSizeRebuildsOneDisplayLetsGoOfTheOldFontAndContinueResumes)
{
	IntoTheGame way{ "Hub", 0 };
	// The font record the currency text shows, as the text service shares it.
	const auto currencyFont = [] {
		const Ptr<Text> text = FindShown("Currency Text")->GetComponent<Text>();
		return Vesk::Text(Vesk::NarrowToWide(text->GetFontPath()), text->GetFontSize(), 0).GetFont();
	};
	long smallFontHolders = 0;
	std::weak_ptr<Vesk::InternalTextAndFontData> smallFont;
	bool smallFontHeld = true;
	WindowSizes small;
	int displays = 0;
	int oldDisplays = -1;
	float heartOffset = INFINITY;
	int hearts = 0;
	Vector3f heldFrom;
	float moved = -1.0f;

	Tour tour;
	tour.WaitFor("the way into the hub", [&] { return way.Next(); }, 300)
		.WaitFor("the hub", [] { return IntoTheGame::IsPlaying("Hub"); }, 300)
		.PressKey("Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)
		.WaitFor("the pause menu", [] { return IsShown("Pause Menu"); })
		.ClickLabelled("Options")
		.WaitFor("the options", [] { return IsShown("Settings Menu"); })
		.ClickNamed("Resolution Dropdown")
		.WaitFor("the list open", [] { return IsShown("854x480"); })
		.ClickNamed("854x480")
		.WaitFor("the options in a small window", [] {
			return MeasureWindowSizes().AreAll({ 854, 480 }) && IsShown("Settings Menu") && CountObjectsNamed("Pause Manager Old") == 0 &&
				CountObjectsNamed("In-Game UI Old") == 0;
		})
		.Do("read the display", [&] {
			small = MeasureWindowSizes();
			displays = CountObjectsNamed("In-Game UI");
			oldDisplays = CountObjectsNamed("In-Game UI Old");
			heartOffset = WorstHeartOffset();
			hearts = Statistic(PlayerStatsKey::MaxHealth);
			const std::shared_ptr<Vesk::InternalTextAndFontData> font = currencyFont();
			smallFont = font;
			smallFontHolders = font.use_count();
		})
		.PressKey("Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)
		.WaitFor("back on the pause menu", [] { return IsShown("Pause Menu") && !IsShown("Settings Menu"); })
		.ClickLabelled("Continue")
		.WaitFor("the game running", [] { return !IsShown("Pause Menu") && Vesk::Time::GetDeltaTime() > 0.0f; })
		.Idle(2)
		.Do("hold W", [&] {
			heldFrom = PlayerPosition();
			PushKey(SDL_SCANCODE_W, SDLK_w, true);
		})
		.Idle(15)
		.Do("let go of W", [&] {
			PushKey(SDL_SCANCODE_W, SDLK_w, false);
			moved = (PlayerPosition() - heldFrom).Length();
		})
		.Do("size the window back", [] { SDL_SetWindowSize(GetGameWindow(), 1280, 720); })
		.WaitFor("the display laid out anew", [] {
			return MeasureWindowSizes().AreAll({ 1280, 720 }) && CountObjectsNamed("In-Game UI Old") == 0;
		})
		.Idle(15)
		.Do("look for the small window's font", [&] { smallFontHeld = !smallFont.expired(); });

	const GameRunResult result = RunTour(tour, TARNWICK_DATA_DIR, std::chrono::seconds(300), SeededHooks(11));

	EXPECT_EQ(result.exitCode, 0);
	EXPECT_EQ(UnexpectedErrors(result), "");
	ASSERT_TRUE(tour.IsFinished());
	EXPECT_TRUE(small.AreAll({ 854, 480 })) << small;
	EXPECT_EQ(displays, 1);
	EXPECT_EQ(oldDisplays, 0);
	EXPECT_GT(hearts, 0);
	EXPECT_LT(heartOffset, 0.5f) << "the hearts are not laid out for the new width";
	// The cache, the currency text and the test.
	EXPECT_GE(smallFontHolders, 3);
	EXPECT_FALSE(smallFontHeld) << "the font of a size the window had before stays loaded";
	EXPECT_GT(moved, 50.0f) << "W did not move the player after Continue";
}
