#pragma once

#include "CommonUtilities/Math/Color.h"
#include "CommonUtilities/Math/Vector3.h"
#include "Engine/brin/graphics/Camera.h"
#include "Engine/brin/graphics/DepthBuffer.h"
#include "Engine/brin/graphics/TexelArea.h"
#include "Engine/brin/graphics/ViewVolume.h"
#include "Engine/brin/math/Matrix4x4.h"
#include "Engine/brin/models/WorldBox.h"
#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Vesk
{
	class GraphicsStateStack;
}

// The directional light the shadow pass renders from: its pose (rotation in Euler degrees) and the
// colour the lit shaders read.
struct ShadowLight
{
	CommonUtilities::Vector3f position;
	CommonUtilities::Vector3f rotation;
	CommonUtilities::Color color{ 1.0f, 1.0f, 1.0f, 1.0f };
};

// Renders the directional light's depth map with an orthographic camera that sits at the bottom-left
// corner of the area it covers, and publishes the light's matrices and colour (b6) for the main pass.
//
// The map covers 16384 by 16384 texels of 3 units each. The software renderer cannot clear a
// gibibyte every frame and stay playable, so only a window of 4096 by 4096 of those texels is
// stored: the one around the focus (the point the view is on), on the same texel grid. Casters
// outside the window cast nothing, and points outside it are lit. Even the window is too large to
// clear every frame: only the texels the last frame's casters may have covered are cleared, and
// the model pass asks, caster by caster, whether one lands in the window at all.
//
// Given the view, the pass draws only the part of the window the view can look up: the texels
// under the parts of the receivers (the models the main pass draws) that the view shows. The rest
// of the window stays at depth 1, which no shown point reads.
class ShadowPass
{
public:
	// Draws the models into the bound depth map with the state stack it is handed.
	using ModelPass = std::function<void(Vesk::GraphicsStateStack& aGraphicsState)>;
	// Names every receiver to AddReceiver.
	using ReceiverPass = std::function<void()>;

	static constexpr uint32_t ourMapSize = 16384;
	static constexpr uint32_t ourStoredSize = 4096;
	// At 3 units the areas the levels' receivers need came to about a million texels a frame, more
	// than the 1280 x 720 screen has pixels, and the shadow pass to a quarter of the frame on two
	// cores; at 4.5 they are under half of that, and the shadows' edges only a little softer.
	static constexpr float ourDefaultUnitsPerTexel = 4.5f;
	// The map stores 16-bit depth, in steps of 1/65535 of the span between these planes, so they
	// hold no more than the levels need. The game's light sits 19770 units from the world's origin
	// along its forward; the shipped levels' pieces, each to the reach of its scaled model, lie
	// between 14400 and 24350 units from it (the intro's shots and the keystone flights stay among
	// them). Planes at 12000 and 28000 leave margins of 2400 and 3650 units, and steps of a quarter
	// of a unit, well below the ~4 units by which a lit floor's lookup point nears the light.
	static constexpr float ourNearPlane = 12000.0f;
	static constexpr float ourFarPlane = 28000.0f;
	static ShadowPass* ourInstance;

	ShadowPass() = default;
	~ShadowPass();
	ShadowPass(const ShadowPass&) = delete;
	ShadowPass& operator=(const ShadowPass&) = delete;

	// Render thread, once. False when a constant buffer or the clearing shader cannot be made.
	bool Init();
	// Render thread, every frame before the main pass. A buffer that cannot be mapped skips the rest.
	// Without a view the whole window is drawn and the receiver pass is not called.
	void Render(const ModelPass& aModelPass, const ReceiverPass& aReceiverPass = {});
	// Render thread, during the receiver pass, with the world box of every model the main pass will draw.
	void AddReceiver(const Vesk::WorldBox& aBox);
	// Render thread, during the model pass, with the world box of every model it would draw: whether
	// the model lands in the area being drawn. Only one that does may be drawn; the texels it may cover
	// are cleared before the next frame's casters are drawn.
	bool AddCaster(const Vesk::WorldBox& aBox);

	// Render thread. In the game the render loop sets the whole light between the barrier meetings,
	// as the logic thread left it (SceneLight).
	void SetLight(const ShadowLight& aLight);
	const ShadowLight& GetLight() const;
	void SetLightPosition(const CommonUtilities::Vector3f& aPosition);
	void SetLightRotation(const CommonUtilities::Vector3f& aRotation);
	// Render thread: the world point the stored window is centred on.
	void SetFocus(const CommonUtilities::Vector3f& aFocus);
	// Render thread: what the camera of the main pass that will read the map shows.
	void SetView(const Vesk::ViewVolume& aView);

	// Render thread: whether the model pass is drawing, when only where models land counts.
	bool IsDrawingCasters() const { return myIsDrawingCasters; }
	ID3D11ShaderResourceView* GetShadowMap() const { return myDepthBuffer.GetShaderResourceView(); }
	ID3D11SamplerState* GetComparisonSampler() const { return myComparisonSampler.Get(); }
	const Vesk::Camera& GetCamera() const { return myCamera; }

private:
	// Grows the area to hold the texel column and row a world point lands on, unrounded.
	void IncludePoint(Vesk::TexelArea& anArea, const Vesk::Vector4& aWorldPoint) const;
	std::vector<Vesk::TexelArea> FindDrawnAreas(const ReceiverPass& aReceiverPass);
	// The casters that land in the area, drawn through a viewport over it. False when the light buffer cannot be mapped.
	bool DrawCasters(const Vesk::TexelArea& anArea, const ModelPass& aModelPass);
	// The light's projection narrowed to the drawn area, so that a viewport over it keeps every texel where it was.
	Vesk::Matrix4x4 DrawnAreaProjection() const;
	bool CreateClearObjects();
	// Sets depth 1 over the areas the last frame's casters may have covered, and leaves the engine's
	// render state as it found it.
	void ClearCoveredAreas();
	void ClearArea(const Vesk::TexelArea& anArea);
	// The stored window's offset from the light camera, in units, snapped to whole texels and kept inside the map.
	float WindowOrigin(float aFocus) const;
	bool WriteCameraBuffer();
	bool WriteLightBuffer(const Vesk::Matrix4x4& aProjection);

	Vesk::Camera myCamera;
	Vesk::Matrix4x4 myLightView;
	Vesk::DepthBuffer myDepthBuffer;
	Microsoft::WRL::ComPtr<ID3D11VertexShader> myClearShader;
	Microsoft::WRL::ComPtr<ID3D11DepthStencilState> myClearDepthState;
	Microsoft::WRL::ComPtr<ID3D11RasterizerState> myClearRasterizerState;
	// Where the map may hold a depth below 1; all of it until the first clear.
	std::vector<Vesk::TexelArea> myCoveredAreas{ { 0.0f, 0.0f, static_cast<float>(ourStoredSize), static_cast<float>(ourStoredSize) } };
	// The area being drawn, and where its casters have landed so far.
	Vesk::TexelArea myDrawnArea;
	Vesk::TexelArea myCoveredArea;
	// Under each shown receiver named so far this frame.
	std::vector<Vesk::TexelArea> myReceiverAreas;
	std::optional<Vesk::ViewVolume> myView;
	float myWindowLeft = 0.0f;
	float myWindowTop = 0.0f;
	Microsoft::WRL::ComPtr<ID3D11Buffer> myCameraBuffer;
	Microsoft::WRL::ComPtr<ID3D11Buffer> myLightBuffer;
	Microsoft::WRL::ComPtr<ID3D11SamplerState> myComparisonSampler;
	ShadowLight myLight;
	CommonUtilities::Vector3f myFocus;
	float myUnitsPerTexel = ourDefaultUnitsPerTexel;
	bool myIsDrawingCasters = false;
};
