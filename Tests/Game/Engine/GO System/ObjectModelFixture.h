#pragma once

#include <gtest/gtest.h>

#include "Game/Engine/Components/Collider.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/Other/Debugger.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// Every recorder callback appends "<Callback> <label>" to one shared log, then runs the hook
// registered under that exact entry, if any. The label is the object's name, followed by the
// recorder's tag when the tag is not 1, so two recorders on one object can be told apart.
class CallbackLog
{
public:
	static std::vector<std::string>& Entries()
	{
		static std::vector<std::string> entries;
		return entries;
	}

	static std::map<std::string, std::function<void(Component&)>>& Hooks()
	{
		static std::map<std::string, std::function<void(Component&)>> hooks;
		return hooks;
	}

	static void Record(const std::string& anEntry, Component& aComponent)
	{
		Entries().push_back(anEntry);
		const auto hook = Hooks().find(anEntry);
		if (hook != Hooks().end())
		{
			// Copied: a hook may replace itself.
			const std::function<void(Component&)> call = hook->second;
			call(aComponent);
		}
	}

	static std::vector<std::string> Take()
	{
		std::vector<std::string> taken;
		taken.swap(Entries());
		return taken;
	}

	static void Reset()
	{
		Entries().clear();
		Hooks().clear();
	}
};

template <int Tag>
class RecorderComponent : public Component
{
public:
	~RecorderComponent() override
	{
		CallbackLog::Entries().push_back("~ " + myLabel);
	}

	void Awake() override
	{
		myLabel = GetGameObject()->GetName() + (Tag == 1 ? "" : std::to_string(Tag));
		Record("Awake");
	}
	void Start() override { Record("Start"); }
	void Update() override { Record("Update"); }
	void Render() override { Record("Render"); }
	void OnEnable() override { Record("OnEnable"); }
	void OnDisable() override { Record("OnDisable"); }
	void OnSceneUnloaded() override { Record("OnSceneUnloaded"); }
	void OnSceneLoaded() override { Record("OnSceneLoaded"); }
	void OnCollisionEnter(Ptr<Collider>& anOther) override { RecordOther("OnCollisionEnter", anOther); }
	void OnCollisionStay(Ptr<Collider>& anOther) override { RecordOther("OnCollisionStay", anOther); }
	void OnCollisionExit(Ptr<Collider>& anOther) override { RecordOther("OnCollisionExit", anOther); }
	void OnTriggerEnter(Ptr<Collider>& anOther) override { RecordOther("OnTriggerEnter", anOther); }
	void OnTriggerStay(Ptr<Collider>& anOther) override { RecordOther("OnTriggerStay", anOther); }
	void OnTriggerExit(Ptr<Collider>& anOther) override { RecordOther("OnTriggerExit", anOther); }
	void OnDestroy() override { Record("OnDestroy"); }
	void DebugDraw() override { Record("DebugDraw"); }

	Ptr<Collider>* myLastOther = nullptr;

private:
	void Record(const std::string& aCallback)
	{
		CallbackLog::Record(aCallback + " " + myLabel, *this);
	}

	void RecordOther(const std::string& aCallback, Ptr<Collider>& anOther)
	{
		myLastOther = &anOther;
		Record(aCallback);
	}

	std::string myLabel;
};

using Recorder = RecorderComponent<1>;
using Recorder2 = RecorderComponent<2>;

// Makes the managers that the object model needs, and takes them down after the test.
class ObjectModelTest : public ::testing::Test
{
protected:
	ObjectModelTest()
	{
		CallbackLog::Reset();
	}

	~ObjectModelTest() override
	{
		CallbackLog::Reset();
	}

	static Ptr<GameObject> Create(const std::string& aName)
	{
		return GameObjectManager::CreateGameObject(aName, {}, {});
	}

	// An object with one recorder, optionally under a parent.
	static Ptr<GameObject> CreateRecorded(const std::string& aName, Ptr<GameObject> aParent = Ptr<GameObject>())
	{
		Ptr<GameObject> object = Create(aName);
		if (!aParent.Expired())
		{
			object->GetTransform()->SetParent(aParent->GetTransform());
		}
		object->AddComponent<Recorder>();
		return object;
	}

	static std::vector<std::string> Take()
	{
		return CallbackLog::Take();
	}

	static void Hook(const std::string& anEntry, const std::function<void(Component&)>& aHook)
	{
		CallbackLog::Hooks()[anEntry] = aHook;
	}

	// The object model's part of a logic frame, in the game world's order.
	void Frame()
	{
		myObjects.Update();
		myObjects.DestroyMarked();
		myObjects.Render();
	}

	Debugger myDebugger;
	GameObjectManager myObjects;
};

using Log = std::vector<std::string>;
