#pragma once

#include "Engine/brin/math/Matrix4x4.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vesk
{
	inline constexpr std::size_t MAX_ANIMATION_BONES = 64;

	// One matrix per joint index.
	using JointMatrices = std::array<Matrix4x4, MAX_ANIMATION_BONES>;

	struct Joint
	{
		// Row-vector form: takes the bound mesh into the joint's space.
		Matrix4x4 myInverseBindMatrix;
		int32_t myParent = -1;
		std::vector<uint32_t> myChildren;
		// The short name, which keys the joint's entries in animation frames.
		std::string myName;
	};

	// Joint 0 is the root of the pose walk.
	struct Skeleton
	{
		std::string myName;
		std::vector<Joint> Joints;
		std::unordered_map<std::string, std::size_t> myJointIndexByName;
		std::vector<std::string> myJointNames;
		std::unordered_map<std::string, std::size_t> mySecondaryIndexByName;
	};
}
