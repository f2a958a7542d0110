#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Engine/brin/graphics/Camera.h"

#include <functional>

namespace Vesk
{
	class GraphicsStateStack;
}

// Renders the directional light's depth map before the frame's main pass. For now it draws
// nothing of its own: it only runs the model pass it is given, as the light pass.
class ShadowPass
{
public:
	// Draws the models into the bound depth map with the state stack it is handed.
	using ModelPass = std::function<void(Vesk::GraphicsStateStack& aGraphicsState)>;

	static ShadowPass* ourInstance;

	ShadowPass() = default;
	~ShadowPass();

	void Init();
	void Render(const ModelPass& aModelPass);

	void SetLightPosition(const CommonUtilities::Vector3f& aPosition);
	void SetLightRotation(const CommonUtilities::Vector3f& aRotation);

private:
	Vesk::Camera myCamera;
	CommonUtilities::Vector3f myLightPosition;
	CommonUtilities::Vector3f myLightRotation;
};
