/*
 * Turns a player's local pose into this instance's skinning matrices and draws with them; without
 * a model the old matrices stay.
 */
#include "Engine/brin/models/AnimatedModelInstance.h"

#include "Engine/brin/models/AnimationPlayer.h"

namespace Vesk
{
	void AnimatedModelInstance::UpdateAnimation(const AnimationPlayer& aPlayer)
	{
		const std::shared_ptr<Model> model = GetModel();
		if (!model)
		{
			return;
		}
		PoseBuffer pose;
		// Must come before ComputeSkinning, which reads the global matrices and joint count
		// written here.
		AnimationPlayer::UpdatePose(*model, aPlayer.GetLocalPose(), aPlayer.GetJointCount(), pose);
		AnimationPlayer::ComputeSkinning(*model, pose, myBoneMatrices);
	}

	void AnimatedModelInstance::Render(ModelShader& aShader) const
	{
		RenderMeshes(aShader, true, myBoneMatrices.data());
	}
}
