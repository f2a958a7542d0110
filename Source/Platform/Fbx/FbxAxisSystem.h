#pragma once

#include "Platform/Fbx/FbxAMatrix.h"

class FbxScene;

// Which file axes point right, up and toward the viewer. Right-handed systems have
// right x up = toward; left-handed ones the opposite.
class FbxAxisSystem
{
public:
	enum EPreDefinedAxisSystem
	{
		eMayaZUp,
		eMayaYUp,
		eMax,
		eMotionBuilder,
		eOpenGL,
		eDirectX,
		eLightwave
	};

	// An axis (0 X, 1 Y, 2 Z) with its sign (+1 or -1).
	struct Axis
	{
		int axis = 0;
		int sign = 1;
		bool operator==(const Axis& anAxis) const = default;
	};

	// Y up, right-handed.
	FbxAxisSystem() = default;
	FbxAxisSystem(EPreDefinedAxisSystem aSystem);
	FbxAxisSystem(Axis aRight, Axis anUp, Axis aToward) : myRight(aRight), myUp(anUp), myToward(aToward) {}

	// False when two of the directions share an axis or a value is out of range.
	bool IsValid() const;
	// Maps directions of this system onto those of aTarget.
	FbxAMatrix GetConversionTo(const FbxAxisSystem& aTarget) const;

	// Turns every point, direction and transform of the scene into this system and makes it the
	// scene's. Handedness changes mirror the geometry; winding order is kept, so faces that were
	// counter-clockwise seen from outside become clockwise.
	void DeepConvertScene(FbxScene* aScene) const;

	bool operator==(const FbxAxisSystem& aSystem) const = default;

private:
	FbxAMatrix GetBasis() const;

	Axis myRight{ 0, 1 };
	Axis myUp{ 1, 1 };
	Axis myToward{ 2, 1 };
};
