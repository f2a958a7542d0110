#pragma once

#include "Engine/brin/graphics/AmbientLight.h"
#include "Engine/brin/graphics/Camera.h"
#include "Engine/brin/graphics/DirectionalLight.h"
#include "Engine/brin/graphics/PointLight.h"
#include "Engine/brin/math/Matrix4x4.h"
#include "Engine/brin/math/Vector4.h"

#include <array>
#include <cstdint>

namespace Vesk
{
	// The values index the state tables of the graphics state stack.
	enum class BlendState : uint32_t
	{
		Disabled = 0,
		AlphaBlend = 1,
		AdditiveBlend = 2,
	};

	enum class DepthStencilState : uint32_t
	{
		ReadWrite = 0,
		ReadOnly = 1,
	};

	enum class RasterizerState : uint32_t
	{
		BackfaceCulling = 0,
		FrontfaceCulling = 1,
		NoFaceCulling = 2,
		Wireframe = 3,
		WireframeNoCulling = 4,
	};

	enum class SamplerFilter : uint32_t
	{
		Point = 0,
		Bilinear = 1,
		Trilinear = 2,
	};

	enum class SamplerAddressMode : uint32_t
	{
		Clamp = 0,
		Wrap = 1,
		Mirror = 2,
	};

	inline constexpr uint32_t BlendStateCount = 3;
	inline constexpr uint32_t DepthStencilStateCount = 2;
	inline constexpr uint32_t RasterizerStateCount = 5;
	inline constexpr uint32_t SamplerFilterCount = 3;
	inline constexpr uint32_t SamplerAddressModeCount = 3;
	inline constexpr int MaxPointLights = 8;

	// Everything a draw takes from the graphics state stack. The versions stand for the camera,
	// light and custom blocks, so that telling whether those changed costs one comparison.
	struct RenderState
	{
		BlendState myBlendState = BlendState::Disabled;
		DepthStencilState myDepthStencilState = DepthStencilState::ReadWrite;
		RasterizerState myRasterizerState = RasterizerState::BackfaceCulling;
		SamplerFilter mySamplerFilter = SamplerFilter::Point;
		SamplerAddressMode mySamplerAddressMode = SamplerAddressMode::Clamp;
		uint32_t myCustomValueVersion = 0;
		float myCustomValue = 0.0f;
		Vector4 myCustomVector;
		uint32_t myLightVersion = 0;
		int32_t myPointLightCount = 0;
		std::array<PointLight, MaxPointLights> myPointLights;
		DirectionalLight myDirectionalLight;
		AmbientLight myAmbientLight;
		uint32_t myCameraVersion = 0;
		Camera myCamera;
		Matrix4x4 myCurrentTransform;
	};
}
