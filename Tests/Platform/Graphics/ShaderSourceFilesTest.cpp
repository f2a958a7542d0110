/*
 * Checks the list of file names that travels as comments at the end of a shader source, and its
 * use in rewriting compiler locations. A list is appended, read back from the text and then used
 * to turn source-string numbers into file names. Text that cannot be matched to a listed file must
 * come through unchanged.
 */
#include "Platform/Graphics/ShaderSourceFiles.h"

#include <gtest/gtest.h>

#include <string>

TEST(ShaderSourceFiles, TheFilesTravelAtTheEndOfTheSource)
{
	std::string source = "#version 450\nvoid main() {}";
	// The space in the second name shows that a name runs to the end of its line.
	Platform::ShaderSourceFiles({ "shaders/a_PS.glsl", "shaders/Include/b with space.glsl" }).AppendTo(source);
	const Platform::ShaderSourceFiles files = Platform::ShaderSourceFiles::ReadFrom(source);
	EXPECT_EQ(files.GetShaderFile(), "shaders/a_PS.glsl");
	EXPECT_EQ(files.Locate("1:4(2): error\n"), "shaders/Include/b with space.glsl:4:2: error\n");
	EXPECT_EQ(Platform::ShaderSourceFiles::LineDirective(7, 0), "#line 7 0\n");
	// 2 * 1000000 + 7: the line number alone is enough to find the file.
	EXPECT_EQ(Platform::ShaderSourceFiles::LineDirective(7, 2), "#line 2000007 2\n");

	// One source has no list, the other a list that does not start at 0; neither yields a file.
	for (const char* other : { "#version 450\nvoid main() {}\n", "x\n// Source strings:\n// 1 skips the first\n" })
	{
		EXPECT_EQ(Platform::ShaderSourceFiles::ReadFrom(other).GetShaderFile(), "") << other;
	}
}

TEST(ShaderSourceFiles, CompilerLocationsAreRewrittenAsFileAndLine)
{
	const Platform::ShaderSourceFiles files({ "top.glsl", "Include/part.glsl" });
	struct Case
	{
		const char* log;
		const char* expected;
	};
	const Case cases[] = {
		{ "0:23(1): error: syntax error\n", "top.glsl:23:1: error: syntax error\n" },
		{ "1:2(16): error: `x' undeclared\n0:5(3): warning: w", "Include/part.glsl:2:16: error: `x' undeclared\ntop.glsl:5:3: warning: w" },
		{ "1(7) : error C0000: syntax error\n", "Include/part.glsl:7 : error C0000: syntax error\n" },
		// The file in the line number's millions, whatever the source string says.
		{ "0:1000002(16): error: e\n", "Include/part.glsl:2:16: error: e\n" },
		{ "1(1000007) : error C0000\n", "Include/part.glsl:7 : error C0000\n" },
		{ "2:4(1): error: a file it does not know\n", "2:4(1): error: a file it does not know\n" },
		{ "0:2000004(1): error: a file it does not know\n", "0:2000004(1): error: a file it does not know\n" },
		{ "error: linking failed\n  0:1(1) in the middle\n", "error: linking failed\n  0:1(1) in the middle\n" },
		{ "0:12: not a location\n0:(1)\n", "0:12: not a location\n0:(1)\n" },
		{ "", "" },
	};
	for (const Case& testCase : cases)
	{
		EXPECT_EQ(files.Locate(testCase.log), testCase.expected) << testCase.log;
	}
	EXPECT_EQ(Platform::ShaderSourceFiles().Locate("0:3(1): error\n"), "0:3(1): error\n");
}
