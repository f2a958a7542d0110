/*
 * Draws one custom shape per call through a dynamic vertex buffer and a constant buffer holding
 * its matrix. Draw prepares the shaders, writes the matrix, uploads the vertices and binds both
 * buffers, then issues the draw only when whole triangles were uploaded. Both buffers are created
 * once in Init and reused from call to call.
 */
#include "Engine/brin/drawers/CustomShapeDrawer.h"

#include "Engine/brin/drawers/CustomShape.h"
#include "Engine/brin/drawers/ShapeVertex.h"
#include "Engine/brin/graphics/ColorSpace.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/DynamicBuffer.h"
#include "Engine/brin/graphics/GraphicsEngine.h"
#include "Engine/brin/graphics/GraphicsStateStack.h"
#include "Engine/brin/math/Matrix4x4.h"

#include <algorithm>
#include <cmath>

namespace Vesk
{
	namespace
	{
		constexpr UINT ourShapeMatrixSlot = 4;
	}

	CustomShapeDrawer::CustomShapeDrawer(Engine* anEngine)
		: Shader(anEngine)
	{
	}

	CustomShapeDrawer::~CustomShapeDrawer() = default;

	bool CustomShapeDrawer::Init()
	{
		myMaxVertexCount = MaxVertexCount;
		myConstantBuffer = CreateDynamicBuffer(sizeof(Matrix4x4), D3D11_BIND_CONSTANT_BUFFER);
		if (!myConstantBuffer)
		{
			return false;
		}
		CreateShaders(L"shaders/custom_shape_VS.cso", L"shaders/custom_shape_PS.cso");
		myVertexBuffer = CreateDynamicBuffer(static_cast<UINT>(myMaxVertexCount) * ShapeVertexStride, D3D11_BIND_VERTEX_BUFFER);
		return true;
	}

	bool CustomShapeDrawer::CreateInputLayout(const std::string& aByteCode)
	{
		return CreateLayout(CustomShapeInputLayout.data(), static_cast<UINT>(CustomShapeInputLayout.size()), aByteCode);
	}

	// The rows suit a row vector times the matrix, with the position in the last row. Size 2 x 1,
	// a quarter turn and position (10, 5) take the point (1, 0) to (2, 0), then (0, 2), then (10,
	// 7).
	Matrix4x4 CustomShapeDrawer::MakeShapeMatrix(const CustomShape& aShape)
	{
		const float cosine = std::cos(aShape.myRotation);
		const float sine = std::sin(aShape.myRotation);
		return Matrix4x4({ aShape.mySize.x * cosine, aShape.mySize.x * sine, 0.0f, 0.0f, -aShape.mySize.y * sine,
			aShape.mySize.y * cosine, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, aShape.myPosition.x, aShape.myPosition.y, 0.0f, 1.0f });
	}

	// The limit is a multiple of three, so a shape cut off there still ends on a whole triangle:
	// 70,000 points send 69,984, which is 23,328 triangles.
	std::size_t CustomShapeDrawer::CountSentVertices(std::size_t aVertexCount)
	{
		return std::min(aVertexCount, static_cast<std::size_t>(MaxVertexCount));
	}

	// A count that is no multiple of three draws nothing at all: with four points, even the first
	// triangle is left out.
	bool CustomShapeDrawer::IsDrawable(std::size_t aSentVertexCount)
	{
		return aSentVertexCount != 0 && aSentVertexCount % 3 == 0;
	}

	void CustomShapeDrawer::Draw(const CustomShape& aShape)
	{
		if (!PrepareRender(true))
		{
			return;
		}
		ID3D11DeviceContext* context = DX11::Context;
		context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
		// The shape's matrix stands on the left so that it applies before the stack's transform.
		const Matrix4x4 matrix = MakeShapeMatrix(aShape) * myGraphicsEngine->GetGraphicsStateStack().GetTransform();
		if (!myConstantBuffer || !WriteDynamicBuffer(myConstantBuffer.Get(), matrix) || !myVertexBuffer)
		{
			return;
		}
		const std::size_t sentCount = UploadVertices(aShape);
		ID3D11Buffer* const vertexBuffer = myVertexBuffer.Get();
		constexpr UINT offset = 0;
		context->IASetVertexBuffers(0, 1, &vertexBuffer, &ShapeVertexStride, &offset);
		ID3D11Buffer* const constantBuffer = myConstantBuffer.Get();
		context->VSSetConstantBuffers(ourShapeMatrixSlot, 1, &constantBuffer);
		if (!IsDrawable(sentCount))
		{
			return;
		}
		++DX11::ourDrawCallCount;
		context->Draw(static_cast<UINT>(sentCount), 0);
	}

	std::size_t CustomShapeDrawer::UploadVertices(const CustomShape& aShape)
	{
		ID3D11DeviceContext* context = DX11::Context;
		D3D11_MAPPED_SUBRESOURCE mapped{};
		// Discarding hands out fresh memory, so vertices of an earlier draw that the GPU still
		// reads stay intact. A failed map gives 0, which IsDrawable rejects.
		if (FAILED(context->Map(myVertexBuffer.Get(), 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped)))
		{
			return 0;
		}
		const std::size_t sentCount = CountSentVertices(aShape.myVertices.size());
		ShapeVertex* vertices = static_cast<ShapeVertex*>(mapped.pData);
		for (std::size_t index = 0; index < sentCount; ++index)
		{
			const CustomShapeVertex& source = aShape.myVertices[index];
			const CommonUtilities::Color color = SrgbToLinear(source.myColor);
			// Alpha comes from the source colour, as only r, g and b are in sRGB.
			vertices[index] = { { source.myPosition.x, source.myPosition.y, source.myPosition.z },
				{ color.r, color.g, color.b, source.myColor.a }, { source.myUV.x, source.myUV.y } };
		}
		context->Unmap(myVertexBuffer.Get(), 0);
		return sentCount;
	}
}
