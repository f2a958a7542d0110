#pragma once

#include "Platform/Graphics/D3D11Descriptions.h"
#include "Platform/Graphics/GlName.h"
#include "Platform/Graphics/ShaderSourceFiles.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform
{
	enum class ShaderStage
	{
		Vertex,
		Pixel,
	};

	// Direct3D gives each stage its own constant-buffer and texture slots; GL shares its binding
	// points between the stages, so each stage has a range of its own.
	UINT UniformBlockBinding(ShaderStage aStage, UINT aSlot);
	unsigned FirstTextureUnit(ShaderStage aStage);

	// A vertex input and the semantic its name states.
	struct ProgramInput
	{
		std::string semantic;
		UINT semanticIndex = 0;
		unsigned location = 0;
	};

	// A sampler uniform tN_sM: on its unit, the view of slot N with the sampler of slot M.
	struct ProgramSampler
	{
		unsigned unit = 0;
		UINT textureSlot = 0;
		UINT samplerSlot = 0;
	};

	// One shader stage compiled into a separable program by work posted for the render thread,
	// its interface read from the linked program. Queried on the render thread once the work ran.
	class GlProgram
	{
	public:
		static std::shared_ptr<GlProgram> Create(ShaderStage aStage, std::string aSource,
			const std::shared_ptr<GlWorkQueue>& aQueue);

		explicit GlProgram(ShaderStage aStage, const std::shared_ptr<GlWorkQueue>& aQueue);

		ShaderStage GetStage() const { return myStage; }
		// False until built, and for good when the source does not compile or its interface does
		// not follow this platform's conventions; the cause then went to the error stream, naming
		// the files the source came from.
		bool IsReady() const { return myIsReady; }
		unsigned GetName() const { return myName->value; }
		const std::vector<ProgramInput>& GetInputs() const { return myInputs; }
		const std::vector<ProgramSampler>& GetSamplers() const { return mySamplers; }

	private:
		void Build(const std::string& aSource);
		bool Link(const std::string& aSource);
		bool ReadUniforms();
		bool ReadUniformBlocks();
		void ReadInputs();
		// Reported once per file at fault: the shader's own file unless given.
		bool Fail(const std::string& aCause);
		bool Fail(const std::string& aCause, const std::string& aFileAtFault);

		ShaderStage myStage;
		std::shared_ptr<GlName> myName;
		bool myIsReady = false;
		ShaderSourceFiles mySourceFiles;
		std::vector<ProgramInput> myInputs;
		std::vector<ProgramSampler> mySamplers;
	};
}
