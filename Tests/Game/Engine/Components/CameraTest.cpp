/*
 * Checks which camera counts as the main one and what matrices the cameras hand to the engine. The
 * main-camera test runs once per camera kind on the object model alone, while the projection tests
 * need a real engine for its render size. In those, a camera is created and configured first, then
 * told to update, and only then are its matrices read.
 */
#include "../GO System/ObjectModelFixture.h"

#include "EngineObjectsFixture.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/Camera2D.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
	// The two camera classes name their static getters differently, so this gives the typed test
	// one spelling for both.
	template <typename T>
	Ptr<T> MainOf();

	template <>
	Ptr<Camera> MainOf<Camera>()
	{
		return Camera::GetMainCamera();
	}

	template <>
	Ptr<Camera2D> MainOf<Camera2D>()
	{
		return Camera2D::GetMainCamera2D();
	}

	// A typed suite needs a template, though the fixture itself does not depend on the camera
	// type.
	template <typename T>
	using MainCameraTest = ObjectModelTest;

	using CameraKinds = ::testing::Types<Camera, Camera2D>;
	TYPED_TEST_SUITE(MainCameraTest, CameraKinds);
}

// The first camera to wake is the main one until it is destroyed; a camera that wakes while
// another is main does not take over, and none is main once the main one is gone.
TYPED_TEST(MainCameraTest, TheFirstCameraToWakeIsMainUntilItIsDestroyed)
{
	EXPECT_TRUE(MainOf<TypeParam>().Expired());
	Ptr<GameObject> first = this->Create("First");
	const Ptr<TypeParam> firstCamera = first->template AddComponent<TypeParam>();
	const Ptr<TypeParam> secondCamera = this->Create("Second")->template AddComponent<TypeParam>();
	EXPECT_EQ(MainOf<TypeParam>().Raw(), firstCamera.Raw());

	first->Destroy();
	// Destroy only marks the object; the frame carries it out.
	this->Frame();
	EXPECT_TRUE(MainOf<TypeParam>().Expired());
	// The second camera is still alive here, so the empty main slot shows that an older camera is
	// not promoted. Only one that wakes afterwards fills it.
	EXPECT_FALSE(secondCamera.Expired());

	const Ptr<TypeParam> thirdCamera = this->Create("Third")->template AddComponent<TypeParam>();
	EXPECT_EQ(MainOf<TypeParam>().Raw(), thirdCamera.Raw());
}

namespace
{
	struct ProjectionCase
	{
		std::string name;
		bool perspective;
		// The camera stands this far behind the origin, so the view moves depth into row 3.
		float distance;
		// Runs after the perspective flag is set and before the projection is computed; left empty
		// when a case needs no more.
		std::function<void(Ptr<Camera>&)> setUp;
		// Row by row, counted from 0: [0][0], [1][1], [2][2], [2][3], [3][2], [3][3].
		std::vector<float> expected;
	};

	// Far over far minus near, for a near plane of 0.01 and a far plane of 10000.
	constexpr float ourDepthScale = 10000.0f / (10000.0f - 0.01f);
	constexpr float ourAspect = 1280.0f / 720.0f;
}

class CameraProjectionTest : public EngineObjectsTest
{
protected:
	static Ptr<Camera> CreateCamera(const CommonUtilities::Vector3f& aPosition)
	{
		return Create("Camera", aPosition)->AddComponent<Camera>();
	}
};

TEST_F(CameraProjectionTest, ViewProjectionEntriesAtTheRenderSize)
{
	// The field of view is horizontal: 90 degrees gives 1 / tan(45) = 1 in the first entry and 60
	// gives 1 / tan(30) = 1.732, with the second entry multiplied by the aspect. Ten units behind
	// the origin, the view adds 10 to depth, so [3][2] becomes about 9.99 and [3][3] becomes 10.
	const std::vector<ProjectionCase> cases = {
		{ "perspective defaults", true, 0.0f, {}, { 1.0f, ourAspect, ourDepthScale, 1.0f, -0.01f * ourDepthScale, 0.0f } },
		{ "orthographic defaults", false, 0.0f, {}, { 1.0f, ourAspect, ourDepthScale, 0.0f, -0.01f * ourDepthScale, 1.0f } },
		{ "perspective, 10 behind", true, 10.0f, {},
			{ 1.0f, ourAspect, ourDepthScale, 1.0f, 10.0f * ourDepthScale - 0.01f * ourDepthScale, 10.0f } },
		{ "a listener narrows the view before it is computed", true, 0.0f,
			[](Ptr<Camera>& aCamera) {
				// The lambda holds its own copy of the pointer, and mutable lets that copy be used
				// as non-const. The new angle must already show in the matrix of the same update.
				aCamera->GetUpdateListeners().Add([camera = aCamera]() mutable { camera->SetFieldOfView(60.0f); });
			},
			{ 1.7320508f, 1.7320508f * ourAspect, ourDepthScale, 1.0f, -0.01f * ourDepthScale, 0.0f } },
	};
	for (const ProjectionCase& projectionCase : cases)
	{
		SCOPED_TRACE(projectionCase.name);
		Ptr<Camera> camera = CreateCamera({ 0.0f, 0.0f, -projectionCase.distance });
		camera->SetPerspective(projectionCase.perspective);
		if (projectionCase.setUp)
		{
			projectionCase.setUp(camera);
		}
		camera->UpdateProjection();
		const Vesk::Matrix4x4& matrix = camera->GetViewProjection();
		// The matrix is indexed from 1, so (3, 4) here is the entry [2][3] of the case.
		const std::vector<float> actual = { matrix(1, 1), matrix(2, 2), matrix(3, 3), matrix(3, 4), matrix(4, 3), matrix(4, 4) };
		for (std::size_t entry = 0; entry < actual.size(); ++entry)
		{
			EXPECT_NEAR(actual[entry], projectionCase.expected[entry], 1e-4f) << "entry " << entry;
		}
		EXPECT_FLOAT_EQ(camera->GetEngineCamera().myTransform.GetPosition().z, -projectionCase.distance);
		camera->GetGameObject()->Destroy();
		Frame();
	}
}

// The screen camera spans the window size asked for, not the engine's render size, and stays at
// the origin wherever its object was put.
TEST_F(CameraProjectionTest, TheScreenCameraSpansTheWindowResolution)
{
	WindowManager windows;
	// Differs from the 1280 by 720 render size, so using the wrong one would change the scales
	// below.
	WindowManager::SetResolution(640, 360);
	Ptr<GameObject> object = Create("Camera2D", { 50.0f, 60.0f, 0.0f });
	Ptr<Camera2D> camera = object->AddComponent<Camera2D>();

	camera->UpdateView();

	const Vesk::Matrix4x4& projection = camera->GetEngineCamera().myProjection;
	// Scale 2 / 640 with offset -1 maps x = 0 to -1 and x = 640 to 1; height does the same with
	// 360. The origin is thus a corner of the screen, not its centre.
	EXPECT_FLOAT_EQ(projection(1, 1), 2.0f / 640.0f);
	EXPECT_FLOAT_EQ(projection(2, 2), 2.0f / 360.0f);
	EXPECT_FLOAT_EQ(projection(4, 1), -1.0f);
	EXPECT_FLOAT_EQ(projection(4, 2), -1.0f);
	// The object itself was moved back from (50, 60, 0), not just the engine's camera.
	EXPECT_EQ(object->GetTransform()->GetWorldPosition(), CommonUtilities::Vector3f());
	EXPECT_EQ(camera->GetEngineCamera().myTransform.GetPosition(), CommonUtilities::Vector3f());
}
