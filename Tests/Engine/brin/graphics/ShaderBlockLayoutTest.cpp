/*
 * Compares the constant buffer layout that the OpenGL driver reports for the shaders with the
 * offsets of the engine's C++ structures. The test opens a hidden window for a context, links each
 * shader file as a program of its own and walks the program's uniform blocks. A block is matched
 * to a structure by its binding, and its members by name through a table built with offsetof. A
 * renamed, moved or added member on either side therefore fails here instead of feeding wrong
 * values to a shader.
 */
#include "Engine/brin/graphics/ShaderConstants.h"
#include "Platform/Graphics/ShaderFile.h"
#include "Platform/Window/SdlWindow.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace
{
	using MemberOffsets = std::map<std::string, std::size_t>;

	// What the engine writes where, for every shared constant buffer, by register.
	const std::map<GLint, MemberOffsets>& EngineLayouts()
	{
		using namespace Vesk;
		// Keyed by register, then by the member's name in the shader. For register 2 the first
		// three offsets count from the start of one point-light record, the others from the start
		// of the whole buffer. A new member used by a shader needs an entry here.
		static const std::map<GLint, MemberOffsets> layouts = {
			{ 0, { { "renderWidth", offsetof(FrameConstants, myRenderWidth) }, { "renderHeight", offsetof(FrameConstants, myRenderHeight) },
					 { "totalTime", offsetof(FrameConstants, myTotalTime) }, { "stepDelta", offsetof(FrameConstants, myStepDelta) } } },
			{ 1, { { "view", offsetof(CameraConstants, myView) }, { "projection", offsetof(CameraConstants, myProjection) },
					 { "cameraPosition", offsetof(CameraConstants, myPosition) },
					 { "cameraDirection", offsetof(CameraConstants, myDirection) },
					 { "nearPlane", offsetof(CameraConstants, myNearPlane) }, { "farPlane", offsetof(CameraConstants, myFarPlane) } } },
			{ 2, { { "position", offsetof(PointLightConstants, myPosition) },
					 { "colorAndIntensity", offsetof(PointLightConstants, myColorAndIntensity) },
					 { "range", offsetof(PointLightConstants, myRange) },
					 { "pointLightCount", offsetof(LightConstants, myPointLightCount) },
					 { "ambientParameter", offsetof(LightConstants, myAmbientParameter) },
					 { "ambientColor", offsetof(LightConstants, myAmbientColor) },
					 { "ambientIntensity", offsetof(LightConstants, myAmbientIntensity) },
					 { "directionalDirection", offsetof(LightConstants, myDirectionalDirection) },
					 { "directionalColor", offsetof(LightConstants, myDirectionalColor) },
					 { "directionalIntensity", offsetof(LightConstants, myDirectionalIntensity) } } },
			{ 3, { { "customVector", offsetof(CustomValueConstants, myCustomVector) },
					 { "customValue", offsetof(CustomValueConstants, myCustomValue) } } },
		};
		return layouts;
	}

	// "pointLights[3].range" is the member "range" of the fourth 48-byte point-light record.
	std::optional<std::size_t> ExpectedOffset(const MemberOffsets& someMembers, const std::string& aName)
	{
		constexpr std::string_view arrayName = "pointLights[";
		std::string member = aName;
		std::size_t base = 0;
		const std::size_t close = aName.find("].");
		// Names without an index keep base 0 and are looked up as they are.
		if (aName.starts_with(arrayName) && close != std::string::npos)
		{
			// Index 3 gives a base of 3 * 48 = 144, to which the member's offset within the record
			// is added. This takes the array to start at byte 0 of the buffer.
			base = std::stoul(aName.substr(arrayName.size(), close - arrayName.size())) * sizeof(Vesk::PointLightConstants);
			member = aName.substr(close + 2);
		}
		const auto found = someMembers.find(member);
		// An unknown name gives no value instead of 0, which would be a valid offset.
		return found != someMembers.end() ? std::optional(base + found->second) : std::nullopt;
	}

	std::string ResourceName(GLuint aProgram, GLenum anInterface, GLuint anIndex)
	{
		// Room for 255 characters and the terminator; OpenGL cuts a longer name to fit.
		char name[256] = {};
		glGetProgramResourceName(aProgram, anInterface, anIndex, sizeof(name), nullptr, name);
		return name;
	}

	GLint ResourceProperty(GLuint aProgram, GLenum anInterface, GLuint anIndex, GLenum aProperty)
	{
		GLint value = 0;
		glGetProgramResourceiv(aProgram, anInterface, anIndex, 1, &aProperty, 1, nullptr, &value);
		return value;
	}

	// Holds an OpenGL context for as long as the shader queries run. Nothing is drawn, but SDL
	// needs a window to create a context, so a tiny hidden one is used.
	class GlContext
	{
	public:
		GlContext()
		{
			Platform::InitVideo();
			// The attributes must be set before the window is created, since SDL picks the
			// window's pixel format and the context version from them. The program interface
			// queries used below are core from OpenGL 4.3, which 4.5 covers.
			SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 4);
			SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 5);
			SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
			myWindow = SDL_CreateWindow("shaders", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
			// A failure in either step leaves the context null, which IsReady reports so that the
			// test can stop with SDL's error text.
			myContext = myWindow != nullptr ? SDL_GL_CreateContext(myWindow) : nullptr;
		}

		~GlContext()
		{
			// The context goes before the window it was created for.
			SDL_GL_DeleteContext(myContext);
			SDL_DestroyWindow(myWindow);
		}

		GlContext(const GlContext&) = delete;
		GlContext& operator=(const GlContext&) = delete;

		bool IsReady() const { return myContext != nullptr; }

	private:
		SDL_Window* myWindow = nullptr;
		SDL_GLContext myContext = nullptr;
	};

	// Judges by the end of the file name without its extension, in capitals: VS is a vertex
	// shader, PS a fragment shader. Other files give no stage and are passed over by the test.
	std::optional<GLenum> StageOf(const std::filesystem::path& aPath)
	{
		const std::string name = aPath.stem().string();
		if (name.ends_with("VS"))
		{
			return GL_VERTEX_SHADER;
		}
		if (name.ends_with("PS"))
		{
			return GL_FRAGMENT_SHADER;
		}
		return std::nullopt;
	}

	void CheckBlocks(GLuint aProgram, const std::string& aFile)
	{
		GLint blockCount = 0;
		glGetProgramInterfaceiv(aProgram, GL_UNIFORM_BLOCK, GL_ACTIVE_RESOURCES, &blockCount);
		for (GLuint block = 0; block < static_cast<GLuint>(blockCount); ++block)
		{
			const std::string blockName = ResourceName(aProgram, GL_UNIFORM_BLOCK, block);
			// The binding number plays the part of the register: binding 1 is b1, the camera
			// buffer.
			const GLint binding = ResourceProperty(aProgram, GL_UNIFORM_BLOCK, block, GL_BUFFER_BINDING);
			const auto layout = EngineLayouts().find(binding);
			if (layout == EngineLayouts().end())
			{
				// Blocks of other registers belong to their own drawers, whose layouts are checked there.
				continue;
			}
			const GLint memberCount = ResourceProperty(aProgram, GL_UNIFORM_BLOCK, block, GL_NUM_ACTIVE_VARIABLES);
			// The list is read in two steps: the count sizes the vector, then the same query
			// interface fills it. The entries are indices into the program's uniforms, not
			// offsets, and serve for the name, offset and type lookups below.
			std::vector<GLint> members(static_cast<std::size_t>(memberCount));
			const GLenum property = GL_ACTIVE_VARIABLES;
			glGetProgramResourceiv(aProgram, GL_UNIFORM_BLOCK, block, 1, &property, memberCount, nullptr, members.data());
			for (const GLint member : members)
			{
				const GLuint index = static_cast<GLuint>(member);
				const std::string name = ResourceName(aProgram, GL_UNIFORM, index);
				const std::optional<std::size_t> expected = ExpectedOffset(layout->second, name);
				SCOPED_TRACE(aFile + ", block " + blockName + " (b" + std::to_string(binding) + "), member " + name);
				// Stops this shader's check before the empty value is read below. ASSERT leaves
				// just this function, so the test still deletes the program and goes on to the
				// next file.
				ASSERT_TRUE(expected.has_value()) << "the engine writes no such member";
				EXPECT_EQ(static_cast<std::size_t>(ResourceProperty(aProgram, GL_UNIFORM, index, GL_OFFSET)), *expected);
				const GLint type = ResourceProperty(aProgram, GL_UNIFORM, index, GL_TYPE);
				if (type == GL_FLOAT_MAT4)
				{
					// Offsets alone would not reveal a transposed matrix, since both storage
					// orders take the same 64 bytes.
					EXPECT_EQ(ResourceProperty(aProgram, GL_UNIFORM, index, GL_IS_ROW_MAJOR), GL_TRUE)
						<< "matrices are stored row by row";
				}
			}
		}
	}
}

// Every shader of the data folder links on its own, and each of its blocks of the shared
// registers puts every member at the byte offset the engine writes it to.
TEST(ShaderBlockLayout, SharedBlocksMatchTheEnginesByteLayout)
{
	const GlContext context;
	ASSERT_TRUE(context.IsReady()) << SDL_GetError();
	int checked = 0;
	for (const auto& entry : std::filesystem::recursive_directory_iterator(TARNWICK_DATA_DIR))
	{
		const std::optional<GLenum> stage = StageOf(entry.path());
		if (entry.path().extension() != ".glsl" || !stage)
		{
			continue;
		}
		const std::string source = Platform::ReadShaderFile(entry.path().string());
		const char* text = source.c_str();
		// Compiles and links one stage into a separable program, so a vertex shader can be checked
		// without a matching fragment shader. Compile errors end up in the program's log, which is
		// why no shader log is read.
		const GLuint program = glCreateShaderProgramv(*stage, 1, &text);
		GLint linked = GL_FALSE;
		glGetProgramiv(program, GL_LINK_STATUS, &linked);
		char log[1024] = {};
		glGetProgramInfoLog(program, sizeof(log), nullptr, log);
		// A link failure is noted without ending the loop, so one run reports every broken file.
		EXPECT_EQ(linked, GL_TRUE) << entry.path() << ": " << log;
		CheckBlocks(program, entry.path().filename().string());
		glDeleteProgram(program);
		++checked;
	}
	// Without this check a wrong or empty data folder would let the test pass with nothing
	// compared.
	EXPECT_GT(checked, 0) << "no shader files were found";
}
