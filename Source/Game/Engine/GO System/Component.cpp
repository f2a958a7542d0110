/*
 * Holds a component's enabled and started flags and reaches its object and transform; GameObject,
 * as a friend, sets the started flag when it runs Start.
 */
#include "Game/Engine/GO System/Component.h"

#include "Game/Engine/GO System/GameObject.h"

bool Component::IsEnabled() const
{
	return myEnabled;
}

void Component::SetEnabled(const bool& anEnabled)
{
	if (myEnabled == anEnabled)
	{
		return;
	}
	// Stored before the callback, which can thus read the new state.
	myEnabled = anEnabled;
	if (myEnabled)
	{
		OnEnable();
	}
	else
	{
		OnDisable();
	}
}

bool Component::IsActiveAndEnabled()
{
	return myEnabled && myGameObject->IsActiveInHierarchy();
}

bool Component::HasStarted() const
{
	return myStarted;
}

const Ptr<Component>& Component::GetSelf() const
{
	return mySelf;
}

Ptr<GameObject>& Component::GetGameObject()
{
	return myGameObject;
}

const Ptr<GameObject>& Component::GetGameObject() const
{
	return myGameObject;
}

Ptr<Transform>& Component::GetTransform()
{
	return myGameObject->GetTransform();
}

const Ptr<Transform>& Component::GetTransform() const
{
	return myGameObject->GetTransform();
}
