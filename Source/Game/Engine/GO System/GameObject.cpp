/*
 * Passes callbacks from an object to its enabled components and keeps its active, destroy and
 * start state. A change of the active flag walks down the transform tree, while being active
 * depends on the whole chain of parents above. Components wait in myPendingStart until
 * StartPendingComponents or Update starts them, and both then drop the started ones from the list.
 * Destroy only sets marks and frees nothing itself.
 */
#include "Game/Engine/GO System/GameObject.h"

#include <algorithm>

void GameObject::SetName(const std::string& aName)
{
	myName = aName;
}

std::string& GameObject::GetName()
{
	return myName;
}

Ptr<Transform>& GameObject::GetTransform()
{
	return myTransform;
}

const Ptr<Transform>& GameObject::GetTransform() const
{
	return myTransform;
}

bool GameObject::IsActiveInHierarchy() const
{
	if (!myActive)
	{
		return false;
	}
	const Transform* transform = myTransform.operator->();
	while (!transform->GetParent().Expired())
	{
		transform = transform->GetParent().operator->();
		if (!transform->GetGameObject()->myActive)
		{
			return false;
		}
	}
	return true;
}

void GameObject::SetActive(const bool& anActive)
{
	if (myActive && !anActive)
	{
		// Asked before the flag changes, as the answer is always false afterwards. Under an
		// inactive parent the components are already off and get no second OnDisable.
		const bool wasActiveInHierarchy = IsActiveInHierarchy();
		myActive = false;
		if (wasActiveInHierarchy)
		{
			EnableWalk(false);
		}
	}
	else if (!myActive && anActive)
	{
		myActive = true;
		// Asked after the flag is set. Under an inactive parent OnEnable waits until that parent
		// is switched on and its walk comes down here.
		if (IsActiveInHierarchy())
		{
			EnableWalk(true);
		}
	}
}

void GameObject::EnableWalk(const bool& anEnable)
{
	ForEachEnabledComponent([anEnable](Component& aComponent)
		{
			if (anEnable)
			{
				aComponent.OnEnable();
			}
			else
			{
				aComponent.OnDisable();
			}
		});
	Transform* transform = myTransform.operator->();
	for (int child = 0; child < transform->GetChildCount(); ++child)
	{
		GameObject* childObject = transform->GetChild(child)->GetGameObject().operator->();
		// A child switched off by itself is skipped with everything below it, so it stays off when
		// its parent is switched on again.
		if (childObject->myActive)
		{
			childObject->EnableWalk(anEnable);
		}
	}
}

void GameObject::Destroy()
{
	myMarkedForDestroy = true;
	Transform* transform = myTransform.operator->();
	for (int child = 0; child < transform->GetChildCount(); ++child)
	{
		// The marks go down the whole subtree, so no child stays unmarked under a marked parent.
		transform->GetChild(child)->GetGameObject()->Destroy();
	}
}

bool GameObject::IsMarkedForDestroy() const
{
	return myMarkedForDestroy;
}

void GameObject::SetDestroyOnSceneChange(const bool& aDestroy)
{
	myDestroyOnSceneChange = aDestroy;
}

void GameObject::BroadcastOnCollisionEnter(Ptr<Collider>& anOther)
{
	ForEachEnabledComponent([&anOther](Component& aComponent) { aComponent.OnCollisionEnter(anOther); });
}

void GameObject::BroadcastOnCollisionStay(Ptr<Collider>& anOther)
{
	ForEachEnabledComponent([&anOther](Component& aComponent) { aComponent.OnCollisionStay(anOther); });
}

void GameObject::BroadcastOnCollisionExit(Ptr<Collider>& anOther)
{
	ForEachEnabledComponent([&anOther](Component& aComponent) { aComponent.OnCollisionExit(anOther); });
}

void GameObject::BroadcastOnTriggerEnter(Ptr<Collider>& anOther)
{
	ForEachEnabledComponent([&anOther](Component& aComponent) { aComponent.OnTriggerEnter(anOther); });
}

void GameObject::BroadcastOnTriggerStay(Ptr<Collider>& anOther)
{
	ForEachEnabledComponent([&anOther](Component& aComponent) { aComponent.OnTriggerStay(anOther); });
}

void GameObject::BroadcastOnTriggerExit(Ptr<Collider>& anOther)
{
	ForEachEnabledComponent([&anOther](Component& aComponent) { aComponent.OnTriggerExit(anOther); });
}

void GameObject::BroadcastOnSceneUnloaded()
{
	ForEachEnabledComponent([](Component& aComponent) { aComponent.OnSceneUnloaded(); });
}

void GameObject::BroadcastOnSceneLoaded()
{
	ForEachEnabledComponent([](Component& aComponent) { aComponent.OnSceneLoaded(); });
}

void GameObject::BroadcastDebugDraw()
{
	ForEachEnabledComponent([](Component& aComponent)
		{
			if (aComponent.myStarted)
			{
				aComponent.DebugDraw();
			}
		});
}

void GameObject::BroadcastOnDestroy()
{
	// A component that never started gets OnDisable but no OnDestroy, so OnDestroy can count on
	// Start having run.
	ForEachEnabledComponent([](Component& aComponent)
		{
			aComponent.OnDisable();
			if (aComponent.myStarted)
			{
				aComponent.OnDestroy();
			}
		});
}

void GameObject::StartPendingComponents()
{
	if (myPendingStart.empty())
	{
		return;
	}
	// Start may add components and so grow the vector, so the size is read anew each round and no
	// iterator is held; the component itself stays put behind its shared pointer.
	for (std::size_t index = 0; index < myPendingStart.size(); ++index)
	{
		Component* component = myPendingStart[index].get();
		if (component->myEnabled)
		{
			component->myStarted = true;
			component->Start();
		}
	}
	ForgetStartedComponents();
}

void GameObject::Update()
{
	for (std::size_t index = 0; index < myComponents.size(); ++index)
	{
		Component* component = myComponents[index].get();
		if (!component->myEnabled)
		{
			continue;
		}
		// An unstarted component gets Start in place of Update, so its first Update comes a frame
		// later.
		if (component->myStarted)
		{
			component->Update();
		}
		else
		{
			component->Start();
			component->myStarted = true;
		}
	}
	ForgetStartedComponents();
}

void GameObject::Render()
{
	ForEachEnabledComponent([](Component& aComponent) { aComponent.Render(); });
}

std::vector<Ptr<Component>> GameObject::GetAllComponents()
{
	return GetComponents<Component>();
}

void GameObject::ForgetStartedComponents()
{
	if (!myPendingStart.empty())
	{
		// Components that are still disabled have not started and stay in the list, so a later
		// call starts them once they are enabled.
		std::erase_if(myPendingStart, [](const std::shared_ptr<Component>& aComponent) { return aComponent->myStarted; });
	}
}
