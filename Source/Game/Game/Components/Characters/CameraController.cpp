/*
 * Turns the registered interest points into one focus point each update and moves the camera
 * towards that focus plus the configured offset. Points join through AddInterestPoint and drop out
 * once they have expired. A snap flag set on waking makes the next update jump to the target;
 * later updates close the gap in steps that shrink with the distance.
 */
#include "Game/Game/Components/Characters/CameraController.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/Other/Debugger.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Game/Game/Components/Characters/CameraInterestPoint.h"
#include "Game/Game/Components/Characters/RemoveExpiredPtrs.h"

#include <algorithm>

using CommonUtilities::Vector3f;

namespace
{
	const char* const ourDocument = "Json/Data/Game";
	// The settings give the vertical angle; the camera takes the horizontal one of a 16:9 view.
	constexpr float ourAspectRatio = 1.777778f;
	// Closer than this the camera jumps onto its target; every move also covers this much, so
	// that the approach ends.
	constexpr float ourArrivalDistance = 0.03f;
}

void CameraController::Awake()
{
	// The order matters: ReadSettings writes to this camera, and ResetPose uses the offset and
	// rotation that ReadSettings loads.
	myCamera = GetGameObject()->GetComponent<Camera>();
	ReadSettings();
	ResetPose();
	mySnap = true;
}

void CameraController::ReadSettings()
{
	myMovementSpeed = JsonParser::GetNumber(ourDocument, "CameraController/MovementSpeed");
	myPositionOffset = JsonParser::GetVector3(ourDocument, "CameraController/Position");
	myRotation = JsonParser::GetVector3(ourDocument, "CameraController/Rotation");
	myCamera->SetNearPlane(JsonParser::GetNumber(ourDocument, "CameraController/Near"));
	myCamera->SetFarPlane(JsonParser::GetNumber(ourDocument, "CameraController/Far"));
	// A setting of 45 gives the camera 80.
	myCamera->SetFieldOfView(JsonParser::GetNumber(ourDocument, "CameraController/FOV") * ourAspectRatio);
}

void CameraController::Update()
{
	UpdateFocus();
	const Vector3f target = myFocusPoint + myPositionOffset;
	const Vector3f toTarget = target - GetTransform()->GetWorldPosition();
	const float distance = toTarget.Length();
	// A distance of zero also takes the direct placement below, which keeps the division by
	// distance from dividing by zero.
	if (!mySnap && distance >= ourArrivalDistance)
	{
		// At distance 100, speed 2 and a frame of 0.016 seconds the step is 3.2 + 0.03 = 3.23. The
		// cap at the distance keeps a long frame from overshooting.
		const float step = std::min(Vesk::Time::GetUnscaledDeltaTime() * distance * myMovementSpeed + ourArrivalDistance, distance);
		GetTransform()->TranslateWorld(toTarget * (step / distance));
		return;
	}
	mySnap = false;
	GetTransform()->SetWorldPosition(target);
}

void CameraController::OnEnable()
{
	// Leaves mySnap as it is, so a camera enabled again later glides from the offset to its target
	// instead of jumping.
	ResetPose();
}

void CameraController::OnDisable()
{
	ResetPose();
}

void CameraController::DebugDraw()
{
	Debugger::DrawSphere(myFocusPoint, 25.0f, CommonUtilities::Color(0.0f, 0.4f, 0.1f, 1.0f), 12);
	// Taking the offset off the camera's position gives the point it is centred on now, so the gap
	// between the two spheres shows how far it lags.
	Debugger::DrawSphere(GetTransform()->GetWorldPosition() - myPositionOffset, 25.0f,
		CommonUtilities::Color(0.0f, 1.0f, 1.0f, 1.0f), 12);
}

void CameraController::AddInterestPoint(Ptr<CameraInterestPoint> anInterestPoint)
{
	// An expired entry never counts as a match, even at an equal address, so a dead point cannot
	// keep a new one out.
	const bool listed = std::any_of(myInterestPoints.begin(), myInterestPoints.end(),
		[&anInterestPoint](const Ptr<CameraInterestPoint>& aListed)
		{ return aListed.Raw() == anInterestPoint.Raw() && !aListed.Expired(); });
	if (!listed)
	{
		myInterestPoints.push_back(anInterestPoint);
	}
}

void CameraController::ResetPose()
{
	GetTransform()->SetLocalPosition(myPositionOffset);
	GetTransform()->SetLocalRotation(myRotation);
}

// Weights that cancel out leave the weighted sum as it is rather than divide by zero.
void CameraController::UpdateFocus()
{
	// Has to come first, because the loop below dereferences each handle unchecked.
	RemoveExpiredPtrs(myInterestPoints);
	if (myInterestPoints.empty())
	{
		return;
	}
	Vector3f weightedSum;
	float totalWeight = 0.0f;
	for (Ptr<CameraInterestPoint>& point : myInterestPoints)
	{
		const float weight = point->GetWeight();
		weightedSum += point->GetTransform()->GetWorldPosition() * weight;
		totalWeight += weight;
	}
	// Weight 1 at x = 0 and weight 3 at x = 100 put the focus at 300 / 4 = 75.
	myFocusPoint = totalWeight != 0.0f ? weightedSum * (1.0f / totalWeight) : weightedSum;
}
