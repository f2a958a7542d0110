/*
 * Drives a button through hover, press and release with a simulated mouse and checks its state,
 * image, label and release event at each step. The fixture owns a stepped world plus one button
 * wired to an image and a label, and each test first steps the world once, then alters styles or
 * children, then runs the shared click sequence. That sequence calls back after each step, so a
 * test supplies only the checks that interest it. Image looks are read from the component, label
 * looks from the text submitted to the render buffer.
 */
#include "SteppedWorld.h"

#include "Engine/brin/text/Text.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/Text.h"

#include <gtest/gtest.h>

#include <stdexcept>

using CommonUtilities::Color;
using CommonUtilities::Vector2f;

namespace
{
	const Color ourRed(1.0f, 0.0f, 0.0f, 1.0f);

	testing::AssertionResult IsColor(const Color& anActual, const Color& anExpected)
	{
		// Exact float comparison works here because the expected colours are set directly, never
		// computed.
		if (anActual.r == anExpected.r && anActual.g == anExpected.g && anActual.b == anExpected.b && anActual.a == anExpected.a)
		{
			return testing::AssertionSuccess();
		}
		return testing::AssertionFailure() << "(" << anActual.r << ", " << anActual.g << ", " << anActual.b << ", "
										   << anActual.a << ")";
	}
}

// A 100 x 40 button in the middle of the window, with its image and label on child objects given
// a red tint of their own.
class ButtonTest : public testing::Test
{
protected:
	ButtonTest()
	{
		Ptr<GameObject> object = GameObjectManager::CreateGameObject("Button", { 320.0f, 180.0f, 0.0f }, {});
		myButton = object->AddComponent<Button>();
		myButton->SetSize({ 100.0f, 40.0f });
		myImageObject = MakeChild(object, "Button Image");
		myImage = myImageObject->AddComponent<Image>();
		myImage->SetSize({ 100.0f, 40.0f });
		myImage->SetColor(ourRed);
		myLabelObject = MakeChild(object, "Button Text");
		Ptr<Text> label = myLabelObject->AddComponent<Text>();
		label->SetText("Play");
		label->SetColor(ourRed);
		myButton->SetImage(myImage);
		myButton->SetText(label);
		// Counts releases, so a test can tell one click from none or from a repeated event.
		myButton->GetOnReleaseEvent().Add([this] { ++myReleases; });
		// Parks the mouse well clear of the button, so the first step finds it in state 0 and not
		// hovered.
		myWorld.MoveMouse({ 10.0f, 10.0f });
	}

	static Ptr<GameObject> MakeChild(Ptr<GameObject>& aParent, const std::string& aName)
	{
		Ptr<GameObject> child = GameObjectManager::CreateGameObject(aName, {}, {});
		child->GetTransform()->SetParent(aParent->GetTransform());
		return child;
	}

	// Hover, press and release with the mouse, a step each, checking each state's look on the way.
	template <typename Check>
	void Click(Check&& aCheck)
	{
		myWorld.MoveMouse({ 320.0f, 180.0f });
		myWorld.Step();
		aCheck(1u);
		myWorld.HoldKey(VK_LBUTTON);
		myWorld.Step();
		aCheck(2u);
		myWorld.ReleaseKey(VK_LBUTTON);
		myWorld.Step();
		// The mouse is still over the button here, yet the step that sees the release is expected
		// to report 0, not 1.
		aCheck(0u);
	}

	static const Vesk::Text& DrawnLabel()
	{
		EXPECT_EQ(RenderBuffer::GetTexts().size(), 1u);
		return RenderBuffer::GetTexts().front();
	}

	// Declared first, so the world exists before the constructor body creates objects in it and
	// outlives the pointers below.
	SteppedWorld myWorld{ { .emptyScenes = true } };
	Ptr<Button> myButton;
	Ptr<GameObject> myImageObject;
	Ptr<Image> myImage;
	Ptr<GameObject> myLabelObject;
	int myReleases = 0;
};

// The red tints from the fixture must not show: the button's styles replace them with the default
// colour. The styles are indexed 0 to 2 like the states, so asking for 3 throws.
TEST_F(ButtonTest, AFreshButtonDrawsImageAndLabelWhiteAtScaleOneInEveryState)
{
	myWorld.Step();
	const auto check = [this](const uint32_t aState)
	{
		SCOPED_TRACE(testing::Message() << "state " << aState);
		EXPECT_EQ(myButton->GetState(), aState);
		EXPECT_TRUE(IsColor(myImage->GetColor(), Color()));
		EXPECT_EQ(myImage->GetDrawnSize(), Vector2f(100.0f, 40.0f));
		EXPECT_TRUE(IsColor(DrawnLabel().GetColor(), Color()));
		EXPECT_EQ(DrawnLabel().GetScale(), 1.0f);
	};
	check(0u);
	Click(check);
	EXPECT_EQ(myReleases, 1);
	EXPECT_THROW(myButton->GetImageStyle(3), std::out_of_range);
}

TEST_F(ButtonTest, StateStylesShowFromTheNextFrameAndAHeldButtonGrows)
{
	myWorld.Step();
	myButton->GetImageStyle(1).color = Color(0.5f, 0.5f, 0.5f, 1.0f);
	myButton->GetImageStyle(2).scale = 1.1f;
	myButton->GetTextStyle(2) = { ourRed, 1.5f };
	Click([this](const uint32_t aState)
	{
		SCOPED_TRACE(testing::Message() << "state " << aState);
		// While held, the image is expected at 100 * 1.1 = 110 by 40 * 1.1 = 44; in the other
		// states it stays 100 by 40.
		const float scale = aState == 2 ? 1.1f : 1.0f;
		EXPECT_NEAR(myImage->GetDrawnSize().x, 100.0f * scale, 1e-4f);
		EXPECT_NEAR(myImage->GetDrawnSize().y, 40.0f * scale, 1e-4f);
		EXPECT_EQ(myImage->GetColor().r, aState == 1 ? 0.5f : 1.0f);
		EXPECT_EQ(DrawnLabel().GetScale(), aState == 2 ? 1.5f : 1.0f);
		// Green tells the tints apart: it is 0 in the red style and 1 in the default one, while
		// red is 1 in both.
		EXPECT_EQ(DrawnLabel().GetColor().g, aState == 2 ? 0.0f : 1.0f);
	});
	EXPECT_EQ(myReleases, 1);
}

TEST_F(ButtonTest, StillClicksAfterItsImageAndLabelAreDestroyed)
{
	myWorld.Step();
	myImageObject->Destroy();
	myLabelObject->Destroy();
	// Destroy only takes effect once a step has run, after which the button's pointers to both
	// components must have expired.
	myWorld.Step();
	ASSERT_TRUE(myButton->GetImage().Expired());
	ASSERT_TRUE(myButton->GetText().Expired());
	Click([this](const uint32_t aState) { EXPECT_EQ(myButton->GetState(), aState); });
	EXPECT_EQ(myReleases, 1);
}
