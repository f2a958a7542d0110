#include "DrawTestFixture.h"

#include "Platform/Graphics/ShaderFile.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <optional>

namespace
{
	enum class Stage
	{
		Vertex,
		Pixel,
	};

	// The engine names its shader files after their stage: "..._VS", "...VS", "..._PS", "...PS".
	std::optional<Stage> StageOf(const std::filesystem::path& aPath)
	{
		const std::string name = aPath.stem().string();
		if (name.ends_with("VS"))
		{
			return Stage::Vertex;
		}
		if (name.ends_with("PS"))
		{
			return Stage::Pixel;
		}
		return std::nullopt;
	}
}

TEST(ShaderFile, ReadsTheGlslFileBesideTheCompiledShaderItNames)
{
	const TemporaryFolder folder;
	folder.Write("shaders/sprite_VS.glsl", "vertex source");
	folder.Write("Shaders/Post.hlsl", "other source");
	const std::string root = folder.GetPath().string() + "/";
	struct Case
	{
		std::string path;
		std::string expected;
	};
	const Case cases[] = {
		{root + "shaders/sprite_VS.cso", "vertex source"},
		{root + "Shaders/sprite_VS.CSO", "vertex source"},
		{root + "shaders\\sprite_VS.cso", "vertex source"},
		{root + "Shaders/Post.hlsl", "other source"},
		{root + "shaders/missing_PS.cso", ""},
		{root + "shaders/sprite_VS", ""},
	};
	for (const Case& testCase : cases)
	{
		EXPECT_EQ(Platform::ReadShaderFile(testCase.path), testCase.expected) << testCase.path;
	}
}

TEST_F(DrawTest, EveryShaderOfTheDataFolderCompilesAndLinks)
{
	for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(TARNWICK_DATA_DIR))
	{
		if (entry.path().extension() != ".glsl")
		{
			continue;
		}
		SCOPED_TRACE(entry.path().string());
		const std::optional<Stage> stage = StageOf(entry.path());
		ASSERT_TRUE(stage) << "the name does not end in VS or PS";
		const std::string source = Platform::ReadShaderFile(entry.path().string());
		ASSERT_FALSE(source.empty());
		HRESULT result = E_FAIL;
		if (*stage == Stage::Vertex)
		{
			ComPtr<ID3D11VertexShader> shader;
			result = myDevice->CreateVertexShader(source.data(), source.size(), nullptr, shader.GetAddressOf());
		}
		else
		{
			ComPtr<ID3D11PixelShader> shader;
			result = myDevice->CreatePixelShader(source.data(), source.size(), nullptr, shader.GetAddressOf());
		}
		EXPECT_EQ(result, S_OK);
	}
}
