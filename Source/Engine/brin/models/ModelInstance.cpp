#include "Engine/brin/models/ModelInstance.h"

#include "Engine/brin/models/ModelRendering.h"

namespace Vesk
{
	void ModelInstance::Init(const std::shared_ptr<Model>& aModel)
	{
		myModel = aModel;
		myTextures.SetErrorAlbedo();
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

	void ModelInstance::SetTextures(const Model& aModel, std::wstring anAlbedo, std::wstring aNormal, std::wstring aMaterial)
	{
		myTextures.Set(aModel, anAlbedo, aNormal, aMaterial);
	}

	void ModelInstance::Render(ModelShader& aShader, bool aUsePixelShader) const
	{
		RenderModel({ myModel.get(), myColor, myTransform, myTextures, nullptr }, aShader, aUsePixelShader);
	}
}
