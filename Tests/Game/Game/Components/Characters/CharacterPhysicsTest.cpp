#include "../../../Engine/Physics/PhysicsFixture.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Game/Components/Characters/CharacterPhysics.h"

#include <ostream>
#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	struct Shape
	{
		ColliderType type;
		Vector3f centre;
		// A sphere's radius is x.
		Vector3f size;
		CollisionLayer layer;
		ColliderFlags flags{ .isStatic = true };
	};

	// 200 thick, wide enough to hold every collider of the character at x = z = 0.
	Shape Floor(const float aTop, const CollisionLayer aLayer = CollisionLayer::Environment, const ColliderFlags& someFlags = { .isStatic = true })
	{
		return { ColliderType::Box, { 0.0f, aTop - 100.0f, 0.0f }, { 1000.0f, 200.0f, 1000.0f }, aLayer, someFlags };
	}

	// Under the whole character too, so that after the climb it stands on the step alone.
	Shape Step(const float aTop)
	{
		return { ColliderType::Box, { 200.0f, aTop - 100.0f, 0.0f }, { 600.0f, 200.0f, 600.0f }, CollisionLayer::Environment };
	}

	// The character's colliders are the player's: a body sphere of radius 40 on its feet, a feet
	// sphere of radius 20 and a probe box 75 by 20 by 75. A body on the Hitboxes layer touches
	// nothing, so that only the component under test moves the character.
	struct Character
	{
		CollisionLayer body = CollisionLayer::Hitboxes;
		CollisionLayer feet = CollisionLayer::Player;
	};

	constexpr Character ourPlayer{ .body = CollisionLayer::Player };
	// Enemies touch enemies, so the feet sphere touches its own body.
	constexpr Character ourEnemy{ .body = CollisionLayer::Enemies, .feet = CollisionLayer::Enemies };

	struct GroundCase
	{
		std::string name;
		std::vector<Shape> world;
		float startY;
		float delta;
		float timeScale;
		// Frames after the first, which stands still and only finds the first contacts.
		int updates;
		float expectedY;
		bool expectedGrounded;
		Character character = {};
	};

	void PrintTo(const GroundCase& aCase, std::ostream* anOut)
	{
		*anOut << aCase.name;
	}

	// With the fixture's gravity of -10 and frames of 0.5 s, the nth update in the air adds -5 to the
	// velocity and moves by the velocity times 0.5: -2.5, -5, -7.5, ...
	const std::vector<GroundCase> ourGroundCases = {
		{ "AStepOf25IsClimbed", { Floor(0.0f), Step(25.0f) }, 0.0f, 1.0f / 30.0f, 1.0f, 4, 25.0f, true },
		{ "AStepOf25_01IsNot", { Floor(0.0f), Step(25.01f) }, 0.0f, 1.0f / 30.0f, 1.0f, 4, 0.0f, true },
		{ "APausedGameStillSnaps", { Floor(0.0f), Step(25.0f) }, 0.0f, 1.0f / 30.0f, 0.0f, 1, 25.0f, true },
		{ "APausedGameDoesNotFall", {}, 100.0f, 1.0f / 30.0f, 0.0f, 4, 100.0f, false },
		// One update in the air to -1.5, into the floor's top; there the fall stops, and neither the
		// box of the wrong layer nor the environment sphere lifts it back out.
		{ "OtherBoxesAndSpheresStopTheFallWithoutSnapping",
			{ Floor(0.0f, CollisionLayer::Default),
				{ ColliderType::Sphere, { 30.0f, 2.0f, 30.0f }, { 8.0f, 0.0f, 0.0f }, CollisionLayer::Environment } },
			1.0f, 0.5f, 1.0f, 4, -1.5f, true },
		{ "TriggersDoNotHoldIt", { Floor(0.0f, CollisionLayer::Environment, { .trigger = true, .isStatic = true }) },
			0.0f, 0.5f, 1.0f, 3, -15.0f, false },
		{ "ItsOwnBodyDoesNotHoldIt", {}, 0.0f, 0.5f, 1.0f, 3, -15.0f, false, ourEnemy },
		// The collision pass pushes the body out of the floor, and the snap puts the feet on its top.
		{ "ThePlayerLandsOnTheFloorsTop", { Floor(0.0f) }, 10.0f, 1.0f / 30.0f, 1.0f, 90, 0.0f, true, ourPlayer },
	};
}

class CharacterPhysicsTest : public PhysicsTest
{
protected:
	Ptr<CharacterPhysics> CreateCharacter(const float& aY, const Character& aCharacter)
	{
		// In the player's order: the colliders follow the component, so their shapes move with it
		// before the collision pass.
		myCharacter = GameObjectManager::CreateGameObject("Character", { 0.0f, aY, 0.0f }, {});
		Ptr<CharacterPhysics> physics = myCharacter->AddComponent<CharacterPhysics>();
		Ptr<SphereCollider> body = AddCollider<SphereCollider>(aCharacter.body, false, { 0.0f, 40.0f, 0.0f });
		body->SetRadius(40.0f);
		Ptr<SphereCollider> feet = AddCollider<SphereCollider>(aCharacter.feet, true, { 0.0f, 20.0f, 0.0f });
		feet->SetRadius(20.0f);
		Ptr<BoxCollider> probe = AddCollider<BoxCollider>(aCharacter.feet, true, { 0.0f, 10.0f, 0.0f });
		probe->SetSize({ 75.0f, 20.0f, 75.0f });
		physics->Init(body.StaticCast<Collider>(), feet.StaticCast<Collider>(), probe.StaticCast<Collider>());
		return physics;
	}

	static void Build(const std::vector<Shape>& someShapes)
	{
		for (const Shape& shape : someShapes)
		{
			if (shape.type == ColliderType::Box)
			{
				AddBox("Ground", shape.centre, shape.size, shape.layer, shape.flags);
			}
			else
			{
				AddSphere("Ground", shape.centre, shape.size.x, shape.layer, shape.flags);
			}
		}
	}

	void Frame(const float& aDelta)
	{
		Vesk::Time::Update(aDelta);
		Pass();
	}

	float Height()
	{
		return PositionOf(myCharacter).y;
	}

	Vesk::Time myTime;
	Ptr<GameObject> myCharacter;

private:
	template <typename TCollider>
	Ptr<TCollider> AddCollider(const CollisionLayer aLayer, const bool aTrigger, const Vector3f& anOffset)
	{
		Ptr<TCollider> collider = myCharacter->AddComponent<TCollider>();
		collider->SetLayer(aLayer);
		collider->SetTrigger(aTrigger);
		collider->SetOffset(anOffset);
		return collider;
	}
};

namespace
{
	class CharacterGroundingTest : public CharacterPhysicsTest, public ::testing::WithParamInterface<GroundCase>
	{
	};

	TEST_P(CharacterGroundingTest, EndsAtTheExpectedHeight)
	{
		const GroundCase& groundCase = GetParam();
		Build(groundCase.world);
		Ptr<CharacterPhysics> physics = CreateCharacter(groundCase.startY, groundCase.character);
		Vesk::Time::SetTimeScale("Pause", groundCase.timeScale);
		Frame(0.0f);
		for (int frame = 0; frame < groundCase.updates; ++frame)
		{
			Frame(groundCase.delta);
		}
		EXPECT_NEAR(Height(), groundCase.expectedY, 1e-3f);
		EXPECT_EQ(physics->IsGrounded(), groundCase.expectedGrounded);
	}

	INSTANTIATE_TEST_SUITE_P(Cases, CharacterGroundingTest, ::testing::ValuesIn(ourGroundCases),
		[](const ::testing::TestParamInfo<GroundCase>& anInfo) { return anInfo.param.name; });
}

// 100 more per update until the limit; each frame of 10 s then moves exactly 50000.
TEST_F(CharacterPhysicsTest, ALongFallNeverPassesTheSpeedLimit)
{
	CreateCharacter(0.0f, {});
	Frame(10.0f);
	float speed = 0.0f;
	for (int update = 0; update < 70; ++update)
	{
		const float before = Height();
		Frame(10.0f);
		speed = (before - Height()) / 10.0f;
		ASSERT_LE(speed, 5000.0f + 0.1f) << "update " << update;
	}
	EXPECT_NEAR(speed, 5000.0f, 0.1f);
}

// A respawned character starts its fall again from rest.
TEST_F(CharacterPhysicsTest, ResetVelocityForgetsTheFall)
{
	Ptr<CharacterPhysics> physics = CreateCharacter(0.0f, {});
	for (int frame = 0; frame < 4; ++frame)
	{
		Frame(0.5f);
	}
	physics->ResetVelocity();
	const float before = Height();
	Frame(0.5f);
	EXPECT_FLOAT_EQ(before - Height(), 2.5f);
}

// The floor goes in the destroy sweep after the pass that saw it, so the next update finds its
// contact dead: it no longer holds the character.
TEST_F(CharacterPhysicsTest, AFloorDestroyedAfterThePassNoLongerHoldsIt)
{
	Build({ Floor(0.0f) });
	Ptr<CharacterPhysics> physics = CreateCharacter(0.0f, {});
	Frame(0.5f);
	Frame(0.5f);
	ASSERT_TRUE(physics->IsGrounded());
	GameObjectManager::Find("Ground")->Destroy();
	myObjects.DestroyMarked();
	Vesk::Time::Update(0.5f);
	myObjects.Update();
	EXPECT_FALSE(physics->IsGrounded());
	EXPECT_FLOAT_EQ(Height(), -2.5f);
}
