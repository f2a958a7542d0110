#pragma once

#include "Engine/brin/math/Matrix4x4.h"
#include "Engine/brin/math/Quaternion.h"
#include "Engine/brin/models/Animation.h"
#include "Engine/brin/models/Skeleton.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Vesk
{
	class Model;

	// Only Playing advances the clock and the pose. Stopped and Paused are set by the player's
	// owner and hold the pose; Finished is set by Update when a clip that does not loop ends.
	enum class AnimationState : uint8_t
	{
		Ready = 1,
		Playing = 2,
		Stopped = 3,
		Paused = 4,
		Finished = 5,
	};

	// Global joint matrices between the pose walk and the skinning.
	struct PoseBuffer
	{
		JointMatrices myGlobals{};
		uint64_t myJointCount = 0;
	};

	// Plays one animation on one model: advances a clock and writes one local matrix per joint.
	class AnimationPlayer
	{
	public:
		// Takes the animation's frame rate; the clock, looping and state stay.
		void Bind(const std::shared_ptr<Animation>& anAnimation, const std::shared_ptr<Model>& aModel);
		// Only a playing player moves. A negative dt plays backwards and stops at the first frame
		// (a looping player wraps to the end instead). A joint the clip has no key for keeps its
		// last local matrix.
		void Update(float aDeltaTime);

		void SetState(AnimationState aState) { myState = aState; }
		AnimationState GetState() const { return myState; }
		void SetLooping(bool aLooping) { myIsLooping = aLooping; }
		bool IsLooping() const { return myIsLooping; }
		void SetInterpolate(bool anInterpolate) { myInterpolate = anInterpolate; }
		void SetTime(float aTime) { myTime = aTime; }
		float GetTime() const { return myTime; }
		float GetFramesPerSecond() const { return myFramesPerSecond; }
		const std::shared_ptr<Animation>& GetAnimation() const { return myAnimation; }
		const JointMatrices& GetLocalPose() const { return myLocalPose; }
		uint64_t GetJointCount() const { return myJointCount; }

		// Components in the order w, x, y, z. Pairs farther apart than a dot product of 0.0005
		// blend linearly and are renormalised.
		static Quaternion Slerp(const Quaternion& aFrom, Quaternion aTo, float aT);
		// Null when the frame holds no entry for the bone.
		static const Transform* FindBoneTransform(const AnimationFrame& aFrame, const std::string& aBoneName);

		// Walks the tree under joint 0: each global matrix is the local one times the parent's.
		static void UpdatePose(const Model& aModel, const JointMatrices& aLocalPose, uint64_t aJointCount, PoseBuffer& anOutPose);
		static void UpdateJoint(const Model& aModel, const JointMatrices& aLocalPose, PoseBuffer& anOutPose, std::size_t aJoint,
			const Matrix4x4& aParent);
		// Inverse bind matrix times global matrix per joint; entries past the joint count stay.
		static void ComputeSkinning(const Model& aModel, const PoseBuffer& aPose, JointMatrices& anOutMatrices);

	private:
		void AdvanceClock(float aDeltaTime);
		void SamplePose(uint32_t aFrame, uint32_t aNext, float aT);

		std::shared_ptr<Animation> myAnimation;
		std::shared_ptr<Model> myModel;
		float myTime = 0.0f;
		bool myIsLooping = false;
		bool myInterpolate = true;
		float myFramesPerSecond = 0.0f;
		AnimationState myState = AnimationState::Ready;
		JointMatrices myLocalPose{};
		uint64_t myJointCount = 0;
	};
}
