#pragma once

#include "../Characters/PlayerFixture.h"

#include "CommonUtilities/Math/Random.h"
#include "Game/Engine/GO System/AudioManager.h"

#include <string>
#include <vector>

// The player's world (the player standing at the origin on a floor whose top is at y 1000), seeded,
// with the sounds asked for recorded.
class LevelObjectTest : public PlayerTest
{
protected:
	LevelObjectTest()
	{
		CommonUtilities::SeedRandomEngine(1);
		AudioManager::GetInstance()->SetRequestListener([this](const SoundRequest& aRequest) { mySounds.push_back(aRequest); });
	}

	~LevelObjectTest() override
	{
		AudioManager::GetInstance()->SetRequestListener(nullptr);
	}

	// The objects of that name not yet marked for destroy, in creation order.
	static std::vector<Ptr<GameObject>> Living(const std::string& aName)
	{
		std::vector<Ptr<GameObject>> found;
		for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
		{
			if (object->GetName() == aName && !object->IsMarkedForDestroy())
			{
				found.push_back(object);
			}
		}
		return found;
	}

	// The recorded requests for that sound, taken out of the record.
	std::vector<SoundRequest> TakeSounds(const std::string& aPath)
	{
		std::vector<SoundRequest> taken;
		std::erase_if(mySounds, [&](const SoundRequest& aRequest)
			{
				if (aRequest.path != aPath)
				{
					return false;
				}
				taken.push_back(aRequest);
				return true;
			});
		return taken;
	}

	std::vector<SoundRequest> mySounds;
};
