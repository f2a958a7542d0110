/*
 * Draws the scene's depth as the light sees it, and leaves the light's constants bound for the
 * shaders that look the map up. Render places an orthographic window round the focus, asks the
 * receiver pass which parts of it matter, clears what the previous run covered and draws the
 * casters into each part. The two callbacks report back through AddReceiver and AddCaster, which
 * depend on the window and the area that Render has set up by then. Light, focus and view are only
 * stored by their setters, so they have to be set before Render to count.
 */
#include "Engine/brin/graphics/ShadowPass.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/DynamicBuffer.h"
#include "Engine/brin/graphics/GraphicsEngine.h"
#include "Engine/brin/graphics/GraphicsStateStack.h"
#include "Engine/brin/graphics/ShaderLoading.h"
#include "Engine/brin/math/Vector4.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

ShadowPass* ShadowPass::ourInstance = nullptr;

namespace
{
	constexpr UINT ourCameraSlot = 1;
	constexpr UINT ourLightSlot = 6;
	constexpr const char* ourClearShaderFile = "Shaders/PostprocessVS.cso";
	// Texels round the shown receivers that their lookups may still reach: the lookup point is
	// pushed a texel and a half along the normal, and the filter reads the next texel too.
	constexpr float ourReceiverMargin = 4.0f;
	// For the rasteriser's rounding.
	constexpr float ourCasterMargin = 1.0f;
	// Drawing two areas apart costs a model pass more, and twice the casters that land in both:
	// worth it only when joining them would draw many texels under no receiver.
	constexpr float ourSpareTexels = 128.0f * 128.0f;
	// Each area costs a whole model pass, so this limits how many JoinAreas may leave.
	constexpr std::size_t ourMostDrawnAreas = 4;

	Vesk::TexelArea WholeWindow()
	{
		const float stored = static_cast<float>(ShadowPass::ourStoredSize);
		return { 0.0f, 0.0f, stored, stored };
	}

	// Register b1 during the light pass.
	struct ShadowCameraConstants
	{
		float myWorld[16];
		float myProjection[16];
		float myPosition[3];
		float myOne;
		float myNearPlane;
		float myFarPlane;
		float myPadding[2];
	};

	// Register b6 for the rest of the frame.
	struct ShadowLightConstants
	{
		float myWorld[16];
		float myProjection[16];
		float myDirection[3];
		float myPadding0;
		float myColor[4];
		float myUnitsPerTexel;
		float myPadding1[3];
	};

	// The asserts pin the offsets that the shaders read. Here two matrices of 64 bytes, three
	// floats of position and one more float put the near plane at 128 + 12 + 4 = 144.
	static_assert(sizeof(ShadowCameraConstants) == 160 && offsetof(ShadowCameraConstants, myNearPlane) == 144);
	static_assert(sizeof(ShadowLightConstants) == 176 && offsetof(ShadowLightConstants, myColor) == 144 &&
		offsetof(ShadowLightConstants, myUnitsPerTexel) == 160);

	D3D11_DEPTH_STENCIL_DESC ClearDepthDescription()
	{
		D3D11_DEPTH_STENCIL_DESC description{};
		description.DepthEnable = TRUE;
		description.DepthWriteMask = D3D11_DEPTH_WRITE_MASK_ALL;
		// The clear has to replace nearer depths with the far one, which a less-than test would
		// reject.
		description.DepthFunc = D3D11_COMPARISON_ALWAYS;
		return description;
	}

	D3D11_RASTERIZER_DESC ClearRasterizerDescription()
	{
		D3D11_RASTERIZER_DESC description{};
		description.FillMode = D3D11_FILL_SOLID;
		// Without culling, the winding of the clearing triangle doesn't matter.
		description.CullMode = D3D11_CULL_NONE;
		description.DepthClipEnable = TRUE;
		return description;
	}

	D3D11_SAMPLER_DESC ComparisonSamplerDescription()
	{
		D3D11_SAMPLER_DESC description{};
		description.Filter = D3D11_FILTER_COMPARISON_MIN_MAG_LINEAR_MIP_POINT;
		description.AddressU = D3D11_TEXTURE_ADDRESS_BORDER;
		description.AddressV = D3D11_TEXTURE_ADDRESS_BORDER;
		description.AddressW = D3D11_TEXTURE_ADDRESS_BORDER;
		description.MipLODBias = 0.0f;
		description.MaxAnisotropy = 1;
		description.ComparisonFunc = D3D11_COMPARISON_LESS_EQUAL;
		// The border holds the farthest depth, so with LESS_EQUAL a lookup outside the map passes
		// for any reference up to 1 and counts as lit.
		for (float& channel : description.BorderColor)
		{
			channel = 1.0f;
		}
		description.MinLOD = 0.0f;
		description.MaxLOD = D3D11_FLOAT32_MAX;
		return description;
	}
}

ShadowPass::~ShadowPass()
{
	// Another pass may have taken over the pointer in its own Init, and that one must stay
	// registered.
	if (ourInstance == this)
	{
		ourInstance = nullptr;
	}
}

bool ShadowPass::Init()
{
	ourInstance = this;
	myDepthBuffer = Vesk::DepthBuffer::Create(ourStoredSize, ourStoredSize, Vesk::DepthBuffer::Precision::Unorm16);
	myCameraBuffer = Vesk::CreateDynamicBuffer(sizeof(ShadowCameraConstants), D3D11_BIND_CONSTANT_BUFFER);
	if (!myCameraBuffer)
	{
		return false;
	}
	myLightBuffer = Vesk::CreateDynamicBuffer(sizeof(ShadowLightConstants), D3D11_BIND_CONSTANT_BUFFER);
	if (!myLightBuffer)
	{
		return false;
	}
	const D3D11_SAMPLER_DESC sampler = ComparisonSamplerDescription();
	return SUCCEEDED(Vesk::DX11::Device->CreateSamplerState(&sampler, myComparisonSampler.ReleaseAndGetAddressOf())) &&
		CreateClearObjects();
}

// Makes what ClearArea needs to clear part of the depth buffer by drawing, as Direct3D's own depth
// clear always takes the whole view.
bool ShadowPass::CreateClearObjects()
{
	std::string byteCode;
	if (!Vesk::CreateVertexShaderFromFile(ourClearShaderFile, myClearShader.ReleaseAndGetAddressOf(), byteCode))
	{
		return false;
	}
	const D3D11_DEPTH_STENCIL_DESC depth = ClearDepthDescription();
	const D3D11_RASTERIZER_DESC rasterizer = ClearRasterizerDescription();
	return SUCCEEDED(Vesk::DX11::Device->CreateDepthStencilState(&depth, myClearDepthState.ReleaseAndGetAddressOf())) &&
		SUCCEEDED(Vesk::DX11::Device->CreateRasterizerState(&rasterizer, myClearRasterizerState.ReleaseAndGetAddressOf()));
}

void ShadowPass::Render(const ModelPass& aModelPass, const ReceiverPass& aReceiverPass)
{
	myCamera.SetPosition(myLight.position);
	myCamera.SetRotation(myLight.rotation);
	myCamera.myNearPlane = ourNearPlane;
	myCamera.myFarPlane = ourFarPlane;
	Vesk::Matrix4x4 focus;
	focus(4, 1) = myFocus.x;
	focus(4, 2) = myFocus.y;
	focus(4, 3) = myFocus.z;
	// Takes the focus into the light's space, where its x and y decide which stretch of the map
	// the window covers.
	const Vesk::Matrix4x4 focusInLight = focus * Vesk::Matrix4x4::GetFastInverse(myCamera.myTransform.GetMatrix());
	const float left = WindowOrigin(focusInLight(4, 1));
	const float bottom = WindowOrigin(focusInLight(4, 2));
	const float side = myUnitsPerTexel * static_cast<float>(ourStoredSize);
	myCamera.SetOrthographicProjection(left, left + side, bottom, bottom + side, ourNearPlane, ourFarPlane);
	myLightView = Vesk::Matrix4x4::GetFastInverse(myCamera.myTransform.GetMatrix());
	myWindowLeft = left;
	// Texel rows count down from the top while the light's y axis points up, so the top edge is
	// the one to keep.
	myWindowTop = bottom + side;
	// The light view and the window edges must be up to date before this call, because AddReceiver
	// turns boxes into texels with them.
	const std::vector<Vesk::TexelArea> drawnAreas = FindDrawnAreas(aReceiverPass);

	// Has to come before the casters are drawn: the list still names the areas of the previous
	// run, and DrawCasters adds the new ones to it. It also binds a target and viewports of its
	// own, so the depth buffer is made active afterwards.
	ClearCoveredAreas();
	myDepthBuffer.SetAsActiveTarget();
	if (!WriteCameraBuffer())
	{
		return;
	}
	if (aModelPass)
	{
		for (const Vesk::TexelArea& area : drawnAreas)
		{
			if (!DrawCasters(area, aModelPass))
			{
				return;
			}
		}
	}
	// Each area was drawn with its own narrowed projection. Later lookups address the window as a
	// whole, so its full projection has to be put back.
	WriteLightBuffer(myCamera.myProjection);
}

// Without a view there is no telling which receivers are shown, so the whole window is drawn in
// one pass. Otherwise the receiver pass refills myReceiverAreas through AddReceiver, and areas
// that lie close enough are joined.
std::vector<Vesk::TexelArea> ShadowPass::FindDrawnAreas(const ReceiverPass& aReceiverPass)
{
	if (!myView)
	{
		return { WholeWindow() };
	}
	myReceiverAreas.clear();
	if (aReceiverPass)
	{
		aReceiverPass();
	}
	return Vesk::JoinAreas(myReceiverAreas, ourSpareTexels, ourMostDrawnAreas);
}

// Draws the casters of one area. The viewport and the projection are narrowed to the same texels,
// so a point lands on the texel it would have in the full window. Meanwhile AddCaster gathers what
// is covered, for the next run to clear.
bool ShadowPass::DrawCasters(const Vesk::TexelArea& anArea, const ModelPass& aModelPass)
{
	myDrawnArea = anArea;
	myCoveredArea = {};
	const D3D11_VIEWPORT viewport{ anArea.myLeft, anArea.myTop, anArea.myRight - anArea.myLeft, anArea.myBottom - anArea.myTop, 0.0f, 1.0f };
	Vesk::DX11::Context->RSSetViewports(1, &viewport);
	if (!WriteLightBuffer(DrawnAreaProjection()))
	{
		return false;
	}
	// The light pass draws with a state stack of its own, which it neither initialises nor reads.
	Vesk::GraphicsStateStack lightState;
	myIsDrawingCasters = true;
	aModelPass(lightState);
	myIsDrawingCasters = false;
	if (!myCoveredArea.IsEmpty())
	{
		myCoveredAreas.push_back(myCoveredArea);
	}
	return true;
}

// Works out the area's edges in the light's space. With 0.5 units per texel and the window's left
// edge at 100, texels 64 to 192 span 132 to 196: 128 texels over 64 units, the same density as the
// full window. The area's bottom gives the lower y, since texel rows run downwards.
Vesk::Matrix4x4 ShadowPass::DrawnAreaProjection() const
{
	Vesk::Camera drawn = myCamera;
	drawn.SetOrthographicProjection(myWindowLeft + myDrawnArea.myLeft * myUnitsPerTexel, myWindowLeft + myDrawnArea.myRight * myUnitsPerTexel,
		myWindowTop - myDrawnArea.myBottom * myUnitsPerTexel, myWindowTop - myDrawnArea.myTop * myUnitsPerTexel, ourNearPlane, ourFarPlane);
	return drawn.myProjection;
}

// Records the texels that the shown part of a receiver may look up, grown by the margin within the
// window. Without a view the call does nothing, as the whole window is drawn anyway.
void ShadowPass::AddReceiver(const Vesk::WorldBox& aBox)
{
	if (!myView)
	{
		return;
	}
	Vesk::TexelArea shown = Vesk::TexelArea::Nothing();
	myView->VisitShownCorners(aBox, [&](const Vesk::Vector4& aPoint) { IncludePoint(shown, aPoint); });
	if (const Vesk::TexelArea area = shown.Grown(ourReceiverMargin, WholeWindow()); !area.IsEmpty())
	{
		myReceiverAreas.push_back(area);
	}
}

// Tells whether a box reaches the area being drawn, and if so adds its texels to the covered area.
// It relies on the drawn area set by DrawCasters. Only the position across the map is tested, not
// the depth along the light.
bool ShadowPass::AddCaster(const Vesk::WorldBox& aBox)
{
	if (aBox.IsEmpty())
	{
		return false;
	}
	Vesk::TexelArea reach = Vesk::TexelArea::Nothing();
	// The mapping into texels keeps straight lines straight, so the eight corners bound everything
	// inside the box.
	for (int corner = 0; corner < 8; ++corner)
	{
		IncludePoint(reach, aBox.Corner(corner));
	}
	const Vesk::TexelArea area = reach.Grown(ourCasterMargin, myDrawnArea);
	if (area.IsEmpty())
	{
		return false;
	}
	myCoveredArea = myCoveredArea.Union(area);
	return true;
}

// Maps a world point to texels and widens the area to hold it. With 0.5 units per texel, the
// window's left edge at 100 and its top at 300, a point at (110, 290) in the light's space lands
// on texel (20, 20).
void ShadowPass::IncludePoint(Vesk::TexelArea& anArea, const Vesk::Vector4& aWorldPoint) const
{
	const Vesk::Vector4 inLight = aWorldPoint * myLightView;
	anArea.Include((inLight.x - myWindowLeft) / myUnitsPerTexel, (myWindowTop - inLight.y) / myUnitsPerTexel);
}

void ShadowPass::ClearCoveredAreas()
{
	for (const Vesk::TexelArea& area : myCoveredAreas)
	{
		ClearArea(area);
	}
	myCoveredAreas.clear();
}

void ShadowPass::ClearArea(const Vesk::TexelArea& anArea)
{
	const float stored = static_cast<float>(ourStoredSize);
	// An area that spans the whole buffer takes the plain clear, which needs no draw and leaves no
	// pipeline state to put back.
	if (anArea.myLeft <= 0.0f && anArea.myTop <= 0.0f && anArea.myRight >= stored && anArea.myBottom >= stored)
	{
		myDepthBuffer.Clear(1.0f, 0);
		return;
	}
	// A triangle over the area's viewport, whose depth range holds only the far plane.
	ID3D11DeviceContext* const context = Vesk::DX11::Context;
	context->OMSetRenderTargets(0, nullptr, myDepthBuffer.GetDepthStencilView());
	const D3D11_VIEWPORT viewport{ anArea.myLeft, anArea.myTop, anArea.myRight - anArea.myLeft, anArea.myBottom - anArea.myTop, 1.0f, 1.0f };
	context->RSSetViewports(1, &viewport);
	context->OMSetDepthStencilState(myClearDepthState.Get(), 0);
	context->RSSetState(myClearRasterizerState.Get());
	// With no input layout the vertex shader gets no vertex data, so it has to form the three
	// corners from the vertex index alone.
	context->IASetInputLayout(nullptr);
	context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
	context->VSSetShader(myClearShader.Get(), nullptr, 0);
	context->PSSetShader(nullptr, nullptr, 0);
	++Vesk::DX11::ourDrawCallCount;
	context->Draw(3, 0);
	// The calls above set states on the context behind the back of the engine's state stack, so
	// the stack has to apply its own again.
	Vesk::Engine::GetInstance()->GetGraphicsEngine()->GetGraphicsStateStack().ApplyState(true);
}

void ShadowPass::SetLightPosition(const CommonUtilities::Vector3f& aPosition)
{
	myLight.position = aPosition;
}

void ShadowPass::SetLightRotation(const CommonUtilities::Vector3f& aRotation)
{
	myLight.rotation = aRotation;
}

void ShadowPass::SetLight(const ShadowLight& aLight)
{
	myLight = aLight;
}

const ShadowLight& ShadowPass::GetLight() const
{
	return myLight;
}

void ShadowPass::SetFocus(const CommonUtilities::Vector3f& aFocus)
{
	myFocus = aFocus;
}

// A view switches FindDrawnAreas from the whole window to the areas of the reported receivers.
void ShadowPass::SetView(const Vesk::ViewVolume& aView)
{
	myView = aView;
}

// Gives the window's lower edge on one axis, centred on the focus and rounded down to a whole
// texel, so that shadow edges don't shimmer as the focus moves. With 0.5 units per texel and a
// half window of 512 texels, a focus of 300.3 gives floor(600.6 - 512) = 88 texels, or 44 units;
// 300.4 gives the same. The clamp keeps the window inside the map.
float ShadowPass::WindowOrigin(float aFocus) const
{
	const float halfWindow = static_cast<float>(ourStoredSize / 2);
	const float texel = std::floor(aFocus / myUnitsPerTexel - halfWindow);
	return std::clamp(texel, 0.0f, static_cast<float>(ourMapSize - ourStoredSize)) * myUnitsPerTexel;
}

// Puts the light in the camera's slot of the vertex stage, with the projection of the full window;
// the narrowed one of each area goes through WriteLightBuffer. If the write fails, the slot is
// left alone and Render stops.
bool ShadowPass::WriteCameraBuffer()
{
	const Vesk::Matrix4x4 world = myCamera.myTransform.GetMatrix();
	ShadowCameraConstants constants{};
	std::memcpy(constants.myWorld, world.Data(), sizeof(constants.myWorld));
	std::memcpy(constants.myProjection, myCamera.myProjection.Data(), sizeof(constants.myProjection));
	constants.myPosition[0] = myLight.position.x;
	constants.myPosition[1] = myLight.position.y;
	constants.myPosition[2] = myLight.position.z;
	constants.myOne = 1.0f;
	constants.myNearPlane = ourNearPlane;
	constants.myFarPlane = ourFarPlane;
	if (!Vesk::WriteDynamicBuffer(myCameraBuffer.Get(), constants))
	{
		return false;
	}
	ID3D11Buffer* const buffer = myCameraBuffer.Get();
	Vesk::DX11::Context->VSSetConstantBuffers(ourCameraSlot, 1, &buffer);
	return true;
}

// Called once per drawn area with that area's projection, and a last time with the full window's.
// Only the projection differs between these calls, as the light doesn't change during Render.
bool ShadowPass::WriteLightBuffer(const Vesk::Matrix4x4& aProjection)
{
	const Vesk::Matrix4x4 world = myCamera.myTransform.GetMatrix();
	ShadowLightConstants constants{};
	std::memcpy(constants.myWorld, world.Data(), sizeof(constants.myWorld));
	std::memcpy(constants.myProjection, aProjection.Data(), sizeof(constants.myProjection));
	for (int column = 1; column <= 3; ++column)
	{
		// Row 3 of the light's transform is its z axis, the direction it shines in.
		constants.myDirection[column - 1] = world(3, column);
	}
	constants.myColor[0] = myLight.color.r;
	constants.myColor[1] = myLight.color.g;
	constants.myColor[2] = myLight.color.b;
	constants.myColor[3] = myLight.color.a;
	constants.myUnitsPerTexel = myUnitsPerTexel;
	if (!Vesk::WriteDynamicBuffer(myLightBuffer.Get(), constants))
	{
		return false;
	}
	ID3D11Buffer* const buffer = myLightBuffer.Get();
	Vesk::DX11::Context->VSSetConstantBuffers(ourLightSlot, 1, &buffer);
	Vesk::DX11::Context->PSSetConstantBuffers(ourLightSlot, 1, &buffer);
	return true;
}
