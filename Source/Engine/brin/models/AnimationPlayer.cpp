/*
 * Turns clip time into joint matrices in two stages. Update moves the clock, picks two
 * neighbouring frames and writes local matrices into the player, provided that an animation is
 * bound and the state is Playing. The static functions then take a model and a local pose:
 * UpdatePose fills the global matrices and the joint count, and ComputeSkinning reads both, so it
 * has to run second. When interpolating, rotations blend as quaternions, while position and scale
 * blend linearly.
 */
#include "Engine/brin/models/AnimationPlayer.h"

#include "Engine/brin/models/Model.h"

#include <algorithm>
#include <cmath>

namespace Vesk
{
	namespace
	{
		constexpr float DegreesToRadians = 0.017453292f;
		// A float just above 0.0005: pairs whose dot product is larger blend linearly.
		constexpr float LinearBlendThreshold = 0.00050002337f;

		CommonUtilities::Vector3f Lerp(const CommonUtilities::Vector3f& aFrom, const CommonUtilities::Vector3f& aTo, float aT)
		{
			return aFrom + (aTo - aFrom) * aT;
		}

		// S x R x T for row vectors, built row by row.
		Matrix4x4 ComposeMatrix(const CommonUtilities::Vector3f& aScale, const Quaternion& aRotation, const CommonUtilities::Vector3f& aPosition)
		{
			Matrix4x4 matrix = QuaternionToMatrix(aRotation);
			const float scale[3] = { aScale.x, aScale.y, aScale.z };
			for (int row = 1; row <= 3; ++row)
			{
				for (int column = 1; column <= 3; ++column)
				{
					// Scaling row r of the rotation by component r gives the same result as scale
					// matrix times rotation matrix, so the scale acts along the joint's own axes
					// before it is turned.
					matrix(row, column) *= scale[row - 1];
				}
			}
			matrix(4, 1) = aPosition.x;
			matrix(4, 2) = aPosition.y;
			matrix(4, 3) = aPosition.z;
			return matrix;
		}

		Matrix4x4 Blend(const Transform& aFrom, const Transform& aTo, float aT)
		{
			const Quaternion from = EulerToQuaternion(aFrom.GetRotation() * DegreesToRadians);
			const Quaternion to = EulerToQuaternion(aTo.GetRotation() * DegreesToRadians);
			return ComposeMatrix(Lerp(aFrom.GetScale(), aTo.GetScale(), aT), AnimationPlayer::Slerp(from, to, aT),
				Lerp(aFrom.GetPosition(), aTo.GetPosition(), aT));
		}
	}

	void AnimationPlayer::Bind(const std::shared_ptr<Animation>& anAnimation, const std::shared_ptr<Model>& aModel)
	{
		myAnimation = anAnimation;
		myModel = aModel;
		myFramesPerSecond = anAnimation ? anAnimation->myFramesPerSecond : 0.0f;
	}

	void AnimationPlayer::Update(float aDeltaTime)
	{
		if (myState != AnimationState::Playing || !myAnimation)
		{
			return;
		}
		// The clock moves even when there are no frames or no model. It also brings a negative
		// time back to 0 or more, which the casts to unsigned below need.
		AdvanceClock(aDeltaTime);
		const uint32_t frameCount = static_cast<uint32_t>(myAnimation->myFrames.size());
		// With no frames, frameCount - 1 would wrap around to a huge index, and a rate of 0 would
		// divide by zero.
		if (frameCount == 0 || myFramesPerSecond <= 0.0f)
		{
			return;
		}
		// At 10 frames per second a time of 0.25 gives f = 2.5: frame 2, next frame 3 and t = 0.5.
		const float f = myTime / (1.0f / myFramesPerSecond);
		const float whole = std::floor(f);
		// Rounding can put the end of a clip one frame past its table: hold the last frame there.
		const uint32_t frame = std::min(static_cast<uint32_t>(whole), frameCount - 1);
		const float t = frame == static_cast<uint32_t>(whole) ? f - whole : 0.0f;
		uint32_t next = frame;
		// While playing, the last frame blends towards frame 0. A clip that AdvanceClock has just
		// finished blends with its own last frame instead, so it ends exactly there.
		if (myState != AnimationState::Finished)
		{
			next = frame + 1 == frameCount ? 0 : frame + 1;
		}
		if (!myModel)
		{
			return;
		}
		SamplePose(frame, next, t);
		myJointCount = myModel->GetSkeleton().Joints.size();
	}

	void AnimationPlayer::AdvanceClock(float aDeltaTime)
	{
		const float duration = myAnimation->myDuration;
		myTime += aDeltaTime;
		if (myTime >= duration)
		{
			if (!myIsLooping)
			{
				myTime = duration;
				myState = AnimationState::Finished;
			}
			else
			{
				// A clip without length is a still pose.
				myTime = duration > 0.0f ? std::fmod(myTime, duration) : 0.0f;
			}
		}
		else if (myTime < 0.0f)
		{
			// In a 2 second looping clip, -0.25 wraps to 1.75. A time of -2 gives 2, which is not
			// below the duration, so it becomes 0. Without looping the clock stops at 0 and the
			// state stays Playing.
			const float wrapped = duration > 0.0f ? std::fmod(myTime, duration) + duration : 0.0f;
			myTime = myIsLooping && wrapped < duration ? wrapped : 0.0f;
		}
	}

	void AnimationPlayer::SamplePose(uint32_t aFrame, uint32_t aNext, float aT)
	{
		const std::vector<Joint>& joints = myModel->GetSkeleton().Joints;
		const AnimationFrame& current = myAnimation->myFrames[aFrame];
		const AnimationFrame& following = myAnimation->myFrames[aNext];
		// The pose array has MAX_ANIMATION_BONES entries, so joints past that are not sampled.
		const std::size_t count = std::min(joints.size(), MAX_ANIMATION_BONES);
		for (std::size_t joint = 0; joint < count; ++joint)
		{
			const Transform* from = FindBoneTransform(current, joints[joint].myName);
			if (from == nullptr)
			{
				continue;
			}
			if (!myInterpolate)
			{
				myLocalPose[joint] = from->GetMatrix();
				continue;
			}
			const Transform* to = FindBoneTransform(following, joints[joint].myName);
			// A bone missing from the following frame blends with itself and so holds still.
			myLocalPose[joint] = Blend(*from, to != nullptr ? *to : *from, aT);
		}
	}

	Quaternion AnimationPlayer::Slerp(const Quaternion& aFrom, Quaternion aTo, float aT)
	{
		float dot = aFrom.w * aTo.w + aFrom.x * aTo.x + aFrom.y * aTo.y + aFrom.z * aTo.z;
		// A quaternion and its negative are the same rotation. Flipping one of them when the dot
		// product is negative, say from -0.8 to 0.8, makes the blend take the shorter way round.
		if (dot < 0.0f)
		{
			aTo = { -aTo.w, -aTo.x, -aTo.y, -aTo.z };
			dot = -dot;
		}
		float fromWeight = 1.0f - aT;
		float toWeight = aT;
		if (dot <= LinearBlendThreshold)
		{
			const float theta = std::acos(dot);
			const float sine = std::sin(theta);
			fromWeight = std::sin((1.0f - aT) * theta) / sine;
			toWeight = std::sin(aT * theta) / sine;
		}
		Quaternion result{ fromWeight * aFrom.w + toWeight * aTo.w, fromWeight * aFrom.x + toWeight * aTo.x,
			fromWeight * aFrom.y + toWeight * aTo.y, fromWeight * aFrom.z + toWeight * aTo.z };
		if (dot > LinearBlendThreshold)
		{
			// A straight blend shortens the quaternion: halfway between two unit ones with a dot
			// product of 0.5 the length is about 0.87. The sine weights keep unit length and skip
			// this.
			const float length = std::sqrt(result.w * result.w + result.x * result.x + result.y * result.y + result.z * result.z);
			result = { result.w / length, result.x / length, result.y / length, result.z / length };
		}
		return result;
	}

	const Transform* AnimationPlayer::FindBoneTransform(const AnimationFrame& aFrame, const std::string& aBoneName)
	{
		const auto found = aFrame.find(aBoneName);
		return found != aFrame.end() ? &found->second : nullptr;
	}

	void AnimationPlayer::UpdatePose(const Model& aModel, const JointMatrices& aLocalPose, uint64_t aJointCount, PoseBuffer& anOutPose)
	{
		if (!aModel.GetSkeleton().Joints.empty())
		{
			UpdateJoint(aModel, aLocalPose, anOutPose, 0, Matrix4x4());
		}
		anOutPose.myJointCount = aJointCount;
	}

	void AnimationPlayer::UpdateJoint(const Model& aModel, const JointMatrices& aLocalPose, PoseBuffer& anOutPose, std::size_t aJoint,
		const Matrix4x4& aParent)
	{
		// Written before the children are visited, because each child multiplies its own local
		// matrix by this one.
		anOutPose.myGlobals[aJoint] = aLocalPose[aJoint] * aParent;
		for (const uint32_t child : aModel.GetSkeleton().Joints[aJoint].myChildren)
		{
			UpdateJoint(aModel, aLocalPose, anOutPose, child, anOutPose.myGlobals[aJoint]);
		}
	}

	void AnimationPlayer::ComputeSkinning(const Model& aModel, const PoseBuffer& aPose, JointMatrices& anOutMatrices)
	{
		const std::vector<Joint>& joints = aModel.GetSkeleton().Joints;
		// The pose's count can be the full skeleton size, so the array size bounds it too. A
		// player that has not sampled a pose yet reports 0, which leaves the output as it was.
		const std::size_t count = std::min({ static_cast<std::size_t>(aPose.myJointCount), joints.size(), MAX_ANIMATION_BONES });
		for (std::size_t joint = 0; joint < count; ++joint)
		{
			anOutMatrices[joint] = joints[joint].myInverseBindMatrix * aPose.myGlobals[joint];
		}
	}
}
