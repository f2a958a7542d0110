/*
 * Checks the full-screen colour fade from its start until its object removes itself, and the
 * prefab that carries it. A fade is started on a fresh prefab, then the world is stepped by hand,
 * and after each step the image's colour, the number of finished-callbacks and the object's
 * existence are compared with a table of expected frames. The fixture follows one fade at a time,
 * since starting another replaces the object and image it reads. The last test draws a fade
 * stopped half way and compares pixels and a reference picture.
 */
#include "ReferencePicture.h"
#include "SteppedWorld.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Camera2D.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Level Flow/ScreenFade.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/ScreenFadePrefab.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using CommonUtilities::Color;
using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

namespace
{
	testing::AssertionResult ColorIs(const Color& aColor, const Color& anExpected)
	{
		const std::array<float, 4> actual{ aColor.r, aColor.g, aColor.b, aColor.a };
		const std::array<float, 4> expected{ anExpected.r, anExpected.g, anExpected.b, anExpected.a };
		for (std::size_t channel = 0; channel < 4; ++channel)
		{
			// The negated comparison also rejects a NaN channel, which a plain "greater than" test
			// would let through.
			if (!(std::abs(actual[channel] - expected[channel]) <= 1e-6f))
			{
				return testing::AssertionFailure() << "(" << aColor.r << ", " << aColor.g << ", " << aColor.b << ", " << aColor.a
												   << ") instead of (" << anExpected.r << ", " << anExpected.g << ", "
												   << anExpected.b << ", " << anExpected.a << ")";
			}
		}
		return testing::AssertionSuccess();
	}

	const Color ourFrom(0.0f, 0.0f, 0.0f, 1.0f);
	// Each colour channel covers a different distance, and alpha falls while they rise, so swapped
	// channels or a fade run backwards cannot pass.
	const Color ourTo(1.0f, 0.5f, 0.25f, 0.0f);
}

class ScreenFadeTest : public testing::Test
{
protected:
	// A fade on its prefab, counting its finished-callbacks.
	Ptr<ScreenFade> StartFade(const float& aDuration)
	{
		Ptr<ScreenFadePrefab> object = GameObjectManager::Instantiate<ScreenFadePrefab>({}, {});
		Ptr<ScreenFade> fade = object->GetComponent<ScreenFade>();
		// Registered before the fade starts, so a callback at any point of it is counted.
		fade->GetOnFadeFinished().Add([this] { ++myFinishedCalls; });
		fade->Fade(ourFrom, ourTo, aDuration);
		myFadeObject = object.StaticCast<GameObject>();
		myImage = object->GetComponent<Image>();
		return fade;
	}

	struct Frame
	{
		Color color;
		// A running total rather than a per-frame count: it stays at 1 in the rows after the
		// report.
		int finishedCalls = 0;
		bool objectGone = false;
	};

	Frame StepAndRead()
	{
		myWorld.Step();
		// Asked before the image is read, because the image belongs to this object and goes with
		// it.
		if (myFadeObject.Expired())
		{
			return { Color(), myFinishedCalls, true };
		}
		return { myImage->GetColor(), myFinishedCalls, false };
	}

	void ExpectFrames(const std::vector<Frame>& someExpected)
	{
		for (std::size_t frame = 0; frame < someExpected.size(); ++frame)
		{
			const Frame actual = StepAndRead();
			const Frame& expected = someExpected[frame];
			EXPECT_EQ(actual.objectGone, expected.objectGone) << "after step " << frame + 1;
			// A frame without the object has no colour to compare; its Color() only fills the row.
			if (!expected.objectGone)
			{
				EXPECT_TRUE(ColorIs(actual.color, expected.color)) << "after step " << frame + 1;
			}
			EXPECT_EQ(actual.finishedCalls, expected.finishedCalls) << "after step " << frame + 1;
		}
	}

	// A step of 1/32 s is exact in binary, so a 0.125 s fade advances by exact quarters.
	SteppedWorld myWorld{ { .delta = 1.0f / 32.0f, .windowSize = { 320, 180 }, .emptyScenes = true } };
	Ptr<GameObject> myFadeObject;
	Ptr<Image> myImage;
	int myFinishedCalls = 0;
};

// The first frame holds `from`; then the colour moves linearly on real time, so a paused game
// does not hold it; the callbacks run once the frame after `to` is reached, and the object goes
// the frame after that.
TEST_F(ScreenFadeTest, FadesOnRealTimeThenReportsOnceAndRemovesItself)
{
	Vesk::Time::SetTimeScale("Pause", 0.0f);
	StartFade(0.125f);
	EXPECT_TRUE(ColorIs(myImage->GetColor(), ourFrom));

	const auto at = [](const float& aProgress) { return ourFrom + (ourTo - ourFrom) * aProgress; };
	// Row n is the state after step n: step 1 still holds the start, steps 2 to 5 add a quarter
	// each, step 6 reports and step 7 finds the object gone. The eighth row shows that no second
	// report follows.
	ExpectFrames({
		{ ourFrom, 0 },
		{ at(0.25f), 0 },
		{ at(0.5f), 0 },
		{ at(0.75f), 0 },
		{ ourTo, 0 },
		{ ourTo, 1 },
		{ Color(), 1, true },
		{ Color(), 1, true },
	});
}

// A fade without length shows its end colour from the start and never divides by its length.
TEST_F(ScreenFadeTest, AFadeOfNoLengthShowsItsEndColourAtOnce)
{
	for (const float duration : { 0.0f, -1.0f })
	{
		// Both durations share one fixture, so the total from the first round has to be cleared.
		myFinishedCalls = 0;
		StartFade(duration);
		EXPECT_TRUE(ColorIs(myImage->GetColor(), ourTo)) << "duration " << duration;
		ExpectFrames({
			{ ourTo, 0 },
			{ ourTo, 0 },
			{ ourTo, 1 },
			{ Color(), 1, true },
		});
	}
}

// At the window's size when it is built, centred, in front of images at depth 0.
TEST_F(ScreenFadeTest, ThePrefabCoversTheWindowCentredInFront)
{
	// The position passed in differs from the expected one on every axis, which shows that the
	// prefab places itself: half of 320 by 180 is (160, 90).
	Ptr<ScreenFadePrefab> object = GameObjectManager::Instantiate<ScreenFadePrefab>({ 5.0f, 6.0f, 7.0f }, {});
	EXPECT_EQ(object->GetName(), "Screen Fade");
	EXPECT_EQ(object->GetTransform()->GetWorldPosition(), Vector3f(160.0f, 90.0f, -10.0f));

	const std::vector<Ptr<Component>> components = object->GetAllComponents();
	// Stops the test here on a mismatch, since the lines below index both components.
	ASSERT_EQ(components.size(), 2u);
	EXPECT_NE(dynamic_cast<ScreenFade*>(components[0].Raw()), nullptr);
	Image* image = dynamic_cast<Image*>(components[1].Raw());
	ASSERT_NE(image, nullptr);
	EXPECT_EQ(image->GetDrawnSize(), Vector2f(320.0f, 180.0f));
	EXPECT_EQ(image->GetPivot(), Vector2f(0.5f, 0.5f));
}

// Half way from opaque black to clear over the backdrop and a red square: everything gives half its
// light (blended linearly, shown in sRGB).
TEST_F(ScreenFadeTest, HalfWayPicture)
{
	GameObjectManager::CreateGameObject("Camera UI", {}, {})->AddComponent<Camera2D>();
	Ptr<Image> backdrop = GameObjectManager::CreateGameObject("Backdrop", { 160.0f, 90.0f, 0.0f }, {})->AddComponent<Image>();
	backdrop->SetSize({ 320.0f, 180.0f });
	backdrop->SetColor(Color(40, 38, 37, 255));
	Ptr<Image> square = GameObjectManager::CreateGameObject("Square", { 100.0f, 90.0f, -1.0f }, {})->AddComponent<Image>();
	square->SetSize({ 80.0f, 80.0f });
	square->SetColor(Color(1.0f, 0.0f, 0.0f, 1.0f));

	Ptr<ScreenFadePrefab> fade = GameObjectManager::Instantiate<ScreenFadePrefab>({}, {});
	fade->GetComponent<ScreenFade>()->Fade(Color(0.0f, 0.0f, 0.0f, 1.0f), Color(0.0f, 0.0f, 0.0f, 0.0f), 0.125f);
	// The first step holds the start colour and the next two add a quarter each, leaving the black
	// at alpha 0.5.
	myWorld.Step(3);

	const Platform::Pixels picture = myWorld.Draw();
	// The square spans x 60 to 140 and y 50 to 130, so this is its centre. Half of full red in
	// linear light is 0.5, which sRGB encodes as about 187, not 128.
	EXPECT_TRUE(PixelNear(picture, 100, 90, { 187, 0, 0, 255 }, 4));
	// Outside the square, on the backdrop: 40 is about 0.021 in linear light, and half of that
	// encodes to about 26.
	EXPECT_TRUE(PixelNear(picture, 260, 30, { 26, 25, 24, 255 }, 4));
	EXPECT_TRUE(MatchesReference(picture, "screen_fade_half_way", std::filesystem::current_path()));
}
