#include "../GO System/ObjectModelFixture.h"

#include "Game/Engine/Components/Camera.h"

using CameraTest = ObjectModelTest;

// The first camera to wake is the main one until it is destroyed; a camera that wakes while
// another is main does not take over, and none is main once the main one is gone.
TEST_F(CameraTest, TheFirstCameraToWakeIsMainUntilItIsDestroyed)
{
	EXPECT_TRUE(Camera::GetMainCamera().Expired());
	Ptr<GameObject> first = Create("First");
	const Ptr<Camera> firstCamera = first->AddComponent<Camera>();
	const Ptr<Camera> secondCamera = Create("Second")->AddComponent<Camera>();
	EXPECT_EQ(Camera::GetMainCamera().Raw(), firstCamera.Raw());

	first->Destroy();
	Frame();
	EXPECT_TRUE(Camera::GetMainCamera().Expired());
	EXPECT_FALSE(secondCamera.Expired());
}
