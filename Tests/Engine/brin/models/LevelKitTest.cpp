#include "ModelSceneFixture.h"

#include "ReferencePicture.h"
#include "TexturedModel.h"
#include "Engine/brin/loaders/ModelFactory.h"
#include "Engine/brin/models/Model.h"
#include "Engine/brin/settings/AssetPaths.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using Vesk::ModelFactory;

namespace
{
	struct Piece
	{
		const wchar_t* myPath;
		std::array<float, 3> myCenter;
		std::array<float, 3> myHalfExtents;
	};

	// Where each piece lies about its origin: the level pipeline places and scales the pieces, and
	// gives them colliders, by these figures.
	const Piece ourPieces[] = {
		{ L"Models/Kit/sm_kit_floor.fbx", { 0, -50, 0 }, { 50, 50, 50 } },
		{ L"Models/Kit/sm_kit_floor_1000.fbx", { 0, -50, 0 }, { 500, 50, 500 } },
		{ L"Models/Kit/sm_kit_wall.fbx", { 0, 150, 0 }, { 50, 150, 20 } },
		{ L"Models/Kit/sm_kit_steps.fbx", { 0, 50, 80 }, { 50, 50, 80 } },
		{ L"Models/Kit/sm_kit_portal_frame_small.fbx", { 0, 125, 0 }, { 20, 125, 110 } },
		{ L"Models/Kit/sm_kit_portal_frame_big.fbx", { 0, 235, 0 }, { 30, 235, 200 } },
		{ L"Models/Tile/sm_portal_small.fbx", { 0, 110, 0 }, { 0, 110, 80 } },
		{ L"Models/Tile/sm_portal_big.fbx", { 0, 210, 0 }, { 0, 210, 150 } },
		{ L"Models/Kit/sm_kit_pedestal.fbx", { 0, 50, 0 }, { 120, 50, 120 } },
		{ L"Models/Kit/sm_kit_pillar.fbx", { 0, 150, 0 }, { 40, 150, 40 } },
		{ L"Models/Kit/sm_kit_block.fbx", { 0, 50, 0 }, { 50, 50, 50 } },
		{ L"Models/Kit/sm_kit_railing.fbx", { 0, 50, 0 }, { 50, 50, 5 } },
		{ L"Models/Kit/sm_kit_cliff.fbx", { 0, -300, 0 }, { 100, 300, 40 } },
		{ L"Models/Kit/sm_kit_rock_small.fbx", { 0, 35, 0 }, { 50, 35, 45 } },
		{ L"Models/Kit/sm_kit_rock_medium.fbx", { 0, 65, 0 }, { 90, 65, 80 } },
		{ L"Models/Kit/sm_kit_rock_large.fbx", { 0, 120, 0 }, { 150, 120, 130 } },
		{ L"Models/Kit/sm_kit_arch.fbx", { 0, 190, 0 }, { 170, 190, 30 } },
		{ L"Models/Kit/sm_kit_backdrop.fbx", { 0, 800, 0 }, { 1200, 800, 200 } },
	};

	struct Placed
	{
		const wchar_t* myPath;
		const char* myTexture;
		CommonUtilities::Vector3f myPosition;
		float myYaw;
		CommonUtilities::Vector3f myScale;
		const char* myShader = "Textured";
	};
}

class LevelKitTest : public ModelSceneTest
{
protected:
	template <std::size_t Count>
	Platform::Pixels Render(const Placed (&aLayout)[Count])
	{
		std::vector<Vesk::ModelInstance> models;
		for (const Placed& placed : aLayout)
		{
			models.push_back(LoadTexturedModel(placed.myPath, placed.myTexture));
			if (models.back().GetModel() == nullptr)
			{
				ADD_FAILURE() << Vesk::WideToNarrow(placed.myPath) << " did not load";
				return {};
			}
			models.back().SetTransform(Vesk::Transform(placed.myPosition, { 0, placed.myYaw, 0 }, placed.myScale));
		}
		return RenderFrame(
			[&](bool aLightPass)
			{
				for (std::size_t index = 0; index < Count; ++index)
				{
					DrawModel(models[index], aLightPass, aLayout[index].myShader);
				}
			});
	}
};

// Every piece loads as one static mesh, in centimetres, Y up and with its flight of steps rising
// toward +Z: a wrong unit scale, axis or leftover node transform moves or stretches its box.
TEST_F(LevelKitTest, EveryPieceLoadsWhereItsPlacementExpectsIt)
{
	for (const Piece& piece : ourPieces)
	{
		SCOPED_TRACE(Vesk::WideToNarrow(piece.myPath));
		const Vesk::ModelInstance instance = LoadTexturedModel(piece.myPath, "Textures/Def.dds");
		ASSERT_NE(instance.GetModel(), nullptr);
		ASSERT_EQ(instance.GetModel()->GetMeshes().size(), 1u);
		EXPECT_FALSE(instance.GetModel()->IsSkinned());
		const Vesk::MeshBounds& bounds = instance.GetModel()->GetMeshes().front().myBounds;
		for (int axis = 0; axis < 3; ++axis)
		{
			EXPECT_NEAR(bounds.myCenter[axis], piece.myCenter[axis], 0.5f) << "axis " << axis;
			EXPECT_NEAR(bounds.myHalfExtents[axis], piece.myHalfExtents[axis], 0.5f) << "axis " << axis;
		}
	}
}

// The kit in the hub's palette as a level lays it out: a floor, a wall, steps, a pillar, a block
// and an open small portal turned to face the camera, its swirl filling the frame's opening.
TEST_F(LevelKitTest, TheHubPaletteWithAnOpenPortal)
{
	const Placed layout[] = {
		{ L"Models/Kit/sm_kit_floor_1000.fbx", "Textures/Kit/T_Kit_Hub_Floor.dds", { 0, 0, 200 }, 0, { 0.8f, 1, 0.8f } },
		{ L"Models/Kit/sm_kit_wall.fbx", "Textures/Kit/T_Kit_Hub_Wall.dds", { 0, 0, 560 }, 0, { 8, 1, 1 } },
		{ L"Models/Kit/sm_kit_steps.fbx", "Textures/Kit/T_Kit_Hub_Wall.dds", { -230, 0, 150 }, 0, { 1, 1, 1 } },
		{ L"Models/Kit/sm_kit_pillar.fbx", "Textures/Kit/T_Kit_Hub_Wall.dds", { 220, 0, 350 }, 0, { 1, 1, 1 } },
		{ L"Models/Kit/sm_kit_block.fbx", "Textures/Kit/T_Kit_Hub_Wall.dds", { 160, 0, 100 }, 30, { 1, 1, 1 } },
		{ L"Models/Kit/sm_kit_portal_frame_small.fbx", "Textures/Kit/T_Kit_Hub_Trim.dds", { 0, 0, 330 }, 90, { 1, 1, 1 } },
		{ L"Models/Tile/sm_portal_small.fbx", "Textures/T_Portal.dds", { 0, 0, 330 }, 90, { 1, 1, 1 } },
	};
	myCamera.SetPosition({ 0.0f, 330.0f, -320.0f });
	myCamera.SetRotation({ 25.0f, 0.0f, 0.0f });
	const Platform::Pixels picture = Render(layout);
	EXPECT_TRUE(MatchesReference(picture, "level_kit_hub_palette", myOutputFolder));
}

// Rock in a level's palette as a level lays it out: a paved ledge with its cliff hanging from the
// front edge, boulders of each size, a doorway, and a far ridge fading in the "Fog" shader.
TEST_F(LevelKitTest, RocksCliffsAndAFarRidgeInTheFrostPalette)
{
	const Placed layout[] = {
		{ L"Models/Kit/sm_kit_floor_1000.fbx", "Textures/Kit/T_Kit_Level1_Path.dds", { 0, 0, 300 }, 0, { 0.6f, 1, 0.8f } },
		{ L"Models/Kit/sm_kit_cliff.fbx", "Textures/Kit/T_Kit_Level1_Rock.dds", { -200, 0, -100 }, 0, { 1, 1, 1 } },
		{ L"Models/Kit/sm_kit_cliff.fbx", "Textures/Kit/T_Kit_Level1_Rock.dds", { 0, 0, -100 }, 0, { 1, 1, 1 } },
		{ L"Models/Kit/sm_kit_cliff.fbx", "Textures/Kit/T_Kit_Level1_Rock.dds", { 200, 0, -100 }, 0, { 1, 1, 1 } },
		{ L"Models/Kit/sm_kit_rock_small.fbx", "Textures/Kit/T_Kit_Level1_Rock.dds", { -170, 0, 40 }, 0, { 1, 1, 1 } },
		{ L"Models/Kit/sm_kit_rock_medium.fbx", "Textures/Kit/T_Kit_Level1_Rock.dds", { 190, 0, 120 }, 90, { 1, 1, 1 } },
		{ L"Models/Kit/sm_kit_rock_large.fbx", "Textures/Kit/T_Kit_Level1_Rock.dds", { -250, 0, 500 }, 0, { 1, 1, 1 } },
		{ L"Models/Kit/sm_kit_arch.fbx", "Textures/Kit/T_Kit_Level1_Trim.dds", { 40, 0, 450 }, 0, { 1, 1, 1 } },
		{ L"Models/Kit/sm_kit_backdrop.fbx", "Textures/Kit/T_Kit_Level1_Rock.dds", { 0, -250, 1400 }, 0, { 0.7f, 0.7f, 0.7f }, "Fog" },
	};
	myCamera.SetPosition({ 0.0f, 400.0f, -900.0f });
	myCamera.SetRotation({ 15.0f, 0.0f, 0.0f });
	const Platform::Pixels picture = Render(layout);
	EXPECT_TRUE(MatchesReference(picture, "level_kit_rocks_cliffs_ridge", myOutputFolder));
}
