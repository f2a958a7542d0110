#include "Game/Game/Components/Characters/PlayerReticleBehavior.h"

#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Game/Components/Characters/Player.h"

#include <cmath>
#include <numbers>

namespace
{
	constexpr float ourDistanceAhead = 100.0f;
	constexpr float ourDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
}

void PlayerReticleBehavior::Start()
{
	if (Ptr<MeshRenderer> renderer = GetGameObject()->GetComponent<MeshRenderer>(); !renderer.Expired())
	{
		renderer->SetEnabled(false);
	}
}

// On the ground plane: the player's pitch, if any, does not lift the reticle.
void PlayerReticleBehavior::Update()
{
	Ptr<Player> player = Player::GetInstance();
	if (player.Expired())
	{
		return;
	}
	Ptr<Transform>& playerTransform = player->GetTransform();
	const float yaw = playerTransform->GetWorldRotation().y * ourDegreesToRadians;
	const CommonUtilities::Vector3f ahead(std::sin(yaw) * ourDistanceAhead, 0.0f, std::cos(yaw) * ourDistanceAhead);
	GetTransform()->SetWorldPosition(playerTransform->GetWorldPosition() + ahead);
}
