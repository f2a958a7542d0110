#include "Game/Game/Components/Level Objects/Keystone.h"

#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Level Flow/Level.h"

#include <array>
#include <string>

namespace
{
	constexpr float ourReach = 200.0f;
	const std::array<std::string, 3> ourLevels = { "Level 1", "Level 2", "Level 3" };

	PlayerStats::Statistics& Statistics()
	{
		return Player::GetInstance()->GetStats()->GetBlackboard();
	}
}

void Keystone::Start()
{
	for (std::size_t level = 0; level < ourLevels.size(); ++level)
	{
		if (Level::GetName() == ourLevels[level])
		{
			myIndex = static_cast<int>(level) + 1;
		}
	}
	if (Statistics().Get<int>(PlayerStatsKey::KeystoneProgress) >= myIndex)
	{
		GetGameObject()->Destroy();
	}
}

// The progress is set, not added: it names the furthest level whose keystone has been carried.
void Keystone::Update()
{
	// Its first update comes in the frame of its Start, which may already have removed it.
	if (GetGameObject()->IsMarkedForDestroy())
	{
		return;
	}
	const CommonUtilities::Vector3f position = GetTransform()->GetWorldPosition();
	if ((position - Player::GetInstance()->GetTransform()->GetWorldPosition()).Length() >= ourReach)
	{
		return;
	}
	GetGameObject()->Destroy();
	AudioSource::PlayOneShot("Sound/Pickup_01.wav", position, 0.5f, 1.0f);
	PlayerStats::Statistics& statistics = Statistics();
	statistics.Get<int>(PlayerStatsKey::CollectedKeystone) = myIndex;
	statistics.Get<int>(PlayerStatsKey::KeystoneProgress) = myIndex;
}
