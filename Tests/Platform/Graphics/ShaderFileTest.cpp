/*
 * Follows a shader from its file on disk to the device that compiles it: the name of a compiled
 * shader leads to the GLSL beside it, includes are expanded in place, and the text ends with a
 * list of its files. That list lets a compiler message be traced back to a file and line. A
 * refused read gives an empty string and tells the reason on the error stream, so most tests
 * capture that stream around the call. Inputs are written to temporary folders, except in the last
 * test.
 */
#include "DrawTestFixture.h"

#include "Platform/Graphics/ShaderFile.h"
#include "Platform/Graphics/ShaderReports.h"
#include "TemporaryFolder.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
		// The stem drops the folders and the last extension: "shaders/sprite_VS.glsl" gives
		// "sprite_VS". The comparison is case-sensitive.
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

	// A source as the reader gives it: the text, then the files it came from by source-string number.
	std::string Listed(const std::string& aText, const std::vector<std::string>& someFiles)
	{
		// The text must end in a newline already, or the heading would join its last line. "a\n"
		// with files x and y gives "a\n// Source strings:\n// 0 x\n// 1 y\n".
		std::string listed = aText + "// Source strings:\n";
		for (std::size_t number = 0; number < someFiles.size(); ++number)
		{
			listed += "// " + std::to_string(number) + " " + someFiles[number] + "\n";
		}
		return listed;
	}

	// Nothing on the error stream when no error is expected, otherwise a single line saying it.
	void ExpectOneMessage(const std::string& someErrors, const std::string& anError)
	{
		// Needs a branch of its own: searching for an empty string succeeds in any text, so
		// unexpected errors would pass.
		if (anError.empty())
		{
			EXPECT_EQ(someErrors, "");
			return;
		}
		EXPECT_NE(someErrors.find(anError), std::string::npos) << someErrors;
		// Finding the message is not enough, as the same problem told twice would also contain it.
		EXPECT_EQ(std::count(someErrors.begin(), someErrors.end(), '\n'), 1) << someErrors;
	}
}

TEST(ShaderFile, ReadsTheGlslFileBesideTheCompiledShaderItNamesOrSaysOnceWhyNot)
{
	const TemporaryFolder folder;
	// Has no final newline; the reader must add one so that the list starts on a line of its own.
	folder.Write("shaders/sprite_VS.glsl", "vertex source");
	// This folder differs from the other by case alone. Where the file system tells them apart,
	// "Shaders/sprite_VS.CSO" must still be found in "shaders", although "Shaders" exists too.
	folder.Write("Shaders/Post.hlsl", "other source\n");
	folder.Write("shaders/empty_PS.glsl", "");
	folder.Write("shaders/blank_PS.glsl", " \r\n\t\n");
	folder.MakeFolder("shaders/folder_PS.glsl");
	const std::string root = folder.GetPath().string() + "/";
	struct Case
	{
		std::string path;
		std::string expected; // empty: refused, with the error
		std::string error;
	};
	// A .cso extension in either case is replaced by .glsl, while Post.hlsl is read under its own
	// name and "sprite_VS" is given no extension, so it does not exist.
	const Case cases[] = {
		{root + "shaders/sprite_VS.cso", Listed("vertex source\n", {root + "shaders/sprite_VS.glsl"}), ""},
		{root + "Shaders/sprite_VS.CSO", Listed("vertex source\n", {root + "shaders/sprite_VS.glsl"}), ""},
		{root + "shaders\\sprite_VS.cso", Listed("vertex source\n", {root + "shaders/sprite_VS.glsl"}), ""},
		{root + "Shaders/Post.hlsl", Listed("other source\n", {root + "Shaders/Post.hlsl"}), ""},
		{root + "shaders/missing_PS.cso", "", "\"" + root + "shaders/missing_PS.glsl\": it does not exist"},
		{root + "shaders/sprite_VS", "", "\"" + root + "shaders/sprite_VS\": it does not exist"},
		{root + "shaders/empty_PS.cso", "", "\"" + root + "shaders/empty_PS.glsl\": it is empty"},
		{root + "shaders/blank_PS.cso", "", "\"" + root + "shaders/blank_PS.glsl\": it is empty"},
		{root + "shaders/folder_PS.cso", "", "\"" + root + "shaders/folder_PS.glsl\": it is a directory"},
		// Opens, but every read of it fails.
		{"/proc/self/mem", "", "\"/proc/self/mem\": it cannot be read (Input/output error)"},
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.path);
		testing::internal::CaptureStderr();
		EXPECT_EQ(Platform::ReadShaderFile(testCase.path), testCase.expected);
		ExpectOneMessage(testing::internal::GetCapturedStderr(), testCase.error);
	}
}

TEST(ShaderFile, ExpandsIncludesBesideTheIncludingFile)
{
	const TemporaryFolder folder;
	folder.Write("top.glsl", "#version 450\n#include \"a.glsl\"\nvoid main() {}\n");
	folder.Write("a.glsl", "float A;\n");
	// Here "#version" arrives through an include. The expected text has no "#line" ahead of it,
	// because GLSL allows nothing but comments and white space before "#version".
	folder.Write("alias.glsl", "#include \"top.glsl\"");
	folder.Write("nested.glsl", "#version 450\n  #  include \"Include/b.glsl\"  \r\nvoid main() {}\n");
	folder.Write("Include/b.glsl", "#include \"c.glsl\"\nfloat B;");
	folder.Write("Include/c.glsl", "float C;\n");
	folder.Write("missing.glsl", "#version 450\n#include \"Include/none.glsl\"\n");
	folder.Write("folder.glsl", "#version 450\n#include \"Include/folder.glsl\"\n");
	folder.MakeFolder("Include/folder.glsl");
	folder.Write("self.glsl", "#version 450\n#include \"self.glsl\"\n");
	folder.Write("cycle.glsl", "#version 450\n#include \"Include/back.glsl\"\n");
	// Comes back to the first file by another spelling, "Include/../cycle.glsl". It must be told
	// as a cycle, not followed until the nesting limit, which has a different message.
	folder.Write("Include/back.glsl", "#include \"../cycle.glsl\"\n");
	folder.Write("angled.glsl", "#version 450\n#include <a.glsl>\n");
	// Forty includes in a row without a cycle or a missing file, so nothing but the nesting limit
	// can refuse chain0.glsl.
	constexpr int chainLength = 40;
	for (int link = 0; link < chainLength; ++link)
	{
		folder.Write("chain" + std::to_string(link) + ".glsl", "#include \"chain" + std::to_string(link + 1) + ".glsl\"\n");
	}
	folder.Write("chain" + std::to_string(chainLength) + ".glsl", "float End;\n");
	const std::string root = folder.GetPath().string() + "/";
	struct Case
	{
		std::string file;
		std::string expected;
		std::string error;
	};
	const Case cases[] = {
		{"top.glsl", Listed("#version 450\n#line 1000001 1\nfloat A;\n#line 3 0\nvoid main() {}\n", {root + "top.glsl", root + "a.glsl"}), ""},
		{"alias.glsl",
			Listed("#version 450\n#line 2000001 2\nfloat A;\n#line 1000003 1\nvoid main() {}\n#line 2 0\n",
				{root + "alias.glsl", root + "top.glsl", root + "a.glsl"}),
			""},
		{"nested.glsl",
			Listed("#version 450\n#line 1000001 1\n#line 2000001 2\nfloat C;\n#line 1000002 1\nfloat B;\n#line 3 0\nvoid main() {}\n",
				{root + "nested.glsl", root + "Include/b.glsl", root + "Include/c.glsl"}),
			""},
		{"missing.glsl", "", "\"" + root + "missing.glsl\": line 2 includes \"Include/none.glsl\", which does not exist"},
		{"folder.glsl", "", "\"" + root + "Include/folder.glsl\": it is a directory"},
		{"self.glsl", "", "include cycle"},
		{"cycle.glsl", "", "include cycle"},
		{"angled.glsl", "", "<a.glsl>"},
		{"chain0.glsl", "", "nested more than"},
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.file);
		testing::internal::CaptureStderr();
		EXPECT_EQ(Platform::ReadShaderFile(root + testCase.file), testCase.expected);
		ExpectOneMessage(testing::internal::GetCapturedStderr(), testCase.error);
	}
}

// Compiler messages name the file and line that hold the fault, through includes; the message
// names the shader's own file.
TEST_F(DrawTest, CompilerMessagesNameTheFileAndLineOfTheFault)
{
	const TemporaryFolder folder;
	folder.Write("Include/part.glsl", "float fine;\nfloat broken = undeclared;\n");
	folder.Write("Include/outer.glsl", "float outer;\n#include \"part.glsl\"\n");
	folder.Write("Include/fine.glsl", "float fine;\n");
	folder.Write("included_PS.glsl", "#version 450\n#include \"Include/part.glsl\"\nvoid main() {}\n");
	folder.Write("nested_PS.glsl", "#version 450\n\n#include \"Include/outer.glsl\"\nvoid main() {}\n");
	folder.Write("own_PS.glsl", "#version 450\n#include \"Include/fine.glsl\"\nvoid main() { fine = nothing; }\n");
	const std::string root = folder.GetPath().string() + "/";
	struct Case
	{
		std::string shader;
		std::string faultAt;
	};
	// The first two expect the same place although the include depth differs. The third has its
	// fault after an include, so it fails if numbering does not resume correctly.
	const Case cases[] = {
		{"included_PS", root + "Include/part.glsl:2:"},
		{"nested_PS", root + "Include/part.glsl:2:"},
		{"own_PS", root + "own_PS.glsl:3:"},
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.shader);
		const std::string source = Platform::ReadShaderFile(root + testCase.shader + ".cso");
		// An empty source would make the creation below fail as well, but not for the fault under
		// test.
		ASSERT_FALSE(source.empty());
		ComPtr<ID3D11PixelShader> shader;
		testing::internal::CaptureStderr();
		EXPECT_NE(myDevice->CreatePixelShader(source.data(), source.size(), nullptr, shader.GetAddressOf()), S_OK);
		const std::string errors = testing::internal::GetCapturedStderr();
		EXPECT_NE(errors.find("Cannot create the pixel shader from \"" + root + testCase.shader + ".glsl\": it does not compile"),
			std::string::npos)
			<< errors;
		// The leading newline demands that the location starts a line, as a rewritten compiler
		// message does.
		EXPECT_NE(errors.find("\n" + testCase.faultAt), std::string::npos) << errors;
	}
}

// While a run lasts, a file's problem is told once, however often shaders read or include the
// file; the next run tells it again, and outside a run every shader tells it.
TEST_F(DrawTest, AFilesProblemIsToldOncePerRun)
{
	const TemporaryFolder folder;
	folder.Write("Include/part.glsl", "float broken = undeclared;\n");
	folder.Write("first_PS.glsl", "#version 450\n#include \"Include/part.glsl\"\nvoid main() {}\n");
	folder.Write("second_PS.glsl", "#version 450\n#include \"Include/part.glsl\"\nvoid main() {}\n");
	const std::string root = folder.GetPath().string() + "/";
	const auto makeEachTwice = [&]
	{
		testing::internal::CaptureStderr();
		for (int round = 0; round < 2; ++round)
		{
			EXPECT_EQ(Platform::ReadShaderFile(root + "missing_PS.cso"), "");
			for (const std::string shader : {"first_PS", "second_PS"})
			{
				const std::string source = Platform::ReadShaderFile(root + shader + ".cso");
				ComPtr<ID3D11PixelShader> made;
				EXPECT_NE(myDevice->CreatePixelShader(source.data(), source.size(), nullptr, made.GetAddressOf()), S_OK);
			}
		}
		const std::string errors = testing::internal::GetCapturedStderr();
		const auto count = [&](const std::string& aMessage)
		{
			std::size_t found = 0;
			for (std::size_t at = errors.find(aMessage); at != std::string::npos; at = errors.find(aMessage, at + 1))
			{
				++found;
			}
			return found;
		};
		// The second text stops before the file name, so it counts failures of both shaders
		// together.
		return std::pair(count("Cannot read the shader file \"" + root + "missing_PS.glsl\""),
			count("Cannot create the pixel shader from \"" + root));
	};

	// Two rounds give two messages for the missing file, and two shaders in two rounds give four
	// failed creations.
	EXPECT_EQ(makeEachTwice(), (std::pair<std::size_t, std::size_t>(2, 4))) << "outside a run";
	for (int run = 0; run < 2; ++run)
	{
		// The run lasts as long as this object. It ends with the loop body, so the second pass
		// must tell both problems again.
		const Platform::ShaderReports reports;
		EXPECT_EQ(makeEachTwice(), (std::pair<std::size_t, std::size_t>(1, 1))) << "run " << run;
	}
}

TEST_F(DrawTest, EveryShaderOfTheDataFolderCompilesAndLinks)
{
	// Shaders are found at run time, so a new one is covered without a change here, provided its
	// name shows its stage.
	for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(TARNWICK_DATA_DIR))
	{
		// The files under Include are pieces that shaders include, not shaders of their own.
		if (entry.path().extension() != ".glsl" || entry.path().parent_path().filename() == "Include")
		{
			continue;
		}
		SCOPED_TRACE(entry.path().string());
		const std::optional<Stage> stage = StageOf(entry.path());
		// Ends the whole test, since no stage can be chosen; a shader that fails to compile lets
		// the loop go on.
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
