/*
 * Keeps a copy of a blend, depth-stencil or rasterizer description behind the matching Direct3D
 * interface, one template serving all three. The description is set at construction and not
 * changed afterwards, and nothing here calls GL.
 */
#pragma once

#include "Platform/Graphics/ComObject.h"
#include "Platform/Graphics/D3D11.h"

namespace Platform
{
	// A fixed-function state: its description, applied to GL by the context when bound.
	template <typename Interface, typename Description>
	class StateObject final : public ComObject<Interface>
	{
	public:
		explicit StateObject(const Description& aDescription)
			: myDescription(aDescription)
		{
		}

		void GetDesc(Description* aDescription) override
		{
			*aDescription = myDescription;
		}

		const Description& GetDescription() const { return myDescription; }

	private:
		Description myDescription;
	};

	using BlendState = StateObject<ID3D11BlendState, D3D11_BLEND_DESC>;
	using DepthStencilState = StateObject<ID3D11DepthStencilState, D3D11_DEPTH_STENCIL_DESC>;
	using RasterizerState = StateObject<ID3D11RasterizerState, D3D11_RASTERIZER_DESC>;
}
