#pragma once

#include <memory>
#include <string>

namespace Vesk
{
	class AnimatedModelInstance;
	class InstancedModelShader;
	class ModelInstance;
	class ModelShader;

	// Owns the engine's built-in model shaders and draws model instances with them or with a shader
	// of the registry, which holds the named model shaders that records choose by name.
	class ModelDrawer
	{
	public:
		// Every built-in shader exists from here on; Init loads them.
		ModelDrawer();
		// The registered shaders belong to the device that goes with the drawer, so they go too.
		~ModelDrawer();
		ModelDrawer(const ModelDrawer&) = delete;
		ModelDrawer& operator=(const ModelDrawer&) = delete;

		// False at the first built-in shader that cannot be made.
		bool Init();

		void Draw(const ModelInstance& anInstance);
		void DrawWithShader(const ModelInstance& anInstance, const std::shared_ptr<ModelShader>& aShader, bool aUsePixelShader);
		void DrawAnimated(const AnimatedModelInstance& anInstance);
		void DrawAnimatedWithShader(const AnimatedModelInstance& anInstance, const std::shared_ptr<ModelShader>& aShader);

		// Registers a new shader under the name, replacing any, and loads it; a shader whose files
		// fail to load stays registered and draws nothing.
		static void CreateShader(std::string aName, std::wstring aVertexShaderPath, std::wstring aPixelShaderPath);
		// Empty when the name holds no shader; the name is registered (empty) from then on.
		static std::shared_ptr<ModelShader> GetShader(const std::string& aName);

	private:
		std::unique_ptr<ModelShader> myDefaultShader;
		std::unique_ptr<ModelShader> myAnimatedShader;
		std::unique_ptr<ModelShader> myPbrShader;
		std::unique_ptr<ModelShader> myAnimatedPbrShader;
		std::unique_ptr<InstancedModelShader> myInstancedShader;
	};
}
