#include "../../../Engine/GO System/ObjectModelFixture.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/DelayedDestroy.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Game/Components/Characters/MagicTrail.h"

#include <cmath>

namespace
{
	using CommonUtilities::Vector3f;

	// An eighth of a second: its sums are exact, so a trail of 1000 units at 1000 per second
	// arrives on exactly the eighth step.
	constexpr float ourStep = 0.125f;

	void ExpectPosition(const Vector3f& anActual, const Vector3f& anExpected)
	{
		EXPECT_NEAR(anActual.x, anExpected.x, 1e-3f);
		EXPECT_NEAR(anActual.y, anExpected.y, 1e-3f);
		EXPECT_NEAR(anActual.z, anExpected.z, 1e-3f);
	}
}

class MagicTrailTest : public ObjectModelTest
{
protected:
	// A trail with a recorder beside it, counting its arrivals.
	Ptr<MagicTrail> CreateTrail(const Vector3f& aStart, const Vector3f& aTarget)
	{
		Ptr<GameObject> object = GameObjectManager::CreateGameObject("Magic Trail", aStart, {});
		Ptr<MagicTrail> trail = object->AddComponent<MagicTrail>();
		object->AddComponent<Recorder>();
		trail->SetTarget(aTarget);
		trail->GetOnArrived()->SubscribeLambda([this] { ++myArrivals; });
		return trail;
	}

	void Step(float aDelta = ourStep)
	{
		Vesk::Time::Update(aDelta);
		Frame();
	}

	Vesk::Time myTime;
	int myArrivals = 0;
};

// Along the straight line eased at both ends, lifted by a parabola that peaks at 0.12 of the
// length halfway; it arrives, and tells so once, after exactly 1 s of game time. While the game
// is paused it hangs where it is.
TEST_F(MagicTrailTest, ATrailOf1000UnitsArcsAndArrivesAfterOneSecond)
{
	Ptr<MagicTrail> trail = CreateTrail({ 0.0f, 100.0f, 0.0f }, { 1000.0f, 100.0f, 0.0f });
	struct Expected
	{
		int myStep;
		Vector3f myPosition;
	};
	const Expected path[] = {
		{ 2, { 156.25f, 190.0f, 0.0f } },
		{ 4, { 500.0f, 220.0f, 0.0f } },
		{ 6, { 843.75f, 190.0f, 0.0f } },
		{ 8, { 1000.0f, 100.0f, 0.0f } },
	};
	int step = 0;
	for (const Expected& expected : path)
	{
		while (step < expected.myStep)
		{
			EXPECT_EQ(myArrivals, 0) << "step " << step;
			Step();
			++step;
		}
		SCOPED_TRACE(step);
		ExpectPosition(trail->GetTransform()->GetWorldPosition(), expected.myPosition);
		if (step == 4)
		{
			Vesk::Time::SetTimeScale("Pause", 0.0f);
			Step();
			ExpectPosition(trail->GetTransform()->GetWorldPosition(), expected.myPosition);
			Vesk::Time::RemoveTimeScale("Pause");
		}
	}
	EXPECT_EQ(myArrivals, 1);
	Step();
	EXPECT_EQ(myArrivals, 1);
}

// The listeners find the trail whole; then every component but the Transform is off, and the
// object goes about a second later.
TEST_F(MagicTrailTest, ArrivalRaisesTheEventThenStopsAndRemovesTheObject)
{
	Ptr<MagicTrail> trail = CreateTrail({}, { 0.0f, 0.0f, 250.0f });
	Ptr<GameObject> object = trail->GetGameObject();
	bool wholeWhenTold = false;
	trail->GetOnArrived()->SubscribeLambda([&]
		{
			wholeWhenTold = true;
			for (Ptr<Component>& component : object->GetAllComponents())
			{
				wholeWhenTold = wholeWhenTold && component->IsEnabled();
			}
		});
	Step(0.25f);
	ASSERT_EQ(myArrivals, 1);
	EXPECT_TRUE(wholeWhenTold);
	EXPECT_FALSE(trail->IsEnabled());
	EXPECT_FALSE(object->GetComponent<Recorder>()->IsEnabled());
	EXPECT_FALSE(object->GetComponent<DelayedDestroy>().Expired());

	float waited = 0.0f;
	while (!object.Expired() && waited < 2.0f)
	{
		Step();
		waited += ourStep;
	}
	EXPECT_TRUE(object.Expired());
	EXPECT_GE(waited, 1.0f);
	EXPECT_LE(waited, 1.5f);
	EXPECT_EQ(myArrivals, 1);
}

// A trail whose target is where it starts has nothing to travel: it arrives on its first update,
// even a paused one, and stands on its target.
TEST_F(MagicTrailTest, AZeroLengthTrailArrivesOnItsFirstUpdate)
{
	const Vector3f spot{ 300.0f, 50.0f, -20.0f };
	for (const float delta : { ourStep, 0.0f })
	{
		SCOPED_TRACE(delta);
		myArrivals = 0;
		Ptr<MagicTrail> trail = CreateTrail(spot, spot);
		Step(delta);
		EXPECT_EQ(myArrivals, 1);
		const Vector3f position = trail->GetTransform()->GetWorldPosition();
		EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z));
		ExpectPosition(position, spot);
	}
}
