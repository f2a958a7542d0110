#pragma once

#include "CommonUtilities/Math/Color.h"
#include "Engine/brin/math/Transform.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vesk
{
	class Model;

	// A placed skinned model; a value that the render buffer copies every frame.
	class AnimatedModelInstance
	{
	public:
		void Init(const std::shared_ptr<Model>& aModel);
		std::shared_ptr<Model> GetModel() const;

		void SetColor(const CommonUtilities::Color& aColor);
		const CommonUtilities::Color& GetColor() const;
		void SetTransform(const Transform& aTransform);
		const Transform& GetTransform() const;
		void SetShaderName(const std::string& aName);
		const std::string& GetShaderName() const;

		// Two words the model pass hands to the pixel shader unchanged.
		int32_t shaderParams[2] = { 0, 0 };

	private:
		std::string myShaderName;
		CommonUtilities::Color myColor;
		Transform myTransform;
		std::shared_ptr<Model> myModel;
	};
}
