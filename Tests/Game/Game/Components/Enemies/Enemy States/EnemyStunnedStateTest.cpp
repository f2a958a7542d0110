#include "EnemyStateFixture.h"

// The hit clip runs once, the enemy holding still, and the chase resumes when it has finished. A
// second stun meanwhile changes nothing: the clip runs on from where it was.
TEST_F(EnemyStateTest, StunnedReelsThroughItsClipThenChases)
{
	for (const int kind : { EnemyKind::Grounded, EnemyKind::Flying })
	{
		SCOPED_TRACE(kind);
		CreateEnemy(kind, { 0.0f, 0.0f, 1000.0f }, 0.0f);
		Frame();
		myEnemy->GetStateMachine()->SetState(EnemyStateId::Stunned, false);
		Frame();
		ASSERT_EQ(EnemyState(), EnemyStateId::Stunned);
		const CommonUtilities::Vector3f before = EnemyPosition();
		const float yaw = myEnemy->GetTransform()->GetWorldRotation().y;
		EXPECT_FALSE(EnemyAnimator()->GetCurrentPlayer().IsLooping());
		const float length = ClipLength();
		ASSERT_GT(length, 0.0f);
		Frame();
		Frame();
		const float timeBeforeSecondStun = EnemyAnimator()->GetCurrentPlayer().GetTime();
		myEnemy->GetStateMachine()->SetState(EnemyStateId::Stunned, false);
		Frame();
		EXPECT_GT(EnemyAnimator()->GetCurrentPlayer().GetTime(), timeBeforeSecondStun);

		const int frames = 4 + FramesIn(EnemyStateId::Stunned, 1000);
		EXPECT_EQ(EnemyState(), EnemyStateId::Moving);
		EXPECT_NEAR(static_cast<float>(frames) * ourStep, length, 2.5f * ourStep);
		EXPECT_NEAR(myEnemy->GetTransform()->GetWorldRotation().y, yaw, 0.01f);
		EXPECT_NEAR(EnemyPosition().z, before.z, 0.5f);
		myEnemy->GetGameObject()->Destroy();
		Frame();
	}
}
