/*
 * Drives a camera controller through whole frames and checks where the camera stands relative to
 * the weighted mean of the interest points. The fixture writes the controller's settings into a
 * temporary folder used as the working directory before a test creates any object. Much rests on
 * one difference: the first Frame puts the camera straight onto its target, while later ones
 * approach it step by step. A test of the approach therefore runs one Frame, moves a point, and
 * only then steps on.
 */
#include "../../../Engine/GO System/ObjectModelFixture.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Game/Game/Components/Characters/CameraController.h"
#include "Game/Game/Components/Characters/CameraInterestPoint.h"
#include "ScopedWorkingDirectory.h"
#include "TemporaryFolder.h"

#include <ostream>
#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	// Has to equal Position in the JSON that WriteGameDocument writes, since expected camera
	// positions are a focus plus this.
	const Vector3f ourOffset(0.0f, 500.0f, -500.0f);
	constexpr float ourFrame = 1.0f / 30.0f;

	struct WeightedPoint
	{
		Vector3f position;
		float weight;
	};

	struct FocusCase
	{
		// Also becomes part of the test's name, so it must be unique and hold only letters, digits
		// and underscores, as GoogleTest requires.
		std::string name;
		std::vector<WeightedPoint> points;
		Vector3f expectedFocus;
	};

	// GoogleTest finds this by argument-dependent lookup and prints the case by name in its
	// messages.
	void PrintTo(const FocusCase& aCase, std::ostream* anOut)
	{
		*anOut << aCase.name;
	}

	// The first case is (0 * 1 + 400 * 3) / 4 = 300. In the second the weights sum to 0, so the
	// sum stays undivided: x = 100 - 300 = -200 and y = 0 - 50 = -50.
	const std::vector<FocusCase> ourFocusCases = {
		{ "WeightsOneAndThree", { { {}, 1.0f }, { { 400.0f, 0.0f, 0.0f }, 3.0f } }, { 300.0f, 0.0f, 0.0f } },
		{ "CancellingWeightsGiveTheWeightedSum", { { { 100.0f, 0.0f, 0.0f }, 1.0f }, { { 300.0f, 50.0f, 0.0f }, -1.0f } },
			{ -200.0f, -50.0f, 0.0f } },
		{ "ZeroWeightsGiveTheOrigin", { { { 100.0f, 0.0f, 0.0f }, 0.0f }, { { 300.0f, 0.0f, 0.0f }, 0.0f } }, {} },
		{ "OnePointFarAway", { { { 5000.0f, -20.0f, 7000.0f }, 2.0f } }, { 5000.0f, -20.0f, 7000.0f } },
	};
}

// A camera at the offset (0, 500, -500) from its focus, moving at 5, over the object model.
class CameraControllerTest : public ObjectModelTest
{
protected:
	// Points myController at the newest camera, so CameraPosition follows a camera created later
	// in the same test.
	Ptr<GameObject> CreateCamera()
	{
		Ptr<GameObject> camera = Create("Camera");
		camera->AddComponent<Camera>();
		myController = camera->AddComponent<CameraController>();
		return camera;
	}

	static Ptr<GameObject> CreatePoint(const Vector3f& aPosition, const float aWeight = 1.0f)
	{
		Ptr<GameObject> object = GameObjectManager::CreateGameObject("Point", aPosition, {});
		object->AddComponent<CameraInterestPoint>()->SetWeight(aWeight);
		return object;
	}

	// The clock goes first so that the components' updates see this frame's delta; removal comes
	// after the update.
	void Frame(const float& aDelta = ourFrame)
	{
		Vesk::Time::Update(aDelta);
		myObjects.Update();
		myObjects.DestroyMarked();
	}

	// Long enough for any approach here to end.
	void Settle()
	{
		for (int frame = 0; frame < 300; ++frame)
		{
			Frame();
		}
	}

	Vector3f CameraPosition()
	{
		return myController->GetTransform()->GetWorldPosition();
	}

	TemporaryFolder myFolder;
	// Members are built in declaration order, so myFolder must stay above this line: the document
	// is written into it here, before the parser and the clock are built.
	ScopedWorkingDirectory myWorkingDirectory{ WriteGameDocument(myFolder) };
	JsonParser myParser;
	Vesk::Time myTime;
	Ptr<CameraController> myController;

private:
	static std::filesystem::path WriteGameDocument(const TemporaryFolder& aFolder)
	{
		// The speed of 5 is behind the sixth per frame in the tests below (5 / 30); changing it
		// breaks their expected steps.
		aFolder.Write("Json/Data/Game.json", R"({"CameraController": {"MovementSpeed": 5, "Position": [0, 500, -500],
			"Rotation": [45, 30, 0], "Near": 10, "Far": 20000, "FOV": 40}})");
		return aFolder.GetPath();
	}
};

namespace
{
	// The base is already a GoogleTest fixture, so only the parameter interface is added;
	// TestWithParam would bring in a second Test base.
	class CameraFocusTest : public CameraControllerTest, public ::testing::WithParamInterface<FocusCase>
	{
	};

	// The points register in their Start, before the controller's first update places the camera.
	TEST_P(CameraFocusTest, TheFirstUpdatePlacesTheCameraOnTheFocus)
	{
		CreateCamera();
		for (const WeightedPoint& point : GetParam().points)
		{
			CreatePoint(point.position, point.weight);
		}
		Frame();
		// Exact equality after one frame shows that the camera is placed and not eased in.
		EXPECT_EQ(CameraPosition(), GetParam().expectedFocus + ourOffset);
		EXPECT_EQ(myController->GetTransform()->GetWorldRotation(), Vector3f(45.0f, 30.0f, 0.0f));
	}

	INSTANTIATE_TEST_SUITE_P(Cases, CameraFocusTest, ::testing::ValuesIn(ourFocusCases),
		[](const ::testing::TestParamInfo<FocusCase>& anInfo) { return anInfo.param.name; });
}

// Each frame closes a sixth of the distance (1/30 s at speed 5) plus 0.03, never passing the
// target, and the last stretch is a jump onto it.
TEST_F(CameraControllerTest, TheApproachEndsExactlyOnTheTarget)
{
	CreateCamera();
	Ptr<GameObject> point = CreatePoint({});
	Frame();
	point->GetTransform()->SetLocalPosition({ 3000.0f, 0.0f, 0.0f });
	const Vector3f target = Vector3f(3000.0f, 0.0f, 0.0f) + ourOffset;
	Frame();
	// The first step is 3000 / 6 + 0.03 = 500.03.
	EXPECT_NEAR((target - CameraPosition()).Length(), 3000.0f - 500.03f, 1e-2f);

	float distance = (target - CameraPosition()).Length();
	int frames = 1;
	// The limit ends the loop if the camera never arrives; the equality check after it then fails.
	while (CameraPosition() != target && frames < 300)
	{
		Frame();
		++frames;
		const float nextDistance = (target - CameraPosition()).Length();
		ASSERT_LT(nextDistance, distance) << "frame " << frames;
		ASSERT_LE(CameraPosition().x, target.x) << "frame " << frames;
		distance = nextDistance;
	}
	EXPECT_EQ(CameraPosition(), target);
	// By the stated rule about 1.9 of the 3000 is still left after 40 frames, so a final jump from
	// much further out would fail here.
	EXPECT_GT(frames, 40);
}

// With a frame so long that the fraction passes the whole distance, the step stops at the target.
TEST_F(CameraControllerTest, ALongFrameStopsOnTheTarget)
{
	CreateCamera();
	Ptr<GameObject> point = CreatePoint({});
	Frame();
	point->GetTransform()->SetLocalPosition({ -800.0f, 10.0f, 60.0f });
	// The fraction would be 5 * 1 = 5 times the distance, so without a stop the camera would fly
	// far past the target.
	Frame(1.0f);
	EXPECT_EQ(CameraPosition(), Vector3f(-800.0f, 10.0f, 60.0f) + ourOffset);
}

TEST_F(CameraControllerTest, ItFollowsWhileTheGameIsPaused)
{
	CreateCamera();
	Ptr<GameObject> point = CreatePoint({});
	Frame();
	Vesk::Time::SetTimeScale("Pause", 0.0f);
	point->GetTransform()->SetLocalPosition({ 0.0f, 0.0f, 3000.0f });
	Frame();
	// From z = -500 towards 2500 the step is again 500.03, the same as unpaused, so the time scale
	// of 0 has no effect on the camera.
	EXPECT_NEAR(CameraPosition().z, -500.0f + 500.03f, 1e-2f);
}

// A point listed twice would count twice: the focus would be a third of the way, not half.
TEST_F(CameraControllerTest, APointRegisteredAgainIsListedOnce)
{
	CreateCamera();
	Ptr<GameObject> first = CreatePoint({});
	CreatePoint({ 400.0f, 0.0f, 0.0f });
	Frame();
	// The point is offered again in two ways, directly and through the scene-loaded broadcast.
	// Listed once, the focus stays at (0 + 400) / 2 = 200; listed twice, it would move to 400 / 3,
	// about 133, and Settle gives the camera time to show it.
	myController->AddInterestPoint(first->GetComponent<CameraInterestPoint>());
	GameObjectManager::BroadcastOnSceneLoaded();
	Settle();
	EXPECT_EQ(CameraPosition(), Vector3f(200.0f, 0.0f, 0.0f) + ourOffset);
}

TEST_F(CameraControllerTest, ADestroyedPointDropsOutAndWithNoneLeftTheFocusStays)
{
	CreateCamera();
	Ptr<GameObject> near = CreatePoint({ 100.0f, 0.0f, 0.0f });
	Ptr<GameObject> far = CreatePoint({ 500.0f, 0.0f, 0.0f });
	Frame();
	EXPECT_EQ(CameraPosition(), Vector3f(300.0f, 0.0f, 0.0f) + ourOffset);

	far->Destroy();
	Settle();
	EXPECT_EQ(CameraPosition(), Vector3f(100.0f, 0.0f, 0.0f) + ourOffset);

	// An average over no points could fall back to the origin, as zero weights do; staying at 100
	// tells the two apart.
	near->Destroy();
	Settle();
	EXPECT_EQ(CameraPosition(), Vector3f(100.0f, 0.0f, 0.0f) + ourOffset);
}

TEST_F(CameraControllerTest, ASurvivingPointRegistersWithTheNewScenesCamera)
{
	CreateCamera();
	Ptr<GameObject> point = CreatePoint({ 100.0f, 0.0f, 0.0f });
	// Lets the point outlive ClearScene, which does remove the camera and its controller.
	point->SetDestroyOnSceneChange(false);
	Frame();

	GameObjectManager::ClearScene(false);
	ASSERT_TRUE(myController.Expired());
	CreateCamera();
	// The point's Start ran in the old scene, so this broadcast is what makes it register with the
	// new controller. It has to come before the Frame, whose first update places the new camera.
	GameObjectManager::BroadcastOnSceneLoaded();
	Frame();
	EXPECT_EQ(CameraPosition(), Vector3f(100.0f, 0.0f, 0.0f) + ourOffset);
}
