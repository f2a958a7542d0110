#include "GateFixture.h"

#include "Game/Engine/Components/Collider.h"
#include "Platform/Window/WinMessages.h"

using CommonUtilities::Vector3f;

namespace
{
	const Vector3f ourPlainGateSpot(0.0f, PlayerTest::ourFloorTop, 800.0f);


	enum class Order
	{
		None,
		Open,
		Close
	};

	struct Step
	{
		std::string name;
		Order order;
		float delta;
		int state;
		// How far below its closed place the gate stands after the frame.
		float sunk;
		bool blocksAndShows;
		bool sounds;
	};
}

class GateTest : public GateFixture
{
};

// One second down, smoothly, and the open gate stops blocking and drawing; an order that reverses a
// moving gate restarts the motion from the far end, and closing blocks and shows it at once.
TEST_F(GateTest, SinksAndRisesThroughItsStates)
{
	Ptr<Gate> gate = MakeGate(1, ourPlainGateSpot);
	Frame();
	const Step steps[] = {
		{ "open", Order::Open, 0.25f, GateState::Opening, 310.0f * 0.15625f, true, true },
		{ "halfway", Order::None, 0.25f, GateState::Opening, 155.0f, true, false },
		{ "down", Order::None, 0.75f, GateState::Open, 310.0f, false, false },
		{ "open again", Order::Open, 0.1f, GateState::Open, 310.0f, false, false },
		{ "close", Order::Close, 0.5f, GateState::Closing, 155.0f, true, true },
		{ "open while closing", Order::Open, 0.25f, GateState::Opening, 310.0f * 0.15625f, true, true },
		{ "close while opening", Order::Close, 0.25f, GateState::Closing, 310.0f * 0.84375f, true, true },
		{ "up", Order::None, 1.0f, GateState::Closed, 0.0f, true, false },
		{ "close again", Order::Close, 0.1f, GateState::Closed, 0.0f, true, false },
	};
	for (const Step& step : steps)
	{
		SCOPED_TRACE(step.name);
		if (step.order == Order::Open)
		{
			gate->Open();
		}
		else if (step.order == Order::Close)
		{
			gate->Close();
		}
		EXPECT_EQ(TakeSoundCount("Sound/Gate.wav"), step.sounds ? 1 : 0);
		Frame(step.delta);
		EXPECT_EQ(gate->GetState(), step.state);
		EXPECT_EQ(gate->IsOpen(), step.state == GateState::Open);
		EXPECT_NEAR(gate->GetTransform()->GetWorldPosition().y, ourPlainGateSpot.y - step.sunk, 0.01f);
		EXPECT_EQ(gate->GetGameObject()->GetComponent<Collider>()->IsEnabled(), step.blocksAndShows);
		EXPECT_EQ(gate->GetGameObject()->GetComponent<MeshRenderer>()->IsEnabled(), step.blocksAndShows);
	}
}

// A closed gate stops the player; an open one lets it through. Up and right run along +X.
TEST_F(GateTest, BlocksThePlayerOnlyWhileClosed)
{
	Ptr<Gate> gate = MakeGate(1, { 600.0f, ourFloorTop, 0.0f });
	for (const bool open : { false, true })
	{
		SCOPED_TRACE(open ? "open" : "closed");
		PlaceAt({ 0.0f, ourFloorTop, 0.0f });
		if (open)
		{
			gate->Open();
			Frame(1.1f);
		}
		for (const WPARAM key : { 'W', 'D' })
		{
			myInput.HandleMessage(WM_KEYDOWN, key, 0);
		}
		for (int frame = 0; frame < 45; ++frame)
		{
			Frame();
		}
		for (const WPARAM key : { 'W', 'D' })
		{
			myInput.HandleMessage(WM_KEYUP, key, 0);
		}
		Frame();
		EXPECT_EQ(myPlayerObject->GetTransform()->GetWorldPosition().x > 400.0f, open);
	}
}

// A gate built without a collider still opens, vanishes, rises and shows again.
TEST_F(GateTest, AGateWithoutAColliderStillMoves)
{
	Ptr<Gate> gate = MakeGate(1, ourPlainGateSpot, false);
	Frame();
	gate->Open();
	Frame(1.0f);
	EXPECT_TRUE(gate->IsOpen());
	EXPECT_FALSE(gate->GetGameObject()->GetComponent<MeshRenderer>()->IsEnabled());
	gate->Close();
	Frame(1.0f);
	EXPECT_EQ(gate->GetState(), GateState::Closed);
	EXPECT_TRUE(gate->GetGameObject()->GetComponent<MeshRenderer>()->IsEnabled());
	EXPECT_EQ(gate->GetTransform()->GetWorldPosition(), ourPlainGateSpot);
}
