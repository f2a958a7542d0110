#include "ModelSceneFixture.h"

#include "ReferencePicture.h"
#include "TexturedModel.h"
#include "Engine/brin/loaders/ModelFactory.h"
#include "Engine/brin/models/Model.h"
#include "Engine/brin/settings/AssetPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using Vesk::ModelFactory;

namespace
{
	struct LevelObjectModel
	{
		const wchar_t* myPath;
		const char* myAlbedo;
		std::array<float, 3> myLow;
		std::array<float, 3> myHigh;
	};

	// Where each model lies about its origin (the engine's boxes always hold the origin), and the
	// texture it is drawn with. The level pipeline sizes and places the objects by these figures; the
	// liquids, lying along -Z a hundred times too large, stand in the glass only once the healing
	// station turns and shrinks them.
	const LevelObjectModel ourModels[] = {
		{ L"Models/Props/sm_crate.fbx", "Textures/T_Crate.dds", { -60, 0, -60 }, { 60, 120, 60 } },
		{ L"Models/Props/crystal/sm_Crystal_01.fbx", "Textures/T_Crystal_01.dds", { -60.7f, 0, -52.7f }, { 60.0f, 166, 40.7f } },
		{ L"Models/Props/crystal/sm_Crystal_02.fbx", "Textures/T_Crystal_01.dds", { -51.0f, 0, -40.7f }, { 60.0f, 109.6f, 40.7f } },
		{ L"Models/Props/crystal/sm_Crystal_03.fbx", "Textures/T_Crystal_01.dds", { -46.8f, 0, -40.7f }, { 52.9f, 56.8f, 40.7f } },
		{ L"Models/Props/sm_gate.fbx", "Textures/T_Gate.dds", { -50, 0, -20 }, { 50, 300, 20 } },
		{ L"Models/Props/sm_currency_gate.fbx", "Textures/T_CurrencyGate.dds", { -151, 0, -34 }, { 151, 400, 34 } },
		{ L"Models/Props/sm_switch.fbx", "Textures/T_Switch_Deactivated.dds", { -40, 0, -40 }, { 40, 150, 40 } },
		{ L"Models/Props/sm_spawner_pad.fbx", "Textures/T_Spawner.dds", { -100, 0, -100 }, { 100, 14, 100 } },
		{ L"Models/Props/sm_keystone.fbx", "Textures/T_Keystone.dds", { -38, 0, -26 }, { 38, 102, 26 } },
		{ L"Models/Props/sm_health_upgrade.fbx", "Textures/T_HealthUpgrade.dds", { -24.0f, 0, -24.0f }, { 24.0f, 74.7f, 24.0f } },
		{ L"Models/Props/Healing Station/sm_Healing_Station_Glass.fbx", "Models/Props/Healing Station/T_Healing_Station.dds",
			{ -50, 0, -50 }, { 50, 150, 50 } },
		{ L"Models/Props/Healing Station/sm_Healing_Station_Liquid_Large.fbx", "Models/Props/Healing Station/T_Healing_Station.dds",
			{ -3700, -3700, -12800 }, { 3700, 3700, 0 } },
		{ L"Models/Props/Healing Station/sm_Healing_Station_Liquid_Small.fbx", "Models/Props/Healing Station/T_Healing_Station.dds",
			{ -3700, -3700, -4400 }, { 3700, 3700, 0 } },
		{ L"Models/Pickups/currency.fbx", "Sprites/UI_currency.dds", { -1250, -1250, -110 }, { 1250, 1250, 110 } },
		{ L"Models/Props/Upgrade Station/sm_intro_drop.fbx", "Models/Props/Upgrade Station/T_Intro_drop.dds",
			{ -0.28f, -0.5f, -0.28f }, { 0.28f, 0.5f, 0.28f } },
		{ L"Models/3DCursor/3Dcursor.fbx", "Textures/Def.dds", { -25, 0, -16 }, { 25, 2, 16 } },
	};
}

class LevelObjectModelsTest : public ModelSceneTest
{
};

// Every model loads as one static mesh in centimetres, Y up and facing +Z: a wrong unit scale, axis
// or leftover node transform moves or stretches its box.
TEST_F(LevelObjectModelsTest, EveryModelLoadsWhereItsPlacementExpectsIt)
{
	for (const LevelObjectModel& model : ourModels)
	{
		SCOPED_TRACE(Vesk::WideToNarrow(model.myPath));
		const Vesk::ModelInstance instance = LoadTexturedModel(model.myPath, model.myAlbedo);
		ASSERT_NE(instance.GetModel(), nullptr);
		ASSERT_EQ(instance.GetModel()->GetMeshes().size(), 1u);
		EXPECT_FALSE(instance.GetModel()->IsSkinned());
		const Vesk::MeshBounds& bounds = instance.GetModel()->GetMeshes().front().myBounds;
		for (int axis = 0; axis < 3; ++axis)
		{
			const float tolerance = 0.002f * (model.myHigh[axis] - model.myLow[axis]) + 0.001f;
			EXPECT_NEAR(bounds.myCenter[axis] - bounds.myHalfExtents[axis], model.myLow[axis], tolerance) << "axis " << axis;
			EXPECT_NEAR(bounds.myCenter[axis] + bounds.myHalfExtents[axis], model.myHigh[axis], tolerance) << "axis " << axis;
		}
	}
}

namespace
{
	struct PipelineSize
	{
		std::string myKey;
		std::string myPath;
		std::array<float, 3> mySize;
	};

	// The entries of the level pipeline's list of level-object models, one a line:
	//     "key": ("model path", (x, y, z), ...
	std::vector<PipelineSize> ReadPipelineSizes()
	{
		std::ifstream file(std::filesystem::path(TARNWICK_TEST_DATA).parent_path() / "Tools" / "levels" / "props.py");
		std::vector<PipelineSize> sizes;
		for (std::string line; std::getline(file, line);)
		{
			const std::size_t keyEnd = line.find("\": (\"");
			const std::size_t keyStart = line.find('"');
			if (keyEnd == std::string::npos || keyStart >= keyEnd)
			{
				continue;
			}
			const std::size_t pathStart = keyEnd + 5;
			const std::size_t pathEnd = line.find('"', pathStart);
			if (pathEnd == std::string::npos)
			{
				continue;
			}
			PipelineSize entry{ line.substr(keyStart + 1, keyEnd - keyStart - 1), line.substr(pathStart, pathEnd - pathStart), {} };
			if (std::sscanf(line.c_str() + pathEnd, "\", (%f, %f, %f)", &entry.mySize[0], &entry.mySize[1], &entry.mySize[2]) == 3)
			{
				sizes.push_back(entry);
			}
		}
		return sizes;
	}
}

// The pipeline sizes and gives colliders to each object by its entry: the box of that size, centred
// on the origin across X and Z and standing on it, holds the model and fits it within a unit or two.
TEST_F(LevelObjectModelsTest, ThePipelinesSizesFitEachModel)
{
	const std::vector<PipelineSize> sizes = ReadPipelineSizes();
	ASSERT_FALSE(sizes.empty());
	for (const PipelineSize& entry : sizes)
	{
		SCOPED_TRACE(entry.myKey);
		const Vesk::ModelInstance instance = LoadTexturedModel(Vesk::NarrowToWide(entry.myPath).c_str(), "Textures/Def.dds");
		ASSERT_NE(instance.GetModel(), nullptr);
		const Vesk::MeshBounds& bounds = instance.GetModel()->GetMeshes().front().myBounds;
		for (int axis = 0; axis < 3; ++axis)
		{
			const float low = bounds.myCenter[axis] - bounds.myHalfExtents[axis];
			const float high = bounds.myCenter[axis] + bounds.myHalfExtents[axis];
			const float needed = axis == 1 ? high : 2.0f * std::max(-low, high);
			EXPECT_GE(entry.mySize[axis], needed - 0.01f) << "axis " << axis;
			EXPECT_LE(entry.mySize[axis], needed + 2.0f) << "axis " << axis;
		}
	}
}
