#pragma once

#include <cstdint>
#include <functional>

// One listener on the window's resize event, left when this goes, so a component that holds one
// needs no OnDestroy for it, and one destroyed while inactive (which hears no OnDestroy) still
// leaves. A world torn down after its window manager has nothing left to leave.
class ResizeSubscription
{
public:
	ResizeSubscription() = default;
	~ResizeSubscription();
	ResizeSubscription(const ResizeSubscription&) = delete;
	ResizeSubscription& operator=(const ResizeSubscription&) = delete;

	// Replaces the listener held before, if any.
	void Subscribe(const std::function<void()>& aListener);

private:
	void Leave();

	std::uint32_t myId = 0;
	bool mySubscribed = false;
};
