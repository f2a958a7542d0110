#pragma once

#include "CommonUtilities/Math/Vector2.h"
#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"

#include <string>

class CameraInterestPoint;
class MeshRenderer;

// The flat cursor on the ground that shows where a ranged attack goes: placed around the player by
// the mouse, or by the sticks in pad play, pointing away from the player, larger with distance and
// hidden close to it. The camera leans toward it, more while aiming.
class PlayerReticleBehavior final : public Component
{
public:
	~PlayerReticleBehavior() override = default;

	void Start() override;
	// Frozen while another input layer, a dialogue or the pause menu, is above the player's.
	void Update() override;

private:
	void ReadSettings();
	CommonUtilities::Vector2f AimWithSticks(const bool& anAimHeld);
	static CommonUtilities::Vector2f AimWithMouse();
	// Screen right and up to the ground's axes.
	static CommonUtilities::Vector3f ToGround(const CommonUtilities::Vector2f& anOffset);
	void PlaceAround(const CommonUtilities::Vector3f& aPlayerPosition, const CommonUtilities::Vector3f& aGroundOffset);

	// The last damage of the settings' file that was told, so that each is told once.
	static std::string ourReportedDamage;

	Ptr<CameraInterestPoint> myInterestPoint;
	Ptr<MeshRenderer> myRenderer;
	float myIdleWeight = 0.0f;
	float myAimingWeight = 0.0f;
	CommonUtilities::Vector2f myRange;
	CommonUtilities::Vector2f myLastAim;
};
