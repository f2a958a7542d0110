#include "EnemyStateFixture.h"

#include "Game/Engine/Components/Collider.h"
#include "Game/Game/Components/Characters/CharacterPhysics.h"

using CommonUtilities::Vector3f;

namespace
{
	struct DeathCase
	{
		std::string name;
		int kind;
		bool fromSpawner;
		int health;
		int reward;
		std::string cry;
		float volume;
	};

	const std::vector<DeathCase> ourDeathCases = {
		{ "grounded of 300", EnemyKind::Grounded, false, 300, 3, "Sound/Walking_Die.wav", 0.42f },
		{ "grounded of 99", EnemyKind::Grounded, false, 99, 0, "Sound/Walking_Die.wav", 0.42f },
		{ "spawned grounded", EnemyKind::Grounded, true, 300, 3, "Sound/Walking_Die_2.wav", 0.42f },
		{ "flying of 250", EnemyKind::Flying, false, 250, 2, "Sound/Flying_die.wav", 0.5f },
		{ "spawned flying", EnemyKind::Flying, true, 300, 3, "Sound/Flying_die_2.wav", 0.5f },
	};
}

class EnemyDeadStateTest : public EnemyStateTest
{
protected:
	// Death pays MaxHealth / 100 and cries once; the body stops falling and blocking and takes no
	// blow; the model settles from where it hung to the origin as the clip runs, and the enemy is
	// gone a second after the clip.
	void ExpectDeath(const DeathCase& aCase)
	{
		const std::string document =
			aCase.kind == EnemyKind::Flying ? "Json/Data/EnemyFlying.json" : "Json/Data/EnemyGrounded.json";
		WriteTuning(document, aCase.health, 200.0f);
		PlaceAt({ 0.0f, ourFloor, -1800.0f });
		CreateEnemy(aCase.kind, { 0.0f, 0.0f, 1000.0f }, 0.0f);
		myEnemy->SetFromSpawner(aCase.fromSpawner);
		Frame();
		const Vector3f hanging = Model()->GetLocalPosition();
		const int currency = Currency();
		TakeSounds();
		EnterState(EnemyStateId::Dead);

		EXPECT_EQ(Currency() - currency, aCase.reward);
		const std::vector<SoundRequest> cries = Named(TakeSounds(), aCase.cry);
		ASSERT_EQ(cries.size(), 1u);
		EXPECT_FLOAT_EQ(cries[0].volume, aCase.volume);
		GameObject& object = *myEnemy->GetGameObject().operator->();
		EXPECT_FALSE(object.GetComponent<CharacterPhysics>()->IsEnabled());
		for (Ptr<Collider>& collider : object.GetComponents<Collider>())
		{
			EXPECT_FALSE(collider->IsEnabled());
		}

		const float length = ClipLength();
		Ptr<GameObject> handle = myEnemy->GetGameObject();
		const int lastFrame = static_cast<int>(std::ceil((length + 1.0f) / ourStep));
		int frames = 0;
		while (frames < lastFrame + 5)
		{
			const float before = Progress(length);
			Frame();
			++frames;
			if (handle.Expired())
			{
				break;
			}
			// The model may be placed before or after its animator moves on in the same frame.
			const float modelY = Model()->GetLocalPosition().y;
			ASSERT_TRUE(std::isfinite(modelY));
			EXPECT_GE(modelY, hanging.y * (1.0f - Progress(length)) - 0.01f) << "frame " << frames;
			EXPECT_LE(modelY, hanging.y * (1.0f - before) + 0.01f) << "frame " << frames;
		}
		EXPECT_TRUE(handle.Expired());
		EXPECT_NEAR(static_cast<float>(frames) * ourStep, length + 1.0f, 1.5f * ourStep);
		EXPECT_EQ(Currency() - currency, aCase.reward);
	}

	float Progress(const float& aLength)
	{
		return aLength > 0.0f ? EnemyAnimator()->GetCurrentPlayer().GetTime() / aLength : 1.0f;
	}
};

TEST_F(EnemyDeadStateTest, DeadPaysSettlesAndGoesASecondAfterItsClip)
{
	for (const DeathCase& test : ourDeathCases)
	{
		SCOPED_TRACE(test.name);
		ExpectDeath(test);
	}
}

// A death clip of no length has run already: the model settles at once instead of at 0 / 0.
TEST_F(EnemyDeadStateTest, DeadWithAnEmptyDeathClipSettlesAtOnce)
{
	myData.Replace("Animations/Flying enemy/a_flying_enemy_death.fbx", "no clip");
	ExpectDeath({ "flying", EnemyKind::Flying, false, 300, 3, "Sound/Flying_die.wav", 0.5f });
}
