#include "Engine/brin/models/AnimatedModelInstance.h"

namespace Vesk
{
	void AnimatedModelInstance::Init(const std::shared_ptr<Model>& aModel)
	{
		myModel = aModel;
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
}
