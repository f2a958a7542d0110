#pragma once

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

// A named node of the scene. It owns its components in the order of addition; the first one is
// always its Transform, which the component lookups skip.
// No virtual destructor: objects are always made by std::make_shared of their concrete class.
class GameObject
{
public:
	GameObject() = default;
	GameObject(const GameObject&) = delete;
	GameObject& operator=(const GameObject&) = delete;

	// Prefabs name themselves, add their components and create their child objects here.
	virtual void Build() {}

	void SetName(const std::string& aName);
	std::string& GetName();
	Ptr<Transform>& GetTransform();
	const Ptr<Transform>& GetTransform() const;

	bool IsActiveInHierarchy() const;
	void SetActive(const bool& anActive);
	// Marks the object and its whole subtree; the destroy sweep removes them later.
	void Destroy();
	bool IsMarkedForDestroy() const;
	void SetDestroyOnSceneChange(const bool& aDestroy);

	void BroadcastOnCollisionEnter(Ptr<Collider>& anOther);
	void BroadcastOnCollisionStay(Ptr<Collider>& anOther);
	void BroadcastOnCollisionExit(Ptr<Collider>& anOther);
	void BroadcastOnTriggerEnter(Ptr<Collider>& anOther);
	void BroadcastOnTriggerStay(Ptr<Collider>& anOther);
	void BroadcastOnTriggerExit(Ptr<Collider>& anOther);
	void BroadcastOnSceneUnloaded();
	void BroadcastOnSceneLoaded();
	void BroadcastDebugDraw();
	void BroadcastOnDestroy();

	void StartPendingComponents();
	void Update();
	void Render();

	template <typename T>
	Ptr<T> AddComponent();
	template <typename T>
	Ptr<T> GetComponent();
	template <typename T>
	std::vector<Ptr<T>> GetComponents();
	std::vector<Ptr<Component>> GetAllComponents();
	template <typename T>
	Ptr<T> GetComponentInChildren();

private:
	friend class GameObjectManager;

	// Calls aCall on each enabled component present when the walk began.
	template <typename TCall>
	void ForEachEnabledComponent(const TCall& aCall);
	template <typename T>
	static T* Cast(Component* aComponent);
	void EnableWalk(const bool& anEnable);
	void ForgetStartedComponents();

	std::string myName;
	bool myActive = true;
	bool myMarkedForDestroy = false;
	bool myDestroyOnSceneChange = true;
	Ptr<Transform> myTransform;
	Ptr<GameObject> mySelf;
	std::vector<std::shared_ptr<Component>> myComponents;
	std::vector<std::shared_ptr<Component>> myPendingStart;
};

template <typename T>
Ptr<T> GameObject::AddComponent()
{
	static_assert(std::is_base_of_v<Component, T>, "Only components can be added to a GameObject");

	const std::shared_ptr<T> component = std::make_shared<T>();
	myComponents.push_back(component);
	myPendingStart.push_back(component);
	Component& base = *component;
	base.myGameObject = mySelf;
	base.mySelf = Ptr<Component>(myComponents.back());
	base.Awake();
	if constexpr (!std::is_same_v<T, Transform>)
	{
		if (IsActiveInHierarchy())
		{
			base.OnEnable();
		}
	}
	return Ptr<T>(component);
}

template <typename T>
Ptr<T> GameObject::GetComponent()
{
	for (std::size_t index = 1; index < myComponents.size(); ++index)
	{
		if (T* found = Cast<T>(myComponents[index].get()))
		{
			return Ptr<T>(std::shared_ptr<T>(myComponents[index], found));
		}
	}
	return Ptr<T>();
}

template <typename T>
std::vector<Ptr<T>> GameObject::GetComponents()
{
	std::vector<Ptr<T>> found;
	for (std::size_t index = 1; index < myComponents.size(); ++index)
	{
		if (T* component = Cast<T>(myComponents[index].get()))
		{
			found.push_back(Ptr<T>(std::shared_ptr<T>(myComponents[index], component)));
		}
	}
	return found;
}

template <typename T>
Ptr<T> GameObject::GetComponentInChildren()
{
	Ptr<T> found = GetComponent<T>();
	if (!found.Expired())
	{
		return found;
	}
	Transform* transform = myTransform.operator->();
	for (int child = 0; child < transform->GetChildCount(); ++child)
	{
		found = transform->GetChild(child)->GetGameObject()->template GetComponentInChildren<T>();
		if (!found.Expired())
		{
			return found;
		}
	}
	return Ptr<T>();
}

// A final class has no subclasses, so only its exact type matches, and comparing types gives
// the answer of dynamic_cast at a fraction of its cost.
template <typename T>
T* GameObject::Cast(Component* aComponent)
{
	if constexpr (std::is_final_v<T>)
	{
		return typeid(*aComponent) == typeid(T) ? static_cast<T*>(aComponent) : nullptr;
	}
	else
	{
		return dynamic_cast<T*>(aComponent);
	}
}

template <typename TCall>
void GameObject::ForEachEnabledComponent(const TCall& aCall)
{
	const std::size_t count = myComponents.size();
	for (std::size_t index = 0; index < count; ++index)
	{
		Component* component = myComponents[index].get();
		if (component->myEnabled)
		{
			aCall(*component);
		}
	}
}
