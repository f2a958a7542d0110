#pragma once

#include "Platform/Graphics/D3D11Descriptions.h"

#include <array>

namespace Platform
{
	// Turns colour writes off for its lifetime: a draw without a pixel shader writes depth only,
	// where GL would write undefined colours. Render thread only.
	class ColorWriteSuspension
	{
	public:
		ColorWriteSuspension();
		~ColorWriteSuspension();
		ColorWriteSuspension(const ColorWriteSuspension&) = delete;
		ColorWriteSuspension& operator=(const ColorWriteSuspension&) = delete;

	private:
		std::array<std::array<unsigned char, 4>, D3D11_SIMULTANEOUS_RENDER_TARGET_COUNT> myMasks{};
	};
}
