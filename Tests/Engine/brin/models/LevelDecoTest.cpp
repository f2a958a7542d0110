#include "ModelSceneFixture.h"

#include "ReferencePicture.h"
#include "Engine/brin/loaders/ModelFactory.h"
#include "Engine/brin/models/Model.h"
#include "Engine/brin/settings/AssetPaths.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using Vesk::ModelFactory;

namespace
{
	struct Decoration
	{
		const wchar_t* myPath;
		const char* myAtlas;
		CommonUtilities::Vector3f mySize;
	};

	// The sizes the level pipeline scales each decoration by, its origin at the centre of its bottom.
	const Decoration ourTree{ L"Models/Kit/sm_deco_tree.fbx", "Textures/Kit/T_Deco_Hub.dds", { 240, 480, 240 } };
	const Decoration ourBush{ L"Models/Kit/sm_deco_bush.fbx", "Textures/Kit/T_Deco_Hub.dds", { 140, 90, 140 } };
	const Decoration ourIceSpike{ L"Models/Kit/sm_deco_ice_spike.fbx", "Textures/Kit/T_Deco_Level1.dds", { 120, 260, 120 } };
	const Decoration ourBrazier{ L"Models/Kit/sm_deco_brazier.fbx", "Textures/Kit/T_Deco_Level1.dds", { 70, 140, 70 } };
	const Decoration ourCrystalSpire{ L"Models/Kit/sm_deco_crystal_spire.fbx", "Textures/Kit/T_Deco_Level2.dds", { 160, 300, 160 } };
	const Decoration ourBasaltColumn{ L"Models/Kit/sm_deco_basalt_column.fbx", "Textures/Kit/T_Deco_Level3.dds", { 140, 260, 140 } };

	Vesk::ModelInstance Load(const Decoration& aDecoration)
	{
		return ModelFactory::GetInstance().GetModelInstance(aDecoration.myPath, "Textured", Vesk::NarrowToWide(aDecoration.myAtlas), L"", L"");
	}
}

class LevelDecoTest : public ModelSceneTest
{
};

// A decoration off its size or off its origin floats, sinks or pokes out of the collider the level
// gives it.
TEST_F(LevelDecoTest, EveryDecorationLoadsAtItsPlacedSize)
{
	for (const Decoration* decoration : { &ourTree, &ourBush, &ourIceSpike, &ourBrazier, &ourCrystalSpire, &ourBasaltColumn })
	{
		SCOPED_TRACE(Vesk::WideToNarrow(decoration->myPath));
		const Vesk::ModelInstance instance = Load(*decoration);
		ASSERT_NE(instance.GetModel(), nullptr);
		ASSERT_EQ(instance.GetModel()->GetMeshes().size(), 1u);
		EXPECT_FALSE(instance.GetModel()->IsSkinned());
		const Vesk::MeshBounds& bounds = instance.GetModel()->GetMeshes().front().myBounds;
		const std::array<float, 3> size{ decoration->mySize.x, decoration->mySize.y, decoration->mySize.z };
		for (int axis = 0; axis < 3; ++axis)
		{
			EXPECT_NEAR(bounds.myCenter[axis], axis == 1 ? size[axis] / 2 : 0.0f, 0.5f) << "axis " << axis;
			EXPECT_NEAR(bounds.myHalfExtents[axis], size[axis] / 2, 0.5f) << "axis " << axis;
		}
	}
}

// Each level's decorations in its atlas, standing on its floor in the sun: a face mapped to the
// wrong region of the atlas, a face turned inside out or a lost texture shows at once.
TEST_F(LevelDecoTest, EachLevelsDecorationsInTheirAtlas)
{
	struct Scene
	{
		const char* myReference;
		const char* myFloor;
		std::vector<const Decoration*> myDecorations;
		CommonUtilities::Vector3f myCamera;
		float myPitch;
	};
	const Scene scenes[] = {
		{ "level_deco_hub", "Textures/Kit/T_Kit_Hub_Floor.dds", { &ourTree, &ourBush }, { 0, 260, -420 }, 10 },
		{ "level_deco_level1", "Textures/Kit/T_Kit_Level1_Floor.dds", { &ourIceSpike, &ourBrazier }, { 0, 200, -220 }, 25 },
		{ "level_deco_level2", "Textures/Kit/T_Kit_Level2_Floor.dds", { &ourCrystalSpire }, { 0, 240, -260 }, 25 },
		{ "level_deco_level3", "Textures/Kit/T_Kit_Level3_Floor.dds", { &ourBasaltColumn }, { 0, 220, -240 }, 25 },
	};
	for (const Scene& scene : scenes)
	{
		SCOPED_TRACE(scene.myReference);
		const Decoration floor{ L"Models/Kit/sm_kit_floor_1000.fbx", scene.myFloor, { 1000, 100, 1000 } };
		std::vector<Vesk::ModelInstance> models{ Load(floor) };
		models.back().SetTransform(Vesk::Transform({ 0, 0, 200 }, { 0, 0, 0 }, { 0.8f, 1, 0.8f }));
		// Side by side, 40 apart, the row centred on x 0.
		float left = 0.0f;
		for (const Decoration* decoration : scene.myDecorations)
		{
			left -= 0.5f * (decoration->mySize.x + 40.0f);
		}
		for (const Decoration* decoration : scene.myDecorations)
		{
			models.push_back(Load(*decoration));
			ASSERT_NE(models.back().GetModel(), nullptr);
			models.back().SetTransform(Vesk::Transform({ left + 20.0f + decoration->mySize.x / 2, 0, 120 }, { 0, 30, 0 }, { 1, 1, 1 }));
			left += decoration->mySize.x + 40.0f;
		}
		myCamera.SetPosition(scene.myCamera);
		myCamera.SetRotation({ scene.myPitch, 0.0f, 0.0f });
		const Platform::Pixels picture = RenderFrame(
			[&](bool aLightPass)
			{
				for (const Vesk::ModelInstance& model : models)
				{
					DrawModel(model, aLightPass);
				}
			});
		EXPECT_TRUE(MatchesReference(picture, scene.myReference, myOutputFolder));
	}
}
