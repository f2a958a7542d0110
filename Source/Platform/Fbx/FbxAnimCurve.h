#pragma once

#include "Platform/Fbx/FbxObject.h"
#include "Platform/Fbx/FbxTime.h"

#include <cstdint>
#include <vector>

// One animated value over time. Between two keys the first key's interpolation applies:
// constant, linear or cubic (Hermite with the keys' slopes); before the first key and after the
// last the nearest key's value holds.
class FbxAnimCurve : public FbxObject
{
public:
	static const FbxClassId ClassId;
	const FbxClassId& GetClassId() const override { return ClassId; }

	enum EInterpolationType
	{
		eInterpolationConstant = 0x00000002,
		eInterpolationLinear = 0x00000004,
		eInterpolationCubic = 0x00000008
	};

	enum ETangentMode
	{
		eTangentAuto = 0x00000100,
		eTangentTCB = 0x00000200,
		eTangentUser = 0x00000400,
		eTangentGenericBreak = 0x00000800,
		eTangentGenericClamp = 0x00001000,
		eTangentGenericClampProgressive = 0x00004000
	};

	struct Key
	{
		std::int64_t time = 0;
		float value = 0.0f;
		// Interpolation and tangent flags as stored in the file.
		std::int32_t flags = eInterpolationLinear;
		// Slopes in units per second: leaving this key, and arriving at the next one.
		float rightSlope = 0.0f;
		float nextLeftSlope = 0.0f;
	};

	int KeyGetCount() const { return static_cast<int>(myKeys.size()); }
	// Keys must come in time order.
	void SetKeys(std::vector<Key> aKeys);

	float Evaluate(const FbxTime& aTime) const;

private:
	// Slope leaving key anIndex (aLeaving) or arriving at it, as its tangent mode computes it.
	double GetSlope(std::size_t anIndex, bool aLeaving) const;
	double GetAutoSlope(std::size_t anIndex) const;

	std::vector<Key> myKeys;
};

// The X, Y and Z channels of one animated property: a curve each, or a fixed value.
class FbxAnimCurveNode : public FbxObject
{
public:
	static const FbxClassId ClassId;
	const FbxClassId& GetClassId() const override { return ClassId; }

	void SetChannelDefault(int aChannel, double aDefault);
	void SetChannelCurve(int aChannel, const FbxAnimCurve* aCurve);
	double Evaluate(int aChannel, const FbxTime& aTime) const;

private:
	double myDefaults[3] = { 0.0, 0.0, 0.0 };
	const FbxAnimCurve* myCurves[3] = { nullptr, nullptr, nullptr };
};

class FbxAnimLayer : public FbxObject
{
public:
	static const FbxClassId ClassId;
	const FbxClassId& GetClassId() const override { return ClassId; }
};

// One take: its layers are its sources.
class FbxAnimStack : public FbxObject
{
public:
	static const FbxClassId ClassId;
	const FbxClassId& GetClassId() const override { return ClassId; }
};
