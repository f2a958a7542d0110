#pragma once

#include "Engine/brin/models/Model.h"

#include <array>
#include <string>

namespace Vesk
{
	class TextureResource;

	// Per mesh slot: albedo, normal, material and a fourth texture. The pointers do not own: the
	// texture manager keeps every texture for the run, so copies stay cheap and valid.
	using MeshTextureSlot = std::array<TextureResource*, 4>;

	class ModelTextures
	{
	public:
		// Mesh slot 0's albedo becomes the error texture.
		void SetErrorAlbedo();
		// Slots 0 to the model's mesh count - 1 take the three textures; their fourth stays.
		void Set(const Model& aModel, const std::wstring& anAlbedo, const std::wstring& aNormal, const std::wstring& aMaterial);

		const MeshTextureSlot& GetSlot(std::size_t aMesh) const { return mySlots[aMesh]; }
		// Whether the albedos of meshes 0 to aMeshCount - 1 are all opaque; a slot without one is.
		bool AreAlbedosOpaque(std::size_t aMeshCount) const;

	private:
		std::array<MeshTextureSlot, MAX_MESHES_PER_MODEL> mySlots{};
	};
}
