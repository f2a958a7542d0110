#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Engine/brin/math/Matrix4x4.h"
#include "Game/Engine/GO System/Component.h"

#include <string>
#include <vector>

// Places its GameObject relative to a parent: a local position and local Euler angles in degrees
// (x pitch, y yaw, z roll). Row vectors, translation in the fourth row, local matrix
// Rz * Rx * Ry; world values are recomputed through the parent chain on every call.
class Transform : public Component
{
public:
	Transform() = default;
	Transform(const Transform&) = default;
	Transform& operator=(const Transform&) = default;
	~Transform() override;

	void OnDestroy() override;

	const CommonUtilities::Vector3f& GetLocalPosition() const;
	const CommonUtilities::Vector3f& GetLocalRotation() const;
	void SetLocalPosition(const CommonUtilities::Vector3f& aPosition);
	void SetLocalRotation(const CommonUtilities::Vector3f& aRotation);
	void Translate(const CommonUtilities::Vector3f& aDelta);
	void AddLocalRotation(const CommonUtilities::Vector3f& aDelta);
	// Turns the object in its own frame by the delta angles, then derives the Euler angles anew.
	void Rotate(const CommonUtilities::Vector3f& aDelta);

	const Vesk::Matrix4x4& GetLocalMatrix();
	Vesk::Matrix4x4 GetWorldMatrix();
	Vesk::Matrix4x4 GetLocalMatrixInverse();
	Vesk::Matrix4x4 GetWorldMatrixInverse();
	static Vesk::Matrix4x4 MakeRotationX(const float& anAngle);
	static Vesk::Matrix4x4 MakeRotationY(const float& anAngle);
	static Vesk::Matrix4x4 MakeRotation(const CommonUtilities::Vector3f& aDegrees);

	CommonUtilities::Vector3f GetWorldPosition();
	// The Euler angles of the chain added up, not composed as rotations.
	CommonUtilities::Vector3f GetWorldRotation();
	void SetWorldPosition(const CommonUtilities::Vector3f& aPosition);
	void SetWorldRotation(const CommonUtilities::Vector3f& aRotation);
	void TranslateWorld(const CommonUtilities::Vector3f& aDelta);
	void AddWorldRotation(const CommonUtilities::Vector3f& aDelta);

	CommonUtilities::Vector3f GetForward();
	CommonUtilities::Vector3f GetBackward();
	CommonUtilities::Vector3f GetRight();
	CommonUtilities::Vector3f GetLeft();

	// Keeps the local values, so the world pose follows the new parent. An empty handle makes
	// this a root. Callers keep the hierarchy free of cycles.
	void SetParent(const Ptr<Transform>& aTransform);
	const Ptr<Transform>& GetParent() const;
	int GetChildCount() const;
	// No range test: callers stay below GetChildCount.
	Ptr<Transform>& GetChild(const int& anIndex);
	// Searches the direct children only.
	Ptr<Transform> FindChild(const std::string& aName);
	void SetDetachChildrenOnDestroy(const bool& aDetach);

private:
	void RemoveChild(const Transform* aChild);
	bool HasLiveParent() const;

	Ptr<Transform> myParent;
	std::vector<Transform*> myChildren;
	CommonUtilities::Vector3f myLocalPosition;
	CommonUtilities::Vector3f myLocalRotation;
	bool myDetachChildrenOnDestroy = false;
	Vesk::Matrix4x4 myLocalMatrix;
	bool myDirty = true;
};
