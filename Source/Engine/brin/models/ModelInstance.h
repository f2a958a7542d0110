#pragma once

#include "CommonUtilities/Math/Color.h"
#include "Engine/brin/math/Transform.h"

#include <memory>
#include <string>

namespace Vesk
{
	class Model;

	// A placed static model; a value that the render buffer copies every frame.
	class ModelInstance
	{
	public:
		void Init(const std::shared_ptr<Model>& aModel);
		std::shared_ptr<Model> GetModel() const;

		void SetColor(const CommonUtilities::Color& aColor);
		const CommonUtilities::Color& GetColor() const;
		void SetTransform(const Transform& aTransform);
		const Transform& GetTransform() const;
		// The model shader the model pass looks up; empty or unknown names draw with the default one.
		void SetShaderName(const std::string& aName);
		const std::string& GetShaderName() const;

		// Drawn after every other model with depth testing off, and casts no shadow.
		bool drawOnTop = false;

	private:
		std::string myShaderName;
		CommonUtilities::Color myColor;
		std::shared_ptr<Model> myModel;
		Transform myTransform;
	};
}
