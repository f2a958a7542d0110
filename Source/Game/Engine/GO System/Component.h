#pragma once

#include "Game/Engine/Other/Ptr.h"

class Collider;
class GameObject;
class Transform;

// Base of every behaviour attached to a GameObject. The object owns its components; when and in
// which order the callbacks run is decided by the GameObject and the GameObjectManager.
class Component
{
public:
	Component() = default;
	Component(const Component&) = default;
	Component& operator=(const Component&) = default;
	virtual ~Component() = default;

	virtual void Awake() {}
	virtual void Start() {}
	virtual void Update() {}
	virtual void Render() {}
	virtual void OnEnable() {}
	virtual void OnDisable() {}
	virtual void OnSceneUnloaded() {}
	virtual void OnSceneLoaded() {}
	virtual void OnCollisionEnter(Ptr<Collider>&) {}
	virtual void OnCollisionStay(Ptr<Collider>&) {}
	virtual void OnCollisionExit(Ptr<Collider>&) {}
	virtual void OnTriggerEnter(Ptr<Collider>&) {}
	virtual void OnTriggerStay(Ptr<Collider>&) {}
	virtual void OnTriggerExit(Ptr<Collider>&) {}
	virtual void OnDestroy() {}
	virtual void DebugDraw() {}

	bool IsEnabled() const;
	// Calls OnDisable or OnEnable on a change, whether or not the object is active.
	void SetEnabled(const bool& anEnabled);
	bool IsActiveAndEnabled();
	// Set just before Start runs.
	bool HasStarted() const;

	Ptr<GameObject>& GetGameObject();
	const Ptr<GameObject>& GetGameObject() const;
	Ptr<Transform>& GetTransform();
	const Ptr<Transform>& GetTransform() const;

protected:
	const Ptr<Component>& GetSelf() const;

private:
	friend class GameObject;

	Ptr<Component> mySelf;
	Ptr<GameObject> myGameObject;
	bool myEnabled = true;
	bool myStarted = false;
};
