#include "Game/Game/Components/Characters/PlayerReticleBehavior.h"

#include "CommonUtilities/Input/ActionManager.h"
#include "CommonUtilities/Input/InputHandler.h"
#include "CommonUtilities/Input/XInputManager.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/Other/DocumentSchema.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Game/Game/Components/Characters/CameraInterestPoint.h"
#include "Game/Game/Components/Characters/InputSourceResolver.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "CommonUtilities/Math/Angles.h"

#include <algorithm>
#include <cmath>
#include <iostream>

using CommonUtilities::ActionManager;
using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

namespace
{
	const std::string ourDocument = "Json/Data/PlayerBase";
	const std::string ourSchema = "PlayerBase";
	// The camera looks along the ground's diagonal: the screen's right and up are turned by this.
	constexpr float ourScreenTurn = -0.785398f;
	constexpr float ourStickReach = 0.7f;
	// A resting or barely pushed stick still points the reticle this far, in the direction last aimed.
	constexpr float ourLeastStickAim = 0.075f;
	// Only an aim beyond that least one shows the reticle in pad play.
	constexpr float ourShownStickAim = 0.076f;
	constexpr float ourHiddenWithin = 10.0f;
	// The scale grows from ourScaleAtHiding at the hiding distance by one per ourScaleGrowth units.
	constexpr float ourScaleAtHiding = 0.5f;
	constexpr float ourScaleGrowth = 190.0f;
	constexpr float ourLargestScale = 1.5f;

	Vector2f Direction(const Vector2f& aVector, const float& aLength)
	{
		return aVector.GetNormalized() * aLength;
	}
}

std::string PlayerReticleBehavior::ourReportedDamage;

void PlayerReticleBehavior::Start()
{
	ReadSettings();
	myInterestPoint = GetGameObject()->GetComponent<CameraInterestPoint>();
	if (Ptr<Player> player = Player::GetInstance(); !player.Expired())
	{
		GetTransform()->SetWorldPosition(player->GetTransform()->GetWorldPosition());
	}
	// Hidden there, as the aim hides it on the player, until the first aim while the player has the input.
	myRenderer = GetGameObject()->GetComponent<MeshRenderer>();
	myRenderer->SetEnabled(false);
}

// Read again by every reticle, so that tuning shows at the next level without a restart. A file
// damaged since leaves the document read before in place, for the reticle and every other reader.
void PlayerReticleBehavior::ReadSettings()
{
	try
	{
		JsonParser::Reload(ourDocument, DocumentSchema(ourSchema));
		ourReportedDamage.clear();
	}
	catch (const JsonParser::DocumentError& anError)
	{
		if (ourReportedDamage != anError.what())
		{
			ourReportedDamage = anError.what();
			std::cerr << ourReportedDamage << "\nThe reticle keeps the settings read before." << std::endl;
		}
	}
	myIdleWeight = JsonParser::GetNumber(ourDocument, "reticle/interestPointWeightIdle");
	myAimingWeight = JsonParser::GetNumber(ourDocument, "reticle/interestPointWeightAiming");
	const rapidjson::Value& range = JsonParser::Get(ourDocument, "reticle/range");
	myRange = Vector2f(range[0].GetFloat(), range[1].GetFloat());
}

void PlayerReticleBehavior::Update()
{
	Ptr<Player> player = Player::GetInstance();
	if (!Player::HasInputFocus() || player.Expired())
	{
		return;
	}
	const bool aimHeld = ActionManager::IsHeld(CommonUtilities::Action::Aim);
	const bool aiming = aimHeld && player->GetStats()->GetBlackboard().Get<bool>(PlayerStatsKey::RangedAttackUnlocked);
	const bool withPad = InputSourceResolver::IsUsingController();
	myInterestPoint->SetWeight(aiming || withPad ? myAimingWeight : myIdleWeight);
	const Vector2f aim = withPad ? AimWithSticks(aimHeld) : AimWithMouse();
	const Vector3f ground = ToGround(Vector2f(aim.x * myRange.x, aim.y * myRange.y));
	PlaceAround(player->GetTransform()->GetWorldPosition(), ground);
	const float distance = Vector2f(ground.x, ground.z).Length();
	const float scale = std::clamp((distance - ourHiddenWithin) / ourScaleGrowth + ourScaleAtHiding, 0.0f, ourLargestScale);
	myRenderer->SetScale({ scale, scale, scale });
	const bool aimedAway = !withPad || myLastAim.Length() > ourShownStickAim;
	myRenderer->SetEnabled(distance > ourHiddenWithin && aimedAway);
}

// Aiming follows the left stick; otherwise the right stick points, or the left one's direction.
Vector2f PlayerReticleBehavior::AimWithSticks(const bool& anAimHeld)
{
	const CommonUtilities::XInputController& pad = CommonUtilities::XInputManager::GetController(0);
	const Vector2f& right = pad.GetRightStick();
	Vector2f aim;
	if (anAimHeld)
	{
		aim = pad.GetLeftStick() * ourStickReach;
	}
	else if (right.x == 0.0f && right.y == 0.0f)
	{
		aim = Direction(pad.GetLeftStick(), ourLeastStickAim);
	}
	else
	{
		aim = right * ourStickReach;
		if (aim.Length() < ourLeastStickAim)
		{
			aim = Direction(aim, ourLeastStickAim);
		}
	}
	if (aim.x == 0.0f && aim.y == 0.0f)
	{
		aim = Direction(myLastAim, ourLeastStickAim);
	}
	myLastAim = aim;
	return aim;
}

// The window's centre is no aim, its edges a full one.
Vector2f PlayerReticleBehavior::AimWithMouse()
{
	const Vector2f& mouse = CommonUtilities::InputHandler::GetMousePosition();
	const Vesk::PixelSize resolution = WindowManager::GetResolution();
	const Vector2f half(static_cast<float>(resolution.width) * 0.5f, static_cast<float>(resolution.height) * 0.5f);
	return Vector2f((mouse.x - half.x) / half.x, (mouse.y - half.y) / half.y);
}

Vector3f PlayerReticleBehavior::ToGround(const Vector2f& anOffset)
{
	const float cosine = std::cos(ourScreenTurn);
	const float sine = std::sin(ourScreenTurn);
	return Vector3f(cosine * anOffset.x - sine * anOffset.y, 0.0f, sine * anOffset.x + cosine * anOffset.y);
}

// Turned so that the model's +X points away from the player.
void PlayerReticleBehavior::PlaceAround(const Vector3f& aPlayerPosition, const Vector3f& aGroundOffset)
{
	const Vector3f position = aPlayerPosition + aGroundOffset;
	GetTransform()->SetWorldPosition(position);
	const float away = 180.0f - std::atan2(aPlayerPosition.z - position.z, aPlayerPosition.x - position.x) * CommonUtilities::ourRadiansToDegrees;
	GetTransform()->SetWorldRotation({ 0.0f, away, 0.0f });
}
