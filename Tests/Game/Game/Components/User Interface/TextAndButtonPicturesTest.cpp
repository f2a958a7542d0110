/*
 * Draws texts, a text box and buttons in a 320 by 180 window, then checks single pixels and
 * compares the whole picture with a stored reference. The fixture supplies a camera and a grey
 * backdrop, and its helpers build the objects each test arranges. A test steps the world before
 * drawing, so that input has reached the objects. Positions count y upwards from the bottom while
 * picture rows count downwards from the top, so height y is row 180 - y.
 */
#include "ReferencePicture.h"
#include "SteppedWorld.h"

#include "Game/Engine/Components/Camera2D.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/Text.h"
#include "Game/Game/Components/User Interface/TextBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

using CommonUtilities::Color;
using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

namespace
{
	constexpr std::uint32_t ourHeight = 180;

	// The smallest rectangle, in picture rows and columns, that holds every near-white pixel of a column range.
	struct Bounds
	{
		// Starts inverted, so that the first matching pixel sets all four edges.
		std::uint32_t left = ~0u;
		std::uint32_t right = 0;
		std::uint32_t top = ~0u;
		std::uint32_t bottom = 0;
	};

	// The end column is not included in the range.
	Bounds WhiteBounds(const Platform::Pixels& aPicture, const std::uint32_t aFirstColumn, const std::uint32_t anEndColumn)
	{
		Bounds bounds;
		for (std::uint32_t y = 0; y < aPicture.height; ++y)
		{
			for (std::uint32_t x = aFirstColumn; x < anEndColumn; ++x)
			{
				const Rgba pixel = PixelAt(aPicture, x, y);
				// All three channels must be bright, which leaves out the blue panel at about 51,
				// 77, 128 and the faint edges of the letters.
				if (pixel[0] > 200 && pixel[1] > 200 && pixel[2] > 200)
				{
					bounds = { std::min(bounds.left, x), std::max(bounds.right, x), std::min(bounds.top, y), std::max(bounds.bottom, y) };
				}
			}
		}
		return bounds;
	}
}

class TextAndButtonPictures : public testing::Test
{
protected:
	TextAndButtonPictures()
	{
		GameObjectManager::CreateGameObject("Camera UI", {}, {})->AddComponent<Camera2D>();
		// Covers the whole window from behind, since a larger z lies farther back. Its 0.2 grey
		// reads as 51 in the picture.
		AddImage("Backdrop", { 160.0f, 90.0f, 5.0f }, { 320.0f, 180.0f }, { 0.2f, 0.2f, 0.2f, 1.0f });
	}

	static Ptr<Image> AddImage(const std::string& aName, const Vector3f& aPosition, const Vector2f& aSize, const Color& aColor)
	{
		Ptr<Image> image = GameObjectManager::CreateGameObject(aName, aPosition, {})->AddComponent<Image>();
		image->SetSize(aSize);
		image->SetColor(aColor);
		return image;
	}

	static Ptr<Text> AddText(const std::string& aString, const Vector3f& aPosition, const Vector3f& aRotation = {})
	{
		Ptr<Text> text = GameObjectManager::CreateGameObject(aString, aPosition, aRotation)->AddComponent<Text>();
		text->SetText(aString);
		return text;
	}

	// Children keep their position as the local one. A 90 x 36 button whose image grows and lightens when hovered and darkens when pressed, when
	// its label also turns yellow.
	static Ptr<Button> AddButton(const std::string& aLabel, const float anX)
	{
		Ptr<GameObject> object = GameObjectManager::CreateGameObject(aLabel, { anX, 90.0f, 0.0f }, {});
		Ptr<Button> button = object->AddComponent<Button>();
		button->SetSize({ 90.0f, 36.0f });
		// Once parented, the z of 1 is an offset that puts the image behind the label at z 0.
		Ptr<Image> image = AddImage(aLabel + " Image", { 0.0f, 0.0f, 1.0f }, { 90.0f, 36.0f }, {});
		image->GetTransform()->SetParent(object->GetTransform());
		Ptr<Text> text = AddText(aLabel, {});
		text->SetFontSize(12);
		text->GetTransform()->SetParent(object->GetTransform());
		button->SetImage(image);
		button->SetText(text);
		button->GetImageStyle(0).color = Color(0.4f, 0.4f, 0.4f, 1.0f);
		button->GetImageStyle(1) = { Color(0.6f, 0.6f, 0.6f, 1.0f), 1.1f, nullptr };
		button->GetImageStyle(2) = { Color(0.1f, 0.1f, 0.5f, 1.0f), 0.9f, nullptr };
		button->GetTextStyle(2).color = Color(1.0f, 1.0f, 0.0f, 1.0f);
		return button;
	}

	// Initialised before the world, so it holds the working directory as it was before the world
	// was set up.
	const std::filesystem::path myOutputFolder = std::filesystem::current_path();
	SteppedWorld myWorld{ { .windowSize = { 320, ourHeight }, .emptyScenes = true } };
};

// Left: a centred title, a tinted text scaled by its style with its bottom-left corner on the
// marker, and a text turned a quarter about its object. Right: a text box on a blue panel of its
// size, holding small text that wraps onto three lines.
TEST_F(TextAndButtonPictures, TextsAndATextBox)
{
	AddText("Tarnwick", { 90.0f, 150.0f, 0.0f });
	Ptr<Text> styled = AddText("Styled", { 40.0f, 90.0f, 0.0f });
	styled->SetPivot({ 0.0f, 0.0f });
	styled->ApplyStyle({ Color(1.0f, 0.6f, 0.2f, 1.0f), 1.5f });
	AddImage("Marker", { 40.0f, 90.0f, -1.0f }, { 3.0f, 3.0f }, { 1.0f, 0.0f, 0.0f, 1.0f });
	AddText("Turned", { 20.0f, 60.0f, 0.0f }, { 0.0f, 0.0f, 90.0f });

	// Centred on (240, 90), the box spans columns 185 to 295 and its top is at height 140, which
	// is row 40. The bounds checked below come from these numbers.
	const Vector2f boxSize(110.0f, 100.0f);
	AddImage("Panel", { 240.0f, 90.0f, 1.0f }, boxSize, { 0.2f, 0.3f, 0.5f, 1.0f });
	Ptr<TextBox> box = GameObjectManager::CreateGameObject("Box", { 240.0f, 90.0f, 0.0f }, {})->AddComponent<TextBox>();
	box->SetFontSize(12);
	box->SetBoxSize(boxSize);
	box->SetText("Words wrap inside the box.");
	ASSERT_EQ(box->GetLines().size(), 3u);
	myWorld.Step();
	const Platform::Pixels picture = myWorld.Draw();

	// Starting at column 160 keeps the white texts of the left half out of the bounds.
	const Bounds lines = WhiteBounds(picture, 160, 320);
	EXPECT_GE(lines.left, 185u) << "the lines start at the box's left edge";
	EXPECT_LE(lines.right, 295u) << "no line runs out of the box";
	EXPECT_GE(lines.top, ourHeight - 140) << "the first line lies below the box's top";
	// This also catches a box that drew nothing: the bounds would keep their starting values, and
	// 0 - ~0u wraps to 1.
	EXPECT_GT(lines.bottom - lines.top, 40u) << "three lines stack downwards";
	EXPECT_TRUE(MatchesReference(picture, "ui_texts_and_text_box", myOutputFolder));
}

// Normal, hovered through the selection, and held down by the mouse.
TEST_F(TextAndButtonPictures, AButtonInItsThreeStates)
{
	Ptr<Button> normal = AddButton("Normal", 60.0f);
	Ptr<Button> hovered = AddButton("Hover", 160.0f);
	Ptr<Button> pressed = AddButton("Press", 260.0f);
	// Selection stands in for the mouse here, because the single mouse is needed on the third
	// button.
	hovered->SetSelected(true);
	myWorld.MoveMouse({ 260.0f, 90.0f });
	// The mouse rests on the button for one step before the key goes down, so the press begins
	// over it.
	myWorld.Step();
	myWorld.HoldKey(VK_LBUTTON);
	myWorld.Step();
	ASSERT_EQ(normal->GetState(), 0u);
	ASSERT_EQ(hovered->GetState(), 1u);
	ASSERT_EQ(pressed->GetState(), 2u);
	const Platform::Pixels picture = myWorld.Draw();

	// Sampled 15 rows below the centre to miss the label. The pressed image, shrunk to 0.9, still
	// reaches 36 * 0.9 / 2 = 16.2 rows down, so the sample stays inside all three.
	const std::uint32_t belowCentre = ourHeight - 90 + 15;
	EXPECT_TRUE(PixelNear(picture, 60, belowCentre, { 102, 102, 102, 255 }, 6));
	EXPECT_TRUE(PixelNear(picture, 160, belowCentre, { 153, 153, 153, 255 }, 6));
	EXPECT_TRUE(PixelNear(picture, 260, belowCentre, { 26, 26, 128, 255 }, 6));
	// The normal image reaches 45 columns from its centre, so column 47 shows the backdrop. Scaled
	// by 1.1, the hovered one reaches 49.5 and covers it.
	EXPECT_TRUE(PixelNear(picture, 60 + 47, ourHeight - 90, { 51, 51, 51, 255 }, 6)) << "the normal image keeps its width";
	EXPECT_TRUE(PixelNear(picture, 160 + 47, ourHeight - 90, { 153, 153, 153, 255 }, 6)) << "the hovered image grows";
	EXPECT_TRUE(MatchesReference(picture, "ui_button_three_states", myOutputFolder));
	myWorld.ReleaseKey(VK_LBUTTON);
}
