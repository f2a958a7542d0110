#include "../Characters/PlayerFixture.h"

#include "Game/Engine/Components/AudioListener.h"
#include "Game/Game/Components/Characters/CameraInterestPoint.h"

#include <string>
#include <typeinfo>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	struct ColliderCase
	{
		const char* what;
		bool trigger;
		Vector3f size;
		Vector3f offset;
	};

	// The extent of the collider's shape on each axis.
	Vector3f SizeOf(Collider& aCollider)
	{
		if (aCollider.GetColliderType() == ColliderType::Sphere)
		{
			const float diameter = static_cast<SphereCollider&>(aCollider).GetShape().myRadius * 2.0f;
			return { diameter, diameter, diameter };
		}
		const CommonUtilities::AABB3D& box = static_cast<BoxCollider&>(aCollider).GetShape();
		return box.myMax - box.myMin;
	}
}

// Code finds the player's parts by type and by order: the machine finds its states, the player its
// machine and physics on waking, the animator the model before it.
TEST_F(PlayerTest, ThePrefabBuildsThePlayersComponentsInOrder)
{
	const std::vector<std::string> expected = { typeid(MeshRenderer).name(), typeid(DamageTint).name(),
		typeid(Animator).name(), typeid(PlayerWalkState).name(), typeid(PlayerStunnedState).name(),
		typeid(PlayerDeathState).name(), typeid(PlayerMeleeAttackState).name(), typeid(PlayerRangedAttackState).name(),
		typeid(PlayerRollState).name(), typeid(PlayerRollAttackState).name(), typeid(PlayerPickupState).name(),
		typeid(PlayerNextLevelState).name(), typeid(PlayerIntroState).name(), typeid(PlayerStateMachine).name(),
		typeid(CharacterPhysics).name(), typeid(SphereCollider).name(), typeid(SphereCollider).name(),
		typeid(BoxCollider).name(), typeid(CameraInterestPoint).name(), typeid(AudioListener).name(),
		typeid(PlayerStats).name(), typeid(Player).name(), typeid(ParticleSystem).name() };
	std::vector<std::string> built;
	for (Ptr<Component>& component : myPlayerObject->GetAllComponents())
	{
		built.push_back(typeid(*component.Raw()).name());
	}

	EXPECT_EQ(myPlayerObject->GetName(), "Player");
	EXPECT_EQ(built, expected);
}

// Only the body pushes the player out of walls and floors; the feet and the flat box below them
// sense the ground.
TEST_F(PlayerTest, ThePrefabsCollidersAreTheBodyTheFeetAndTheGroundProbe)
{
	const ColliderCase cases[] = {
		{ "body", false, { 80.0f, 80.0f, 80.0f }, { 0.0f, 40.0f, 0.0f } },
		{ "feet", true, { 40.0f, 40.0f, 40.0f }, { 0.0f, 20.0f, 0.0f } },
		{ "ground probe", true, { 75.0f, 20.0f, 75.0f }, { 0.0f, 10.0f, 0.0f } },
	};
	std::vector<Ptr<Collider>> colliders = myPlayerObject->GetComponents<Collider>();
	ASSERT_EQ(colliders.size(), std::size(cases));
	for (std::size_t index = 0; index < colliders.size(); ++index)
	{
		const ColliderCase& expected = cases[index];
		SCOPED_TRACE(expected.what);
		Collider& collider = *colliders[index].Raw();
		EXPECT_EQ(collider.GetLayer(), CollisionLayer::Player);
		EXPECT_EQ(collider.IsTrigger(), expected.trigger);
		EXPECT_FALSE(collider.IsStatic());
		EXPECT_EQ(collider.GetOffset(), expected.offset);
		const Vector3f size = SizeOf(collider);
		EXPECT_NEAR(size.x, expected.size.x, 1e-3f);
		EXPECT_NEAR(size.y, expected.size.y, 1e-3f);
		EXPECT_NEAR(size.z, expected.size.z, 1e-3f);
	}
	// With the body wired to the physics, the player rests on the floor rather than sinking into it.
	for (int frame = 0; frame < 30; ++frame)
	{
		Frame();
	}
	EXPECT_NEAR(Height(), ourFloorTop, 1.0f);
}
