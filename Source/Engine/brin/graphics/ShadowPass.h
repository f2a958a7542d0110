#pragma once

#include "CommonUtilities/Math/Color.h"
#include "CommonUtilities/Math/Vector3.h"
#include "Engine/brin/graphics/Camera.h"
#include "Engine/brin/graphics/DepthBuffer.h"
#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"

#include <cstdint>
#include <functional>

namespace Vesk
{
	class GraphicsStateStack;
}

// Renders the directional light's depth map with an orthographic camera that sits at the bottom-left
// corner of the area it covers, and publishes the light's matrices and colour (b6) for the main pass.
//
// The map covers 16384 by 16384 texels of 3 units each. The software renderer cannot clear a
// gibibyte every frame and stay playable, so only a window of 4096 by 4096 of those texels is
// stored: the one around the focus (the point the view is on), on the same texel grid. Casters
// outside the window cast nothing, and points outside it are lit.
class ShadowPass
{
public:
	// Draws the models into the bound depth map with the state stack it is handed.
	using ModelPass = std::function<void(Vesk::GraphicsStateStack& aGraphicsState)>;

	static constexpr uint32_t ourMapSize = 16384;
	static constexpr uint32_t ourStoredSize = 4096;
	static ShadowPass* ourInstance;

	ShadowPass() = default;
	~ShadowPass();
	ShadowPass(const ShadowPass&) = delete;
	ShadowPass& operator=(const ShadowPass&) = delete;

	// Render thread, once. False when a constant buffer cannot be made.
	bool Init();
	// Render thread, every frame before the main pass. A buffer that cannot be mapped skips the rest.
	void Render(const ModelPass& aModelPass);

	// Logic thread.
	void SetLightPosition(const CommonUtilities::Vector3f& aPosition);
	void SetLightRotation(const CommonUtilities::Vector3f& aRotation);
	// Render thread: the world point the stored window is centred on.
	void SetFocus(const CommonUtilities::Vector3f& aFocus);

	ID3D11ShaderResourceView* GetShadowMap() const { return myDepthBuffer.GetShaderResourceView(); }
	ID3D11SamplerState* GetComparisonSampler() const { return myComparisonSampler.Get(); }
	const Vesk::Camera& GetCamera() const { return myCamera; }

private:
	// The stored window's offset from the light camera, in units, snapped to whole texels and kept inside the map.
	float WindowOrigin(float aFocus) const;
	bool WriteCameraBuffer();
	bool WriteLightBuffer();

	Vesk::Camera myCamera;
	Vesk::DepthBuffer myDepthBuffer;
	Microsoft::WRL::ComPtr<ID3D11Buffer> myCameraBuffer;
	Microsoft::WRL::ComPtr<ID3D11Buffer> myLightBuffer;
	Microsoft::WRL::ComPtr<ID3D11SamplerState> myComparisonSampler;
	CommonUtilities::Vector3f myLightPosition;
	CommonUtilities::Vector3f myLightRotation;
	CommonUtilities::Vector3f myFocus;
	float myUnitsPerTexel = 3.0f;
	CommonUtilities::Color myLightColor{ 1.0f, 1.0f, 1.0f, 1.0f };
};
