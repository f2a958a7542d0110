/*
 * Keeps the logic thread's light values in one registered instance and copies them into the shadow
 * pass at the hand-over. An instance must exist before either setter is called.
 */
#include "Game/Engine/Double Buffered Rendering/SceneLight.h"

#include "Platform/System/Assert.h"

SceneLight* SceneLight::ourInstance = nullptr;

SceneLight::SceneLight()
{
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
}

SceneLight::~SceneLight()
{
	ourInstance = nullptr;
}

SceneLight& SceneLight::GetInstance()
{
	CU_ASSERT(ourInstance != nullptr);
	return *ourInstance;
}

void SceneLight::SetPose(const CommonUtilities::Vector3f& aPosition, const CommonUtilities::Vector3f& aRotation)
{
	// Only the pose changes here; the colour keeps its last value.
	ShadowLight& light = GetInstance().myLight;
	light.position = aPosition;
	light.rotation = aRotation;
}

void SceneLight::SetColor(const CommonUtilities::Color& aColor)
{
	GetInstance().myLight.color = aColor;
}

void SceneLight::HandOver(ShadowPass& aShadowPass) const
{
	aShadowPass.SetLight(myLight);
}
