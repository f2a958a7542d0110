/*
 * Fixes the byte layout that the CPU-written vertices share with the input assembler: a change to
 * the struct has to be matched in both layouts, and the size check catches only changes of size.
 */
#pragma once

#include "Platform/Graphics/D3D11.h"

#include <array>

namespace Vesk
{
	// The vertex the line and custom-shape drawers write: position, colour, texture coordinate.
	struct ShapeVertex
	{
		float myPosition[3];
		float myColor[4];
		float myUV[2];
	};
	static_assert(sizeof(ShapeVertex) == 36);
	inline constexpr UINT ShapeVertexStride = sizeof(ShapeVertex);

	// The colour, at byte 12, travels under a TEXCOORD semantic. The texture coordinate is left
	// out, yet the stride stays 36.
	inline constexpr std::array<D3D11_INPUT_ELEMENT_DESC, 2> LineInputLayout{ {
		{ "POSITION", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, 0, D3D11_INPUT_PER_VERTEX_DATA, 0 },
		{ "TEXCOORD", 0, DXGI_FORMAT_R32G32B32A32_FLOAT, 0, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_VERTEX_DATA, 0 },
	} };

	// The appended elements land at bytes 12 and 28, following the struct's field order.
	inline constexpr std::array<D3D11_INPUT_ELEMENT_DESC, 3> CustomShapeInputLayout{ {
		{ "POSITION", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, 0, D3D11_INPUT_PER_VERTEX_DATA, 0 },
		{ "TEXCOORD", 0, DXGI_FORMAT_R32G32B32A32_FLOAT, 0, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_VERTEX_DATA, 0 },
		{ "TEXCOORD", 1, DXGI_FORMAT_R32G32_FLOAT, 0, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_VERTEX_DATA, 0 },
	} };
}
