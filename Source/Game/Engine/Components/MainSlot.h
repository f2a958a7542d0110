#pragma once

#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/Other/Ptr.h"

// The class-wide main instance of a component type: the first to claim it holds it until it
// releases it, and a component that claimed while another held it never takes over later.
template <typename T>
class MainSlot
{
public:
	static Ptr<T> Get()
	{
		return ourMain;
	}

	static void Claim(T& aComponent)
	{
		if (!ourMain.Expired())
		{
			return;
		}
		for (const Ptr<T>& candidate : aComponent.GetGameObject()->template GetComponents<T>())
		{
			if (candidate.Raw() == &aComponent)
			{
				ourMain = candidate;
			}
		}
	}

	static void Release(const T& aComponent)
	{
		if (ourMain.Raw() == &aComponent)
		{
			ourMain = {};
		}
	}

private:
	static inline Ptr<T> ourMain;
};
