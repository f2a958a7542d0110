#pragma once

#include <memory>
#include <string>

namespace Vesk
{
	class AnimatedModelInstance;
	class ModelInstance;
	class ModelShader;

	// Draws model instances, and keeps the named model shaders that records choose by name. For
	// now no shader can be built: every name answers an empty shader and draws do nothing.
	class ModelDrawer
	{
	public:
		bool Init();

		void Draw(const ModelInstance& anInstance);
		void DrawWithShader(const ModelInstance& anInstance, const std::shared_ptr<ModelShader>& aShader, bool aUsePixelShader);
		void DrawAnimated(const AnimatedModelInstance& anInstance);
		void DrawAnimatedWithShader(const AnimatedModelInstance& anInstance, const std::shared_ptr<ModelShader>& aShader);

		static void CreateShader(std::string aName, std::wstring aVertexShaderPath, std::wstring aPixelShaderPath);
		// Empty when the name holds no shader.
		static std::shared_ptr<ModelShader> GetShader(const std::string& aName);
	};
}
