#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/ResizeSubscription.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
	// Counts the resizes it hears, through itself: a call that reaches it after it is gone reads
	// freed memory.
	class ResizeCounter : public Component
	{
	public:
		void Awake() override
		{
			mySubscription.Subscribe([this] { ++*myHeard; });
		}

		int* myHeard = nullptr;

	private:
		ResizeSubscription mySubscription;
	};

	void Resize()
	{
		WindowManager::GetResizeListeners().Raise();
	}
}

// A holder hears each resize while it lives, whether its object is active or not, and nothing once
// the sweep has taken it, even when its object was inactive and so heard no OnDestroy.
TEST(ResizeSubscriptionTest, ListensWhileItsHolderLives)
{
	WindowManager windowManager;
	GameObjectManager objects;
	for (const bool active : { true, false })
	{
		SCOPED_TRACE(active ? "active" : "inactive");
		int heard = 0;
		Ptr<GameObject> object = GameObjectManager::CreateGameObject("Counter", {}, {});
		object->AddComponent<ResizeCounter>()->myHeard = &heard;
		object->SetActive(active);
		Resize();
		EXPECT_EQ(heard, 1);
		object->Destroy();
		objects.DestroyMarked();
		Resize();
		EXPECT_EQ(heard, 1);
	}
}

// Subscribing again replaces the listener; one that outlives the window manager leaves nothing to
// undo when it goes.
TEST(ResizeSubscriptionTest, SubscribingAgainReplacesAndTheWindowManagerMayGoFirst)
{
	auto subscription = std::make_unique<ResizeSubscription>();
	int heard = 0;
	{
		WindowManager windowManager;
		subscription->Subscribe([&heard] { heard += 1; });
		subscription->Subscribe([&heard] { heard += 10; });
		Resize();
		EXPECT_EQ(heard, 10);
	}
	subscription.reset();
	WindowManager windowManager;
	Resize();
	EXPECT_EQ(heard, 10);
}
