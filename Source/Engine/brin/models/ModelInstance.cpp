#include "Engine/brin/models/ModelInstance.h"

namespace Vesk
{
	void ModelInstance::Init(const std::shared_ptr<Model>& aModel)
	{
		myModel = aModel;
	}

	std::shared_ptr<Model> ModelInstance::GetModel() const
	{
		return myModel;
	}

	void ModelInstance::SetColor(const CommonUtilities::Color& aColor)
	{
		myColor = aColor;
	}

	const CommonUtilities::Color& ModelInstance::GetColor() const
	{
		return myColor;
	}

	void ModelInstance::SetTransform(const Transform& aTransform)
	{
		myTransform = aTransform;
	}

	const Transform& ModelInstance::GetTransform() const
	{
		return myTransform;
	}

	void ModelInstance::SetShaderName(const std::string& aName)
	{
		myShaderName = aName;
	}

	const std::string& ModelInstance::GetShaderName() const
	{
		return myShaderName;
	}
}
