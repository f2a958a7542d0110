#pragma once

#include "EngineFixture.h"
#include "Engine/brin/graphics/Camera.h"
#include "Engine/brin/graphics/ShadowPass.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace Vesk
{
	class AnimatedModelInstance;
	class ModelDrawer;
	class ModelInstance;
}

// The engine with the game's model shaders registered, a camera looking down at the origin from
// the front and a sun shining down at a slant whose shadow map covers the origin. A frame runs the
// shadow pass and then the main pass as the render loop does, each with the same draw callback.
class ModelSceneTest : public EngineTest
{
protected:
	// Light pass (true) or main pass (false).
	using DrawModels = std::function<void(bool aLightPass)>;

	void SetUp() override;
	void TearDown() override;

	// With receivers named, the shadow pass has the camera as its view from then on.
	Platform::Pixels RenderFrame(const DrawModels& aDraw, const ShadowPass::ReceiverPass& aReceivers = {});
	Vesk::ModelDrawer& GetModelDrawer();
	// As the render loop draws a model: in the main pass with the given shader, in the light pass
	// with the light's shader and only where the shadow pass takes it as a caster.
	void DrawModel(const Vesk::ModelInstance& aModel, bool aLightPass, const char* aShader = "Textured");
	void DrawModel(const Vesk::AnimatedModelInstance& aModel, bool aLightPass, const char* aShader = "Animated_Textured");

	// Pixels with any channel more than 3/255 apart.
	static std::size_t CountDifferingPixels(const Platform::Pixels& aFirst, const Platform::Pixels& aSecond);

	Vesk::Camera myCamera;
	std::unique_ptr<ShadowPass> myShadowPass;
	CommonUtilities::Vector3f mySunRotation{ 45.0f, 150.0f, 0.0f };
};
