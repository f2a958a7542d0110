/*
 * Text components are made on objects in a stepped world, and the record that reaches the render
 * buffer is compared with what was set. A test makes its text, changes it, steps the world and
 * only then reads the record, because the step is what hands it over. The component's own getters,
 * such as its measured size, are read without a step.
 */
#include "SteppedWorld.h"

#include "Engine/brin/text/Text.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Text.h"

#include <gtest/gtest.h>

#include <numbers>
#include <sstream>
#include <string>
#include <vector>

using CommonUtilities::Vector2f;

class TextTest : public testing::Test
{
protected:
	// Each text stands at x 320, y 180 and depth 4, the numbers the position checks start from.
	// aRotation is in degrees: the turn test passes 90 and expects half of pi in the drawn record.
	Ptr<Text> MakeText(const std::string& aString, const CommonUtilities::Vector3f& aRotation = {})
	{
		Ptr<Text> text = GameObjectManager::CreateGameObject("Text", { 320.0f, 180.0f, 4.0f }, aRotation)->AddComponent<Text>();
		text->SetText(aString);
		return text;
	}

	// The record the last step handed to the render loop.
	static const Vesk::Text& Drawn()
	{
		EXPECT_EQ(RenderBuffer::GetTexts().size(), 1u);
		return RenderBuffer::GetTexts().front();
	}

	SteppedWorld myWorld{ { .emptyScenes = true } };
};

TEST_F(TextTest, TakesTheGameDefaultFontAndDrawsWhite)
{
	Ptr<Text> text = MakeText("Tarnwick");
	EXPECT_EQ(text->GetFontPath(), "Fonts/Bremen Regular.ttf");
	EXPECT_EQ(text->GetFontSize(), 20u);
	EXPECT_GT(text->GetSize().x, 0.0f);
	myWorld.Step();
	EXPECT_EQ(Drawn().GetText(), "Tarnwick");
	EXPECT_EQ(Drawn().GetColor().a, 1.0f);
	EXPECT_EQ(Drawn().GetColor().r, 1.0f);
	EXPECT_EQ(Drawn().myZ, 4.0f);
}

// The pivot moves the text by its full width and by half its height.
TEST_F(TextTest, ThePivotPlacesTheTextAroundItsObject)
{
	struct PivotCase
	{
		Vector2f pivot;
		// Shares of the full width and of half the height; for an 80 x 20 text, { 0.5, 0.5 } means
		// 40 left and 5 down.
		Vector2f widthsAndHalfHeightsLeftAndDown;
	};
	const std::vector<PivotCase> cases = {
		{ { 0.0f, 0.0f }, { 0.0f, 0.0f } },
		{ { 0.5f, 0.5f }, { 0.5f, 0.5f } },
		{ { 1.0f, 1.0f }, { 1.0f, 1.0f } },
		{ { 1.0f, 0.0f }, { 1.0f, 0.0f } },
		{ { 0.0f, 1.0f }, { 0.0f, 1.0f } },
	};
	Ptr<Text> text = MakeText("Pivot");
	const Vector2f size = text->GetSize();
	for (const PivotCase& pivotCase : cases)
	{
		SCOPED_TRACE(testing::Message() << "pivot (" << pivotCase.pivot.x << ", " << pivotCase.pivot.y << ")");
		text->SetPivot(pivotCase.pivot);
		EXPECT_EQ(text->GetPivot(), pivotCase.pivot);
		myWorld.Step();
		EXPECT_NEAR(Drawn().GetPosition().x, 320.0f - size.x * pivotCase.widthsAndHalfHeightsLeftAndDown.x, 1e-3f);
		EXPECT_NEAR(Drawn().GetPosition().y, 180.0f - size.y * 0.5f * pivotCase.widthsAndHalfHeightsLeftAndDown.y, 1e-3f);
	}
}

// A quarter turn about z swings the centred text's half-height lift to the left.
TEST_F(TextTest, TurnsWithItsObjectInRadians)
{
	Ptr<Text> text = MakeText("Turn", { 0.0f, 0.0f, 90.0f });
	const Vector2f size = text->GetSize();
	myWorld.Step();
	EXPECT_NEAR(Drawn().myRotation, std::numbers::pi_v<float> / 2.0f, 1e-5f);
	// Only the lift of a quarter height turns, not the offset of half the size. An unturned 80 x
	// 20 text is drawn at (320 - 40, 180 - 10 + 5) = (280, 175); the turn makes the lift (0, 5)
	// into (-5, 0), which gives (275, 170).
	EXPECT_NEAR(Drawn().GetPosition().x, 320.0f - size.x * 0.5f - size.y * 0.25f, 1e-3f);
	EXPECT_NEAR(Drawn().GetPosition().y, 180.0f - size.y * 0.5f, 1e-3f);
}

TEST_F(TextTest, RefreshingTheFontKeepsStringStyleAndMeasuresInTheNewSize)
{
	Ptr<Text> text = MakeText("Scale");
	text->ApplyStyle({ CommonUtilities::Color(1.0f, 0.0f, 0.0f, 0.5f), 2.0f });
	// Measured after the style is applied, so both widths carry the same scale and their ratio
	// shows the font size alone, 20 to 40.
	const float width = text->GetSize().x;
	text->SetFontSize(40);
	EXPECT_EQ(text->GetText(), "Scale");
	EXPECT_NEAR(text->GetSize().x, width * 2.0f, width * 0.1f);
	myWorld.Step();
	EXPECT_EQ(Drawn().GetScale(), 2.0f);
	EXPECT_EQ(Drawn().GetColor().g, 0.0f);
	EXPECT_EQ(Drawn().GetColor().a, 0.5f);
}

TEST_F(TextTest, AMissingFontDrawsNothingAndIsNamedOnce)
{
	testing::internal::CaptureStderr();
	Ptr<Text> text = MakeText("Lost");
	text->SetFont("Fonts/Missing.ttf", 20);
	MakeText("Lost too")->SetFont("Fonts/Missing.ttf", 30);
	text->AppendText(" again");
	myWorld.Step(2);
	const std::string errors = testing::internal::GetCapturedStderr();

	EXPECT_EQ(text->GetText(), "Lost again");
	EXPECT_EQ(text->GetSize(), Vector2f(0.0f, 0.0f));
	const size_t first = errors.find("Fonts/Missing.ttf");
	// Has to stop the test: first + 1 would wrap from npos to 0, and the next search would start
	// from the beginning.
	ASSERT_NE(first, std::string::npos) << errors;
	EXPECT_EQ(errors.find("Fonts/Missing.ttf", first + 1), std::string::npos) << errors;
	EXPECT_GT(myWorld.Draw().width, 0u);
}
