/*
 * Keeps an object's local position and Euler angles and works out matrices, world values and
 * direction vectors from them. Setters write the local values and set myDirty; GetLocalMatrix
 * rebuilds the cached matrix when it is next asked for, and the world functions climb through
 * myParent. Parents hold plain pointers to their children while children hold handles to their
 * parent, so a child must take itself off the list before it dies, and HasLiveParent must be
 * tested before myParent is used.
 */
#include "Game/Engine/Components/Transform.h"

#include "Engine/brin/math/Vector4.h"
#include "Game/Engine/GO System/GameObject.h"

#include <algorithm>
#include <cmath>

using CommonUtilities::Vector3f;
using Vesk::Matrix4x4;

namespace
{
	constexpr float DegreesToRadians = 0.017453292f;
	constexpr float RadiansToDegrees = 57.295776f;
	constexpr float HalfPi = 1.5707964f;
	constexpr float GimbalLockLimit = 0.9999f;

	Vector3f TransformPoint(const Vector3f& aPoint, const Matrix4x4& aMatrix)
	{
		const Vesk::Vector4 result = Vesk::Vector4{ aPoint.x, aPoint.y, aPoint.z, 1.0f } * aMatrix;
		return Vector3f(result.x, result.y, result.z);
	}

	void SetTranslation(Matrix4x4& aMatrix, const Vector3f& aPosition)
	{
		float* m = aMatrix.Data();
		m[12] = aPosition.x;
		m[13] = aPosition.y;
		m[14] = aPosition.z;
		m[15] = 1.0f;
	}
}

Transform::~Transform()
{
	// A Transform destroyed without its OnDestroy (inactive, or never started) must not stay
	// behind in its parent's child list.
	if (HasLiveParent())
	{
		myParent->RemoveChild(this);
	}
}

void Transform::OnDestroy()
{
	// A parent that died before this child (the scene clear may keep a child and drop its parent)
	// is no parent, as for every other reader.
	if (HasLiveParent())
	{
		myParent->RemoveChild(this);
	}
	if (!myDetachChildrenOnDestroy)
	{
		return;
	}
	const Vector3f worldRotation = GetWorldRotation();
	for (Transform* child : myChildren)
	{
		// Read while the child still has its parent, since without one GetWorldPosition returns
		// the local value. The summed angles below equal what the child's own GetWorldRotation
		// would give.
		const Vector3f position = child->GetWorldPosition();
		const Vector3f rotation = child->myLocalRotation + worldRotation;
		child->myParent = Ptr<Transform>();
		child->myLocalPosition = position;
		child->myLocalRotation = rotation;
		child->myDirty = true;
	}
}

const Vector3f& Transform::GetLocalPosition() const
{
	return myLocalPosition;
}

const Vector3f& Transform::GetLocalRotation() const
{
	return myLocalRotation;
}

void Transform::SetLocalPosition(const Vector3f& aPosition)
{
	myLocalPosition = aPosition;
	myDirty = true;
}

void Transform::SetLocalRotation(const Vector3f& aRotation)
{
	myLocalRotation = aRotation;
	myDirty = true;
}

void Transform::Translate(const Vector3f& aDelta)
{
	myLocalPosition += aDelta;
	myDirty = true;
}

void Transform::AddLocalRotation(const Vector3f& aDelta)
{
	myLocalRotation += aDelta;
	myDirty = true;
}

void Transform::Rotate(const Vector3f& aDelta)
{
	// With row vectors the left factor applies first, so the delta turns the object about its own
	// axes. GetLocalMatrix also clears myDirty, which lets the cached matrix edited here stay in
	// force.
	myLocalMatrix = MakeRotation(aDelta) * GetLocalMatrix();
	SetTranslation(myLocalMatrix, myLocalPosition);

	// Inverts Rz * Rx * Ry: row 3 is (cos x sin y, -sin x, cos x cos y).
	const float* m = myLocalMatrix.Data();
	const float sinPitch = -m[9];
	float pitch = 0.0f;
	// Rounding can carry the sine slightly past 1, where asin returns NaN, so both ends are
	// clamped to a quarter turn.
	if (sinPitch <= -1.0f)
	{
		pitch = -HalfPi;
	}
	else if (sinPitch >= 1.0f)
	{
		pitch = HalfPi;
	}
	else
	{
		pitch = std::asin(sinPitch);
	}
	float yaw = 0.0f;
	float roll = 0.0f;
	if (std::fabs(sinPitch) > GimbalLockLimit)
	{
		// Beyond about 89.2 degrees of pitch, cos x is close to 0 and the elements used below
		// carry almost no angle. Yaw and roll then turn about nearly the same axis, so yaw takes
		// both and roll stays 0: pitch 90, yaw 30, roll 10 comes back as yaw 20.
		yaw = std::atan2(-m[2], m[0]);
	}
	else
	{
		// cos x is positive here and cancels out of both ratios, leaving tan y and tan z.
		yaw = std::atan2(m[8], m[10]);
		roll = std::atan2(m[1], m[5]);
	}
	myLocalRotation = Vector3f(pitch, yaw, roll) * RadiansToDegrees;
}

const Matrix4x4& Transform::GetLocalMatrix()
{
	if (myDirty)
	{
		myLocalMatrix = MakeRotation(myLocalRotation);
		SetTranslation(myLocalMatrix, myLocalPosition);
		myDirty = false;
	}
	return myLocalMatrix;
}

Matrix4x4 Transform::GetWorldMatrix()
{
	if (!HasLiveParent())
	{
		return GetLocalMatrix();
	}
	return GetLocalMatrix() * myParent->GetWorldMatrix();
}

Matrix4x4 Transform::GetLocalMatrixInverse()
{
	return Matrix4x4::GetFastInverse(GetLocalMatrix());
}

Matrix4x4 Transform::GetWorldMatrixInverse()
{
	if (!HasLiveParent())
	{
		return GetLocalMatrixInverse();
	}
	// The inverse of a product reverses its factors, so the order is the opposite of that in
	// GetWorldMatrix.
	return myParent->GetWorldMatrixInverse() * GetLocalMatrixInverse();
}

// Takes radians, while MakeRotation takes degrees.
Matrix4x4 Transform::MakeRotationX(const float& anAngle)
{
	const float cosine = std::cos(anAngle);
	const float sine = std::sin(anAngle);
	return Matrix4x4({
		1.0f, 0.0f, 0.0f, 0.0f,
		0.0f, cosine, sine, 0.0f,
		0.0f, -sine, cosine, 0.0f,
		0.0f, 0.0f, 0.0f, 1.0f });
}

Matrix4x4 Transform::MakeRotationY(const float& anAngle)
{
	const float cosine = std::cos(anAngle);
	const float sine = std::sin(anAngle);
	return Matrix4x4({
		cosine, 0.0f, -sine, 0.0f,
		0.0f, 1.0f, 0.0f, 0.0f,
		sine, 0.0f, cosine, 0.0f,
		0.0f, 0.0f, 0.0f, 1.0f });
}

// Rz * Rx * Ry multiplied out: particles build one of these per frame each.
Matrix4x4 Transform::MakeRotation(const Vector3f& aDegrees)
{
	const float cx = std::cos(aDegrees.x * DegreesToRadians);
	const float sx = std::sin(aDegrees.x * DegreesToRadians);
	const float cy = std::cos(aDegrees.y * DegreesToRadians);
	const float sy = std::sin(aDegrees.y * DegreesToRadians);
	const float cz = std::cos(aDegrees.z * DegreesToRadians);
	const float sz = std::sin(aDegrees.z * DegreesToRadians);
	// Only nine elements are written; the fourth row and column stay as the default constructor
	// leaves them until SetTranslation fills the row.
	Matrix4x4 rotation;
	float* m = rotation.Data();
	m[0] = cz * cy + sz * sx * sy;
	m[1] = sz * cx;
	m[2] = sz * sx * cy - cz * sy;
	m[4] = cz * sx * sy - sz * cy;
	m[5] = cz * cx;
	m[6] = sz * sy + cz * sx * cy;
	m[8] = cx * sy;
	m[9] = -sx;
	m[10] = cx * cy;
	return rotation;
}

Vector3f Transform::GetWorldPosition()
{
	if (!HasLiveParent())
	{
		return myLocalPosition;
	}
	return TransformPoint(myLocalPosition, myParent->GetWorldMatrix());
}

Vector3f Transform::GetWorldRotation()
{
	Vector3f rotation = myLocalRotation;
	const Transform* current = this;
	while (current->HasLiveParent())
	{
		current = current->myParent.operator->();
		rotation += current->myLocalRotation;
	}
	return rotation;
}

void Transform::SetWorldPosition(const Vector3f& aPosition)
{
	if (HasLiveParent())
	{
		myLocalPosition = TransformPoint(aPosition, myParent->GetWorldMatrixInverse());
	}
	else
	{
		myLocalPosition = aPosition;
	}
	myDirty = true;
}

void Transform::SetWorldRotation(const Vector3f& aRotation)
{
	if (HasLiveParent())
	{
		// World angles are sums, so the parent's are subtracted: 90 wanted under a parent at 30
		// leaves 60.
		myLocalRotation = aRotation - myParent->GetWorldRotation();
	}
	else
	{
		myLocalRotation = aRotation;
	}
	myDirty = true;
}

void Transform::TranslateWorld(const Vector3f& aDelta)
{
	if (HasLiveParent())
	{
		myLocalPosition = TransformPoint(GetWorldPosition() + aDelta, myParent->GetWorldMatrixInverse());
	}
	else
	{
		myLocalPosition += aDelta;
	}
	myDirty = true;
}

void Transform::AddWorldRotation(const Vector3f& aDelta)
{
	// The parent's angles are added and then subtracted again, so this amounts to adding the delta
	// to the local rotation.
	SetWorldRotation(GetWorldRotation() + aDelta);
}

Vector3f Transform::GetForward()
{
	const Vector3f angles = GetWorldRotation() * DegreesToRadians;
	// The third row of MakeRotation for the summed angles: yaw 90 with no pitch gives (1, 0, 0).
	return Vector3f(std::sin(angles.y) * std::cos(angles.x), -std::sin(angles.x), std::cos(angles.y) * std::cos(angles.x));
}

Vector3f Transform::GetBackward()
{
	return -GetForward();
}

Vector3f Transform::GetRight()
{
	const Vector3f angles = GetWorldRotation() * DegreesToRadians;
	// The first row of MakeRotation with pitch taken as 0: yaw 90 without roll gives (0, 0, -1).
	return Vector3f(std::cos(angles.z) * std::cos(angles.y), std::sin(angles.z), -std::cos(angles.z) * std::sin(angles.y));
}

Vector3f Transform::GetLeft()
{
	return -GetRight();
}

void Transform::SetParent(const Ptr<Transform>& aTransform)
{
	CU_ASSERT(this != aTransform.Raw() && "A Transform cannot be its own parent");
	if (HasLiveParent())
	{
		myParent->RemoveChild(this);
	}
	myParent = aTransform;
	// Only a child with a live GameObject is listed, because GetChild and FindChild reach through
	// it.
	if (HasLiveParent() && !GetGameObject().Expired())
	{
		myParent->myChildren.push_back(this);
	}
}

const Ptr<Transform>& Transform::GetParent() const
{
	return myParent;
}

int Transform::GetChildCount() const
{
	return static_cast<int>(myChildren.size());
}

Ptr<Transform>& Transform::GetChild(const int& anIndex)
{
	return myChildren[static_cast<std::size_t>(anIndex)]->GetGameObject()->GetTransform();
}

Ptr<Transform> Transform::FindChild(const std::string& aName)
{
	for (Transform* child : myChildren)
	{
		Ptr<GameObject>& childObject = child->GetGameObject();
		if (childObject->GetName() == aName)
		{
			return childObject->GetTransform();
		}
	}
	return Ptr<Transform>();
}

void Transform::SetDetachChildrenOnDestroy(const bool& aDetach)
{
	myDetachChildrenOnDestroy = aDetach;
}

void Transform::RemoveChild(const Transform* aChild)
{
	const auto found = std::find(myChildren.begin(), myChildren.end(), aChild);
	// A missing entry is no error: OnDestroy and the destructor can both call this for the same
	// child.
	if (found != myChildren.end())
	{
		myChildren.erase(found);
	}
}

bool Transform::HasLiveParent() const
{
	return !myParent.Expired();
}
