#include "SteppedWorld.h"

#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Level Flow/PrerollSequence.h"
#include "Game/Game/Components/User Interface/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using CommonUtilities::Color;

namespace
{
	const Color ourBlack(0.0f, 0.0f, 0.0f, 1.0f);
	const Color ourBackdrop(40, 38, 37, 255);



	struct Moment
	{
		int step;
		float engineLogoAlpha;
		float groupLogoAlpha;
		// How far the background is from black to the backdrop.
		float backdrop;
	};
}

class PrerollSequenceTest : public testing::Test
{
protected:
	explicit PrerollSequenceTest(const float& aDelta = 1.0f / 32.0f) : myWorld({ .delta = aDelta, .windowSize = { 320, 180 }, .emptyScenes = true })
	{
		StartSequence();
	}

	// The pre-roll's images as its scene builds them, black and two clear logos.
	void StartSequence()
	{
		myBackground = AddImage(ourBlack);
		myEngineLogo = AddImage(Color(1.0f, 1.0f, 1.0f, 0.0f));
		myGroupLogo = AddImage(Color(1.0f, 1.0f, 1.0f, 0.0f));
		GameObjectManager::CreateGameObject("", {}, {})->AddComponent<PrerollSequence>()->SetImages(myBackground, myEngineLogo, myGroupLogo);
	}

	static Ptr<Image> AddImage(const Color& aColor)
	{
		Ptr<Image> image = GameObjectManager::CreateGameObject("", { 160.0f, 90.0f, 0.0f }, {})->AddComponent<Image>();
		image->SetColor(aColor);
		return image;
	}

	static std::string SceneName() { return SceneManager::GetCurrentScene()->GetName(); }

	SteppedWorld myWorld;
	Ptr<Image> myBackground;
	Ptr<Image> myEngineLogo;
	Ptr<Image> myGroupLogo;
};

class PrerollSequenceRealTimeTest : public PrerollSequenceTest
{
protected:
	PrerollSequenceRealTimeTest() : PrerollSequenceTest(1.0f / 60.0f) {}
};

// At 1/32 s a step every phase runs whole steps: a phase of length d takes ceil(d / dt) steps, the step
// that ends it starts the next at its beginning.
// Twelve steps into a 0.6 s phase, smoothstep(0.625) = 0.68359375, eased once more 0.76301396.
TEST_F(PrerollSequenceTest, PhasesFadeTheLogosAndEaseTheBackground)
{
	const std::vector<Moment> moments = {
		{ 13, 0.0f, 0.0f, 0.0f },                 // black
		{ 26, 0.68359375f, 0.0f, 0.0f },          // engine logo in
		{ 49, 1.0f, 0.0f, 0.0f },                 // held
		{ 87, 0.31640625f, 0.0f, 0.0f },          // out
		{ 108, 0.0f, 0.68359375f, 0.76301396f },  // group logo in as the background eases
		{ 117, 0.0f, 1.0f, 1.0f },
		{ 149, 0.0f, 1.0f, 1.0f },                // held
		{ 188, 0.0f, 0.31640625f, 1.0f },         // out
		{ 197, 0.0f, 0.0f, 1.0f },
	};
	int stepped = 0;
	for (const Moment& moment : moments)
	{
		myWorld.Step(moment.step - stepped);
		stepped = moment.step;
		const Color background = ourBlack + (ourBackdrop - ourBlack) * moment.backdrop;
		EXPECT_NEAR(myEngineLogo->GetColor().a, moment.engineLogoAlpha, 1e-6f) << "step " << moment.step;
		EXPECT_NEAR(myGroupLogo->GetColor().a, moment.groupLogoAlpha, 1e-6f) << "step " << moment.step;
		EXPECT_NEAR(myBackground->GetColor().r, background.r, 1e-6f) << "step " << moment.step;
		EXPECT_NEAR(myBackground->GetColor().g, background.g, 1e-6f) << "step " << moment.step;
		EXPECT_NEAR(myBackground->GetColor().b, background.b, 1e-6f) << "step " << moment.step;
		EXPECT_EQ(myBackground->GetColor().a, 1.0f) << "step " << moment.step;
		EXPECT_EQ(SceneName(), "Preroll") << "step " << moment.step;
	}
	// The last step asked for the menu, which the next frame loads.
	myWorld.Step();
	EXPECT_EQ(SceneName(), "Menu");
}

// The phases add up to 5.8 s; at 60 steps a second the menu comes a few steps after that, never before.
TEST_F(PrerollSequenceRealTimeTest, TheMenuComesAfterTheWholeShow)
{
	myWorld.Step(348);
	EXPECT_EQ(SceneName(), "Preroll");
	for (int step = 0; step < 15 && SceneName() == "Preroll"; ++step)
	{
		myWorld.Step();
	}
	EXPECT_EQ(SceneName(), "Menu");
}

// Esc or the pad's Start at any moment: the menu in the next frame, the logos left as they were.
TEST_F(PrerollSequenceTest, PauseSkipsToTheMenuInTheNextFrame)
{
	const std::vector<std::pair<std::string, std::function<void(SteppedWorld&)>>> skips = {
		{ "Esc", [](SteppedWorld& aWorld) { aWorld.PressKey(VK_ESCAPE); } },
		{ "pad Start", [](SteppedWorld& aWorld) { aWorld.GetPad().SetButton(SDL_CONTROLLER_BUTTON_START, true); } },
	};
	for (const auto& [what, press] : skips)
	{
		SceneManager::LoadScene("Preroll");
		myWorld.Step();
		StartSequence();
		myWorld.Step(7);
		const float alpha = myEngineLogo->GetColor().a;

		press(myWorld);
		myWorld.Step();
		EXPECT_EQ(myEngineLogo->GetColor().a, alpha) << what;
		EXPECT_EQ(SceneName(), "Preroll") << what;
		myWorld.Step();
		EXPECT_EQ(SceneName(), "Menu") << what;
	}
}
