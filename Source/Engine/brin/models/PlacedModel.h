#pragma once

#include "CommonUtilities/Math/Color.h"
#include "Engine/brin/math/Matrix4x4.h"
#include "Engine/brin/math/Transform.h"
#include "Engine/brin/models/ModelTextures.h"

#include <memory>
#include <string>

namespace Vesk
{
	class Model;
	class ModelShader;

	// What both kinds of model instance hold: the shared model, the shader it is looked up with, its
	// colour, textures and placement.
	class PlacedModel
	{
	public:
		// Stores the model and shows the error texture on its first mesh until textures are set.
		void Init(const std::shared_ptr<Model>& aModel);
		std::shared_ptr<Model> GetModel() const;

		void SetColor(const CommonUtilities::Color& aColor);
		const CommonUtilities::Color& GetColor() const;
		void SetTransform(const Transform& aTransform);
		const Transform& GetTransform() const;
		// The model shader the model pass looks up; empty or unknown names draw with the default one.
		void SetShaderName(const std::string& aName);
		const std::string& GetShaderName() const;
		// The mesh count comes from aModel, not from the instance's own model.
		void SetTextures(const Model& aModel, std::wstring anAlbedo, std::wstring aNormal, std::wstring aMaterial);
		const ModelTextures& GetTextures() const { return myTextures; }
		// Nothing of what lies behind the model shows through it: its colour and every albedo are opaque.
		bool IsOpaque() const;

	protected:
		// Null bone matrices draw the model unskinned.
		void RenderMeshes(ModelShader& aShader, bool aUsePixelShader, const Matrix4x4* someBoneMatrices) const;

	private:
		std::shared_ptr<Model> myModel;
		std::string myShaderName;
		CommonUtilities::Color myColor;
		ModelTextures myTextures;
		Transform myTransform;
	};
}
