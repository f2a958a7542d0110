/*
 * Tests how input layouts tie vertex buffer elements to shader inputs, and which layouts are
 * refused. The drawing tests share one path: create a target, create a layout against the shader's
 * source, bind buffers and shaders, draw, and compare regions of the picture read back. Geometry
 * and colours are chosen so that a wrong offset, start value or input match moves, recolours or
 * removes a region. Those that feed vertex buffers end with glGetError, so a GL error fails them
 * even when the pixels are right. The refusal test draws nothing and checks result codes and
 * stderr instead.
 */
#include "DrawTestFixture.h"
#include "TestColours.h"

#include <epoxy/gl.h>

#include <cstring>

namespace
{
	// The unit quad as the sprite drawer lays it out: position (x, y, z, w), then four integers
	// of which the first is the vertex index; its corner (0, 0) is the top left.
	struct SpriteVertex
	{
		// The integer record follows these 16 bytes, so the appended TEXCOORD0 element lands at
		// offset 16 and a vertex takes 32 bytes.
		float position[4];
		std::uint32_t index[4];
	};

	// Seven four-float records per instance; this shader reads the first and the last.
	struct SpriteInstance
	{
		// Feeds TEXCOORD1, the first element of slot 1, at offset 0.
		float offset[4];
		// Keeps the space of TEXCOORD2 to TEXCOORD6, 80 bytes, so that the colour is found only if
		// the appended offsets add up over elements the shader does not read.
		float unread[5][4];
		// Feeds TEXCOORD7 at offset 96, after six records of 16 bytes.
		float color[4];
	};

	// Two clockwise triangles. The positions repeat the shader's corner table in the same order;
	// the shader multiplies the colour by zero where the two disagree, so a misread position or
	// index shows up as missing colour. The three integers after each index are zero.
	const SpriteVertex ourQuad[6] = {{{0, -1, 0, 1}, {0}}, {{0, 0, 0, 1}, {1}}, {{1, -1, 0, 1}, {2}}, {{1, 0, 0, 1}, {3}},
		{{1, -1, 0, 1}, {4}}, {{0, 0, 0, 1}, {5}}};

	// The sprite layout: two elements per vertex, seven per instance, offsets appended.
	const D3D11_INPUT_ELEMENT_DESC ourSpriteLayout[] = {
		{"POSITION", 0, DXGI_FORMAT_R32G32B32A32_FLOAT, 0, 0, D3D11_INPUT_PER_VERTEX_DATA, 0},
		{"TEXCOORD", 0, DXGI_FORMAT_R32G32B32A32_UINT, 0, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_VERTEX_DATA, 0},
		{"TEXCOORD", 1, DXGI_FORMAT_R32G32B32A32_FLOAT, 1, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_INSTANCE_DATA, 1},
		{"TEXCOORD", 2, DXGI_FORMAT_R32G32B32A32_FLOAT, 1, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_INSTANCE_DATA, 1},
		{"TEXCOORD", 3, DXGI_FORMAT_R32G32B32A32_FLOAT, 1, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_INSTANCE_DATA, 1},
		{"TEXCOORD", 4, DXGI_FORMAT_R32G32B32A32_FLOAT, 1, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_INSTANCE_DATA, 1},
		{"TEXCOORD", 5, DXGI_FORMAT_R32G32B32A32_FLOAT, 1, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_INSTANCE_DATA, 1},
		{"TEXCOORD", 6, DXGI_FORMAT_R32G32B32A32_FLOAT, 1, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_INSTANCE_DATA, 1},
		{"TEXCOORD", 7, DXGI_FORMAT_R32G32B32A32_FLOAT, 1, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_INSTANCE_DATA, 1},
	};

	// Inputs in another order than the layout's, at locations of the shader's own choosing; the
	// vertex index picks the corner from a table, so the integer element must arrive as integers.
	const char* const ourSpriteVertexShader = R"(#version 450 core
layout(location = 9) in vec4 TEXCOORD7;
layout(location = 3) in vec4 texcoord1;
layout(location = 0) in uvec4 TEXCOORD0;
in vec4 POSITION0;
layout(location = 0) out vec4 color;
void main()
{
	const vec2 corners[6] = vec2[](vec2(0, -1), vec2(0, 0), vec2(1, -1), vec2(1, 0), vec2(1, -1), vec2(0, 0));
	vec2 corner = corners[TEXCOORD0.x];
	color = TEXCOORD7 * step(0.0, -abs(corner.x - POSITION0.x) - abs(corner.y - POSITION0.y));
	gl_Position = vec4(corner + texcoord1.xy, 0.0, 1.0);
}
)";

	// 180 bytes per vertex as the model vertex: position, four colours, four UVs, normal,
	// tangent, binormal, bones and weights.
	struct ModelVertex
	{
		// The arrays sum to 4 + 16 + 8 + 9 + 4 + 4 = 45 floats. The weights start at byte 164, so
		// reading them correctly depends on the sizes of all thirteen elements before them.
		float position[4];
		float colors[4][4];
		float uvs[4][2];
		float normal[3];
		float tangent[3];
		float binormal[3];
		float bones[4];
		float weights[4];
	};
	// The layout appends its offsets without padding, so the struct must be just as tight; any
	// padding would put the later fields where the layout does not look.
	static_assert(sizeof(ModelVertex) == 180);

	// Fourteen elements per vertex and four per instance make 18, more than the 16 attributes GL
	// guarantees. The matrix rows in slot 1 state their offsets outright, 0 to 48 in steps of 16.
	const D3D11_INPUT_ELEMENT_DESC ourInstancedModelLayout[] = {
		{"POSITION", 0, DXGI_FORMAT_R32G32B32A32_FLOAT, 0, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_VERTEX_DATA, 0},
		{"COLOR", 0, DXGI_FORMAT_R32G32B32A32_FLOAT, 0, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_VERTEX_DATA, 0},
		{"COLOR", 1, DXGI_FORMAT_R32G32B32A32_FLOAT, 0, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_VERTEX_DATA, 0},
		{"COLOR", 2, DXGI_FORMAT_R32G32B32A32_FLOAT, 0, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_VERTEX_DATA, 0},
		{"COLOR", 3, DXGI_FORMAT_R32G32B32A32_FLOAT, 0, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_VERTEX_DATA, 0},
		{"TEXCOORD", 0, DXGI_FORMAT_R32G32_FLOAT, 0, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_VERTEX_DATA, 0},
		{"TEXCOORD", 1, DXGI_FORMAT_R32G32_FLOAT, 0, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_VERTEX_DATA, 0},
		{"TEXCOORD", 2, DXGI_FORMAT_R32G32_FLOAT, 0, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_VERTEX_DATA, 0},
		{"TEXCOORD", 3, DXGI_FORMAT_R32G32_FLOAT, 0, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_VERTEX_DATA, 0},
		{"NORMAL", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_VERTEX_DATA, 0},
		{"TANGENT", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_VERTEX_DATA, 0},
		{"BINORMAL", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_VERTEX_DATA, 0},
		{"BONES", 0, DXGI_FORMAT_R32G32B32A32_FLOAT, 0, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_VERTEX_DATA, 0},
		{"WEIGHTS", 0, DXGI_FORMAT_R32G32B32A32_FLOAT, 0, D3D11_APPEND_ALIGNED_ELEMENT, D3D11_INPUT_PER_VERTEX_DATA, 0},
		{"WORLD", 0, DXGI_FORMAT_R32G32B32A32_FLOAT, 1, 0, D3D11_INPUT_PER_INSTANCE_DATA, 1},
		{"WORLD", 1, DXGI_FORMAT_R32G32B32A32_FLOAT, 1, 16, D3D11_INPUT_PER_INSTANCE_DATA, 1},
		{"WORLD", 2, DXGI_FORMAT_R32G32B32A32_FLOAT, 1, 32, D3D11_INPUT_PER_INSTANCE_DATA, 1},
		{"WORLD", 3, DXGI_FORMAT_R32G32B32A32_FLOAT, 1, 48, D3D11_INPUT_PER_INSTANCE_DATA, 1},
	};

	// Reads the last of the vertex's elements and the instance's world matrix, given row by row;
	// all others stay unbound.
	const char* const ourModelVertexShader = R"(#version 450 core
in vec4 POSITION0;
in vec4 WEIGHTS0;
in vec4 WORLD0;
in vec4 WORLD1;
in vec4 WORLD2;
in vec4 WORLD3;
layout(location = 0) out vec4 color;
void main()
{
	color = WEIGHTS0;
	gl_Position = mat4(WORLD0, WORLD1, WORLD2, WORLD3) * POSITION0;
}
)";
}

// Adds the two steps the drawing tests repeat: making a layout that is expected to succeed, and
// binding a vertex and an instance buffer together.
class InputLayoutTest : public DrawTest
{
protected:
	// The shader's source stands in for bytecode, so pass the same text that CreateVertexShader
	// gets. A failure is recorded and the test goes on.
	ComPtr<ID3D11InputLayout> CreateLayout(const D3D11_INPUT_ELEMENT_DESC* anElements, UINT aCount, const std::string& aShader)
	{
		ComPtr<ID3D11InputLayout> layout;
		EXPECT_EQ(myDevice->CreateInputLayout(anElements, aCount, aShader.data(), aShader.size(), layout.GetAddressOf()), S_OK);
		return layout;
	}

	void SetVertexBuffers(ID3D11Buffer* aVertices, UINT aVertexStride, ID3D11Buffer* anInstances, UINT anInstanceStride)
	{
		// Slot 0 holds the per-vertex data and slot 1 the per-instance data, matching the
		// InputSlot values in the layouts above.
		ID3D11Buffer* const buffers[] = {aVertices, anInstances};
		const UINT strides[] = {aVertexStride, anInstanceStride};
		const UINT offsets[] = {0, 0};
		myContext->IASetVertexBuffers(0, 2, buffers, strides, offsets);
	}
};

// Inputs are matched by semantic name and index, not by location or order: the shader declares
// TEXCOORD7 first, at location 9, and writes texcoord1 in lower case, while POSITION0 has no
// location at all.
TEST_F(InputLayoutTest, FeedsEachInputFromTheElementItsNameStates)
{
	const DrawTarget target = CreateTarget();
	// The layout is a temporary, as are the shaders below; this relies on the context keeping its
	// own reference to what is bound, as Direct3D 11 does.
	myContext->IASetInputLayout(CreateLayout(ourSpriteLayout, 9, ourSpriteVertexShader).Get());
	// Zeroed, so an offset or colour taken from one of the unread records would be zero.
	SpriteInstance instances[2] = {};
	// Moves the quad from x 0 to 1, y -1 to 0 into x -1 to 0, y 0 to 1, which is pixels 0 to 32
	// both ways on the 64 by 64 target.
	const float redOffset[4] = {-1.0f, 1.0f, 0, 0};
	const float blueOffset[4] = {0.0f, 0.0f, 0, 0};
	const float red[4] = {1, 0, 0, 1};
	const float blue[4] = {0, 0, 1, 1};
	std::memcpy(instances[0].offset, redOffset, sizeof(redOffset));
	std::memcpy(instances[0].color, red, sizeof(red));
	std::memcpy(instances[1].offset, blueOffset, sizeof(blueOffset));
	std::memcpy(instances[1].color, blue, sizeof(blue));
	// Seven elements of 16 bytes; the stride passed below must equal what the appended offsets
	// span.
	static_assert(sizeof(SpriteInstance) == 112);
	const ComPtr<ID3D11Buffer> quad = CreateBuffer(D3D11_BIND_VERTEX_BUFFER, D3D11_USAGE_IMMUTABLE, ourQuad, sizeof(ourQuad));
	const ComPtr<ID3D11Buffer> instanceBuffer =
		CreateBuffer(D3D11_BIND_VERTEX_BUFFER, D3D11_USAGE_DYNAMIC, instances, sizeof(instances));
	SetVertexBuffers(quad.Get(), sizeof(SpriteVertex), instanceBuffer.Get(), sizeof(SpriteInstance));
	myContext->VSSetShader(CreateVertexShader(ourSpriteVertexShader).Get(), nullptr, 0);
	myContext->PSSetShader(CreatePixelShader(ourInterpolatedColorPixelShader).Get(), nullptr, 0);
	myContext->DrawInstanced(6, 2, 0, 0);

	// Each unit quad hangs down and right from its offset: the top-left and the centre quarter.
	const Platform::Pixels picture = Read(target);
	EXPECT_TRUE(RectangleNear(picture, 0, 0, 32, 32, ourRedPixel));
	EXPECT_TRUE(RectangleNear(picture, 32, 32, 64, 64, ourBluePixel));
	// The two quarters without a quad must stay as cleared, which rules out a quad that is too
	// large or misplaced.
	EXPECT_TRUE(RectangleNear(picture, 32, 0, 64, 32, ourNothing));
	EXPECT_TRUE(RectangleNear(picture, 0, 32, 32, 64, ourNothing));

	// From the second instance on: only the blue one.
	Clear(target.view.Get(), ourNothing);
	// One instance, starting at instance 1. If the start were ignored, instance 0 would be read
	// and the red quad would appear in the top-left quarter.
	myContext->DrawInstanced(6, 1, 0, 1);
	EXPECT_TRUE(RectangleNear(Read(target), 0, 0, 32, 32, ourNothing));
	EXPECT_TRUE(RectangleNear(Read(target), 32, 32, 64, 64, ourBluePixel));
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

// The layout has 18 elements but the shader reads six, so the draw can work where binding every
// element could run out of attributes.
TEST_F(InputLayoutTest, BindsOnlyTheInputsTheShaderReadsOfALayoutLargerThanGlAllows)
{
	const DrawTarget target = CreateTarget();
	myContext->IASetInputLayout(CreateLayout(ourInstancedModelLayout, 18, ourModelVertexShader).Get());
	// One clockwise triangle over the top-left quarter, drawn twice: moved by each world matrix.
	ModelVertex vertices[4] = {};
	// Vertices 0 to 3 are the top-left, top-right, bottom-left and bottom-right corners of the
	// target's top-left quarter.
	const float corners[4][4] = {{-1, 1, 0, 1}, {0, 1, 0, 1}, {-1, 0, 0, 1}, {0, 0, 0, 1}};
	for (std::size_t index = 0; index < 4; ++index)
	{
		std::memcpy(vertices[index].position, corners[index], sizeof(corners[index]));
		// The shader outputs the weights as the colour, so a correct read gives opaque blue.
		const float weights[4] = {0, 0, 1, 1};
		std::memcpy(vertices[index].weights, weights, sizeof(weights));
	}
	// The first index is a decoy far beyond the four vertices, skipped by the start index of 1.
	// The other six make two clockwise triangles that fill the quarter.
	const std::uint32_t indices[] = {99, 0, 1, 2, 2, 1, 3};
	// The shader passes each group of four to mat4 as a column, so the last group is the
	// translation. The first matrix is the identity; the second adds (1, -1), which takes the quad
	// from the top-left to the bottom-right quarter.
	const float worlds[2][16] = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, -1, 0, 1}};
	const ComPtr<ID3D11Buffer> vertexBuffer =
		CreateBuffer(D3D11_BIND_VERTEX_BUFFER, D3D11_USAGE_IMMUTABLE, vertices, sizeof(vertices));
	const ComPtr<ID3D11Buffer> indexBuffer = CreateBuffer(D3D11_BIND_INDEX_BUFFER, D3D11_USAGE_IMMUTABLE, indices, sizeof(indices));
	const ComPtr<ID3D11Buffer> worldBuffer = CreateBuffer(D3D11_BIND_VERTEX_BUFFER, D3D11_USAGE_DYNAMIC, worlds, sizeof(worlds));
	// The instance stride is 64 bytes, one matrix of 16 floats.
	SetVertexBuffers(vertexBuffer.Get(), sizeof(ModelVertex), worldBuffer.Get(), 64);
	myContext->IASetIndexBuffer(indexBuffer.Get(), DXGI_FORMAT_R32_UINT, 0);
	myContext->VSSetShader(CreateVertexShader(ourModelVertexShader).Get(), nullptr, 0);
	myContext->PSSetShader(CreatePixelShader(ourInterpolatedColorPixelShader).Get(), nullptr, 0);
	// Six indices, two instances, start index 1, base vertex 0, start instance 0.
	myContext->DrawIndexedInstanced(6, 2, 1, 0, 0);

	const Platform::Pixels picture = Read(target);
	EXPECT_TRUE(RectangleNear(picture, 0, 0, 32, 32, ourBluePixel));
	EXPECT_TRUE(RectangleNear(picture, 32, 32, 64, 64, ourBluePixel));
	// Neither matrix reaches the top-right quarter, so colour here would mean a misread
	// translation.
	EXPECT_TRUE(RectangleNear(picture, 32, 0, 64, 32, ourNothing));
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

// Both cases must draw the same right half, so the start index, byte offset, base vertex and
// topology have to work together.
TEST_F(InputLayoutTest, IndexedDrawsTakeTheStartIndexBaseVertexAndIndexSize)
{
	const DrawTarget target = CreateTarget();
	const std::string shader = R"(#version 450 core
in vec2 POSITION;
void main() { gl_Position = vec4(POSITION, 0.0, 1.0); }
)";
	const D3D11_INPUT_ELEMENT_DESC element{"POSITION", 0, DXGI_FORMAT_R32G32_FLOAT, 0, 0, D3D11_INPUT_PER_VERTEX_DATA, 0};
	myContext->IASetInputLayout(CreateLayout(&element, 1, shader).Get());
	// Two unused vertices first, then the right half as a strip and as a list.
	const float positions[][2] = {{5, 5}, {5, 5}, {0, 1}, {1, 1}, {0, -1}, {1, -1}};
	// The two leading sevens must be skipped: with the base vertex of 2 they would name vertex 9,
	// and there are only six.
	const std::uint16_t shortIndices[] = {7, 7, 0, 1, 2, 3};
	// The same four corners spelled out as two triangles for the list topology.
	const std::uint16_t listIndices[] = {0, 1, 2, 2, 1, 3};
	const ComPtr<ID3D11Buffer> vertices = CreateBuffer(D3D11_BIND_VERTEX_BUFFER, D3D11_USAGE_IMMUTABLE, positions, sizeof(positions));
	const ComPtr<ID3D11Buffer> stripIndices =
		CreateBuffer(D3D11_BIND_INDEX_BUFFER, D3D11_USAGE_IMMUTABLE, shortIndices, sizeof(shortIndices));
	const ComPtr<ID3D11Buffer> triangleIndices =
		CreateBuffer(D3D11_BIND_INDEX_BUFFER, D3D11_USAGE_IMMUTABLE, listIndices, sizeof(listIndices));
	// Two floats per position.
	const UINT stride = 8;
	const UINT offset = 0;
	myContext->IASetVertexBuffers(0, 1, vertices.GetAddressOf(), &stride, &offset);
	myContext->VSSetShader(CreateVertexShader(shader).Get(), nullptr, 0);
	const ComPtr<ID3D11Buffer> red = CreateConstantColor({1, 0, 0, 1});
	myContext->PSSetConstantBuffers(0, 1, red.GetAddressOf());
	myContext->PSSetShader(CreatePixelShader(ourColorPixelShader).Get(), nullptr, 0);

	struct Case
	{
		const char* name;
		ID3D11Buffer* indices;
		D3D11_PRIMITIVE_TOPOLOGY topology;
		// Counted in bytes, while startIndex counts indices. For the strip, 2 bytes skip the first
		// 16-bit index and a start index of 1 skips the second, so the draw reads 0, 1, 2, 3.
		UINT indexOffset;
		UINT startIndex;
	};
	const Case cases[] = {
		{"strip after an offset in bytes and a start index", stripIndices.Get(), D3D11_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP, 2, 1},
		{"list", triangleIndices.Get(), D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST, 0, 0},
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		// Clears what the previous case drew, so that each case has to fill the right half itself.
		Clear(target.view.Get(), ourNothing);
		myContext->IASetPrimitiveTopology(testCase.topology);
		myContext->IASetIndexBuffer(testCase.indices, DXGI_FORMAT_R16_UINT, testCase.indexOffset);
		// A strip needs four indices for the quad and a list six. The final 2 is the base vertex,
		// added to each index: 0 to 3 become vertices 2 to 5, past the two at (5, 5).
		myContext->DrawIndexed(4 + (testCase.topology == D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST ? 2 : 0), testCase.startIndex, 2);
		EXPECT_TRUE(RectangleNear(Read(target), 0, 0, 32, 64, ourNothing));
		EXPECT_TRUE(RectangleNear(Read(target), 32, 0, 64, 64, ourRedPixel));
	}
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

// Starts from valid elements, spoils them one case at a time, and tells layouts Direct3D itself
// rejects from one that is valid there but cannot be carried over to GL.
TEST_F(InputLayoutTest, RefusesElementsDirect3DRefuses)
{
	// The shader has no inputs, so the results depend on the elements alone.
	const std::string shader = "#version 450 core\nvoid main() {}";
	struct Case
	{
		const char* name;
		std::vector<D3D11_INPUT_ELEMENT_DESC> elements;
		HRESULT expected;
	};
	const D3D11_INPUT_ELEMENT_DESC position{"POSITION", 0, DXGI_FORMAT_R32G32_FLOAT, 0, 0, D3D11_INPUT_PER_VERTEX_DATA, 0};
	const D3D11_INPUT_ELEMENT_DESC instanced{"WORLD", 0, DXGI_FORMAT_R32G32B32A32_FLOAT, 1, 0, D3D11_INPUT_PER_INSTANCE_DATA, 1};
	// Takes the element by value, so each case changes its own copy and the two originals stay
	// valid for the next.
	auto with = [](D3D11_INPUT_ELEMENT_DESC anElement, auto aChange)
	{
		aChange(anElement);
		return anElement;
	};
	// The duplicate is spelled in lower case because semantics compare without regard to case.
	// Direct3D 11 has input slots 0 to 31, so 32 is invalid; slot 16 is legal there but lies past
	// the 16 bindings GL guarantees, hence the different result.
	const Case cases[] = {
		{"same semantic twice", {position, with(position, [](auto& anElement) { anElement.SemanticName = "position"; })},
			E_INVALIDARG},
		{"per-vertex and per-instance in one slot", {position, with(instanced, [](auto& anElement) { anElement.InputSlot = 0; })},
			E_INVALIDARG},
		{"different step rates in one slot",
			{instanced, with(instanced, [](auto& anElement) { anElement.SemanticIndex = 1; anElement.InstanceDataStepRate = 2; })},
			E_INVALIDARG},
		{"per-vertex with a step rate", {with(position, [](auto& anElement) { anElement.InstanceDataStepRate = 1; })},
			E_INVALIDARG},
		{"not a vertex format", {with(position, [](auto& anElement) { anElement.Format = DXGI_FORMAT_BC1_UNORM; })}, E_INVALIDARG},
		{"no semantic", {with(position, [](auto& anElement) { anElement.SemanticName = nullptr; })}, E_INVALIDARG},
		{"slot past the last", {with(position, [](auto& anElement) { anElement.InputSlot = 32; })}, E_INVALIDARG},
		{"slot past GL's bindings", {with(position, [](auto& anElement) { anElement.InputSlot = 16; })}, E_NOTIMPL},
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		ComPtr<ID3D11InputLayout> layout;
		// googletest allows one stderr capture at a time, so each case must fetch its output
		// before the next begins.
		testing::internal::CaptureStderr();
		EXPECT_EQ(myDevice->CreateInputLayout(testCase.elements.data(), static_cast<UINT>(testCase.elements.size()),
					  shader.data(), shader.size(), layout.GetAddressOf()),
			testCase.expected);
		// Something must be written to stderr for E_NOTIMPL, and nothing for the plain argument
		// errors.
		EXPECT_EQ(testing::internal::GetCapturedStderr().empty(), testCase.expected != E_NOTIMPL);
		// A refused call must leave the output pointer null.
		EXPECT_EQ(layout, nullptr);
	}
	ComPtr<ID3D11InputLayout> layout;
	// A valid element is refused too when no shader comes with it.
	EXPECT_EQ(myDevice->CreateInputLayout(&position, 1, nullptr, 0, layout.GetAddressOf()), E_INVALIDARG);
}

// An input without a matching element is no creation error: CreateLayout still expects S_OK, and
// the message is expected at the draw.
TEST_F(InputLayoutTest, AnInputTheLayoutLacksReadsTheDefaultAndIsNamed)
{
	const DrawTarget target = CreateTarget();
	const std::string shader = R"(#version 450 core
in vec4 NORMAL;
layout(location = 0) out vec4 color;
void main()
{
	vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
	gl_Position = vec4(corner.x * 2.0 - 1.0, 1.0 - corner.y * 2.0, 0.0, 1.0);
	color = NORMAL;
}
)";
	const D3D11_INPUT_ELEMENT_DESC position{"POSITION", 0, DXGI_FORMAT_R32G32_FLOAT, 0, 0, D3D11_INPUT_PER_VERTEX_DATA, 0};
	myContext->IASetInputLayout(CreateLayout(&position, 1, shader).Get());
	myContext->VSSetShader(CreateVertexShader(shader).Get(), nullptr, 0);
	myContext->PSSetShader(CreatePixelShader(ourInterpolatedColorPixelShader).Get(), nullptr, 0);
	// Capture begins after the layout and shaders are made, so the text searched below comes from
	// the draw.
	testing::internal::CaptureStderr();
	myContext->Draw(3, 0);
	// The shader declares plain NORMAL; the message is expected to name it with the semantic index
	// 0 added.
	EXPECT_NE(testing::internal::GetCapturedStderr().find("NORMAL0"), std::string::npos);
	// An attribute without an array reads (0, 0, 0, 1) by default, which is opaque black.
	// CreateTarget clears to alpha 0, so alpha 255 also proves that the triangle was drawn.
	EXPECT_TRUE(AllPixelsNear(Read(target), {0, 0, 0, 255}));
}
