#pragma once

#include "../Characters/PlayerFixture.h"

#include "CommonUtilities/Math/Random.h"
#include "Game/Engine/GO System/AudioManager.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The player's world (the player standing at the origin on a floor whose top is at y 1000) with the
// sounds asked for recorded, and shipped files standing in for the level objects' own models and
// textures.
class LevelObjectTest : public PlayerTest
{
public:
	static inline const std::string ourMesh = "Models/Kit/sm_kit_block.fbx";
	static inline const std::string ourOtherMesh = "Models/Kit/sm_kit_pillar.fbx";
	static inline const std::string ourThirdMesh = "Models/Kit/sm_kit_pedestal.fbx";

protected:
	LevelObjectTest()
	{
		CommonUtilities::SeedRandomEngine(1);
		AudioManager::GetInstance()->SetRequestListener([this](const SoundRequest& aRequest) { mySounds.push_back(aRequest); });
		Provide("Models/Pickups/currency.fbx", ourMesh);
		Provide("Models/Props/Upgrade Station/sm_intro_drop.fbx", ourMesh);
		Provide("Models/Props/crystal/sm_Crystal_02.fbx", ourOtherMesh);
		Provide("Models/Props/crystal/sm_Crystal_03.fbx", ourThirdMesh);
		Provide("Models/Props/Healing Station/sm_Healing_Station_Glass.fbx", ourMesh);
		Provide("Models/Props/Healing Station/sm_Healing_Station_Liquid_Large.fbx", ourOtherMesh);
		Provide("Models/Props/Healing Station/sm_Healing_Station_Liquid_Small.fbx", ourThirdMesh);
		for (const char* texture : { "Sprites/UI_currency.dds", "Models/Props/Upgrade Station/T_Intro_drop.dds", "Textures/T_Crate.dds",
				 "Textures/T_CrateDamaged.dds", "Textures/T_Crystal_01.dds", "Models/Props/Healing Station/T_Healing_Station.dds" })
		{
			Provide(texture, "Textures/T_Default_M.dds");
		}
	}

	~LevelObjectTest() override
	{
		AudioManager::GetInstance()->SetRequestListener(nullptr);
	}

	// A shipped file copied to a path of the test's data folder.
	void Provide(const std::string& aPath, const std::string& aShippedFile)
	{
		std::ifstream file(std::string(TARNWICK_DATA_DIR) + "/" + aShippedFile, std::ios::binary);
		myData.Replace(aPath, std::string(std::istreambuf_iterator<char>(file), {}));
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
