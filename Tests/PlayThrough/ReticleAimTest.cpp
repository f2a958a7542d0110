#include "ReticleAim.h"
#include "SteppedIntoTheHub.h"
#include "TestYard.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/Player.h"

#include <gtest/gtest.h>

#include <cmath>

using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

// The automated player aims by putting the mouse where the reticle lands on its target. Checked
// against the reticle itself in the driver's window, all round the player: a spot within reach gets
// the reticle on it; a spot beyond gets the pointer at the window's edge, which a real mouse cannot
// leave, with the reticle pointing the way to the spot, so that a swing or a shot still turns to it.
TEST(ReticleAim, ThePointerOverASpotPutsTheReticleOnItOrTheWayToIt)
{
	constexpr float ourDegrees = 3.14159265f / 180.0f;
	// A pixel of the 640 by 360 window is up to 2.2 units across the ground and 3.9 up it.
	constexpr float ourOnTheSpot = 5.0f;
	// The shipped reticle reaches 700 units along the screen's axes, further off them.
	constexpr float ourReach = 700.0f;
	constexpr float ourLeastReach = 650.0f;
	const TestYard yard;
	SteppedWorld world({ .delta = 1.0f / 30.0f, .windowSize = { 640, 360 }, .dataFolder = yard.GetPath() });
	ASSERT_TRUE(StepIntoTheHub(world));
	const Vector3f player = Player::GetInstance()->GetTransform()->GetWorldPosition();
	Ptr<GameObject> reticle = GameObjectManager::Find("Reticle");
	ASSERT_FALSE(reticle.Expired());

	for (const float angle : { 0.0f, 20.0f, 45.0f, 90.0f, 135.0f, 180.0f, 200.0f, 225.0f, 270.0f, 315.0f })
	{
		for (const float distance : { 120.0f, 400.0f, 690.0f, 1200.0f, 4000.0f })
		{
			SCOPED_TRACE(testing::Message() << distance << " units at " << angle << " degrees");
			const Vector3f way(std::cos(angle * ourDegrees), 0.0f, std::sin(angle * ourDegrees));
			const Vector3f spot = player + way * distance;
			const Vector2f pointer = GetPointerOverSpot(player, spot);
			EXPECT_TRUE(pointer.x >= 0.0f && pointer.x < 640.0f && pointer.y > 0.0f && pointer.y <= 360.0f)
				<< "the pointer leaves the window at (" << pointer.x << ", " << pointer.y << ")";
			world.MoveMouse(pointer);
			world.Step();

			const Vector3f aimed = reticle->GetTransform()->GetWorldPosition() - player;
			const Vector3f onTheGround(aimed.x, 0.0f, aimed.z);
			if (distance < ourReach)
			{
				EXPECT_LT((onTheGround - way * distance).Length(), ourOnTheSpot);
				continue;
			}
			const float across = std::abs(onTheGround.x * way.z - onTheGround.z * way.x);
			const float along = onTheGround.x * way.x + onTheGround.z * way.z;
			EXPECT_LT(across, along * std::sin(1.0f * ourDegrees)) << "the reticle points off the way to the spot";
			EXPECT_GT(along, ourLeastReach);
			EXPECT_LT(along, distance);
		}
	}
}
