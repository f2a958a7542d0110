#pragma once

#include "CommonUtilities/Math/Color.h"
#include "Engine/brin/math/Transform.h"
#include "Engine/brin/models/ModelTextures.h"
#include "Engine/brin/models/Skeleton.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Vesk
{
	class AnimationPlayer;
	class Model;
	class ModelShader;

	// A placed skinned model with its skinning matrices; a value that the render buffer copies every frame.
	class AnimatedModelInstance
	{
	public:
		// Stores the model and shows the error texture on its first mesh until textures are set.
		void Init(const std::shared_ptr<Model>& aModel);
		std::shared_ptr<Model> GetModel() const;

		void SetColor(const CommonUtilities::Color& aColor);
		const CommonUtilities::Color& GetColor() const;
		void SetTransform(const Transform& aTransform);
		const Transform& GetTransform() const;
		void SetShaderName(const std::string& aName);
		const std::string& GetShaderName() const;
		void SetTextures(const Model& aModel, std::wstring anAlbedo, std::wstring aNormal, std::wstring aMaterial);
		const ModelTextures& GetTextures() const { return myTextures; }

		// Poses the instance's skeleton with the player's local pose.
		void UpdateAnimation(const AnimationPlayer& aPlayer);
		const JointMatrices& GetBoneMatrices() const { return myBoneMatrices; }

		void Render(ModelShader& aShader) const;

		// Two words the model pass hands to the pixel shader unchanged.
		std::array<int32_t, 2> shaderParams{ 0, 0 };

	private:
		std::string myShaderName;
		CommonUtilities::Color myColor;
		Transform myTransform;
		std::shared_ptr<Model> myModel;
		ModelTextures myTextures;
		JointMatrices myBoneMatrices{};
	};
}
