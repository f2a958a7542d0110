#pragma once

#include "CommonUtilities/Math/Color.h"
#include "Engine/brin/math/Matrix4x4.h"
#include "Engine/brin/math/Transform.h"

namespace Vesk
{
	class Model;
	class ModelShader;
	class ModelTextures;

	// What one instance of either kind hands its shader.
	struct ModelDraw
	{
		Model* myModel;
		const CommonUtilities::Color& myColor;
		const Transform& myTransform;
		const ModelTextures& myTextures;
		// Null for a static model.
		const Matrix4x4* myBoneMatrices;
	};

	// Writes the colour into the shared model, then draws each mesh with the instance's world matrix.
	void RenderModel(const ModelDraw& aDraw, ModelShader& aShader, bool aUsePixelShader);
}
