/*
 * Copies its object's local position and rotation to SceneLight each update, so the light follows
 * the object.
 */
#include "Game/Game/Components/Level Flow/DirectionalLightComponent.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/SceneLight.h"

void DirectionalLightComponent::Update()
{
	const Ptr<Transform>& transform = GetTransform();
	SceneLight::SetPose(transform->GetLocalPosition(), transform->GetLocalRotation());
}
