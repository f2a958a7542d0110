#pragma once

#include "Platform/Graphics/ComObject.h"
#include "Platform/Graphics/D3D11.h"
#include "Platform/Graphics/GlProgram.h"

#include <memory>

namespace Platform
{
	// A vertex or pixel shader: its GL program, which the context joins to the other stage's in
	// its program pipeline.
	template <typename Interface>
	class Shader final : public ComObject<Interface>
	{
	public:
		explicit Shader(std::shared_ptr<GlProgram> aProgram)
			: myProgram(std::move(aProgram))
		{
		}

		const std::shared_ptr<GlProgram>& GetProgram() const { return myProgram; }

	private:
		std::shared_ptr<GlProgram> myProgram;
	};

	using VertexShader = Shader<ID3D11VertexShader>;
	using PixelShader = Shader<ID3D11PixelShader>;
}
