#include <gtest/gtest.h>

#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
	// Records tell themselves apart by an id kept in a field the buffer does not look at.
	SpriteCommand Sprite(float aDepth, float anId)
	{
		SpriteCommand sprite;
		sprite.myDepth = aDepth;
		sprite.myRotation = anId;
		return sprite;
	}

	WorldSpriteCommand WorldSprite(float aDepth, float anId)
	{
		WorldSpriteCommand sprite;
		sprite.myTransform(4, 3) = aDepth;
		sprite.myTransform(1, 1) = anId;
		return sprite;
	}

	Vesk::Text Text(float aDepth, const std::string& anId)
	{
		Vesk::Text text(L"Fonts/Bremen Regular.ttf", 20, 0);
		text.myZ = aDepth;
		text.SetText(anId);
		return text;
	}

	Vesk::ModelInstance Model(const std::string& anId)
	{
		Vesk::ModelInstance model;
		model.SetShaderName(anId);
		return model;
	}

	std::vector<float> WorldSpriteIds()
	{
		std::vector<float> ids;
		for (const WorldSpriteCommand& sprite : RenderBuffer::GetWorldSprites())
		{
			ids.push_back(sprite.myTransform(1, 1));
		}
		return ids;
	}

	std::vector<std::string> TextIds()
	{
		std::vector<std::string> ids;
		for (const Vesk::Text& text : RenderBuffer::GetTexts())
		{
			ids.push_back(text.GetText());
		}
		return ids;
	}

	std::vector<std::string> ModelIds()
	{
		std::vector<std::string> ids;
		for (const auto& [model, box] : RenderBuffer::GetModels())
		{
			ids.push_back(model.GetShaderName());
		}
		return ids;
	}

	void AddOneOfEach()
	{
		RenderBuffer::AddSprite(Sprite(0.0f, 1.0f));
		RenderBuffer::AddWorldSprite(WorldSprite(0.0f, 1.0f));
		RenderBuffer::AddModel(Model("model"));
		RenderBuffer::AddAnimatedModel(Vesk::AnimatedModelInstance());
		RenderBuffer::AddText(Text(0.0f, "text"));
		RenderBuffer::AddLine2D({ 10.0f, 20.0f }, { 30.0f, 40.0f }, CommonUtilities::Color(1.0f, 0.0f, 0.0f, 1.0f));
		RenderBuffer::AddLine3D({ 1.0f, 2.0f, 3.0f }, { 4.0f, 5.0f, 6.0f }, CommonUtilities::Color());
	}

	std::vector<std::size_t> ReadSideSizes()
	{
		return { RenderBuffer::GetSprites().size(), RenderBuffer::GetWorldSprites().size(), RenderBuffer::GetModels().size(),
			RenderBuffer::GetAnimatedModels().size(), RenderBuffer::GetTexts().size(), RenderBuffer::GetLines2D().size(),
			RenderBuffer::GetLines3D().size() };
	}
}

// A record added during logic frame N is read in render frame N+1 and gone after the next swap,
// in each of the seven lists.
TEST(RenderBuffer, RecordsAreReadOnlyInTheFrameAfterTheyWereAdded)
{
	RenderBuffer buffer;
	const std::vector<std::size_t> none(7, 0);
	const std::vector<std::size_t> one(7, 1);

	AddOneOfEach();
	EXPECT_EQ(ReadSideSizes(), none) << "the records wait on the write side";
	buffer.Swap();
	EXPECT_EQ(ReadSideSizes(), one);
	// The render thread's own lines of the same hand-over go to the new, empty write side.
	RenderBuffer::AddLine2D({}, {}, CommonUtilities::Color());
	EXPECT_EQ(ReadSideSizes(), one);
	buffer.Swap();
	EXPECT_EQ(ReadSideSizes(), (std::vector<std::size_t>{ 0, 0, 0, 0, 0, 1, 0 }));
	buffer.Swap();
	EXPECT_EQ(ReadSideSizes(), none);

	AddOneOfEach();
	buffer.Swap();
	const LineCommand& line2D = RenderBuffer::GetLines2D().front();
	EXPECT_EQ(line2D.myFromPosition, CommonUtilities::Vector3f(10.0f, 20.0f, 0.0f));
	EXPECT_EQ(line2D.myToPosition, CommonUtilities::Vector3f(30.0f, 40.0f, 0.0f));
	EXPECT_EQ(line2D.myColor.r, 1.0f);
	EXPECT_EQ(line2D.myColor.g, 0.0f);
	const LineCommand& line3D = RenderBuffer::GetLines3D().front();
	EXPECT_EQ(line3D.myFromPosition, CommonUtilities::Vector3f(1.0f, 2.0f, 3.0f));
	EXPECT_EQ(line3D.myToPosition, CommonUtilities::Vector3f(4.0f, 5.0f, 6.0f));
}

// Largest depth first; equal depths keep the order in which they were added, frame after frame,
// so overlapping pictures of one depth (a menu's tint and title) never trade places.
TEST(RenderBuffer, SortPutsTheLargestDepthFirstAndKeepsTheAddedOrderAmongEqualDepths)
{
	RenderBuffer buffer;
	constexpr float infinity = std::numeric_limits<float>::infinity();
	constexpr int SpriteCount = 60;
	for (int frame = 0; frame < 3; ++frame)
	{
		// Enough records, most of them sharing a depth, that an unstable sort would mix them up.
		for (int id = 0; id < SpriteCount; ++id)
		{
			RenderBuffer::AddSprite(Sprite(static_cast<float>((id * 7) % 5), static_cast<float>(id)));
		}
		for (const auto& [depth, id] : { std::pair{ 0.0f, 1.0f }, { infinity, 2.0f }, { 2.0f, 3.0f }, { -infinity, 4.0f },
				 { std::nanf(""), 5.0f }, { 0.0f, 6.0f } })
		{
			RenderBuffer::AddWorldSprite(WorldSprite(depth, id));
		}
		for (const auto& [depth, id] : { std::pair{ 0.0f, "a" }, { 2.0f, "b" }, { 0.0f, "c" }, { 1.0f, "d" } })
		{
			RenderBuffer::AddText(Text(depth, id));
		}
		for (const char* id : { "z", "a", "m" })
		{
			RenderBuffer::AddModel(Model(id));
		}
		buffer.Swap();
		buffer.Sort();

		const std::vector<SpriteCommand>& sprites = RenderBuffer::GetSprites();
		ASSERT_EQ(sprites.size(), static_cast<std::size_t>(SpriteCount));
		for (std::size_t index = 1; index < sprites.size(); ++index)
		{
			const SpriteCommand& before = sprites[index - 1];
			const SpriteCommand& after = sprites[index];
			EXPECT_TRUE(before.myDepth > after.myDepth || (before.myDepth == after.myDepth && before.myRotation < after.myRotation))
				<< "frame " << frame << ": sprite " << before.myRotation << " at depth " << before.myDepth << " before sprite "
				<< after.myRotation << " at depth " << after.myDepth;
		}
		EXPECT_EQ(WorldSpriteIds(), (std::vector<float>{ 2.0f, 3.0f, 1.0f, 6.0f, 4.0f })) << "a depth of NaN is dropped";
		EXPECT_EQ(TextIds(), (std::vector<std::string>{ "b", "d", "a", "c" }));
		EXPECT_EQ(ModelIds(), (std::vector<std::string>{ "z", "a", "m" })) << "models keep the order they were added in";
	}
}

// Steady frames reuse the arrays of two frames before instead of allocating new ones.
TEST(RenderBuffer, EachSideKeepsItsArrayFromFrameToFrame)
{
	RenderBuffer buffer;
	const auto fill = [] {
		for (int sprite = 0; sprite < 100; ++sprite)
		{
			RenderBuffer::AddSprite(Sprite(0.0f, 0.0f));
		}
	};
	fill();
	buffer.Swap();
	const SpriteCommand* const sideA = RenderBuffer::GetSprites().data();
	fill();
	buffer.Swap();
	const SpriteCommand* const sideB = RenderBuffer::GetSprites().data();
	fill();
	buffer.Swap();
	EXPECT_EQ(RenderBuffer::GetSprites().data(), sideA);
	fill();
	buffer.Swap();
	EXPECT_EQ(RenderBuffer::GetSprites().data(), sideB);
}
