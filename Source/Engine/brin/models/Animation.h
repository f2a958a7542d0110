#pragma once

#include "CommonUtilities/Other/Fnv1a.h"
#include "Engine/brin/math/Transform.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vesk
{
	// Each bone's local transform in one sampled frame, by the bone's short name.
	using AnimationFrame = std::unordered_map<std::string, Transform, CommonUtilities::Fnv1aStringHash>;

	// A baked skeletal clip, shared read-only by every player once loaded.
	struct Animation
	{
		std::vector<AnimationFrame> myFrames;
		uint32_t myFrameCount = 0;
		float myFramesPerSecond = 0.0f;
		float myDuration = 0.0f;
		std::wstring myName;
	};
}
