#include "../../../Engine/GO System/ObjectModelFixture.h"

#include "AssertionCatcher.h"
#include "Engine/brin/Time.h"
#include "Game/Game/Components/Level Flow/FrameFreeze.h"
#include "Game/Game/Components/Level Flow/GameManager.h"

#include <vector>

class FrameFreezeTest : public ObjectModelTest
{
protected:
	FrameFreezeTest()
	{
		Create("Essentials")->AddComponent<FrameFreeze>();
	}

	// The scaled delta of a frame of the given real length, as the frame's components saw it.
	float Step(const float& aDelta)
	{
		Vesk::Time::Update(aDelta);
		const float scaled = Vesk::Time::GetDeltaTime();
		Frame();
		return scaled;
	}

	Vesk::Time myClock;
};

// A freeze holds scaled time for its real seconds, whatever other scales say, and lets go of
// nothing but its own scale.
TEST_F(FrameFreezeTest, StopsScaledTimeForItsRealSeconds)
{
	Vesk::Time::SetTimeScale("Pause", 0.5f);
	EXPECT_FLOAT_EQ(Step(0.1f), 0.05f);

	FrameFreeze::Freeze(0.25f);
	std::vector<float> scaled;
	for (int frame = 0; frame < 4; ++frame)
	{
		scaled.push_back(Step(0.1f));
	}
	EXPECT_EQ(scaled, (std::vector<float>{ 0.0f, 0.0f, 0.0f, 0.05f }));
}

TEST_F(FrameFreezeTest, ALaterFreezeReplacesTheRunningOne)
{
	FrameFreeze::Freeze(0.5f);
	Step(0.1f);
	FrameFreeze::Freeze(0.15f);
	EXPECT_EQ(Step(0.1f), 0.0f);
	EXPECT_EQ(Step(0.1f), 0.0f);
	EXPECT_FLOAT_EQ(Step(0.1f), 0.1f);
}

TEST_F(FrameFreezeTest, TheEssentialsManagersAreSingletons)
{
	Ptr<GameObject> second = Create("Second Essentials");
	EXPECT_ASSERTION(second->AddComponent<FrameFreeze>(), "ourInstance == nullptr");

	second->AddComponent<GameManager>();
	EXPECT_ASSERTION(second->AddComponent<GameManager>(), "ourInstance == nullptr");
}
