/*
 * Tests Direct3D buffers through what they draw and through the codes that creation and Map
 * return. The drawing tests fill a vertex buffer with coloured quads, bind it with
 * UseColoredVertices, draw, and read the target back to see which half got which colour. Bytes
 * reach a buffer in three ways here: as initial data, through Map with WRITE_DISCARD, and through
 * UpdateSubresource. The drawing tests end by checking that no OpenGL error was left behind.
 */
#include "DrawTestFixture.h"
#include "TestColours.h"

#include <epoxy/gl.h>

#include <cstring>

namespace
{
	// The memory layout must agree with ourColoredLayout: the position takes bytes 0 to 7 and the
	// colour bytes 8 to 23, which makes a stride of 24 bytes.
	struct ColoredVertex
	{
		float x;
		float y;
		std::array<float, 4> color;
	};

	constexpr UINT ourQuadVertexCount = 6;

	// Two clockwise triangles over the part of clip space from left to right and top to bottom.
	void PutQuad(ColoredVertex* aVertices, float aLeft, float aTop, float aRight, float aBottom, const std::array<float, 4>& aColor)
	{
		// The diagonal runs from the bottom left to the top right corner, and both triangles wind
		// clockwise, which Direct3D takes as front-facing by default. The other winding would be
		// culled and draw nothing.
		const ColoredVertex corners[ourQuadVertexCount] = {{aLeft, aTop, aColor}, {aRight, aTop, aColor},
			{aLeft, aBottom, aColor}, {aLeft, aBottom, aColor}, {aRight, aTop, aColor}, {aRight, aBottom, aColor}};
		// Writes 6 * 24 = 144 bytes, so the destination needs room for a whole quad. It may be an
		// ordinary array or the memory a Map call returned.
		std::memcpy(aVertices, corners, sizeof(corners));
	}

	const char* const ourColoredVertexShader = R"(#version 450 core
in vec2 POSITION;
in vec4 COLOR0;
layout(location = 0) out vec4 color;
void main()
{
	color = COLOR0;
	gl_Position = vec4(POSITION, 0.0, 1.0);
}
)";

	// The semantic names pair the elements with the shader's inputs: COLOR with index 0 feeds
	// COLOR0. The append value places the colour straight after the two position floats, at byte
	// 8.
	const D3D11_INPUT_ELEMENT_DESC ourColoredLayout[] = {
		{"POSITION", 0, DXGI_FORMAT_R32G32_FLOAT, 0, 0, D3D11_INPUT_PER_VERTEX_DATA, 0},
		{"COLOR", 0, DXGI_FORMAT_R32G32B32A32_FLOAT, 0, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_VERTEX_DATA, 0},
	};
}

class BufferTest : public DrawTest
{
protected:
	void UseColoredVertices(ID3D11Buffer* aVertexBuffer)
	{
		// The shader's source text stands where Direct3D takes bytecode, and the layout and the
		// vertex shader are made from the same text so that their inputs agree.
		const std::string source = ourColoredVertexShader;
		ComPtr<ID3D11InputLayout> layout;
		ASSERT_EQ(myDevice->CreateInputLayout(ourColoredLayout, 2, source.data(), source.size(), layout.GetAddressOf()), S_OK);
		myContext->IASetInputLayout(layout.Get());
		const UINT stride = sizeof(ColoredVertex);
		const UINT offset = 0;
		myContext->IASetVertexBuffers(0, 1, &aVertexBuffer, &stride, &offset);
		// The shaders are held only by temporaries that end with these statements, so the
		// context's own references have to keep them alive for the draws that follow.
		myContext->VSSetShader(CreateVertexShader(source).Get(), nullptr, 0);
		myContext->PSSetShader(CreatePixelShader(ourInterpolatedColorPixelShader).Get(), nullptr, 0);
	}
};

TEST_F(BufferTest, EachWriteDiscardMapRewritesTheBufferWithoutChangingEarlierDraws)
{
	const DrawTarget target = CreateTarget();
	const ComPtr<ID3D11Buffer> buffer =
		CreateBuffer(D3D11_BIND_VERTEX_BUFFER, D3D11_USAGE_DYNAMIC, nullptr, ourQuadVertexCount * sizeof(ColoredVertex));
	UseColoredVertices(buffer.Get());

	D3D11_MAPPED_SUBRESOURCE mapped{};
	// WRITE_DISCARD gives up the old contents, so the whole quad is written after each Map and
	// nothing is read from the mapped memory.
	ASSERT_EQ(myContext->Map(buffer.Get(), 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped), S_OK);
	EXPECT_EQ(mapped.RowPitch, ourQuadVertexCount * sizeof(ColoredVertex));
	PutQuad(static_cast<ColoredVertex*>(mapped.pData), -1.0f, 1.0f, 0.0f, -1.0f, ourRed);
	myContext->Unmap(buffer.Get(), 0);
	myContext->Draw(ourQuadVertexCount, 0);

	// The first draw may still be waiting to run when the buffer is mapped again. It must keep the
	// red vertices it was issued with.
	ASSERT_EQ(myContext->Map(buffer.Get(), 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped), S_OK);
	PutQuad(static_cast<ColoredVertex*>(mapped.pData), 0.0f, 1.0f, 1.0f, -1.0f, ourGreen);
	myContext->Unmap(buffer.Get(), 0);
	myContext->Draw(ourQuadVertexCount, 0);

	const Platform::Pixels picture = Read(target);
	// If the second write had reached the first draw, both quads would lie on the right and the
	// left half would not be red.
	EXPECT_TRUE(RectangleNear(picture, 0, 0, ourTargetSize / 2, ourTargetSize, ourRedPixel));
	EXPECT_TRUE(RectangleNear(picture, ourTargetSize / 2, 0, ourTargetSize, ourTargetSize, ourGreenPixel));
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(BufferTest, MapsOnlyDynamicBuffersForWriteDiscardOneAtATime)
{
	const float data[4] = {};
	const ComPtr<ID3D11Buffer> dynamic = CreateBuffer(D3D11_BIND_CONSTANT_BUFFER, D3D11_USAGE_DYNAMIC, nullptr, 16);
	const ComPtr<ID3D11Buffer> immutable = CreateBuffer(D3D11_BIND_CONSTANT_BUFFER, D3D11_USAGE_IMMUTABLE, data, 16);
	const ComPtr<ID3D11Texture2D> texture = CreateTexture(4, 4, DXGI_FORMAT_R8G8B8A8_UNORM, D3D11_BIND_SHADER_RESOURCE);
	D3D11_MAPPED_SUBRESOURCE mapped{};
	EXPECT_EQ(myContext->Map(immutable.Get(), 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped), E_INVALIDARG);
	EXPECT_EQ(myContext->Map(texture.Get(), 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped), E_INVALIDARG);
	EXPECT_EQ(myContext->Map(dynamic.Get(), 0, D3D11_MAP_READ, 0, &mapped), E_INVALIDARG);
	// A buffer has only subresource 0, so index 1 is out of range.
	EXPECT_EQ(myContext->Map(dynamic.Get(), 1, D3D11_MAP_WRITE_DISCARD, 0, &mapped), E_INVALIDARG);
	ASSERT_EQ(myContext->Map(dynamic.Get(), 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped), S_OK);
	// The buffer is already mapped here. The refusal must not disturb the open mapping: after a
	// single Unmap the buffer can be mapped again.
	EXPECT_EQ(myContext->Map(dynamic.Get(), 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped), E_INVALIDARG);
	myContext->Unmap(dynamic.Get(), 0);
	EXPECT_EQ(myContext->Map(dynamic.Get(), 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped), S_OK);
	myContext->Unmap(dynamic.Get(), 0);
}

TEST_F(BufferTest, RefusesDescriptionsDirect3DRefuses)
{
	struct Case
	{
		const char* name;
		D3D11_BUFFER_DESC description;
		bool withData;
	};
	// 65552 bytes is the largest size among the cases, one 16-byte row past 64 KiB, so the array
	// covers each size below.
	const std::uint8_t data[65552] = {};
	// The description's fields run in the order byte width, usage, bind flags, CPU access, misc
	// flags and structure stride. The last member tells whether initial data is passed, so that
	// its absence is the fault only in the immutable case.
	const Case cases[] = {
		{"no bytes", {0, D3D11_USAGE_DEFAULT, D3D11_BIND_VERTEX_BUFFER, 0, 0, 0}, true},
		{"no binding", {16, D3D11_USAGE_DEFAULT, 0, 0, 0, 0}, true},
		{"constants not in 16-byte rows", {20, D3D11_USAGE_DYNAMIC, D3D11_BIND_CONSTANT_BUFFER, D3D11_CPU_ACCESS_WRITE, 0, 0}, false},
		{"constants past 64 KiB", {65552, D3D11_USAGE_DYNAMIC, D3D11_BIND_CONSTANT_BUFFER, D3D11_CPU_ACCESS_WRITE, 0, 0}, false},
		{"constants bound as vertices too",
			{16, D3D11_USAGE_DEFAULT, D3D11_BIND_CONSTANT_BUFFER | D3D11_BIND_VERTEX_BUFFER, 0, 0, 0}, true},
		{"dynamic without CPU writes", {16, D3D11_USAGE_DYNAMIC, D3D11_BIND_VERTEX_BUFFER, 0, 0, 0}, false},
		{"immutable without data", {16, D3D11_USAGE_IMMUTABLE, D3D11_BIND_INDEX_BUFFER, 0, 0, 0}, false},
		{"default with CPU access", {16, D3D11_USAGE_DEFAULT, D3D11_BIND_VERTEX_BUFFER, D3D11_CPU_ACCESS_WRITE, 0, 0}, true},
		{"render-target binding", {16, D3D11_USAGE_DEFAULT, D3D11_BIND_RENDER_TARGET, 0, 0, 0}, true},
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		const D3D11_SUBRESOURCE_DATA initial{data, 0, 0};
		ComPtr<ID3D11Buffer> buffer;
		EXPECT_EQ(myDevice->CreateBuffer(&testCase.description, testCase.withData ? &initial : nullptr, buffer.GetAddressOf()),
			E_INVALIDARG);
		// A refused creation must leave the out pointer null.
		EXPECT_EQ(buffer, nullptr);
	}
	const D3D11_BUFFER_DESC valid{65536, D3D11_USAGE_DYNAMIC, D3D11_BIND_CONSTANT_BUFFER, D3D11_CPU_ACCESS_WRITE, 0, 0};
	// Without an out pointer CreateBuffer only checks the description, and S_FALSE means it
	// passed. 65536 bytes is exactly the upper limit for constants, the counterpart of the
	// 65552-byte case above.
	EXPECT_EQ(myDevice->CreateBuffer(&valid, nullptr, nullptr), S_FALSE);
}

TEST_F(BufferTest, UpdateSubresourceReplacesTheBytesOfDefaultBuffers)
{
	const DrawTarget target = CreateTarget();
	const D3D11_BUFFER_DESC description{16, D3D11_USAGE_DEFAULT, D3D11_BIND_CONSTANT_BUFFER, 0, 0, 0};
	ComPtr<ID3D11Buffer> colorBuffer;
	ASSERT_EQ(myDevice->CreateBuffer(&description, nullptr, colorBuffer.GetAddressOf()), S_OK);
	// Without a box the whole buffer is replaced: 16 bytes, the four floats of one colour.
	myContext->UpdateSubresource(colorBuffer.Get(), 0, nullptr, ourRed.data(), 0, 0);
	myContext->PSSetConstantBuffers(0, 1, colorBuffer.GetAddressOf());
	DrawFullScreen(CreatePixelShader(ourColorPixelShader).Get());
	EXPECT_TRUE(AllPixelsNear(Read(target), ourRedPixel));

	// A box of a vertex buffer: the second quad's vertices only, moving it onto the right half.
	ColoredVertex quads[2 * ourQuadVertexCount];
	// Both quads start out green on the left half. Only a write that reaches the second one can
	// put red on the right.
	PutQuad(quads, -1.0f, 1.0f, 0.0f, -1.0f, ourGreen);
	PutQuad(quads + ourQuadVertexCount, -1.0f, 1.0f, 0.0f, -1.0f, ourGreen);
	const D3D11_BUFFER_DESC vertexDescription{sizeof(quads), D3D11_USAGE_DEFAULT, D3D11_BIND_VERTEX_BUFFER, 0, 0, 0};
	const D3D11_SUBRESOURCE_DATA initial{quads, 0, 0};
	ComPtr<ID3D11Buffer> vertices;
	ASSERT_EQ(myDevice->CreateBuffer(&vertexDescription, &initial, vertices.GetAddressOf()), S_OK);
	ColoredVertex moved[ourQuadVertexCount];
	PutQuad(moved, 0.0f, 1.0f, 1.0f, -1.0f, ourRed);
	// The box lists left, top, front, right, bottom and back. For a buffer left and right are byte
	// offsets, here 144 to 288, and the other two axes must span exactly 0 to 1.
	const D3D11_BOX secondQuad{sizeof(moved), 0, 0, sizeof(quads), 1, 1};
	myContext->UpdateSubresource(vertices.Get(), 0, &secondQuad, moved, 0, 0);
	// Wipes the red that the first part of the test drew over the whole target.
	Clear(target.view.Get(), ourNothing);
	UseColoredVertices(vertices.Get());
	// Starts at vertex 6, so only the second quad is drawn.
	myContext->Draw(ourQuadVertexCount, ourQuadVertexCount);
	const Platform::Pixels picture = Read(target);
	EXPECT_TRUE(RectangleNear(picture, 0, 0, ourTargetSize / 2, ourTargetSize, ourNothing));
	EXPECT_TRUE(RectangleNear(picture, ourTargetSize / 2, 0, ourTargetSize, ourTargetSize, ourRedPixel));
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}
