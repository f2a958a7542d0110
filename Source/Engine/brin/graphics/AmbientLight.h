#pragma once

#include "Engine/brin/graphics/Light.h"
#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"

namespace Vesk
{
	// Copies share the cube map by reference count.
	class AmbientLight : public Light
	{
	public:
		Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> myCubeMap;
		float myAmbientParameter = 0.0f;
	};
}
