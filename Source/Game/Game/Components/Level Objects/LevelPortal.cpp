#include "Game/Game/Components/Level Objects/LevelPortal.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Flow/NextLevel.h"
#include "Game/Game/Components/Level Objects/PortalTrigger.h"
#include "Game/Game/Components/User Interface/MenuFade.h"
#include "Game/Game/Scene Loader/UnitySceneLoader.h"
#include "Platform/System/Assert.h"

#include <cmath>
#include <numbers>

using CommonUtilities::Vector3f;

namespace
{
	constexpr float ourArrivalDistance = 100.0f;
}

void LevelPortal::SetDestination(const std::string& aDestination, const std::uint32_t& anIndex)
{
	myDestination = aDestination;
	myIndex = anIndex;
}

void LevelPortal::SetOpen(const bool& anOpen)
{
	myOpen = anOpen;
	GetTransform()->GetChild(0)->GetGameObject()->SetActive(anOpen);
}

bool LevelPortal::IsOpen() const
{
	return myOpen;
}

const std::uint32_t& LevelPortal::GetIndex() const
{
	return myIndex;
}

const std::string& LevelPortal::GetDestination() const
{
	return myDestination;
}

// The player looks along the way it was set down, away from the portal, so that walking on does not
// lead straight back in.
void LevelPortal::PlacePlayer()
{
	Ptr<Player> player = Player::GetInstance();
	CU_ASSERT(!player.Expired());
	const Vector3f direction = GetTransform()->GetLeft();
	Ptr<Transform>& playerTransform = player->GetTransform();
	playerTransform->SetWorldPosition(GetTransform()->GetWorldPosition() + direction * ourArrivalDistance);
	const float yaw = std::atan2(direction.x, direction.z) * 180.0f / std::numbers::pi_v<float>;
	playerTransform->SetWorldRotation({ 0.0f, yaw, 0.0f });
}

// A destination whose document does not check out is refused before the fade, with the loader's
// message, and the portal is spent: the player stays, and standing in it does not repeat the message.
void LevelPortal::OnTriggerEnter(Ptr<Collider>& anOther)
{
	if (!myOpen || myUsed || !IsPlayerInPortalTrigger(*GetGameObject().Raw(), anOther))
	{
		return;
	}
	myUsed = true;
	if (!UnitySceneLoader::CheckScene(myDestination))
	{
		return;
	}
	NextLevelName = myDestination;
	ReturnPortalIndex = ReturnIndex();
	StartMenuFade([] { SceneManager::LoadScene("Game"); });
}

// Back in the hub the player comes out of the portal that leads to the level it left.
std::uint32_t LevelPortal::ReturnIndex() const
{
	if (myDestination != "Hub")
	{
		return 0;
	}
	const std::string& level = Level::GetName();
	if (level == "Level 2")
	{
		return 1;
	}
	return level == "Level 3" ? 2 : 0;
}
