/*
 * Ties one resize listener to an object's lifetime: subscribing stores the id that leaving hands
 * back.
 */
#include "Game/Game/Components/User Interface/ResizeSubscription.h"

#include "Game/Engine/Double Buffered Rendering/WindowManager.h"

ResizeSubscription::~ResizeSubscription()
{
	Leave();
}

void ResizeSubscription::Subscribe(const std::function<void()>& aListener)
{
	// Without this the earlier id would be overwritten and its listener could no longer be
	// removed.
	Leave();
	myId = WindowManager::GetResizeListeners().Add(aListener);
	mySubscribed = true;
}

void ResizeSubscription::Leave()
{
	if (mySubscribed && WindowManager::Exists())
	{
		WindowManager::GetResizeListeners().Unsubscribe(myId);
	}
	mySubscribed = false;
}
