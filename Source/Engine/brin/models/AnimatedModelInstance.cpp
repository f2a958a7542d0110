#include "Engine/brin/models/AnimatedModelInstance.h"

#include "Engine/brin/models/AnimationPlayer.h"
#include "Engine/brin/models/ModelRendering.h"

namespace Vesk
{
	void AnimatedModelInstance::Init(const std::shared_ptr<Model>& aModel)
	{
		myModel = aModel;
		myTextures.SetErrorAlbedo();
	}

	std::shared_ptr<Model> AnimatedModelInstance::GetModel() const
	{
		return myModel;
	}

	void AnimatedModelInstance::SetColor(const CommonUtilities::Color& aColor)
	{
		myColor = aColor;
	}

	const CommonUtilities::Color& AnimatedModelInstance::GetColor() const
	{
		return myColor;
	}

	void AnimatedModelInstance::SetTransform(const Transform& aTransform)
	{
		myTransform = aTransform;
	}

	const Transform& AnimatedModelInstance::GetTransform() const
	{
		return myTransform;
	}

	void AnimatedModelInstance::SetShaderName(const std::string& aName)
	{
		myShaderName = aName;
	}

	const std::string& AnimatedModelInstance::GetShaderName() const
	{
		return myShaderName;
	}

	void AnimatedModelInstance::SetTextures(const Model& aModel, std::wstring anAlbedo, std::wstring aNormal, std::wstring aMaterial)
	{
		myTextures.Set(aModel, anAlbedo, aNormal, aMaterial);
	}

	void AnimatedModelInstance::UpdateAnimation(const AnimationPlayer& aPlayer)
	{
		if (!myModel)
		{
			return;
		}
		PoseBuffer pose;
		AnimationPlayer::UpdatePose(*myModel, aPlayer.GetLocalPose(), aPlayer.GetJointCount(), pose);
		AnimationPlayer::ComputeSkinning(*myModel, pose, myBoneMatrices);
	}

	void AnimatedModelInstance::Render(ModelShader& aShader) const
	{
		RenderModel({ myModel.get(), myColor, myTransform, myTextures, myBoneMatrices.data() }, aShader, true);
	}
}
