/*
 * Evaluates keyframe curves and the three-channel nodes that refer to them. A curve node asks its
 * channel's curve for a value, or gives the channel default when there is none. The curve finds
 * the two keys around the time and blends them as the earlier key's flags say, fetching slopes
 * only for cubic segments. All lookups depend on the time order that SetKeys asserts.
 */
#include "Platform/Fbx/FbxAnimCurve.h"

#include "Platform/System/Assert.h"

#include <algorithm>

const FbxClassId FbxAnimCurve::ClassId{ "FbxAnimCurve", &FbxObject::ClassId };
const FbxClassId FbxAnimCurveNode::ClassId{ "FbxAnimCurveNode", &FbxObject::ClassId };
const FbxClassId FbxAnimLayer::ClassId{ "FbxAnimLayer", &FbxObject::ClassId };
const FbxClassId FbxAnimStack::ClassId{ "FbxAnimStack", &FbxObject::ClassId };

void FbxAnimCurve::SetKeys(std::vector<Key> aKeys)
{
	// Keys with equal times pass this check; Evaluate then uses the last of them for later times.
	CU_ASSERT(std::is_sorted(aKeys.begin(), aKeys.end(), [](const Key& a, const Key& b) { return a.time < b.time; }) &&
		"Curve keys must be in time order");
	myKeys = std::move(aKeys);
}

float FbxAnimCurve::Evaluate(const FbxTime& aTime) const
{
	if (myKeys.empty())
	{
		return 0.0f;
	}
	const std::int64_t time = aTime.Get();
	if (time <= myKeys.front().time)
	{
		return myKeys.front().value;
	}
	if (time >= myKeys.back().time)
	{
		return myKeys.back().value;
	}
	// Finds the first key strictly later than the time. The two end checks above guarantee that it
	// exists and has a key before it, and that the two times differ, so the divisions below cannot
	// be by zero.
	const auto next = std::upper_bound(myKeys.begin(), myKeys.end(), time, [](std::int64_t aTime, const Key& aKey) { return aTime < aKey.time; });
	const std::size_t index = static_cast<std::size_t>(next - myKeys.begin()) - 1;
	const Key& key = myKeys[index];
	const Key& following = *next;
	if ((key.flags & eInterpolationConstant) != 0)
	{
		return key.value;
	}
	// Slopes are per second while s runs from 0 to 1, so they are multiplied by the segment's
	// length in seconds.
	const double span = static_cast<double>(following.time - key.time) / static_cast<double>(FbxTime::TicksPerSecond);
	const double s = static_cast<double>(time - key.time) / static_cast<double>(following.time - key.time);
	if ((key.flags & eInterpolationCubic) == 0)
	{
		// With keys 10 at tick 0 and 20 at tick 100, tick 25 gives s = 0.25 and the value 12.5.
		return static_cast<float>(key.value + (following.value - key.value) * s);
	}
	const double s2 = s * s;
	const double s3 = s2 * s;
	const double startSlope = GetSlope(index, true) * span;
	const double endSlope = GetSlope(index + 1, false) * span;
	// Cubic Hermite weights. With values 0 and 10 and flat slopes, s = 0.25 gives 0.15625 * 10 =
	// 1.5625.
	return static_cast<float>((2.0 * s3 - 3.0 * s2 + 1.0) * key.value + (s3 - 2.0 * s2 + s) * startSlope +
		(-2.0 * s3 + 3.0 * s2) * following.value + (s3 - s2) * endSlope);
}

// An arriving slope needs anIndex to be at least 1, since it is looked up in the key before.
double FbxAnimCurve::GetSlope(std::size_t anIndex, bool aLeaving) const
{
	// User and broken tangents carry their slopes in the file; the arriving slope of a key is
	// stored with the key before it.
	const std::size_t owner = aLeaving ? anIndex : anIndex - 1;
	const Key& key = myKeys[owner];
	if ((key.flags & (eTangentUser | eTangentGenericBreak)) != 0)
	{
		return aLeaving ? key.rightSlope : key.nextLeftSlope;
	}
	return GetAutoSlope(anIndex);
}

double FbxAnimCurve::GetAutoSlope(std::size_t anIndex) const
{
	// Catmull-Rom through the neighbours; flat at the ends and, for clamped keys, at extremes.
	if (anIndex == 0 || anIndex + 1 >= myKeys.size())
	{
		return 0.0;
	}
	const Key& previous = myKeys[anIndex - 1];
	const Key& key = myKeys[anIndex];
	const Key& next = myKeys[anIndex + 1];
	// Equal neighbours count as extremes, so a clamped key on a plateau stays flat instead of
	// overshooting.
	const bool extreme = (key.value >= previous.value && key.value >= next.value) || (key.value <= previous.value && key.value <= next.value);
	if (extreme && (key.flags & (eTangentGenericClamp | eTangentGenericClampProgressive)) != 0)
	{
		return 0.0;
	}
	const double span = static_cast<double>(next.time - previous.time) / static_cast<double>(FbxTime::TicksPerSecond);
	// Values 0, 5 and 12 at 0, 1 and 3 seconds give the middle key 12 / 3 = 4 units per second.
	return span > 0.0 ? (next.value - previous.value) / span : 0.0;
}

void FbxAnimCurveNode::SetChannelDefault(int aChannel, double aDefault)
{
	CU_ASSERT(aChannel >= 0 && aChannel < 3 && "Curve node channel out of range");
	myDefaults[aChannel] = aDefault;
}

void FbxAnimCurveNode::SetChannelCurve(int aChannel, const FbxAnimCurve* aCurve)
{
	CU_ASSERT(aChannel >= 0 && aChannel < 3 && "Curve node channel out of range");
	// Only the pointer is kept, so the curve must outlive its use here. Null returns the channel
	// to its default.
	myCurves[aChannel] = aCurve;
}

double FbxAnimCurveNode::Evaluate(int aChannel, const FbxTime& aTime) const
{
	CU_ASSERT(aChannel >= 0 && aChannel < 3 && "Curve node channel out of range");
	const FbxAnimCurve* curve = myCurves[aChannel];
	// A curve without keys would evaluate to 0, so it is treated like a missing one and the
	// default applies.
	return curve != nullptr && curve->KeyGetCount() > 0 ? curve->Evaluate(aTime) : myDefaults[aChannel];
}
