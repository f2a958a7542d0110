/*
 * Checks the UI Image component from its sizes, texture, UV rectangle and pivot through to the
 * sprite it hands the render buffer and the pixels finally drawn. The fixture supplies a small
 * stepped world with empty scenes, in which the tests create images as game objects. Setters are
 * checked straight after the call, while sprites and pictures need a frame stepped first. Sizes
 * and UVs are compared exactly, so the inputs are values that floats hold without rounding; turned
 * positions and drawn pixels get a tolerance.
 */
#include "ReferencePicture.h"
#include "SteppedWorld.h"
#include "TemporaryFolder.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/loaders/TextureManager.h"
#include "Engine/brin/loaders/TextureResource.h"
#include "Game/Engine/Components/Camera2D.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

using CommonUtilities::Color;
using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

namespace
{
	// 8 x 8 pixels.
	const std::string ourQuadrants = std::string(TARNWICK_TEST_DATA) + "/Engine/brin/drawers/Data/quadrants.png";

	// Compares without tolerance and puts both sizes in the failure message.
	testing::AssertionResult SizeIs(const Vector2f& aSize, const Vector2f& anExpected)
	{
		if (aSize.x == anExpected.x && aSize.y == anExpected.y)
		{
			return testing::AssertionSuccess();
		}
		return testing::AssertionFailure() << "(" << aSize.x << ", " << aSize.y << ") instead of (" << anExpected.x << ", "
										   << anExpected.y << ")";
	}

	// GetTextureRect points at four floats in the order left, bottom, right, top, with the bottom
	// of the texture at 0.
	testing::AssertionResult UvRectIs(const Image& anImage, const std::vector<float>& anExpected)
	{
		const float* uv = anImage.GetTextureRect();
		const std::vector<float> actual(uv, uv + 4);
		if (actual == anExpected)
		{
			return testing::AssertionSuccess();
		}
		return testing::AssertionFailure() << "UV rectangle (" << uv[0] << ", " << uv[1] << ", " << uv[2] << ", " << uv[3] << ")";
	}
}

class ImageTest : public testing::Test
{
protected:
	// The rotation is in degrees, and the object is created without a parent, so the position is a
	// world position until a test sets one.
	Ptr<Image> AddImage(const std::string& aName, const Vector3f& aPosition, const Vector3f& aRotation = {})
	{
		return GameObjectManager::CreateGameObject(aName, aPosition, aRotation)->AddComponent<Image>();
	}

	// Fetched from the engine's own texture manager; the style test gives this pointer to an image
	// and expects the very same pointer back.
	Vesk::TextureResource* GetTexture(const std::string& aPath)
	{
		return Vesk::Engine::GetInstance()->GetTextureManager()->GetTexture(aPath, true, false);
	}

	// Where failing comparisons leave their pictures: the folder the test was started in, not the
	// data folder the world works in.
	const std::filesystem::path myOutputFolder = std::filesystem::current_path();
	// Must stay declared after myOutputFolder: members are initialised in declaration order, so
	// the start folder is read before the world exists. The window of 320 x 180 fixes the pixel
	// coordinates used in the drawing test, and the empty scenes leave the test's own images alone
	// in the render buffer.
	SteppedWorld myWorld{ { .windowSize = { 320, 180 }, .emptyScenes = true } };
};

TEST_F(ImageTest, ANewImageDrawsOneWhitePixelCentredUntilGivenASize)
{
	Ptr<Image> image = AddImage("Image", {});
	EXPECT_EQ(image->GetTexture(), Vesk::Engine::GetInstance()->GetTextureManager()->GetWhiteSquare());
	EXPECT_TRUE(SizeIs(image->GetDrawnSize(), { 1.0f, 1.0f }));
	EXPECT_TRUE(SizeIs(image->GetPivot(), { 0.5f, 0.5f }));
	// The helper takes a reference, which operator-> followed by * gets out of the Ptr.
	EXPECT_TRUE(UvRectIs(*image.operator->(), { 0.0f, 0.0f, 1.0f, 1.0f }));
	EXPECT_FALSE(image->IsInteractable());
}

// The drawn size is the native size times the scale after every operation that changes either;
// a style's texture replaces the texture but not the native size.
TEST_F(ImageTest, EverySizeAndStyleChangeKeepsDrawnSizeAtNativeTimesScale)
{
	Ptr<Image> image = AddImage("Image", {});
	Vesk::TextureResource* white = image->GetTexture();
	Vesk::TextureResource* quadrants = GetTexture(ourQuadrants);
	const Color red(1.0f, 0.0f, 0.0f, 0.5f);
	struct Change
	{
		const char* what;
		std::function<void(Image&)> change;
		Vector2f drawn;
		// Null means the texture is not compared in this step.
		Vesk::TextureResource* texture;
	};
	// The steps build on one another, so their order matters. A new image draws 1 x 1 but its
	// native size is still zero, hence 0 x 0 once a scale is applied. Later, 10 x 10 at scale 4
	// draws 40 x 40, and UpdateSize then swaps the 10 x 10 for the texture's 8 x 8, giving 32 x
	// 32.
	const std::vector<Change> changes = {
		{ "scale before any size", [](Image& anImage) { anImage.SetScale(3.0f); }, { 0.0f, 0.0f }, white },
		{ "size", [](Image& anImage) { anImage.SetSize({ 100.0f, 50.0f }); }, { 300.0f, 150.0f }, white },
		{ "scale", [](Image& anImage) { anImage.SetScale(2.0f); }, { 200.0f, 100.0f }, white },
		{ "size after scale", [](Image& anImage) { anImage.SetSize({ 10.0f, 10.0f }); }, { 20.0f, 20.0f }, white },
		{ "style without texture", [&](Image& anImage) { anImage.ApplyStyle({ red, 0.5f, nullptr }); }, { 5.0f, 5.0f }, white },
		{ "style with texture", [&](Image& anImage) { anImage.ApplyStyle({ red, 4.0f, quadrants }); }, { 40.0f, 40.0f }, quadrants },
		{ "the texture's size", [](Image& anImage) { anImage.UpdateSize(); }, { 32.0f, 32.0f }, quadrants },
		{ "a sprite leaves the sizes", [](Image& anImage) { anImage.SetSprite("Textures/T_Default_N.dds"); }, { 32.0f, 32.0f }, nullptr },
	};
	for (const Change& change : changes)
	{
		SCOPED_TRACE(change.what);
		change.change(*image.operator->());
		EXPECT_TRUE(SizeIs(image->GetDrawnSize(), change.drawn));
		if (change.texture != nullptr)
		{
			EXPECT_EQ(image->GetTexture(), change.texture);
		}
	}
	// The colour came from the styles, and neither UpdateSize nor SetSprite may disturb it.
	EXPECT_EQ(image->GetColor().r, red.r);
	EXPECT_EQ(image->GetColor().a, red.a);
}

// A sprite that is missing or unreadable shows the error texture and is named once, however many
// images ask for it.
TEST_F(ImageTest, AMissingOrUnreadableSpriteShowsTheErrorTextureAndIsNamedOnce)
{
	TemporaryFolder folder;
	// The file exists and starts with the DDS magic, so it gets past a check for presence and
	// fails only when its contents are read.
	folder.Write("broken.dds", "DDS not really");
	const std::string paths[] = { "Sprites/no_such_sprite.dds", (folder.GetPath() / "broken.dds").string() };
	for (const std::string& path : paths)
	{
		SCOPED_TRACE(path);
		// Capturing restarts for each path, so one path's messages don't count towards the
		// other's.
		testing::internal::CaptureStderr();
		for (int index = 0; index < 3; ++index)
		{
			Ptr<Image> image = AddImage("Image", {});
			image->SetSprite(path);
			image->UpdateSize();
			EXPECT_TRUE(image->GetTexture()->myIsError);
			// The error texture has a size of its own, so UpdateSize leaves the image visible
			// instead of collapsing it to nothing.
			EXPECT_GT(image->GetNativeSize().x, 0.0f);
		}
		std::istringstream errors(testing::internal::GetCapturedStderr());
		int naming = 0;
		for (std::string line; std::getline(errors, line);)
		{
			// Counts lines that contain the path, so a single message that repeats it still counts
			// once.
			naming += line.find(path) != std::string::npos ? 1 : 0;
		}
		EXPECT_EQ(naming, 1);
	}
}

// Pixel corners count rows from the top, UVs from the bottom.
TEST_F(ImageTest, ATextureRectangleCutsItsPixelsOutOfTheTexture)
{
	Ptr<Image> image = AddImage("Image", {});
	image->SetSprite(ourQuadrants);
	struct Cut
	{
		CommonUtilities::Vector2<int> topLeft;
		CommonUtilities::Vector2<int> bottomRight;
		std::vector<float> uv;
		Vector2f nativeSize;
	};
	// For corners (4, 2) and (8, 4) of 8 x 8 pixels, left is 4/8 = 0.5 and right 8/8 = 1, while
	// bottom is 1 - 4/8 = 0.5 and top 1 - 2/8 = 0.75. The cuts go to the same image in turn, and
	// each is measured on the full texture, not within the cut before it.
	const Cut cuts[] = {
		{ { 0, 0 }, { 8, 8 }, { 0.0f, 0.0f, 1.0f, 1.0f }, { 8.0f, 8.0f } },
		{ { 0, 0 }, { 4, 4 }, { 0.0f, 0.5f, 0.5f, 1.0f }, { 4.0f, 4.0f } },
		{ { 4, 2 }, { 8, 4 }, { 0.5f, 0.5f, 1.0f, 0.75f }, { 4.0f, 2.0f } },
	};
	for (const Cut& cut : cuts)
	{
		image->SetTextureRect(cut.topLeft, cut.bottomRight);
		EXPECT_TRUE(UvRectIs(*image.operator->(), cut.uv));
		// Takes the size of the cut rather than of the whole texture: 8 - 4 = 4 wide and 4 - 2 = 2
		// high for the last one.
		image->UpdateSize();
		EXPECT_TRUE(SizeIs(image->GetNativeSize(), cut.nativeSize));
	}
}

// The drawer counts the pivot from the top, the screen from the bottom.
TEST_F(ImageTest, PivotsReadBackAsGivenAndReachTheDrawerFlipped)
{
	Ptr<Image> image = AddImage("Image", {});
	const Vector2f pivots[] = { { 0.5f, 1.0f }, { 0.0f, 0.0f }, { 0.25f, 0.75f } };
	for (const Vector2f& pivot : pivots)
	{
		image->SetPivot(pivot);
		EXPECT_TRUE(SizeIs(image->GetPivot(), pivot));
		// For example (0.25, 0.75) reaches the drawer as (0.25, 0.25), and the top edge, y = 1,
		// becomes 0.
		EXPECT_TRUE(SizeIs(image->GetSpriteCommand().myPivot, { pivot.x, 1.0f - pivot.y }));
	}
}

// The record handed over takes the object's world position, its z as depth and its z turn in radians.
TEST_F(ImageTest, RenderHandsTheRenderBufferTheObjectsPlaceTurnAndDepth)
{
	Ptr<GameObject> parent = GameObjectManager::CreateGameObject("Parent", { 100.0f, 50.0f, 0.0f }, { 0.0f, 0.0f, 60.0f });
	Ptr<Image> image = AddImage("Image", { 0.0f, 0.0f, 5.0f }, { 0.0f, 0.0f, 30.0f });
	// Parenting keeps the local values, so the image lands on the parent at (100, 50), turned 60 +
	// 30 = 90 degrees, which is the π/2 expected below, at depth 0 + 5.
	image->GetTransform()->SetParent(parent->GetTransform());
	image->SetColor({ 0.0f, 1.0f, 0.0f, 1.0f });
	Ptr<Image> hidden = AddImage("Disabled", {});
	// A disabled image must hand over nothing, which is why exactly one sprite is expected.
	hidden->SetEnabled(false);
	myWorld.Step();

	const std::vector<SpriteCommand>& sprites = RenderBuffer::GetSprites();
	ASSERT_EQ(sprites.size(), 1u);
	EXPECT_NEAR(sprites[0].myPosition.x, 100.0f, 1e-3f);
	EXPECT_NEAR(sprites[0].myPosition.y, 50.0f, 1e-3f);
	EXPECT_NEAR(sprites[0].myRotation, std::numbers::pi_v<float> / 2.0f, 1e-5f);
	EXPECT_EQ(sprites[0].myDepth, 5.0f);
	EXPECT_EQ(sprites[0].myColor.g, 1.0f);
	EXPECT_EQ(sprites[0].myColor.r, 0.0f);
}

// Three images on the screen camera over a grey backdrop: a red square turned 30 degrees about its
// centre; the test texture with its bottom-left corner on its position, turned 45 degrees about
// it; a half-transparent blue bar hanging below its position. White dots mark the positions.
TEST_F(ImageTest, TintRotationAndPivotsDrawAsTheyRead)
{
	GameObjectManager::CreateGameObject("Camera UI", {}, {})->AddComponent<Camera2D>();
	// A larger z lies further back: the backdrop at 1 is behind the images at 0, and the dots at
	// -1 are in front of them.
	Ptr<Image> backdrop = AddImage("Backdrop", { 160.0f, 90.0f, 1.0f });
	backdrop->SetSize({ 320.0f, 180.0f });
	backdrop->SetColor({ 0.3f, 0.3f, 0.3f, 1.0f });

	Ptr<Image> square = AddImage("Square", { 60.0f, 90.0f, 0.0f }, { 0.0f, 0.0f, 30.0f });
	square->SetSize({ 60.0f, 40.0f });
	square->SetColor({ 1.0f, 0.2f, 0.2f, 1.0f });

	Ptr<Image> texture = AddImage("Texture", { 140.0f, 60.0f, 0.0f }, { 0.0f, 0.0f, 45.0f });
	texture->SetSprite(ourQuadrants);
	// Gives the image the texture's 8 x 8 pixels, which scale 8 then draws as 64 x 64; without it
	// the native size would still be zero.
	texture->UpdateSize();
	texture->SetScale(8.0f);
	texture->SetPivot({ 0.0f, 0.0f });

	Ptr<Image> bar = AddImage("Bar", { 260.0f, 120.0f, 0.0f });
	bar->SetSize({ 80.0f, 30.0f });
	// The pivot is the middle of the top edge, so the bar covers x from 220 to 300 and y from 90
	// to 120.
	bar->SetPivot({ 0.5f, 1.0f });
	// Half blue over the grey comes out with a blue of about 194, as mixing in linear light gives;
	// averaging the stored values would give about 166.
	bar->SetColor({ 0.2f, 0.4f, 1.0f, 0.5f });

	for (const Vector3f& position : { Vector3f(60.0f, 90.0f, -1.0f), Vector3f(140.0f, 60.0f, -1.0f), Vector3f(260.0f, 120.0f, -1.0f) })
	{
		AddImage("Dot", position)->SetSize({ 3.0f, 3.0f });
	}
	// The frame hands the sprites to the render buffer, so it has to come before the drawing.
	myWorld.Step();
	const Platform::Pixels picture = myWorld.Draw();

	// Rows are counted from the top of the picture.
	EXPECT_TRUE(PixelNear(picture, 260, 180 - 110, { 66, 91, 194, 255 }, 12)) << "the bar hangs below its position";
	// Ten pixels above the bar's top edge at 120; with a centred pivot the bar would reach up to
	// 135 and cover this point.
	EXPECT_TRUE(PixelNear(picture, 260, 180 - 130, { 77, 77, 77, 255 }, 8)) << "nothing of the bar above its position";
	// Turned about its corner, the texture rises from y = 60. Turned about its centre it would
	// reach some 45 pixels below its position and cover this point.
	EXPECT_TRUE(PixelNear(picture, 140, 180 - 50, { 77, 77, 77, 255 }, 8)) << "nothing of the texture below its corner";
	EXPECT_TRUE(MatchesReference(picture, "ui_images_tint_rotation_pivots", myOutputFolder));
}
