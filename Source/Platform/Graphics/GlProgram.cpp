/*
 * Compiles one shader stage into a separable GL program and checks that its interface fits
 * Direct3D's slot model. Creation returns at once with an unready program and posts the build,
 * which links the source, assigns texture units to samplers, moves uniform blocks to the stage's
 * binding range and, for a vertex shader, records the inputs. The steps run in that order and stop
 * at the first failure, which is reported with the file at fault and leaves the program unready.
 */
#include "Platform/Graphics/GlProgram.h"

#include "Platform/Graphics/InputLayout.h"
#include "Platform/Graphics/ShaderReports.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

namespace Platform
{
	namespace
	{
		// Pixel samplers take units 0 to 31 and vertex samplers 32 to 63, so the two stages never
		// share a unit.
		constexpr unsigned ourUnitsPerStage = 32;

		// ReadUniforms refuses a loose uniform of a type outside this list, so a shader using
		// another sampler type needs that type added here.
		constexpr std::array ourSamplerTypes = {GL_SAMPLER_2D, GL_SAMPLER_2D_SHADOW, GL_SAMPLER_2D_ARRAY,
			GL_SAMPLER_2D_ARRAY_SHADOW, GL_SAMPLER_CUBE, GL_SAMPLER_CUBE_SHADOW, GL_SAMPLER_3D, GL_INT_SAMPLER_2D,
			GL_UNSIGNED_INT_SAMPLER_2D};

		const char* StageName(ShaderStage aStage)
		{
			return aStage == ShaderStage::Vertex ? "vertex" : "pixel";
		}

		// Shaders and programs have separate GL queries, so the caller passes the matching pair.
		// The length GL reports counts the terminator: a log of "ab" gives 3, and the last resize
		// cuts the string back to 2. A length of 0 still gets one zero byte and ends as an empty
		// string.
		template <typename LengthQuery, typename LogQuery>
		std::string InfoLog(GLuint anObject, LengthQuery aLengthQuery, LogQuery aLogQuery)
		{
			GLint length = 0;
			aLengthQuery(anObject, GL_INFO_LOG_LENGTH, &length);
			std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
			aLogQuery(anObject, length, nullptr, log.data());
			log.resize(std::char_traits<char>::length(log.c_str()));
			return log;
		}

		std::string ResourceName(GLuint aProgram, GLenum anInterface, GLuint anIndex)
		{
			GLint length = 0;
			const GLenum property = GL_NAME_LENGTH;
			glGetProgramResourceiv(aProgram, anInterface, anIndex, 1, &property, 1, nullptr, &length);
			std::string name(static_cast<std::size_t>(std::max(length, 1)), '\0');
			glGetProgramResourceName(aProgram, anInterface, anIndex, length, nullptr, name.data());
			name.resize(std::char_traits<char>::length(name.c_str()));
			return name;
		}

		// Takes a number off the front of the text and leaves the rest to the caller: "12_s3"
		// gives 12 and leaves "_s3". With no leading digit, or a number too large for UINT, it
		// returns nothing and leaves the text as it was.
		std::optional<UINT> ReadNumber(std::string_view& aText)
		{
			UINT value = 0;
			const auto [end, error] = std::from_chars(aText.data(), aText.data() + aText.size(), value);
			if (error != std::errc{} || end == aText.data())
			{
				return std::nullopt;
			}
			aText.remove_prefix(static_cast<std::size_t>(end - aText.data()));
			return value;
		}

		// "tN_sM" names the texture slot N and the sampler slot M.
		std::optional<ProgramSampler> ParseSamplerName(std::string_view aName)
		{
			if (!aName.starts_with('t'))
			{
				return std::nullopt;
			}
			aName.remove_prefix(1);
			const std::optional<UINT> textureSlot = ReadNumber(aName);
			if (!textureSlot || !aName.starts_with("_s"))
			{
				return std::nullopt;
			}
			aName.remove_prefix(2);
			const std::optional<UINT> samplerSlot = ReadNumber(aName);
			// The whole name must be used up, so "t3_s1" gives slots 3 and 1 while "t3_s1x" is
			// refused.
			if (!samplerSlot || !aName.empty() || *textureSlot >= D3D11_COMMONSHADER_INPUT_RESOURCE_SLOT_COUNT ||
				*samplerSlot >= D3D11_COMMONSHADER_SAMPLER_SLOT_COUNT)
			{
				return std::nullopt;
			}
			// Unit 0 is a placeholder until ReadUniforms assigns the real one.
			return ProgramSampler{0, *textureSlot, *samplerSlot};
		}

		// Splits the trailing digits off as the semantic index: "texcoord1" gives index 1 with
		// "texcoord" passed to ToCapitals, and "position" gets index 0 because no digits follow.
		ProgramInput ParseInputName(const std::string& aName, unsigned aLocation)
		{
			std::size_t digits = aName.size();
			// The cast matters because isdigit is undefined for negative values, which a plain
			// char can hold.
			while (digits > 0 && std::isdigit(static_cast<unsigned char>(aName[digits - 1])) != 0)
			{
				--digits;
			}
			std::string_view index = std::string_view(aName).substr(digits);
			return ProgramInput{ToCapitals(aName.substr(0, digits)), ReadNumber(index).value_or(0), aLocation};
		}
	}

	// Vertex slots keep their number and pixel slots follow after the 14 vertex ones, so pixel
	// slot 2 becomes binding 16.
	UINT UniformBlockBinding(ShaderStage aStage, UINT aSlot)
	{
		return (aStage == ShaderStage::Vertex ? 0 : D3D11_COMMONSHADER_CONSTANT_BUFFER_API_SLOT_COUNT) + aSlot;
	}

	unsigned FirstTextureUnit(ShaderStage aStage)
	{
		return aStage == ShaderStage::Pixel ? 0 : ourUnitsPerStage;
	}

	std::shared_ptr<GlProgram> GlProgram::Create(ShaderStage aStage, std::string aSource,
		const std::shared_ptr<GlWorkQueue>& aQueue)
	{
		std::shared_ptr<GlProgram> program = std::make_shared<GlProgram>(aStage, aQueue);
		// The posted work holds a reference of its own, so the program survives until it is built
		// even if the caller drops it first.
		aQueue->Post([program, source = std::move(aSource)]() { program->Build(source); });
		return program;
	}

	GlProgram::GlProgram(ShaderStage aStage, const std::shared_ptr<GlWorkQueue>& aQueue)
		: myStage(aStage)
		, myName(MakeGlName(aQueue, &DeleteGlProgram))
	{
	}

	void GlProgram::Build(const std::string& aSource)
	{
		// Must come first, since Fail and the log lookups take their file names from here.
		mySourceFiles = ShaderSourceFiles::ReadFrom(aSource);
		if (!Link(aSource) || !ReadUniforms() || !ReadUniformBlocks())
		{
			return;
		}
		// Only vertex inputs are matched with an input layout; a pixel shader's inputs come from
		// the stage before it.
		if (myStage == ShaderStage::Vertex)
		{
			ReadInputs();
		}
		// Set last, so a program that failed at any step never counts as ready.
		myIsReady = true;
	}

	bool GlProgram::Link(const std::string& aSource)
	{
		const GLuint shader = glCreateShader(myStage == ShaderStage::Vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
		const GLchar* const text = aSource.data();
		const GLint length = static_cast<GLint>(aSource.size());
		glShaderSource(shader, 1, &text, &length);
		glCompileShader(shader);
		GLint compiled = GL_FALSE;
		glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
		if (compiled != GL_TRUE)
		{
			// The log belongs to the shader object, so it is read before the shader is deleted.
			const std::string log = InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
			glDeleteShader(shader);
			return Fail("it does not compile:\n" + mySourceFiles.Locate(log), mySourceFiles.FirstFileIn(log));
		}
		// Stored before linking, so that a program that fails to link is still deleted with its
		// GlName.
		myName->value = glCreateProgram();
		// Takes effect only at the next link, so it has to precede glLinkProgram.
		glProgramParameteri(myName->value, GL_PROGRAM_SEPARABLE, GL_TRUE);
		glAttachShader(myName->value, shader);
		glLinkProgram(myName->value);
		glDetachShader(myName->value, shader);
		glDeleteShader(shader);
		GLint linked = GL_FALSE;
		glGetProgramiv(myName->value, GL_LINK_STATUS, &linked);
		if (linked == GL_TRUE)
		{
			return true;
		}
		const std::string log = InfoLog(myName->value, glGetProgramiv, glGetProgramInfoLog);
		return Fail("it does not link:\n" + mySourceFiles.Locate(log), mySourceFiles.FirstFileIn(log));
	}

	bool GlProgram::ReadUniforms()
	{
		const GLuint program = myName->value;
		GLint count = 0;
		glGetProgramInterfaceiv(program, GL_UNIFORM, GL_ACTIVE_RESOURCES, &count);
		for (GLuint index = 0; index < static_cast<GLuint>(count); ++index)
		{
			const std::array<GLenum, 4> properties = {GL_TYPE, GL_LOCATION, GL_BLOCK_INDEX, GL_ARRAY_SIZE};
			std::array<GLint, 4> values{};
			glGetProgramResourceiv(program, GL_UNIFORM, index, static_cast<GLsizei>(properties.size()), properties.data(),
				static_cast<GLsizei>(values.size()), nullptr, values.data());
			const auto [type, location, block, arraySize] = values;
			// Members of uniform blocks have a block index of 0 or more and are covered by
			// ReadUniformBlocks; loose uniforms have -1.
			if (block >= 0)
			{
				continue;
			}
			const std::string name = ResourceName(program, GL_UNIFORM, index);
			const bool isSampler =
				std::find(ourSamplerTypes.begin(), ourSamplerTypes.end(), static_cast<GLenum>(type)) != ourSamplerTypes.end();
			std::optional<ProgramSampler> sampler = ParseSamplerName(name);
			if (!isSampler || arraySize != 1 || !sampler)
			{
				return Fail("the uniform " + name +
					" is neither in a uniform block nor a single sampler named after its texture and sampler slots (tN_sM)");
			}
			// Checked before a unit is assigned: a 33rd pixel sampler would get unit 32, the first
			// one of the vertex stage.
			if (mySamplers.size() == ourUnitsPerStage)
			{
				return Fail("it samples more than " + std::to_string(ourUnitsPerStage) + " textures");
			}
			// Units follow the order in which GL lists the samplers, not their slots: a vertex
			// program's second sampler gets unit 33 whatever its name says.
			sampler->unit = FirstTextureUnit(myStage) + static_cast<unsigned>(mySamplers.size());
			glProgramUniform1i(program, location, static_cast<GLint>(sampler->unit));
			mySamplers.push_back(*sampler);
		}
		return true;
	}

	bool GlProgram::ReadUniformBlocks()
	{
		const GLuint program = myName->value;
		GLint count = 0;
		glGetProgramiv(program, GL_ACTIVE_UNIFORM_BLOCKS, &count);
		for (GLuint index = 0; index < static_cast<GLuint>(count); ++index)
		{
			GLint slot = 0;
			glGetActiveUniformBlockiv(program, index, GL_UNIFORM_BLOCK_BINDING, &slot);
			// The binding in the source is read as a Direct3D slot; a block that declares none has
			// GL's default, 0.
			if (static_cast<UINT>(slot) >= D3D11_COMMONSHADER_CONSTANT_BUFFER_API_SLOT_COUNT)
			{
				return Fail("the uniform block " + ResourceName(program, GL_UNIFORM_BLOCK, index) + " has binding " +
					std::to_string(slot) + ", past the last constant-buffer slot");
			}
			glUniformBlockBinding(program, index, UniformBlockBinding(myStage, static_cast<UINT>(slot)));
		}
		return true;
	}

	void GlProgram::ReadInputs()
	{
		const GLuint program = myName->value;
		GLint count = 0;
		glGetProgramInterfaceiv(program, GL_PROGRAM_INPUT, GL_ACTIVE_RESOURCES, &count);
		for (GLuint index = 0; index < static_cast<GLuint>(count); ++index)
		{
			const GLenum property = GL_LOCATION;
			GLint location = -1;
			glGetProgramResourceiv(program, GL_PROGRAM_INPUT, index, 1, &property, 1, nullptr, &location);
			// Built-in inputs such as gl_VertexID are listed too, but have location -1 and take no
			// data from a vertex buffer.
			if (location >= 0)
			{
				myInputs.push_back(ParseInputName(ResourceName(program, GL_PROGRAM_INPUT, index), static_cast<unsigned>(location)));
			}
		}
	}

	// Returns false in both forms, so that a build step can report and stop in one statement.
	bool GlProgram::Fail(const std::string& aCause)
	{
		return Fail(aCause, mySourceFiles.GetShaderFile());
	}

	bool GlProgram::Fail(const std::string& aCause, const std::string& aFileAtFault)
	{
		const std::string& file = mySourceFiles.GetShaderFile();
		const std::string from = file.empty() ? std::string() : " from \"" + file + "\"";
		ShaderReports::Report(aFileAtFault, std::string("Cannot create the ") + StageName(myStage) + " shader" + from + ": " + aCause);
		return false;
	}
}
