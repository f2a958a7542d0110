#pragma once

#include "Engine/brin/graphics/Shader.h"

#include <cstddef>
#include <cstdint>

namespace Vesk
{
	class CustomShape;
	class Matrix4x4;

	// Draws a custom shape's triangles in their vertex colours, placed by the shape's matrix times
	// the graphics state stack's current transform. Render thread only.
	class CustomShapeDrawer : public Shader
	{
	public:
		static constexpr int32_t MaxVertexCount = 69984;

		explicit CustomShapeDrawer(Engine* anEngine);
		~CustomShapeDrawer() override;

		// False when the matrix buffer cannot be made; missing shaders leave the drawer drawing nothing.
		bool Init() override;
		bool CreateInputLayout(const std::string& aByteCode) override;

		void Draw(const CustomShape& aShape);

		// Size, then rotation, then position, as the shape's own matrix.
		static Matrix4x4 MakeShapeMatrix(const CustomShape& aShape);
		// How many of the shape's vertices are sent, and whether they make whole triangles to draw.
		static std::size_t CountSentVertices(std::size_t aVertexCount);
		static bool IsDrawable(std::size_t aSentVertexCount);

	private:
		std::size_t UploadVertices(const CustomShape& aShape);

		Microsoft::WRL::ComPtr<ID3D11Buffer> myVertexBuffer;
		Microsoft::WRL::ComPtr<ID3D11Buffer> myConstantBuffer;
		int32_t myMaxVertexCount = MaxVertexCount;
	};
}
