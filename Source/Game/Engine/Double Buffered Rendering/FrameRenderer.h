#pragma once

#include "Engine/brin/graphics/Camera.h"
#include "Engine/brin/graphics/ShadowPass.h"
#include "Engine/brin/graphics/ViewVolume.h"
#include "Engine/brin/models/AnimatedModelInstance.h"
#include "Engine/brin/models/WorldBox.h"
#include "Game/Engine/Double Buffered Rendering/NearestFirst.h"
#include "Game/Engine/Double Buffered Rendering/RenderCommands.h"
#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class SceneLight;

namespace Vesk
{
	class GraphicsStateStack;
	class ModelInstance;
	class ModelShader;
	class PlacedModel;
}

// Draws the render buffer's read side: the light's depth map, then the models, world sprites and 3D
// lines under the 3D camera, then the screen sprites, texts and 2D lines under the 2D camera. The
// cameras and the light are those of the last hand-over. The render loop draws every frame with it;
// tests draw single frames of a stepped world with it.
class FrameRenderer
{
public:
	FrameRenderer();
	~FrameRenderer();
	FrameRenderer(const FrameRenderer&) = delete;
	FrameRenderer& operator=(const FrameRenderer&) = delete;

	// Render thread, once the engine runs. False when the model constants cannot be stored.
	bool Init();
	// Render thread, between the two barrier meetings: takes the main cameras as the logic frame left
	// them, or keeps the last ones while a camera is missing, and the scene's light.
	void HandOver(const SceneLight& aLight);
	// Render thread, before the engine's frame begins: measures what the 3D camera shows, then draws
	// the depth map around the camera.
	void DrawShadows();
	// Render thread, inside the engine's frame, once the read side is sorted: with the view that
	// DrawShadows measured for the same read side.
	void Draw();

private:
	// The model pass over the read side: the main pass, or the shadow pass's light pass.
	void RenderModels(const bool aLightPass);
	// Every model of the read side, as the shadow pass's receivers: the main pass draws them all.
	void AddShadowReceivers();
	void CreateDepthStates();
	void BindShadowMap();
	void UnbindShadowMap();
	// Pixel-shader slot 7: the record's two shader values, then eight zero bytes.
	void WriteModelConstants(const Vesk::AnimatedModelInstance::ShaderParams& someShaderParams);
	// Whether the main pass may show any of the model in its box; one without a model is left to the drawer.
	bool IsShown(const Vesk::PlacedModel& aModel, const Vesk::WorldBox& aBox) const;
	static void DrawStatic(const Vesk::ModelInstance& aModel, const std::shared_ptr<Vesk::ModelShader>& aShader);
	static void DrawLines(const std::vector<LineCommand>& someLines);

	Microsoft::WRL::ComPtr<ID3D11Buffer> myModelConstantBuffer;
	// What the model constant buffer holds; none until the first write.
	std::optional<Vesk::AnimatedModelInstance::ShaderParams> myWrittenModelConstants;
	Microsoft::WRL::ComPtr<ID3D11DepthStencilState> myDepthOff;
	Microsoft::WRL::ComPtr<ID3D11DepthStencilState> myDepthOn;
	std::unique_ptr<ShadowPass> myShadowPass;
	Vesk::Camera myCamera3D;
	Vesk::Camera myCamera2D;
	// What the 3D camera shows, once a frame for both passes.
	std::optional<Vesk::ViewVolume> myView;
	// The main pass's static models, drawn nearest first.
	NearestFirst<Vesk::ModelInstance> myNearestFirst;
};
