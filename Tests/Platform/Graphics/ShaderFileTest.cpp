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

TEST(ShaderFile, ExpandsIncludesBesideTheIncludingFile)
{
	const TemporaryFolder folder;
	folder.Write("top.glsl", "#version 450\n#include \"a.glsl\"\nvoid main() {}\n");
	folder.Write("a.glsl", "float A;\n");
	folder.Write("alias.glsl", "#include \"top.glsl\"");
	folder.Write("nested.glsl", "#version 450\n  #  include \"Include/b.glsl\"  \r\nvoid main() {}\n");
	folder.Write("Include/b.glsl", "#include \"c.glsl\"\nfloat B;");
	folder.Write("Include/c.glsl", "float C;\n");
	folder.Write("missing.glsl", "#version 450\n#include \"Include/none.glsl\"\n");
	folder.Write("self.glsl", "#version 450\n#include \"self.glsl\"\n");
	folder.Write("cycle.glsl", "#version 450\n#include \"Include/back.glsl\"\n");
	folder.Write("Include/back.glsl", "#include \"../cycle.glsl\"\n");
	folder.Write("angled.glsl", "#version 450\n#include <a.glsl>\n");
	constexpr int chainLength = 40;
	for (int link = 0; link < chainLength; ++link)
	{
		folder.Write("chain" + std::to_string(link) + ".glsl", "#include \"chain" + std::to_string(link + 1) + ".glsl\"\n");
	}
	folder.Write("chain" + std::to_string(chainLength) + ".glsl", "float End;\n");
	struct Case
	{
		std::string file;
		std::string expected;
		std::string errorMentions;
	};
	const Case cases[] = {
		{"top.glsl", "#version 450\n#line 1 1\nfloat A;\n#line 3 0\nvoid main() {}\n", ""},
		{"alias.glsl", "#version 450\n#line 1 2\nfloat A;\n#line 3 1\nvoid main() {}\n#line 2 0\n", ""},
		{"nested.glsl", "#version 450\n#line 1 1\n#line 1 2\nfloat C;\n#line 2 1\nfloat B;\n#line 3 0\nvoid main() {}\n", ""},
		{"missing.glsl", "", "\"Include/none.glsl\", which does not exist"},
		{"self.glsl", "", "include cycle"},
		{"cycle.glsl", "", "include cycle"},
		{"angled.glsl", "", "<a.glsl>"},
		{"chain0.glsl", "", "nested more than"},
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.file);
		testing::internal::CaptureStderr();
		EXPECT_EQ(Platform::ReadShaderFile((folder.GetPath() / testCase.file).string()), testCase.expected);
		const std::string errors = testing::internal::GetCapturedStderr();
		if (testCase.errorMentions.empty())
		{
			EXPECT_EQ(errors, "");
		}
		else
		{
			EXPECT_NE(errors.find(testCase.errorMentions), std::string::npos) << errors;
		}
	}
}

TEST_F(DrawTest, CompilerMessagesOfAnIncludedFileNameItsLine)
{
	const TemporaryFolder folder;
	folder.Write("broken_PS.glsl", "#version 450\n#include \"part.glsl\"\nvoid main() {}\n");
	folder.Write("part.glsl", "float fine;\nfloat broken = undeclared;\n");
	const std::string source = Platform::ReadShaderFile((folder.GetPath() / "broken_PS.cso").string());
	ComPtr<ID3D11PixelShader> shader;
	testing::internal::CaptureStderr();
	EXPECT_NE(myDevice->CreatePixelShader(source.data(), source.size(), nullptr, shader.GetAddressOf()), S_OK);
	const std::string errors = testing::internal::GetCapturedStderr();
	// Line 2 of the included file; in the expanded text it is line 4.
	EXPECT_NE(errors.find(":2("), std::string::npos) << errors;
}

TEST_F(DrawTest, EveryShaderOfTheDataFolderCompilesAndLinks)
{
	for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(TARNWICK_DATA_DIR))
	{
		// The files under Include are pieces that shaders include, not shaders of their own.
		if (entry.path().extension() != ".glsl" || entry.path().parent_path().filename() == "Include")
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
