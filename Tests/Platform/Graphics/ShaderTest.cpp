/*
 * Checks that GLSL given to the Direct3D-style device compiles, binds its resources by slot and
 * draws the right picture through OpenGL. Most tests create shaders, draw over a small target,
 * read the pixels back and compare them with colours worked out by hand. Others cover refused
 * sources and the lifetime of the GL program that shader objects share. The closing glGetError
 * checks catch GL errors that the pictures alone would not show.
 */
#include "DrawTestFixture.h"
#include "TestColours.h"

#include "Platform/Graphics/Shader.h"

#include <epoxy/gl.h>

#include <cstring>
#include <memory>

namespace
{
	// Red above row 16 of the target, green below, by the fragment's own position.
	const char* const ourTopRowsPixelShader = R"(#version 450 core
layout(location = 0) out vec4 color;
void main()
{
	color = gl_FragCoord.y < 16.0 ? vec4(1.0, 0.0, 0.0, 1.0) : vec4(0.0, 1.0, 0.0, 1.0);
}
)";

	template <typename Interface>
	std::shared_ptr<Platform::GlProgram> ProgramOf(Interface* aShader)
	{
		// The cast is unchecked: the object must really be a Platform::Shader of this interface,
		// as those made by the test device are.
		return static_cast<Platform::Shader<Interface>*>(aShader)->GetProgram();
	}

	testing::AssertionResult DrawsTopRows(const Platform::Pixels& aPixels)
	{
		// Fragment centres lie at half rows: row 15 has y 15.5 and is red, row 16 has 16.5 and is
		// green. An upside-down picture fails here, with green at the top.
		if (!RectangleNear(aPixels, 0, 0, DrawTest::ourTargetSize, 16, ourRedPixel))
		{
			return testing::AssertionFailure() << "the rows above 16 are not red";
		}
		return RectangleNear(aPixels, 0, 16, DrawTest::ourTargetSize, DrawTest::ourTargetSize, ourGreenPixel);
	}
}

TEST_F(DrawTest, ShadersFromGlslDrawThroughTheDevicePipeline)
{
	const DrawTarget target = CreateTarget();
	DrawFullScreen(ourRed);
	EXPECT_TRUE(AllPixelsNear(Read(target), ourRedPixel));
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(DrawTest, RefusesSourceThatDoesNotCompileOrBreaksTheConventions)
{
	struct Case
	{
		const char* name;
		std::string source;
	};
	// Valid on its own as a start, so each case adds a single fault. Direct3D 11 has sampler slots
	// 0 to 15 and constant buffer slots 0 to 13, which makes s16 and binding 14 the first ones out
	// of range.
	const std::string header = "#version 450 core\nlayout(location = 0) out vec4 color;\n";
	const Case cases[] = {
		{"syntax error", header + "void main() { color = vec4(1.0) }"},
		{"sampler not named after its slots", header + "uniform sampler2D albedo;\nvoid main() { color = texture(albedo, vec2(0.0)); }"},
		{"sampler slot past the last", header + "uniform sampler2D t1_s16;\nvoid main() { color = texture(t1_s16, vec2(0.0)); }"},
		{"sampler array",
			header + "uniform sampler2D t1_s0[2];\nvoid main() { color = texture(t1_s0[0], vec2(0.0)) + texture(t1_s0[1], vec2(0.0)); }"},
		{"uniform outside a block", header + "uniform vec4 fill;\nvoid main() { color = fill; }"},
		{"block past the last slot",
			header + "layout(std140, binding = 14) uniform Late { vec4 fill; };\nvoid main() { color = fill; }"},
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		ComPtr<ID3D11PixelShader> shader;
		testing::internal::CaptureStderr();
		EXPECT_EQ(myDevice->CreatePixelShader(testCase.source.data(), testCase.source.size(), nullptr, shader.GetAddressOf()),
			E_INVALIDARG);
		EXPECT_NE(testing::internal::GetCapturedStderr().find("Cannot create the pixel shader"), std::string::npos);
		// A refused creation must leave the caller's pointer null.
		EXPECT_EQ(shader, nullptr);
	}
	ComPtr<ID3D11VertexShader> shader;
	// A null source with a length and a real source of length zero are both refused.
	EXPECT_EQ(myDevice->CreateVertexShader(nullptr, 10, nullptr, shader.GetAddressOf()), E_INVALIDARG);
	EXPECT_EQ(myDevice->CreateVertexShader(header.data(), 0, nullptr, shader.GetAddressOf()), E_INVALIDARG);
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(DrawTest, EachStageHasConstantBufferSlotsOfItsOwn)
{
	const DrawTarget target = CreateTarget();
	// Needs no vertex buffer: vertices 0, 1 and 2 give corners (0,0), (2,0) and (0,2), so
	// positions (-1,1), (3,1) and (-1,-3), a triangle that covers the whole target.
	const ComPtr<ID3D11VertexShader> vertexShader = CreateVertexShader(R"(#version 450 core
layout(std140, binding = 1) uniform Shift { vec4 shift; };
void main()
{
	vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
	gl_Position = vec4(corner.x * 2.0 - 1.0, 1.0 - corner.y * 2.0, 0.0, 1.0) + shift;
}
)");
	const ComPtr<ID3D11PixelShader> pixelShader = CreatePixelShader(R"(#version 450 core
layout(std140, binding = 1) uniform Colour { vec4 fill; };
layout(location = 0) out vec4 color;
void main() { color = fill; }
)");
	// Both buffers go to slot 1 with different contents. If the stages shared the slot, the red
	// buffer, bound last, would also be the shift and move the triangle off part of the target.
	const ComPtr<ID3D11Buffer> noShift = CreateConstantColor({0.0f, 0.0f, 0.0f, 0.0f});
	const ComPtr<ID3D11Buffer> red = CreateConstantColor(ourRed);
	myContext->VSSetConstantBuffers(1, 1, noShift.GetAddressOf());
	myContext->PSSetConstantBuffers(1, 1, red.GetAddressOf());
	myContext->VSSetShader(vertexShader.Get(), nullptr, 0);
	myContext->PSSetShader(pixelShader.Get(), nullptr, 0);
	myContext->Draw(3, 0);
	EXPECT_TRUE(AllPixelsNear(Read(target), ourRedPixel));
}

TEST_F(DrawTest, ConstantBuffersAreReadAtTheirExplicitOffsetsWithRowMajorMatrices)
{
	const DrawTarget target = CreateTarget();
	const ComPtr<ID3D11PixelShader> shader = CreatePixelShader(R"(#version 450 core
layout(std140, row_major, binding = 2) uniform Values
{
	layout(offset = 0) mat4 transform;
	layout(offset = 64) vec3 position;
	layout(offset = 76) float single;
	layout(offset = 164) float last;
};
layout(location = 0) out vec4 color;
void main()
{
	color = vec4((vec4(0.25, 0.5, 0.0, 1.0) * transform).xy, single, last + position.x);
}
)");
	// As the engine stores a matrix: row by row, the translation in the fourth row.
	float values[44] = {};
	const float transform[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0.25f, 0.125f, 0, 1};
	std::memcpy(values, transform, sizeof(transform));
	// Indices are byte offsets divided by four: 19 is offset 76 for single, 41 is offset 164 for
	// last. The position before them stays zero.
	values[19] = 0.2f;
	values[41] = 0.8f;
	const ComPtr<ID3D11Buffer> buffer = CreateBuffer(D3D11_BIND_CONSTANT_BUFFER, D3D11_USAGE_IMMUTABLE, values, sizeof(values));
	myContext->PSSetConstantBuffers(2, 1, buffer.GetAddressOf());
	DrawFullScreen(shader.Get());
	// The row vector picks up the translation: 0.25 + 0.25 = 0.5 gives 128 and 0.5 + 0.125 = 0.625
	// gives 159; 0.2 gives 51 and 0.8 gives 204. A transposed matrix would lose the translation
	// and give about 64 and 128 instead.
	EXPECT_TRUE(AllPixelsNear(Read(target), {128, 159, 51, 204}, 1));
}

TEST_F(DrawTest, RowsCountFromTheTopForFragmentsAndForTexturesDrawnInto)
{
	const DrawTarget target = CreateTarget();
	DrawFullScreen(CreatePixelShader(ourTopRowsPixelShader).Get());
	EXPECT_TRUE(DrawsTopRows(Read(target)));

	// A texture drawn into, as the shadow map and effect inputs are, then sampled as a texture.
	const ComPtr<ID3D11Texture2D> drawnInto =
		CreateTexture(ourTargetSize, ourTargetSize, DXGI_FORMAT_R8G8B8A8_UNORM, D3D11_BIND_RENDER_TARGET | D3D11_BIND_SHADER_RESOURCE);
	DrawTarget source{drawnInto, nullptr};
	ASSERT_EQ(myDevice->CreateRenderTargetView(drawnInto.Get(), nullptr, source.view.GetAddressOf()), S_OK);
	Bind(source);
	DrawFullScreen(CreatePixelShader(ourTopRowsPixelShader).Get());
	ComPtr<ID3D11ShaderResourceView> view;
	ASSERT_EQ(myDevice->CreateShaderResourceView(drawnInto.Get(), nullptr, view.GetAddressOf()), S_OK);
	// The texture must stop being the render target before it is sampled. The clear then removes
	// the first picture, which would otherwise pass for the second.
	Bind(target);
	Clear(target.view.Get(), {0, 0, 0, 0});
	myContext->PSSetShaderResources(0, 1, view.GetAddressOf());
	DrawFullScreen(CreatePixelShader(ourSamplingPixelShader).Get());
	EXPECT_TRUE(DrawsTopRows(Read(target)));
}

// Lit model shaders are made once per material from the same files: their objects share one GL
// program, compiled once, which goes with the last object that holds it.
TEST_F(DrawTest, ShaderObjectsOfOneSourceAndStageShareOneProgramWhileHeld)
{
	const DrawTarget target = CreateTarget();
	ComPtr<ID3D11PixelShader> first = CreatePixelShader(ourTopRowsPixelShader);
	ComPtr<ID3D11PixelShader> second = CreatePixelShader(ourTopRowsPixelShader);
	ASSERT_NE(first, second);
	// Held weakly, so the test itself does not keep the program alive.
	const std::weak_ptr<Platform::GlProgram> shared = ProgramOf(first.Get());
	EXPECT_EQ(ProgramOf(second.Get()), shared.lock());
	EXPECT_NE(ProgramOf(CreatePixelShader(ourColorPixelShader).Get()), shared.lock());
	const std::string bothStages = "#version 450 core\nvoid main() {}\n";
	// The text is the same for both, so the stage must be part of what decides sharing.
	EXPECT_NE(ProgramOf(CreateVertexShader(bothStages).Get()), ProgramOf(CreatePixelShader(bothStages).Get()));

	first.Reset();
	DrawFullScreen(second.Get());
	EXPECT_TRUE(DrawsTopRows(Read(target)));
	second.Reset();
	// The context lets go of the program once another one draws.
	DrawFullScreen(ourGreen);
	EXPECT_TRUE(shared.expired());
	// With the old program gone, the same source must compile afresh and still draw.
	DrawFullScreen(CreatePixelShader(ourTopRowsPixelShader).Get());
	EXPECT_TRUE(DrawsTopRows(Read(target)));
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(DrawTest, ADrawWithoutPixelShaderWritesDepthOnly)
{
	const DrawTarget target = CreateTarget();
	const ComPtr<ID3D11DepthStencilView> depth = CreateDepthBufferView(ourTargetSize, ourTargetSize);
	Bind(target, depth.Get());
	myContext->ClearDepthStencilView(depth.Get(), D3D11_CLEAR_DEPTH, 1.0f, 0);
	Clear(target.view.Get(), {0, 0, 255, 255});
	// The full-screen triangle lies at depth 0: without a pixel shader it must leave the colour
	// alone and keep the green draw behind it from passing the depth test.
	DrawFullScreen(nullptr);
	EXPECT_TRUE(AllPixelsNear(Read(target), {0, 0, 255, 255}));
	DrawFullScreen(ourGreen);
	EXPECT_TRUE(AllPixelsNear(Read(target), {0, 0, 255, 255}));

	// With the depth back at 1 the same green draw succeeds, which shows that the stored depth
	// held it back.
	myContext->ClearDepthStencilView(depth.Get(), D3D11_CLEAR_DEPTH, 1.0f, 0);
	DrawFullScreen(ourGreen);
	EXPECT_TRUE(AllPixelsNear(Read(target), ourGreenPixel));
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}
