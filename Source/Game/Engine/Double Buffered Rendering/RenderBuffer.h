#pragma once

#include "CommonUtilities/Math/Color.h"
#include "CommonUtilities/Math/Vector2.h"
#include "CommonUtilities/Math/Vector3.h"
#include "Engine/brin/models/AnimatedModelInstance.h"
#include "Engine/brin/models/ModelInstance.h"
#include "Engine/brin/text/Text.h"
#include "Game/Engine/Double Buffered Rendering/DoubleBufferedList.h"
#include "Game/Engine/Double Buffered Rendering/RenderCommands.h"

#include <vector>

// Carries draw records from the logic thread to the render thread. Components never draw: their
// Render appends records to the write sides, and the render loop draws the read sides. The sides
// change hands between the two barrier meetings of a frame, so a record added in logic frame N is
// drawn in render frame N+1, exactly once.
class RenderBuffer
{
public:
	RenderBuffer();
	~RenderBuffer();
	RenderBuffer(const RenderBuffer&) = delete;
	RenderBuffer& operator=(const RenderBuffer&) = delete;

	static void AddSprite(const SpriteCommand& aSprite);
	// A record whose depth is no number is dropped.
	static void AddWorldSprite(const WorldSpriteCommand& aSprite);
	// The instance is measured into its world box here, once, and the box kept in its record.
	static void AddModel(const Vesk::ModelInstance& aModel);
	static void AddAnimatedModel(const Vesk::AnimatedModelInstance& aModel);
	static void AddText(const Vesk::Text& aText);
	static void AddLine2D(const CommonUtilities::Vector2f& aFrom, const CommonUtilities::Vector2f& aTo,
		const CommonUtilities::Color& aColor);
	static void AddLine3D(const CommonUtilities::Vector3f& aFrom, const CommonUtilities::Vector3f& aTo,
		const CommonUtilities::Color& aColor);

	static const std::vector<SpriteCommand>& GetSprites();
	static const std::vector<WorldSpriteCommand>& GetWorldSprites();
	static const std::vector<ModelCommand<Vesk::ModelInstance>>& GetModels();
	static const std::vector<ModelCommand<Vesk::AnimatedModelInstance>>& GetAnimatedModels();
	static const std::vector<Vesk::Text>& GetTexts();
	static const std::vector<LineCommand>& GetLines2D();
	static const std::vector<LineCommand>& GetLines3D();

	// Render thread: sprites, texts and world sprites, largest depth first; equal depths keep the
	// order in which they were added. Models and lines are drawn as added.
	void Sort();
	// Render thread, between the two barrier meetings.
	void Swap();

private:
	static RenderBuffer& GetInstance();

	static RenderBuffer* ourInstance;

	DoubleBufferedList<SpriteCommand> mySprites;
	DoubleBufferedList<WorldSpriteCommand> myWorldSprites;
	DoubleBufferedList<ModelCommand<Vesk::ModelInstance>> myModels;
	DoubleBufferedList<ModelCommand<Vesk::AnimatedModelInstance>> myAnimatedModels;
	DoubleBufferedList<Vesk::Text> myTexts;
	DoubleBufferedList<LineCommand> myLines2D;
	DoubleBufferedList<LineCommand> myLines3D;
};
