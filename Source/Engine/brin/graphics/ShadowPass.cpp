#include "Engine/brin/graphics/ShadowPass.h"

#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/DynamicBuffer.h"
#include "Engine/brin/graphics/GraphicsStateStack.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

ShadowPass* ShadowPass::ourInstance = nullptr;

namespace
{
	constexpr float ourNearPlane = 0.01f;
	constexpr float ourFarPlane = 100000.0f;
	constexpr UINT ourCameraSlot = 1;
	constexpr UINT ourLightSlot = 6;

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

	static_assert(sizeof(ShadowCameraConstants) == 160 && offsetof(ShadowCameraConstants, myNearPlane) == 144);
	static_assert(sizeof(ShadowLightConstants) == 176 && offsetof(ShadowLightConstants, myColor) == 144 &&
		offsetof(ShadowLightConstants, myUnitsPerTexel) == 160);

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
	if (ourInstance == this)
	{
		ourInstance = nullptr;
	}
}

bool ShadowPass::Init()
{
	ourInstance = this;
	myDepthBuffer = Vesk::DepthBuffer::Create(ourStoredSize, ourStoredSize);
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
	return SUCCEEDED(Vesk::DX11::Device->CreateSamplerState(&sampler, myComparisonSampler.ReleaseAndGetAddressOf()));
}

void ShadowPass::Render(const ModelPass& aModelPass)
{
	myCamera.SetPosition(myLightPosition);
	myCamera.SetRotation(myLightRotation);
	myCamera.myNearPlane = ourNearPlane;
	myCamera.myFarPlane = ourFarPlane;
	Vesk::Matrix4x4 focus;
	focus(4, 1) = myFocus.x;
	focus(4, 2) = myFocus.y;
	focus(4, 3) = myFocus.z;
	const Vesk::Matrix4x4 focusInLight = focus * Vesk::Matrix4x4::GetFastInverse(myCamera.myTransform.GetMatrix());
	const float left = WindowOrigin(focusInLight(4, 1));
	const float bottom = WindowOrigin(focusInLight(4, 2));
	const float side = myUnitsPerTexel * static_cast<float>(ourStoredSize);
	myCamera.SetOrthographicProjection(left, left + side, bottom, bottom + side, ourNearPlane, ourFarPlane);

	myDepthBuffer.Clear(1.0f, 0);
	myDepthBuffer.SetAsActiveTarget();
	if (!WriteCameraBuffer() || !WriteLightBuffer())
	{
		return;
	}
	// The light pass draws with a state stack of its own, which it neither initialises nor reads.
	Vesk::GraphicsStateStack lightState;
	if (aModelPass)
	{
		aModelPass(lightState);
	}
}

void ShadowPass::SetLightPosition(const CommonUtilities::Vector3f& aPosition)
{
	myLightPosition = aPosition;
}

void ShadowPass::SetLightRotation(const CommonUtilities::Vector3f& aRotation)
{
	myLightRotation = aRotation;
}

void ShadowPass::SetFocus(const CommonUtilities::Vector3f& aFocus)
{
	myFocus = aFocus;
}

float ShadowPass::WindowOrigin(float aFocus) const
{
	const float halfWindow = static_cast<float>(ourStoredSize / 2);
	const float texel = std::floor(aFocus / myUnitsPerTexel - halfWindow);
	return std::clamp(texel, 0.0f, static_cast<float>(ourMapSize - ourStoredSize)) * myUnitsPerTexel;
}

bool ShadowPass::WriteCameraBuffer()
{
	const Vesk::Matrix4x4 world = myCamera.myTransform.GetMatrix();
	ShadowCameraConstants constants{};
	std::memcpy(constants.myWorld, world.Data(), sizeof(constants.myWorld));
	std::memcpy(constants.myProjection, myCamera.myProjection.Data(), sizeof(constants.myProjection));
	constants.myPosition[0] = myLightPosition.x;
	constants.myPosition[1] = myLightPosition.y;
	constants.myPosition[2] = myLightPosition.z;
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

bool ShadowPass::WriteLightBuffer()
{
	const Vesk::Matrix4x4 world = myCamera.myTransform.GetMatrix();
	ShadowLightConstants constants{};
	std::memcpy(constants.myWorld, world.Data(), sizeof(constants.myWorld));
	std::memcpy(constants.myProjection, myCamera.myProjection.Data(), sizeof(constants.myProjection));
	for (int column = 1; column <= 3; ++column)
	{
		constants.myDirection[column - 1] = world(3, column);
	}
	constants.myColor[0] = myLightColor.r;
	constants.myColor[1] = myLightColor.g;
	constants.myColor[2] = myLightColor.b;
	constants.myColor[3] = myLightColor.a;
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
