/*
 * Keeps the state of one placed model and passes it on for drawing. The model itself is shared,
 * while colour, textures and transform belong to the instance and are handed over together at each
 * draw.
 */
#include "Engine/brin/models/PlacedModel.h"

#include "Engine/brin/models/Model.h"
#include "Engine/brin/models/ModelRendering.h"

namespace Vesk
{
	void PlacedModel::Init(const std::shared_ptr<Model>& aModel)
	{
		myModel = aModel;
		// Touches the first slot's albedo only; other textures set earlier stay.
		myTextures.SetErrorAlbedo();
	}

	std::shared_ptr<Model> PlacedModel::GetModel() const
	{
		return myModel;
	}

	void PlacedModel::SetColor(const CommonUtilities::Color& aColor)
	{
		myColor = aColor;
	}

	const CommonUtilities::Color& PlacedModel::GetColor() const
	{
		return myColor;
	}

	void PlacedModel::SetTransform(const Transform& aTransform)
	{
		myTransform = aTransform;
	}

	const Transform& PlacedModel::GetTransform() const
	{
		return myTransform;
	}

	void PlacedModel::SetShaderName(const std::string& aName)
	{
		myShaderName = aName;
	}

	const std::string& PlacedModel::GetShaderName() const
	{
		return myShaderName;
	}

	void PlacedModel::SetTextures(const Model& aModel, std::wstring anAlbedo, std::wstring aNormal, std::wstring aMaterial)
	{
		myTextures.Set(aModel, anAlbedo, aNormal, aMaterial);
	}

	bool PlacedModel::IsOpaque() const
	{
		// A colour alpha of 0.5 settles the answer without looking at textures. With no model
		// there are no meshes to check, so the colour alone decides.
		return myColor.a >= 1.0f && (myModel == nullptr || myTextures.AreAlbedosOpaque(myModel->GetMeshes().size()));
	}

	void PlacedModel::RenderMeshes(ModelShader& aShader, bool aUsePixelShader, const Matrix4x4* someBoneMatrices) const
	{
		// The draw record refers to this instance's members instead of copying them, so it is
		// meant for this call only.
		RenderModel({ myModel.get(), myColor, myTransform, myTextures, someBoneMatrices }, aShader, aUsePixelShader);
	}
}
