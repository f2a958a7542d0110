#include "../Components/ParticleDocument.h"
#include "MirroredFolder.h"
#include "ReferencePicture.h"
#include "SteppedWorld.h"

#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using CommonUtilities::Vector3f;

namespace
{
	constexpr Vesk::PixelSize ourWindow{ 320, 180 };

	std::string ReadFile(const std::filesystem::path& aPath)
	{
		std::ifstream file(aPath, std::ios::binary);
		std::stringstream content;
		content << file.rdbuf();
		return content.str();
	}

	// A white gradient of one colour, as a document writes it.
	std::string Solid(const std::string& aColor)
	{
		return R"({ "blendMode": "Step", "colorNodes": [{ "color": )" + aColor + R"(, "position": 0 }] })";
	}

	std::string Velocity(const std::string& aVelocity)
	{
		return R"({ "min": )" + aVelocity + R"(, "max": )" + aVelocity + " }";
	}
}

// Particles of the game's pictures, each drawn into a mirror of the data folder, in a world
// stepped at 30 frames a second and seen by a perspective camera straight down the z axis: an
// emitter that draws white puffs of 40 units from the shared sheet, one every time its rates say,
// that live ten seconds and neither move, turn, grow nor fade unless a test's keys say so.
class ParticlePictures : public testing::Test
{
protected:
	ParticlePictures()
	{
		GameObjectManager::CreateGameObject("Camera", { 0.0f, 0.0f, -400.0f }, {})->AddComponent<Camera>();
	}

	Ptr<ParticleSystem> AddEmitter(const std::string& aName, const ParticleKeys& someKeys, const Vector3f& aPosition)
	{
		ParticleKeys keys = { { "rateAtStart", "0" }, { "rateOverTime", "0" }, { "rateOverDistance", "0" },
			{ "gravityScale", "0" }, { "inheritedVelocityScale", "0" }, { "emissionShape", "\"Point\"" },
			{ "offset", "[0, 0, 0]" }, { "startColor", Solid("[1, 1, 1, 1]") },
			{ "startSize", R"({ "start": [40, 40], "end": [40, 40] })" }, { "lifeTime", R"({ "start": 10, "end": 10 })" },
			{ "startRotation", R"({ "start": 0, "end": 0 })" }, { "startAngularVelocity", R"({ "start": 0, "end": 0 })" },
			{ "startVelocityOuterBounds", Velocity("[0, 0, 0]") }, { "startVelocityInnerBounds", Velocity("[0, 0, 0]") },
			{ "colorOverLifeTime", "{ \"start\": " + Solid("[1, 1, 1, 1]") + ", \"end\": " + Solid("[1, 1, 1, 1]") + " }" },
			{ "sizeOverLifeTime", R"({ "start": 1, "end": 1 })" }, { "simulationSpace", "\"World\"" } };
		keys.insert(keys.end(), someKeys.begin(), someKeys.end());
		WriteParticleDocument(myData, aName, keys);
		Ptr<GameObject> object = GameObjectManager::CreateGameObject(aName, aPosition, {});
		Ptr<ParticleSystem> emitter = object->AddComponent<ParticleSystem>();
		emitter->Load(aName);
		return emitter;
	}

	// Where failing comparisons leave their pictures: the folder the test was started in.
	const std::filesystem::path myOutputFolder = std::filesystem::current_path();
	MirroredFolder myData{ TARNWICK_DATA_DIR };
	SteppedWorld myWorld{ { .delta = 1.0f / 30.0f, .windowSize = ourWindow, .dataFolder = myData.GetPath(), .emptyScenes = true } };
};

// A stream of puffs flying right, up a little and away from the camera, coloured by their age:
// red as they leave the emitter on the left, yellow half-way through their lives, blue at the end;
// the farther ones are smaller.
TEST_F(ParticlePictures, APointEmitterColoursItsParticlesOverTheirLives)
{
	const std::string overLife = R"({ "blendMode": "Linear", "colorNodes": [
		{ "color": [1, 0.15, 0.15, 1], "position": 0 },
		{ "color": [1, 1, 0.15, 1], "position": 0.5 },
		{ "color": [0.15, 0.3, 1, 1], "position": 1 }] })";
	AddEmitter("Colour Over Life",
		{ { "rateOverTime", "5" }, { "lifeTime", R"({ "start": 3, "end": 3 })" },
			{ "startSize", R"({ "start": [70, 70], "end": [70, 70] })" },
			{ "startVelocityOuterBounds", Velocity("[110, 20, 100]") }, { "startVelocityInnerBounds", Velocity("[110, 20, 100]") },
			{ "colorOverLifeTime", "{ \"start\": " + overLife + ", \"end\": " + overLife + " }" } },
		{ -260.0f, -40.0f, -150.0f });
	myWorld.Step(85);

	EXPECT_TRUE(MatchesReference(myWorld.Draw(), "particles_colour_over_life", myOutputFolder));
}

// A 2 by 2 sheet of red, green (top row) and blue, white (bottom row) quarters: the cell from
// [0, 0] to [1, 1] is the bottom-left quarter, blue; the one from [1, 1] to [2, 2] is the top-right
// quarter, green. One particle of each, side by side.
TEST_F(ParticlePictures, ASheetCellsRowsCountFromTheBottomOfTheImage)
{
	myData.Replace("Sprites/Quadrants.dds", ReadFile(TARNWICK_TEST_DATA "/Engine/brin/drawers/Data/quadrants_bc1.dds"));
	const ParticleKeys oneLargeParticle = { { "rateAtStart", "0.5" }, { "texture", "\"Sprites/Quadrants.dds\"" },
		{ "spriteSheetGrid", "[2, 2]" }, { "startSize", R"({ "start": [180, 180], "end": [180, 180] })" } };
	ParticleKeys bottomLeft = oneLargeParticle;
	bottomLeft.push_back({ "source", R"({ "min": [0, 0], "max": [1, 1] })" });
	ParticleKeys topRight = oneLargeParticle;
	topRight.push_back({ "source", R"({ "min": [1, 1], "max": [2, 2] })" });
	// A world sprite hangs right and down from its position: these centre the two on x -110 and 110.
	AddEmitter("Bottom Left Cell", bottomLeft, { -200.0f, 90.0f, 0.0f });
	AddEmitter("Top Right Cell", topRight, { 20.0f, 90.0f, 0.0f });
	myWorld.Step(2);

	const Platform::Pixels picture = myWorld.Draw();
	EXPECT_TRUE(PixelNear(picture, 160 - 44, 90, { 0, 0, 255, 255 }, 8)) << "the left particle's centre";
	EXPECT_TRUE(PixelNear(picture, 160 + 44, 90, { 0, 255, 0, 255 }, 8)) << "the right particle's centre";
	EXPECT_TRUE(MatchesReference(picture, "particles_sheet_cells", myOutputFolder));
}

// Two emitters of rising puffs carried from left to right: the World one above (orange) leaves its
// puffs where they were born, a rising diagonal trail; the Local one below (cyan) carries its puffs
// along, one column over the emitter.
TEST_F(ParticlePictures, WorldParticlesStayWhereTheyWereBornAndLocalOnesFollowTheEmitter)
{
	const ParticleKeys rising = { { "rateOverTime", "5" }, { "startSize", R"({ "start": [30, 30], "end": [30, 30] })" },
		{ "startVelocityOuterBounds", Velocity("[0, 50, 0]") }, { "startVelocityInnerBounds", Velocity("[0, 50, 0]") } };
	ParticleKeys world = rising;
	world.push_back({ "startColor", Solid("[1, 0.55, 0.1, 1]") });
	ParticleKeys local = rising;
	local.push_back({ "startColor", Solid("[0.1, 0.9, 1, 1]") });
	local.push_back({ "simulationSpace", "\"Local\"" });
	Ptr<ParticleSystem> worldEmitter = AddEmitter("World Space", world, { -220.0f, 40.0f, 0.0f });
	Ptr<ParticleSystem> localEmitter = AddEmitter("Local Space", local, { -220.0f, -160.0f, 0.0f });
	for (int frame = 0; frame < 70; ++frame)
	{
		worldEmitter->GetTransform()->Translate({ 5.0f, 0.0f, 0.0f });
		localEmitter->GetTransform()->Translate({ 5.0f, 0.0f, 0.0f });
		myWorld.Step();
	}

	EXPECT_TRUE(MatchesReference(myWorld.Draw(), "particles_world_and_local_space", myOutputFolder));
}
