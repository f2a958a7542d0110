/*
 * Draws coloured line segments given either as an array of structs or as parallel arrays. Draw and
 * DrawMulti each wrap their input in a small function that yields the segment at an index, and
 * DrawSegments does the rest for both: it prepares the shaders, transforms the end points on the
 * CPU into the vertex buffer and issues one draw.
 */
#include "Engine/brin/drawers/LineDrawer.h"

#include "Engine/brin/drawers/ShapeVertex.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/DynamicBuffer.h"
#include "Engine/brin/graphics/GraphicsEngine.h"
#include "Engine/brin/graphics/GraphicsStateStack.h"
#include "Engine/brin/math/Vector4.h"
#include "Platform/System/Assert.h"

#include <algorithm>
#include <tuple>

namespace Vesk
{
	namespace
	{
		void WriteVertex(ShapeVertex& aVertex, const CommonUtilities::Vector3f& aPosition, const CommonUtilities::Color& aColor,
			const Matrix4x4& aTransform)
		{
			// w is 1 so that the transform's translation applies to the point.
			const Vector4 moved = Vector4{ aPosition.x, aPosition.y, aPosition.z, 1.0f } * aTransform;
			aVertex.myPosition[0] = moved.x;
			aVertex.myPosition[1] = moved.y;
			aVertex.myPosition[2] = moved.z;
			aVertex.myColor[0] = aColor.r;
			aVertex.myColor[1] = aColor.g;
			aVertex.myColor[2] = aColor.b;
			aVertex.myColor[3] = aColor.a;
		}
	}

	LineDrawer::LineDrawer(Engine* anEngine)
		: Shader(anEngine)
	{
	}

	LineDrawer::~LineDrawer() = default;

	bool LineDrawer::Init()
	{
		CreateShaders(L"shaders/lineshader_VS.cso", L"shaders/lineshader_PS.cso");
		// Two vertices for each of the 1000 segments a call may pass, 2000 in all.
		myVertexBuffer = CreateDynamicBuffer(2 * MaxLinesPerDraw * ShapeVertexStride, D3D11_BIND_VERTEX_BUFFER);
		return true;
	}

	bool LineDrawer::CreateInputLayout(const std::string& aByteCode)
	{
		return CreateLayout(LineInputLayout.data(), static_cast<UINT>(LineInputLayout.size()), aByteCode);
	}

	void LineDrawer::Draw(const LinePrimitive* someLines, int aCount)
	{
		CU_ASSERT(aCount <= MaxLinesPerDraw && "A single multi Primivive can only draw 1000 lines");
		// A negative count becomes 0 before the cast, which would otherwise turn it into a huge
		// unsigned number.
		DrawSegments(static_cast<std::size_t>(std::max(aCount, 0)),
			[someLines](std::size_t anIndex)
			{
				const LinePrimitive& line = someLines[anIndex];
				// std::tie gives references into the caller's array, so nothing is copied; its
				// order of colour, start and end must match the binding in DrawSegments.
				return std::tie(line.myColor, line.myFromPosition, line.myToPosition);
			});
	}

	void LineDrawer::DrawMulti(const LineMultiPrimitive& aObject)
	{
		CU_ASSERT(aObject.count <= MaxLinesPerDraw && "A single multi Primivive can only draw 1000 lines");
		DrawSegments(static_cast<std::size_t>(aObject.count),
			[&aObject](std::size_t anIndex)
			{ return std::tie(aObject.colors[anIndex], aObject.fromPositions[anIndex], aObject.toPositions[anIndex]); });
	}

	template <typename TSegmentAt>
	void LineDrawer::DrawSegments(std::size_t aCount, const TSegmentAt& aSegmentAt)
	{
		if (!myVertexBuffer || !PrepareRender(true))
		{
			return;
		}
		ID3D11DeviceContext* context = DX11::Context;
		context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_LINELIST);
		D3D11_MAPPED_SUBRESOURCE mapped{};
		if (FAILED(context->Map(myVertexBuffer.Get(), 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped)))
		{
			return;
		}
		const Matrix4x4& transform = myGraphicsEngine->GetGraphicsStateStack().GetTransform();
		ShapeVertex* vertices = static_cast<ShapeVertex*>(mapped.pData);
		for (std::size_t index = 0; index < aCount; ++index)
		{
			const auto [color, from, to] = aSegmentAt(index);
			// Segment i fills vertices 2i and 2i + 1: three segments fill 0 to 5, and the draw
			// below sends 6.
			WriteVertex(vertices[2 * index], from, color, transform);
			WriteVertex(vertices[2 * index + 1], to, color, transform);
		}
		// The buffer must be unmapped before the draw can read it.
		context->Unmap(myVertexBuffer.Get(), 0);

		ID3D11Buffer* const buffer = myVertexBuffer.Get();
		constexpr UINT offset = 0;
		context->IASetVertexBuffers(0, 1, &buffer, &ShapeVertexStride, &offset);
		++DX11::ourDrawCallCount;
		context->Draw(static_cast<UINT>(2 * aCount), 0);
	}
}
