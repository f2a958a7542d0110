/*
 * Writes small GLSL pixel shaders to a temporary folder, creates each one whole and then without
 * its point lights, and compares the return value, the shader pointer and the text on stderr with
 * what the file allows.
 */
#include "EngineFixture.h"
#include "TemporaryFolder.h"
#include "Engine/brin/graphics/ShaderLoading.h"
#include "Platform/Graphics/ComPtr.h"

#include <gtest/gtest.h>

#include <string>

class ShaderLoadingTest : public EngineTest
{
};

// A pixel shader whose file can leave the point lights out gets a second shader made so; a fault
// only that shader meets is named at its own line of its own file, as any other fault is.
TEST_F(ShaderLoadingTest, AFileThatCanLeaveThePointLightsOutMakesASecondPixelShader)
{
	const TemporaryFolder folder;
	folder.Write("plain_PS.glsl", "#version 450\nlayout(location = 0) out vec4 color;\nvoid main() { color = vec4(1.0); }\n");
	folder.Write("lit_PS.glsl",
		"#version 450\nlayout(location = 0) out vec4 color;\nvoid main()\n{\n#ifdef WITHOUT_POINT_LIGHTS\n\tcolor = vec4(0.0);\n"
		"#else\n\tcolor = vec4(1.0);\n#endif\n}\n");
	folder.Write("broken_PS.glsl",
		"// The version comes second.\n#version 450\nlayout(location = 0) out vec4 color;\nvoid main()\n{\n"
		"#ifdef WITHOUT_POINT_LIGHTS\n\tcolor = undeclared;\n#endif\n}\n");
	const std::string root = folder.GetPath().string() + "/";
	struct Case
	{
		std::string path;
		bool made;
		std::string faultAt;
	};
	// The leading newline in the expected fault makes sure that the file's path starts a line of
	// the message.
	const Case cases[] = {
		{ root + "plain_PS.cso", false, "" },
		{ root + "lit_PS.cso", true, "" },
		{ root + "broken_PS.cso", false, "\n" + root + "broken_PS.glsl:7:" },
		{ "Shaders/model_shader_PS.cso", true, "" },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.path);
		Microsoft::WRL::ComPtr<ID3D11PixelShader> whole;
		ASSERT_TRUE(Vesk::CreatePixelShaderFromFile(testCase.path.c_str(), whole.GetAddressOf()));
		Microsoft::WRL::ComPtr<ID3D11PixelShader> withoutPointLights;
		// Capturing starts after the whole shader has been made, so the text comes from the second
		// creation alone.
		testing::internal::CaptureStderr();
		EXPECT_EQ(Vesk::CreatePixelShaderWithoutPointLights(testCase.path.c_str(), withoutPointLights.GetAddressOf()), testCase.made);
		const std::string errors = testing::internal::GetCapturedStderr();
		EXPECT_EQ(withoutPointLights != nullptr, testCase.made);
		if (testCase.faultAt.empty())
		{
			// For plain_PS no shader is made and nothing is written either: having no point lights
			// to leave out is not an error.
			EXPECT_EQ(errors, "");
		}
		else
		{
			EXPECT_NE(errors.find(testCase.faultAt), std::string::npos) << errors;
		}
	}
}
